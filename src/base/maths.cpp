#include "base/maths.h"

#include <cmath>

#include "base/rounding.h"

namespace nw {

double Clamp(double value, double low, double high) {
  if (low != kNoBound && value < low) value = low;
  if (high != kNoBound && value > high) value = high;
  return value;
}

CirclePoint PointOnCircle(int centreX, int centreY, int radius, int bearing) {
  // The angle from straight down, so that bearing 0 points up a screen whose y grows downwards.
  const double angle = (180.0 - bearing) / 180.0 * Pi();
  return {static_cast<int>(RoundHalfEven(centreX + radius * std::sin(angle))),
          static_cast<int>(RoundHalfEven(centreY + radius * std::cos(angle)))};
}

}  // namespace nw
