// The enemies that fire: when they aim, when they cannot see the hero, their timing and
// animation, how the wraiths and risers move about, and whole Acts lost to their fire.
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/game_numbers.h"
#include "data/ghost_kinds.h"
#include "enemies/enemies.h"
#include "enemies/ghost_rules.h"
#include "play/play_fixture.h"

namespace nw::test {
namespace {

class ShootersTest : public PlayTest {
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
  // One step of the enemy's own behaviour, written back as RunGhosts does.
  const Ghost& Step(int slot, int difficulty = kEasy) {
    return Slot(slot) = UpdateGhost(game(), Slot(slot), difficulty, slot);
  }
  // The live enemy shots, which are then cleared for the next look.
  std::vector<Bomb> TakeShots() {
    std::vector<Bomb> live;
    for (Bomb& s : play().Shots) {
      if (s.Live) live.push_back(s);
      s = Bomb{};
    }
    return live;
  }
  std::vector<Effect> EffectsOf(int type) const {
    std::vector<Effect> found;
    for (const Effect& e : h.game.Play.Effects)
      if (e.Live && e.Type == type) found.push_back(e);
    return found;
  }
  void ClearEffects() {
    for (Effect& e : play().Effects) e = Effect{};
  }
  void Walk(int x, int y) {
    play().Balloon.InPlay = 0;
    play().Walker.InPlay = kTrue;
    play().Walker.X = static_cast<int16_t>(x);
    play().Walker.Y = static_cast<int16_t>(y);
  }
  void Fly(int x, int y) {
    play().Walker.InPlay = 0;
    play().Balloon.InPlay = kTrue;
    play().Balloon.X = static_cast<int16_t>(x);
    play().Balloon.Y = static_cast<int16_t>(y);
  }
  void FillMap(int tile) {
    for (int16_t& cell : game().Act.Tiles) cell = static_cast<int16_t>(tile);
  }
};

// ---------------------------------------------------------------------------------------
// Touching the balloon.

TEST_F(ShootersTest, RestingSlimeLetsTheBalloonThroughButARisenOneHurtsIt) {
  for (int kind : {kGreenSlime, kRedSlime}) {
    for (int mode : {0, 6}) {
      SCOPED_TRACE(std::string(GhostName(kind)) + " in mode " + std::to_string(mode));
      int stayedDown = 0;
      for (uint32_t seed = 1; seed <= 40; ++seed) {
        game().dice.Seed(seed);
        Fly(100, 100);
        play().Balloon.DX = 2;
        play().HurtPending = play().Bounced = play().Invulnerable = false;
        Ghost& slime = Put(1, kind, 105, 100);
        slime.Mode = static_cast<int16_t>(mode);
        slime.Frame = mode == 0 ? 0 : 13;
        EXPECT_EQ(BalloonOverlapsGhost(game()), mode != 0);
        RunGhosts(game());
        // A slime that starts to rise this very frame already counts as up.
        const bool resting = Slot(1).Mode == 0;
        stayedDown += resting;
        EXPECT_EQ(play().HurtPending, !resting) << "seed " << seed;
        EXPECT_EQ(play().Bounced, !resting) << "seed " << seed;
        EXPECT_EQ(play().Balloon.DX, resting ? 2 : -7) << "seed " << seed;
      }
      if (mode == 0) {
        EXPECT_GT(stayedDown, 30);
      }
    }
  }
}

}  // namespace
}  // namespace nw::test
