#pragma once
// What the campaign screen remembers from frame to frame.
#include <array>
#include <string>

#include "campaign/briefings.h"
#include "draw/colour.h"

namespace nw {

constexpr int kSpecks = 70;
constexpr int kZoneScrollEnd = 205;  // a zone change slides the panels this far
constexpr int kZoneScrollStep = 15;
constexpr int kListMoveEnd = 15;  // one list line
constexpr int kListMoveStep = 5;
constexpr Colour kHighlightBrightest = 0x8800, kHighlightStep = 0x1100, kHighlightDimmest = 0x5500;

// A grey speck rising behind the panels; shade 1..8.
struct Speck {
  int x = 0, y = 0, shade = 1;
};

enum CampaignStage { kChooseAct = 1, kChooseDifficulty = 2, kChooseBalloon = 3 };

struct CampaignState {
  int SelZone = 0, SelAct = 1, SelDifficulty = 1, SelBalloon = 1;
  int Stage = kChooseAct;
  // A zone change or a list move in progress: the offset so far and its direction (-1, 0, 1).
  int ZoneScroll = 0, scrollDirection = 0;
  int ListMove = 0, moveDirection = 0;
  Colour highlight = kHighlightBrightest;
  std::array<Speck, kSpecks> specks{};
  std::array<std::string, kTrainingCourses + 1> briefings;

  bool Animating() const { return scrollDirection != 0 || moveDirection != 0; }
};

}  // namespace nw
