#pragma once
// The behaviours of the enemy kinds: how each starts, its step on a copy of the enemy each
// frame and what it leaves behind when it dies (the catalogue gives each kind its own).
#include "data/ghost.h"
#include "world/game.h"

namespace nw {

// Sets the speeds and mode a placement starts the Act with.
using GhostStart = void (*)(Game& game, Ghost& g, int difficulty);
using GhostStep = void (*)(Game& game, Ghost& g, int difficulty, int slot);
// Runs once the dead enemy's slot is free; `dead` is a copy, as a child may take the slot.
using GhostDeath = void (*)(Game& game, const Ghost& dead, int difficulty);

// Bouncers, drifters and the other simple movers.
void BouncerStart(Game&, Ghost&, int);
void RedSpookStart(Game&, Ghost&, int);
void SideToSideStart(Game&, Ghost&, int);
void BouncerStep(Game&, Ghost&, int, int);
void RoamingSpookStep(Game&, Ghost&, int, int);
void RandomDrifterStep(Game&, Ghost&, int, int);
void MovingTargetStep(Game&, Ghost&, int, int);
void WandererStep(Game&, Ghost&, int, int);
void EggStep(Game&, Ghost&, int, int);
void PuppyStep(Game&, Ghost&, int, int);
// Spooks that swing and skulls that hunt the hero.
void DivingSpookStart(Game&, Ghost&, int);
void DivingSpookStep(Game&, Ghost&, int, int);
void HomingStep(Game&, Ghost&, int, int);
void SkullAmbusherStep(Game&, Ghost&, int, int);
void GreenSpookDeath(Game&, const Ghost&, int);
// Crawlers and swimmers.
void SlimeLarvaStart(Game&, Ghost&, int);
void SlimeLarvaStep(Game&, Ghost&, int, int);
void WhiteDevilfishStart(Game&, Ghost&, int);
void WhiteDevilfishStep(Game&, Ghost&, int, int);
// Machines.
void GuardianStart(Game&, Ghost&, int);
void AutogunStart(Game&, Ghost&, int);
void MineStart(Game&, Ghost&, int);
void MineStep(Game&, Ghost&, int, int);
void RobombStart(Game&, Ghost&, int);
void RobombStep(Game&, Ghost&, int, int);
void RobombDeath(Game&, const Ghost&, int);
void TeleporterStep(Game&, Ghost&, int, int);
void ConstructorDeath(Game&, const Ghost&, int);
// The shooters: wraiths that stop to attack, gunners, risers and guardians.
void GreyWraithStep(Game&, Ghost&, int, int);
void BlackWraithStep(Game&, Ghost&, int, int);
void WraithDjinStep(Game&, Ghost&, int, int);
void WraithPuppetmasterStep(Game&, Ghost&, int, int);
void SnowmanStep(Game&, Ghost&, int, int);
void BullSpookStep(Game&, Ghost&, int, int);
void CyclopsStep(Game&, Ghost&, int, int);
void AutogunStep(Game&, Ghost&, int, int);
void DevilfishStep(Game&, Ghost&, int, int);
void SlimeStep(Game&, Ghost&, int, int);
void GraveFlowerStep(Game&, Ghost&, int, int);
void RisingGraveFlowerStep(Game&, Ghost&, int, int);
// Where a hurt Rising Grave-Flower comes up again (the level checker holds each to be reachable).
inline constexpr int kGraveColumns[] = {80, 200, 320, 440, 560};
void GuardianStep(Game&, Ghost&, int, int);
void CyborgGuardianStep(Game&, Ghost&, int, int);
void MummifiedGuardianStep(Game&, Ghost&, int, int);
// The bosses and the rising Grave-Flower.
void HomeHeightStart(Game&, Ghost&, int);
void RisingGraveFlowerStart(Game&, Ghost&, int);

}  // namespace nw
