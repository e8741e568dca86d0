#include <algorithm>
#include <string>
#include <string_view>

#include "base/rounding.h"
#include "base/text_utils.h"
#include "data/game_numbers.h"
#include "data/ghost_kinds.h"
#include "draw/primitives.h"
#include "draw/raster.h"
#include "draw/text.h"
#include "play/play_field.h"

namespace nw {
namespace {

// Icons of IconPics by their column; in the HUD they are shown at twice their size.
constexpr int kPerfectIcon = 0;
constexpr int kComboIcon = 30;
constexpr int kClockIcon = 40;
constexpr int kManaIcon = 60;
constexpr int kHeartIcon = 70;
constexpr int kIconWidth = 9, kIconHeight = 11, kIconMaskY = 12;
constexpr int kHudCharSize = 20;
constexpr double kHealthBarSeconds = 2.5;

void StretchIcon(Picture& page, const Picture& icons, int column, int sheetY, int x, int y, uint32_t op) {
  StretchBlit(page, x, y, 2 * kIconWidth, 2 * kIconHeight, icons, column, sheetY, kIconWidth, kIconHeight,
              op);
}

void DrawIcon(Picture& page, const Picture& icons, int column, int x, int y) {
  StretchIcon(page, icons, column, kIconMaskY, x, y, kSrcAnd);
  StretchIcon(page, icons, column, 0, x, y, kSrcPaint);
}

void DrawHudText(MainWindow& m, std::string_view text, int x, int y) {
  DrawText(m, text, 1, x, y, kSrcPaint, kSrcAnd, nullptr, false, kHudCharSize, kHudCharSize);
}

void VerticalLine(Picture& page, int x, int y1, int y2) { DrawLine(page, x, y1, x, y2, kWhite, kPenCopy); }

int Channel(double value) { return static_cast<int>(std::clamp<long long>(RoundHalfEven(value), 0, 255)); }

// The heart is painted in reverse: its light silhouette first, then its colours ANDed over it.
// Leaving out the second pass makes it flash white, which is how it blinks.
void DrawHearts(Game& game) {
  const PlayState& p = game.Play;
  Picture& page = game.Main.GFXPage;
  const Picture& icons = game.Main.sheets.IconPics;
  const bool blinkedOut = p.Invulnerable && p.AnimTick % 2 != 0;
  for (int i = 1; i <= p.Hearts; ++i) {
    StretchIcon(page, icons, kHeartIcon, kIconMaskY, 30 * i - 20, 450, kSrcPaint);
    if (!blinkedOut) StretchIcon(page, icons, kHeartIcon, 0, 30 * i - 20, 450, kSrcAnd);
  }
}

void DrawAirBar(Game& game) {
  const PlayState& p = game.Play;
  Picture& page = game.Main.GFXPage;
  DrawTextCentred(game.Main, "AIR", 1, 8, kSrcPaint, kSrcAnd, 0, -13, nullptr, false, kHudCharSize,
                  kHudCharSize);
  if (p.Air > 0) {
    const double full = p.Air / 40.0;  // blue when full, red when empty
    FillBox(page, 250, 33, 250 + IntFloor(full * 140), 53,
            Rgb(240 - IntFloor(full * 240), IntFloor(full * 100), IntFloor(full * 240)), kPenCopy);
  }
  DrawLine(page, 250, 54, 391, 54, kWhite, kPenCopy);
  DrawLine(page, 250, 55, 391, 55, kWhite, kPenCopy);
  for (int x : {248, 249, 320, 321, 390, 391}) VerticalLine(page, x, 33, 56);
}

// The enemy last hit, for a while after the hit; the bar is as wide as its name.
void DrawHealthBar(Game& game) {
  const PlayState& p = game.Play;
  if (p.CurrentGhost < 1 || p.CurrentGhost > kActGhosts) return;
  if (p.ActClock < p.LastHitTime || p.ActClock > p.LastHitTime + kHealthBarSeconds) return;
  const Ghost& g = game.Act.Ghosts[p.CurrentGhost];
  if (g.Kind < 0 || g.Kind >= kGhostKindCount) return;  // a player-made Act's stray kind has no name or bar
  Picture& page = game.Main.GFXPage;
  const double most = MaxHitPoints(g.Kind, p.difficulty);
  const int hitPoints = g.HitPoints;
  const std::string_view name = GhostName(g.Kind);
  const int w = (static_cast<int>(name.size()) + 2) * 10;
  if (hitPoints > 0 && most > 0) {
    const int right = static_cast<int>(RoundHalfEven(w / most * hitPoints + 629 - w));
    FillBox(page, 630 - w, 450, right, 470,
            Rgb(Channel(255 - 240 / most * hitPoints), Channel(240 / most * hitPoints), 0), kPenCopy);
  }
  DrawLine(page, 630 - w, 471, 630, 471, kWhite, kPenCopy);
  DrawLine(page, 630 - w, 472, 630, 472, kWhite, kPenCopy);
  const int middle = static_cast<int>(RoundHalfEven(630 - w / 2.0));
  for (int x : {629 - w, 628 - w, middle, middle + 1, 630, 631}) VerticalLine(page, x, 450, 473);
  DrawTextCentred(game.Main, name, 1, 432, kSrcPaint, kSrcAnd, 630 - w, 630);
}

// Mana (not in the training courses), the best combo and the perfect mark, one under another.
void DrawLeftColumn(Game& game) {
  const PlayState& p = game.Play;
  Picture& page = game.Main.GFXPage;
  const Picture& icons = game.Main.sheets.IconPics;
  int y = 0;
  if (p.zone != kTrainingZone) {
    DrawIcon(page, icons, kManaIcon, 6, y + 5);
    DrawHudText(game.Main, NumberText(p.ActMana), 28, y + 6);
    y += 28;
  }
  if (p.ActBestCombo > 1) {
    DrawIcon(page, icons, kComboIcon, 6, y + 5);
    DrawHudText(game.Main, NumberText(p.ActBestCombo), 28, y + 5);
    y += 28;
  }
  if (p.AllItemsTaken && !p.WasHurt) DrawIcon(page, icons, kPerfectIcon, 7, y + 5);
}

void DrawClock(Game& game) {
  const std::string time = TimeText(game.Play.ActSeconds, false, false, false);
  const int length = static_cast<int>(time.size());
  DrawIcon(game.Main.GFXPage, game.Main.sheets.IconPics, kClockIcon, 613 - 20 * length, 5);
  DrawHudText(game.Main, time, 635 - 20 * length, 6);
}

}  // namespace

void DrawHud(Game& game) {
  const PlayState& p = game.Play;
  if (p.Balloon.InPlay) DrawHearts(game);
  if (p.Walker.InPlay && p.InLiquid) DrawAirBar(game);
  DrawHealthBar(game);
  DrawLeftColumn(game);
  DrawClock(game);
}

}  // namespace nw
