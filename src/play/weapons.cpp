#include "play/weapons.h"

#include "play/umbrella_hits.h"

namespace nw {

// The weapons are still to be built: their steps keep their places in the frame.
void MoveShots(Game&) {}
void BalloonWeapons(Game&) {}
void MoveUmbrella(Game&) {}
void WalkerWeapons(Game&) {}
void MoveBombs(Game& game) {
  if (++game.Play.DragTick > 7) game.Play.DragTick = 1;
}
void MoveRocket(Game&) {}
void RunComboTimers(Game&) {}
bool UmbrellaHitsBox(const Game&, int, int, int, int) { return false; }
void DeflectUmbrella(Game&) {}
void UmbrellaKill(Game&, int) {}

}  // namespace nw
