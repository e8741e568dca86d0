#pragma once
#include <cmath>

namespace nw {

// The game's three roundings, each in one place.

// Whole-number division that truncates toward zero (the game's "\").
constexpr int DivTrunc(int a, int b) { return a / b; }

// The largest whole number not above x (the game's Int()).
inline int IntFloor(double x) { return static_cast<int>(std::floor(x)); }

// Nearest whole number, halves to even ("rounded" throughout the game).
inline long long RoundHalfEven(double x) { return std::llrint(x); }

}  // namespace nw
