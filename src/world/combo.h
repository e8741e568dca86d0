#pragma once
#include <algorithm>

#include "world/play_state.h"

namespace nw {

// Ends the running umbrella combo, keeping it as the Act's best when it is.
inline void EndCombo(PlayState& p) {
  p.ActBestCombo = std::max(p.ActBestCombo, p.ComboKills);
  p.ComboKills = 0;
  p.ComboAtCatch = 0;
}

}  // namespace nw
