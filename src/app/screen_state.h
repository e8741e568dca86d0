#pragma once
// What the menu and dialog screens share between calls: the items of the next menu, the
// drifting decoration and the pause screen's answers to the play loop.
#include <array>
#include <string>

#include "base/one_based.h"
#include "draw/colour.h"

namespace nw {

constexpr int kMenuItems = 8;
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

struct ScreenState {
  // The items of the next ListMenu, or the choices of the next MessageBoxScreen; the caller
  // fills 1..n just before the call.
  OneBased<std::string, kMenuItems> items;
  // False when the next ListMenu must place its stars afresh.
  bool backgroundReady = false;
  int orbitAngle = 2;  // 2..360 in steps of 2
  std::array<Star, kStars> stars{};
  std::array<Cloud, kClouds> clouds{};
  bool QuitActRequested = false;
  bool RestartActRequested = false;
};

}  // namespace nw
