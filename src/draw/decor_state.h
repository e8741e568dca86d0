#pragma once
// The moving decoration the menu and dialog screens carry from one screen to the next: the
// stars, the drifting clouds and the orbit of the menu's balloons.
#include <array>

#include "draw/colour.h"

namespace nw {

constexpr int kStars = 70;
constexpr int kClouds = 5;

struct Star {
  int x = 0, y = 0;
  Colour colour = kBlack;  // a grey: what it shows now
  Colour target = kBlack;  // a grey: what it brightens to; its level also picks its shape
  int speed = 0;
};

struct Cloud {
  int x = 0, y = 0;
  int picture = 1;  // 1 or 2
  int speed = 0;    // negative: drifting left
};

struct DecorState {
  // False when the next ListMenu must place its stars afresh.
  bool backgroundReady = false;
  int orbitAngle = 2;  // 2..360 in steps of 2
  std::array<Star, kStars> stars{};
  std::array<Cloud, kClouds> clouds{};
};

}  // namespace nw
