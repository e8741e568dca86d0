#pragma once
#include "campaign/act_launch.h"
#include "world/game.h"

namespace nw {

// "Play Game": the zones side by side, the choice of Act, difficulty and balloon, the
// briefings, the Act itself and its results. Returns on Escape at the choice of Act, or after
// the final quest has been completed (with playEnding, at its place among the results).
void CampaignScreen(Game& game, PlayEnding playEnding);

}  // namespace nw
