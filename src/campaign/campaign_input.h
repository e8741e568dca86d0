#pragma once
// The campaign screen's keys: held arrows scroll and move, single presses jump and choose.
#include "campaign/campaign_state.h"
#include "world/game.h"

namespace nw {

enum class CampaignCommand { kNone, kLeave, kStartAct };

// The held arrows, each frame; nothing starts while a scroll or a move is running.
void ReadHeldKeys(Game& game, CampaignState& s);
// The last key pressed (consumed), once no animation runs.
CampaignCommand ReadPressedKey(Game& game, CampaignState& s);
// One frame of the zone scroll and the list move; each changes the selection as it ends.
void AdvanceAnimations(CampaignState& s);

// The number of items in the current stage's list, and the one selected.
int ListLength(const Game& game, const CampaignState& s);
int& SelectedItem(CampaignState& s);

}  // namespace nw
