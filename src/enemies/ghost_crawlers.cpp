// Kinds that go their own way without MoveGhost: the Slime Larva and the White Devilfish.
#include <algorithm>

#include "base/rounding.h"
#include "enemies/ghost_branches.h"
#include "enemies/ghost_helpers.h"

namespace nw {

void SlimeLarvaStart(Game& game, Ghost& g, int) { g.DX = static_cast<int16_t>(RandomSign(game, 3)); }

void SlimeLarvaStep(Game& game, Ghost& g, int, int) {
  // Off one side of the world it turns back or comes in again from the other, at even chance.
  g.X = Clamp16(g.X + g.DX);
  if (g.X < -62) {
    if (GhostRoll(game, 2) == 1) {
      g.DX = -3;
      g.X = 641;
    } else {
      g.DX = 3;
    }
  }
  if (g.X >= 642) {
    if (GhostRoll(game, 2) == 1) {
      g.DX = -3;
    } else {
      g.DX = 3;
      g.X = -62;
    }
  }
  if (g.Mode == 0) {
    if (++g.Frame == 6) {
      g.Mode = 1;
      g.Frame = 5;
    }
  } else if (g.Mode == 1) {
    if (--g.Frame == -1) {
      g.Frame = 0;
      g.Mode = 0;
    }
  }
}

namespace {

// One axis of the devilfish's swim: clamped to the world, set against the tile edge when it
// meets the edge or a solid tile; true when it did.
bool SwimAlong(const Game& game, Ghost& g, int16_t Ghost::*pos, int16_t Ghost::*speed, int size, int limit) {
  const int far = limit - size;
  g.*pos = Clamp16(std::clamp(g.*pos + g.*speed, 1, std::max(1, far)));
  if (g.*pos != 1 && g.*pos != far && !OuterBoxBlocked(game, g)) return false;
  g.*pos = Clamp16(g.*speed < 0 ? IntFloor(g.*pos / 20.0) * 20 + 20
                                : IntFloor((g.*pos + size) / 20.0) * 20 - (size + 1));
  g.*speed = Clamp16(-(g.*speed));
  return true;
}

// Sinking (even modes) speeds up downward to 3, rising (odd) upward to -3; at the limit the
// fish turns to the other way.
void Bob(Ghost& g) {
  if (g.Mode % 2 == 0) {
    if (g.DY < 3)
      ++g.DY;
    else
      ++g.Mode;
  } else {
    if (g.DY >= -2)
      --g.DY;
    else
      --g.Mode;
  }
}

}  // namespace

void WhiteDevilfishStart(Game& game, Ghost& g, int) {
  g.DX = 2;
  if (GhostRoll(game, 2) == 1) {
    g.DX = -2;
    g.Frame = 9;
  }
  g.Mode = static_cast<int16_t>(GhostRoll(game, 2) - 1);
}

// Modes 0 and 1 swim (sinking, rising), 2 and 3 turn to the left, 4 and 5 to the right.
// Frames 0..8 face right, 9..17 left, 18..26 show the turn.
void WhiteDevilfishStep(Game& game, Ghost& g, int, int) {
  if (g.Mode == 0 || g.Mode == 1) {
    const bool right = g.DX >= 1;
    if (SwimAlong(game, g, &Ghost::X, &Ghost::DX, g.Width, 639)) {
      g.Frame = right ? 18 : 26;
      g.Mode = static_cast<int16_t>(g.Mode + (right ? 2 : 4));
    }
  }
  if (SwimAlong(game, g, &Ghost::Y, &Ghost::DY, g.Height, 479)) g.Mode ^= 1;
  switch (g.Mode) {
    case 0:
    case 1:
      ++g.Frame;
      if (g.DX > 0 && g.Frame == 9) g.Frame = 0;
      if (g.DX <= 0 && g.Frame == 18) g.Frame = 9;
      Bob(g);
      break;
    case 2:
    case 3:
      Bob(g);
      if (++g.Frame == 27) {
        g.Frame = 9;
        g.Mode = static_cast<int16_t>(g.Mode - 2);
      }
      break;
    case 4:
    case 5:
      Bob(g);
      if (--g.Frame == 17) {
        g.Frame = 0;
        g.Mode = static_cast<int16_t>(g.Mode - 4);
      }
      break;
    default: break;
  }
}

}  // namespace nw
