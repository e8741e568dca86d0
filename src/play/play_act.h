#pragma once
#include "world/game.h"

namespace nw {

struct PlayActOptions {
  bool playback = false;  // show the replay buffer instead of playing
  int playbackMusic = 0;  // the piece a playback plays
  bool recordReplay = false;
};

// Before an Act: the hero's records ready (umbrella in hand), weapons, shots and effects
// cleared, and the Act's time, best combo and mana back to 0.
void ResetActState(Game& game);

// The live simulation of one frame, its fourteen steps in their order.
void SimulateFrame(Game& game);

// A frame's clock tick, head-up display and centre message, in their order; true when R
// after a failure restarts the Act.
bool KeepTime(Game& game);

// Plays one Act from its set-up to its outcome and returns kFailure, kComplete or kPerfect (a
// TIME OUT counts as a failure), playing it again from the start for as long as the player
// restarts it. relicFound is -1 when this zone's Cruciform was found before. The caller reads
// Play.ActSeconds, ActBestCombo, ActMana and RelicTaken afterwards.
int PlayAct(Game& game, int actNumber, int difficulty, int relicFound, const PlayActOptions& options = {});

}  // namespace nw
