// The umbrella combo: kills by the umbrella raise mana, and the combo lives on while the
// umbrella keeps killing and is caught again in time.
#include <algorithm>

#include "play/combo.h"
#include "play/umbrella_hits.h"
#include "play/weapons.h"

namespace nw {
namespace {

constexpr int kFirstPracticeTarget = 3, kLastPracticeTarget = 4;  // kinds that neither count nor pay
constexpr int kMaxMana = 1001;

}  // namespace

void UmbrellaKill(Game& game, int kind) {
  PlayState& p = game.Play;
  if (kind < kFirstPracticeTarget || kind > kLastPracticeTarget) {
    ++p.ComboKills;
    p.ActMana = std::min(p.ActMana + p.ComboKills, kMaxMana);
  }
  if (p.Walker.Riding) {  // a kill during a ride earns another umbrella-jump
    p.RideUsed = false;
    p.Walker.BombDelay = 0;
  }
  if (p.ComboGrace > 0) p.ComboGrace = 70;
}

void RunComboTimers(Game& game) {
  PlayState& p = game.Play;
  if (p.ComboGrace > 0 && --p.ComboGrace == 0) EndCombo(p);
  if (p.CatchTimer < 1) {
    p.CatchBelow = false;
    return;
  }
  if (--p.CatchTimer < 1) {
    p.CatchBelow = false;
    EndCombo(p);
  } else if (p.ComboKills < 2) {
    p.Message = "Catch!";
  } else {
    p.CatchBelow = true;  // "Catch!" goes under the kills message
  }
}

}  // namespace nw
