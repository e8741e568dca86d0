// The umbrella combo: kills by the umbrella raise mana, and the combo lives on while the
// umbrella keeps killing and is caught again in time.
#include <algorithm>

#include "play/weapons.h"
#include "world/combo.h"
#include "world/hero_contact.h"

namespace nw {
namespace {


}  // namespace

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
