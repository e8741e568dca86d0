#pragma once
#include "world/game.h"

namespace nw {

// The first screen of a normal start: the opening sequence once (Enter skips it), then the
// title screen and the main menu in turn until the player quits. Never returns.
[[noreturn]] void ShowIntro(Game& game);

}  // namespace nw
