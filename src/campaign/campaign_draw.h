#pragma once
// The campaign screen's picture: rising specks, the progress counters and the zone panels.
#include "campaign/campaign_state.h"
#include "world/game.h"

namespace nw {

void PlaceSpecks(Game& game, CampaignState& s);
// Moves every speck up a pixel and draws it.
void MoveAndDrawSpecks(Game& game, CampaignState& s);
// The counters of what the player is working towards, across the top.
void DrawProgressCounters(Game& game);
// The open zones near the selected one, side by side, the selected one with its list.
void DrawZonePanels(Game& game, const CampaignState& s);

// Draws the chosen Act's map into the realm sheet's scratch slot, one 5 x 5 square a tile.
void DrawMiniMap(Game& game, int zone);

// The counters' texts ("" when a counter leads nowhere any more), for the screen and tests.
struct ProgressCounters {
  std::string completed, perfected, bestTime, cruciforms, bestMana, bestCombo;
};
ProgressCounters CountersOf(const Game& game);

}  // namespace nw
