#pragma once
#include "world/game.h"

namespace nw {

// Asks for the six controls' keys in turn and stores each in the save data as soon as it
// is chosen; Escape leaves with what was chosen so far.
void ControlSetup(Game& game);

}  // namespace nw
