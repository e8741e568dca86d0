#pragma once
// Magic balloons, the Relic, the objective and the exit portal: how an Act is won.
#include "world/game.h"

namespace nw {

// The steps of a frame that belong to the goals.
void TouchMagicBalloons(Game& game);
void TouchRelic(Game& game);
void TestObjective(Game& game);
void EnterExitPortal(Game& game);
void BobMagicBalloons(Game& game);

// The outcome when the exit flash ends: COMPLETE or PERFECT by the hurts and the magic
// balloons, FAILURE when a Keystone that counts here was left unrestored.
int OutcomeAtExit(const Game& game);

}  // namespace nw
