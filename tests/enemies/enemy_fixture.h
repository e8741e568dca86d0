#pragma once
// A play fixture with enemies put straight into the Act's slots.
#include "data/ghost_kinds.h"
#include "play/play_fixture.h"

namespace nw::test {

class EnemyTest : public PlayTest {
 protected:
  // A live enemy of `kind` in `slot`, standing still unless given speeds.
  Ghost& Put(int slot, int kind, int x, int y, int dx = 0, int dy = 0) {
    Ghost& g = game().Act.Ghosts[slot];
    g = GhostTemplate(kind);
    g.X = static_cast<int16_t>(x);
    g.Y = static_cast<int16_t>(y);
    g.DX = static_cast<int16_t>(dx);
    g.DY = static_cast<int16_t>(dy);
    g.Active = kTrue;
    return g;
  }
  Ghost& Slot(int slot) { return game().Act.Ghosts[slot]; }
};

}  // namespace nw::test
