#pragma once
// From the chosen Act to its results: the briefings, the Act played (again while the player
// asks for a restart) and every box its outcome earns.
#include "campaign/campaign_state.h"
#include "world/game.h"

namespace nw {

enum class LaunchOutcome {
  kBackToDifficulty,  // the player backed out of the briefing
  kPlayed,            // back to choosing an Act
  kFinished,          // the final quest is over: the campaign screen ends
};

LaunchOutcome LaunchAct(Game& game, CampaignState& s);

}  // namespace nw
