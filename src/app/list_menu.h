#pragma once
// The game's list menu: items in a column with a pair of bobbing balloons as the cursor.
#include <string_view>

#include "world/game.h"

namespace nw {

// Where a menu of `count` items (Screen.items 1..count) puts things. Menus with an item of
// 15 characters or more are wide: their items shrink to 10 x 10 cells and the balloons
// move in.
struct ListMenuLayout {
  int cell;           // 20 (font 2's own size) or 10 for a wide menu
  int top;            // y of item 1; items are 30 pixels apart
  int leftX, rightX;  // the two balloons
};
ListMenuLayout LayOutListMenu(const ScreenState& screen, int count);

// Shows Screen.items 1..count under the logo and/or a title and returns the item chosen
// with Enter, or 0 for Escape. Up and Down wrap round.
int ListMenu(Game& game, int count, bool showLogo, std::string_view title, int first);

}  // namespace nw
