#pragma once
// A framed box of text over falling stars, with an optional list of choices.
#include <string_view>

#include "ui/menu_items.h"
#include "world/game.h"

namespace nw {

// The box's height for a text and a number of choices: 55 pixels of
// frame and title, 15 per line of text, and 15 per choice plus 15 when there are any.
int MessageBoxHeight(Game& game, std::string_view text, int choices);

// Shows the text under a title and returns the choice taken with Enter (1-based, starting on
// `first`; 1 when there are no choices) or 0 for Escape. Up, Down, Page Up and Page Down move
// between the choices without wrapping.
int MessageBoxScreen(Game& game, std::string_view text, std::string_view title, const MenuItems& choices = {},
                     int first = 0);

}  // namespace nw
