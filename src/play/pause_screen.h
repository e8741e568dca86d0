#pragma once
// The screen between an Act's frames: paused by the player, or waiting for the Act to start.
#include "world/game.h"

namespace nw {

enum class PauseChoice { kContinue, kRestart, kQuit };

// paused: the player pressed Escape (Escape or Enter continues, R restarts, Q quits);
// otherwise the Act waits for Enter and goes on. replay: a replay is shown ("REPLAY" for the
// Act's name).
PauseChoice PauseScreen(Game& game, bool paused, bool replay);

}  // namespace nw
