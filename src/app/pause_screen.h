#pragma once
// The screen between an Act's frames: paused by the player, or waiting for the Act to start.
#include "world/game.h"

namespace nw {

// paused: the player pressed Escape (Escape continues, R restarts, Q quits); otherwise the
// Act waits for Enter. replay: a replay is shown ("REPLAY" for the Act's name). The answers
// are left in Screen.QuitActRequested and Screen.RestartActRequested.
void PauseScreen(Game& game, bool paused, bool replay);

}  // namespace nw
