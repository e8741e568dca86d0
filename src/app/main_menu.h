#pragma once
#include "ui/menu_items.h"
#include "world/game.h"

namespace nw {

// The tree of menus behind the title screen: Play Game, Story, Options, Extras and Quit.
// Returns when the player backs out of the top menu (or after deleting the save data).
void MainMenu(Game& game);

// The Options menu with its toggles, the control presets and the save-data deletion.
// Returns true when the save data was deleted (the menus then go back to the title).
bool OptionsMenu(Game& game);
// The Options menu's items as they read now (the toggles show their current values).
MenuItems OptionsMenuItems(const Game& game);

}  // namespace nw
