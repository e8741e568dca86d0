#pragma once
// The game's list menu: items in a column with a pair of bobbing balloons as the cursor.
#include <string_view>

#include "ui/menu_items.h"
#include "world/game.h"

namespace nw {

// Where a menu of these items puts things. Menus with an item of
// 15 characters or more are wide: their items shrink to 10 x 10 cells and the balloons
// move in.
struct ListMenuLayout {
  int cell;           // 20 (font 2's own size) or 10 for a wide menu
  int top;            // y of item 1; items are 30 pixels apart
  int leftX, rightX;  // the two balloons
};
ListMenuLayout LayOutListMenu(const MenuItems& items);

// Shows the items under the logo and/or a title and returns the item chosen with Enter
// (1-based, starting on `first`), or 0 for Escape. Up and Down wrap round.
int ListMenu(Game& game, const MenuItems& items, bool showLogo, std::string_view title, int first);

}  // namespace nw
