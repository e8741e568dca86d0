#pragma once
// The behaviours of the enemy kinds, one step each on a copy of the enemy (UpdateGhost
// dispatches here by kind).
#include "data/ghost.h"
#include "world/game.h"

namespace nw {

using GhostStep = void (*)(Game& game, Ghost& g, int difficulty, int slot);

// Bouncers, drifters and the other simple movers.
void BouncerStep(Game&, Ghost&, int, int);
void RoamingSpookStep(Game&, Ghost&, int, int);
void RandomDrifterStep(Game&, Ghost&, int, int);
void MovingTargetStep(Game&, Ghost&, int, int);
void WandererStep(Game&, Ghost&, int, int);
void EggStep(Game&, Ghost&, int, int);
void PuppyStep(Game&, Ghost&, int, int);
// Spooks that swing and skulls that hunt the hero.
void DivingSpookStep(Game&, Ghost&, int, int);
void HomingStep(Game&, Ghost&, int, int);
void SkullAmbusherStep(Game&, Ghost&, int, int);
// Crawlers and swimmers.
void SlimeLarvaStep(Game&, Ghost&, int, int);
void WhiteDevilfishStep(Game&, Ghost&, int, int);
// Machines.
void MineStep(Game&, Ghost&, int, int);
void RobombStep(Game&, Ghost&, int, int);
void TeleporterStep(Game&, Ghost&, int, int);

}  // namespace nw
