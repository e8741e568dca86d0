#pragma once
#include "world/game.h"

namespace nw {

// The tree of menus behind the title screen: Play Game, Story, Options, Extras and Quit.
// Returns when the player backs out of the top menu (or after deleting the save data).
void MainMenu(Game& game);

// The Options menu with its toggles, the control presets and the save-data deletion.
// Returns true when the save data was deleted (the menus then go back to the title).
bool OptionsMenu(Game& game);

}  // namespace nw
