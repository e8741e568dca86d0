#pragma once
#include "world/game.h"

namespace nw {

// Quit in the main menu: keeps the player's progress and settings, fades the music out,
// gives the desktop back and ends the program.
[[noreturn]] void QuitFromMenu(Game& game);

}  // namespace nw
