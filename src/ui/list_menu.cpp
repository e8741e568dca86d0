/*
 * Runs a menu screen in a loop until Enter or Escape. Each frame it draws the background, an
 * optional logo, the orbiting decoration, a title, and the items with the chosen one wrapped in
 * "=". Two balloons keep swinging around the chosen row. LayOutListMenu turns the items into a
 * cell size, the top row's y and the balloons' x, and ListMenu uses that layout throughout. Keys
 * arrive in m.LastKey, which is cleared once a key is handled. The orbit angle and stars live in
 * game.Decor, so they carry over between screens.
 */
#include "ui/list_menu.h"

#include <algorithm>

#include "base/maths.h"
#include "data/progress.h"
#include "draw/raster.h"
#include "draw/sprites.h"
#include "draw/text.h"
#include "platform/keys.h"
#include "platform/pacing.h"
#include "platform/sound.h"
#include "ui/decor.h"

namespace nw {
namespace {

constexpr int kItemSpacing = 30;
constexpr int kBalloonTopSpeed = 5;

struct CursorBalloon {
  int x, y, target, speed;
};

// Speed moves one step a frame towards the target, capped at ±5. The y has no damping, so it keeps
// oscillating. From y = target with speed 5 it runs 5, 4, 3, 2, 1 past the row (to target + 15)
// and then turns back.
void MoveCursorBalloon(CursorBalloon& b) {
  // The balloons swing past their item and settle round it.
  b.y += b.speed;
  if (b.target < b.y && b.speed > -kBalloonTopSpeed) --b.speed;
  if (b.y < b.target && b.speed < kBalloonTopSpeed) ++b.speed;
}

void DrawOrbit(Game& game) {
  MainWindow& m = game.Main;
  DecorState& s = game.Decor;
  s.orbitAngle += 2;
  // Once the angle reaches 362 it restarts at 2, so an even angle stays within 2..360.
  if (s.orbitAngle == 362) s.orbitAngle = 2;
  if (AllComplete(game.Save)) {
    // Everything done: ten mana icons circle the menu instead of the two crosses.
    for (int a = 0; a <= 360; a += 40) {
      const CirclePoint p = PointOnCircle(320, 310, 101, s.orbitAngle + a);
      DrawMasked(m.GFXPage, p.x - 5, p.y - 6, m.sheets.IconPics, 60, 0, 60, 12, 9, 11);
    }
  } else {
    for (int a : {0, 180}) {
      const CirclePoint p = PointOnCircle(320, 320, 101, s.orbitAngle + a);
      DrawMasked(m.GFXPage, p.x - 6, p.y - 11, m.sheets.MenuCrossPics, 0, 0, 0, 20, 10, 20);
    }
  }
}

}  // namespace

ListMenuLayout LayOutListMenu(const MenuItems& items) {
  const int count = static_cast<int>(items.size());
  int longest = 0;
  for (const std::string& item : items) longest = std::max(longest, static_cast<int>(item.size()));
  // Items of font 2 take 20 pixels per character plus 40 of margin. At 14 characters the width is
  // 320, which is not wide. At 15 it is 340, which is wide.
  const int boxWidth = longest * 20 + 40;
  const bool wide = boxWidth > 320;
  const int k = wide ? 4 : 2;
  // With 5 items of at most 10 characters, top is 320 - 75 = 245 and the balloons sit at x 170 and
  // 459. A wide box of 340 puts them at 205 and 424.
  return {wide ? 10 : 20, 320 - (count * kItemSpacing) / 2, 320 - boxWidth / k - 30, 320 + boxWidth / k + 19};
}

int ListMenu(Game& game, const MenuItems& items, bool showLogo, std::string_view title, int first) {
  MainWindow& m = game.Main;
  const int count = static_cast<int>(items.size());
  const ListMenuLayout layout = LayOutListMenu(items);
  // Items are numbered from 1, so item 1 sits at layout.top.
  auto itemY = [&](int i) { return layout.top + (i - 1) * kItemSpacing; };
  // first is taken as it is; the caller must give a value within 1..count.
  int selected = first;
  // Both balloons start on the chosen row at top speed, so they swing downwards at once.
  CursorBalloon balloons[2] = {{layout.leftX, itemY(selected), itemY(selected), kBalloonTopSpeed},
                               {layout.rightX, itemY(selected), itemY(selected), kBalloonTopSpeed}};
  if (!game.Decor.backgroundReady) PlaceMenuStars(game);

  // A key left over from the previous screen would otherwise act on this one on the first frame.
  m.LastKey = 0;
  BeginFrames(m);
  for (;;) {
    DrawMenuBackground(game);
    if (showLogo) DrawMasked(m.GFXPage, 50, 20, m.sheets.LogoPic, 0, 0, 0, 181, 540, 180);
    DrawOrbit(game);
    if (!title.empty())
      DrawTextCentred(m, title, 2, 300 - (count * kItemSpacing) / 2 - 40, kSrcPaint, kSrcAnd);
    for (CursorBalloon& b : balloons) {
      MoveCursorBalloon(b);
      DrawMasked(m.GFXPage, b.x, b.y, m.sheets.PlayBalloonPics, 20, 0, 0, 0, 10, 20);
    }
    for (int i = 1; i <= count; ++i) {
      const std::string& item = items[static_cast<size_t>(i - 1)];
      DrawTextCentred(m, i == selected ? "=" + item + "=" : item, 2, itemY(i), kSrcPaint, kSrcAnd, 0, 640,
                      nullptr, false, layout.cell, layout.cell);
    }
    DrawVersionText(game);
    EndFrame(m);

    // The key is examined after the frame has been shown, so every press costs at least one drawn
    // frame.
    switch (m.LastKey) {
      case kKeyEnter:
        m.LastKey = 0;
        PlaySound(m, "pop");
        return selected;
      case kKeyEscape:
        m.LastKey = 0;
        PlaySound(m, "portal2");
        return 0;
      case kKeyUp:
      case kKeyDown:
        // Up on item 1 goes to the last item, and Down on the last goes to item 1.
        selected = m.LastKey == kKeyUp ? (selected == 1 ? count : selected - 1)
                                       : (selected == count ? 1 : selected + 1);
        m.LastKey = 0;
        PlaySound(m, "catch");
        // Only the targets change; each balloon keeps its speed and swings across to the new row.
        for (CursorBalloon& b : balloons) b.target = itemY(selected);
        break;
      default: break;
    }
  }
}

}  // namespace nw
