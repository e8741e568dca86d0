#pragma once
#include <array>
#include <cstddef>
#include <string>

#include "base/errors.h"

namespace nw {

// A fixed table numbered from 1, the way the game counts slots and difficulties, so code reads
// `Ghosts[slot]` and `StartX[difficulty]` with the game's own numbers. A number outside 1..N
// is a bug that ends at the fatal-error exit ("subscript out of range"), never a stray read.
template <class T, int N>
struct OneBased {
  std::array<T, N> items{};

  static constexpr int Count() { return N; }
  constexpr T& operator[](int i) { return items[Index(i)]; }
  constexpr const T& operator[](int i) const { return items[Index(i)]; }

  constexpr auto begin() { return items.begin(); }
  constexpr auto end() { return items.end(); }
  constexpr auto begin() const { return items.begin(); }
  constexpr auto end() const { return items.end(); }

  friend constexpr bool operator==(const OneBased&, const OneBased&) = default;

 private:
  static constexpr size_t Index(int i) {
    if (i < 1 || i > N)
      throw FatalError(kErrOutOfRange, "number " + std::to_string(i) + " outside 1.." + std::to_string(N));
    return static_cast<size_t>(i - 1);
  }
};

}  // namespace nw
