#pragma once
#include <cstdint>
#include <string_view>

#include "base/one_based.h"

namespace nw {

// One enemy (the game calls them ghosts): a placement in an Act and, during play, the live
// enemy. The same 32 bytes are stored in Act files.
struct Ghost {
  int16_t X = 0;  // left edge
  int16_t Y = 0;  // top edge
  int16_t DX = 0;
  int16_t DY = 0;
  int16_t Mode = 0;
  int16_t HitPoints = 0;
  int16_t Kind = 0;  // 0..60, also its sheet in GhostPics
  int16_t Frame = 0;
  int16_t Height = 0;
  int16_t Width = 0;
  int16_t Active = 0;                 // -1 alive, 0 free
  OneBased<int16_t, 4> OnDifficulty;  // -1 = placed on Easy, Normal, Hard, Suicide
  int16_t Placed = 0;                 // -1 = the slot holds a placement

  friend constexpr bool operator==(const Ghost&, const Ghost&) = default;
};

constexpr int kGhostFields = 16;
constexpr int kGhostBytes = 2 * kGhostFields;

// The fields in file order, by the names the game gives them.
// clang-format off
inline constexpr std::string_view kGhostFieldNames[kGhostFields] = {
    "X", "Y", "DX", "DY", "Mode", "HitPoints", "Kind", "Frame", "Height", "Width", "Active",
    "OnDifficulty(1)", "OnDifficulty(2)", "OnDifficulty(3)", "OnDifficulty(4)", "Placed"};
// clang-format on

// Field i (0..15) of the record, in file order.
constexpr int16_t& GhostField(Ghost& g, int i) {
  switch (i) {
    case 0: return g.X;
    case 1: return g.Y;
    case 2: return g.DX;
    case 3: return g.DY;
    case 4: return g.Mode;
    case 5: return g.HitPoints;
    case 6: return g.Kind;
    case 7: return g.Frame;
    case 8: return g.Height;
    case 9: return g.Width;
    case 10: return g.Active;
    case 11:
    case 12:
    case 13:
    case 14: return g.OnDifficulty[i - 10];
    default: return g.Placed;
  }
}
constexpr int16_t GhostField(const Ghost& g, int i) { return GhostField(const_cast<Ghost&>(g), i); }

}  // namespace nw
