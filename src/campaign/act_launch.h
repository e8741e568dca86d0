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

// The ending belongs to the program, which can also show it from the Extras menu; the campaign
// is handed it and plays it at its place among the results.
using PlayEnding = void (*)(Game& game);

LaunchOutcome LaunchAct(Game& game, CampaignState& s, PlayEnding playEnding);

}  // namespace nw
