#pragma once
#include "world/game.h"

namespace nw {

// "Play Game": the zones side by side, the choice of Act, difficulty and balloon, the
// briefings, the Act itself and its results. Returns on Escape at the choice of Act, or after
// the final quest has been completed.
void CampaignScreen(Game& game);

}  // namespace nw
