#include "world/effects.h"

namespace nw {

void AddEffect(Game& game, int x, int y, int type, int step) {
  PlayState& play = game.Play;
  Effect* slot = nullptr;
  if (type == kBoingEffect) {
    slot = &play.Boing;  // a new ceiling hit restarts the one boing at its place
  } else {
    for (Effect& e : play.Effects) {
      if (e.Live == 0) {
        slot = &e;
        break;
      }
    }
    // The hero's death must always be seen; anything else is dropped when the table is full.
    if (slot == nullptr && type == kHeroDeath) slot = &play.Effects[kEffects];
    if (slot == nullptr) return;
  }
  *slot = Effect{.X = static_cast<int16_t>(x),
                 .Y = static_cast<int16_t>(y),
                 .Step = static_cast<int16_t>(step),
                 .Live = kTrue,
                 .Type = static_cast<int16_t>(type)};
}

}  // namespace nw
