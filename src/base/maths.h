#pragma once
#include <numbers>

namespace nw {

// Marks a bound of Clamp as not given; it can therefore never be a bound itself.
constexpr double kNoBound = -13;

// value limited to [low, high]; either bound may be kNoBound.
double Clamp(double value, double low, double high);

struct CirclePoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const CirclePoint&, const CirclePoint&) = default;
};

// The point at `radius` from the centre in the direction `bearing` (degrees): 0 is straight
// up the screen, 90 right, 180 down, 270 left. Rounded half to even.
CirclePoint PointOnCircle(int centreX, int centreY, int radius, int bearing);

constexpr double Pi() { return std::numbers::pi; }

}  // namespace nw
