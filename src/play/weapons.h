#pragma once
// The hero's weapons and the enemies' shots: the steps of a frame that move them and the
// launches the hero's steps make.
#include "world/game.h"

namespace nw {

void MoveShots(Game& game);       // enemy shots fly and hit
void BalloonWeapons(Game& game);  // the Umbrella and Bomb keys in the balloon
void MoveUmbrella(Game& game);    // the thrown umbrella flies and is caught
void WalkerWeapons(Game& game);   // the Bomb key on foot (not riding)
void MoveBombs(Game& game);       // hero bombs fly and burst; the drag counter advances
void MoveRocket(Game& game);
// The rocket bursts on a wall or an enemy: its sound, a fireball and five shrapnel bombs.
void BurstRocket(Game& game);
void RunComboTimers(Game& game);  // once a frame, after the clock

}  // namespace nw
