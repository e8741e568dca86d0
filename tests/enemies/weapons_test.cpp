// The hero's weapons and the enemies' shots: shots against walls and the hero, bombs, the
// umbrella's catch and swept hit, and the combo's mana.
#include "play/weapons.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "data/ghost_kinds.h"
#include "platform/controls.h"
#include "play/play_fixture.h"
#include "world/effects.h"
#include "world/hero_contact.h"

namespace nw {
namespace {

using test::kIce;
using test::kWall;
using test::kWater;

class WeaponsTest : public test::PlayTest {
 protected:
  int SoundsPlayed(std::string_view name) {
    const std::string file = "/sfx/" + std::string(name) + ".dat";
    int count = 0;
    for (const AudioCall& c : h.platform.Sound().Calls())
      if (c.op == AudioCall::Op::StartSound && c.file.ends_with(file)) ++count;
    return count;
  }
  bool BlastAt(int x, int y) {
    for (const Effect& e : play().Effects)
      if (e.Live && e.Type == kBlast && e.X == x && e.Y == y) return true;
    return false;
  }
  Bomb& Shoot(int x, int y, int dx, int dy) {
    Bomb& shot = play().Shots[1];
    shot = Bomb{static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(dy),
                static_cast<int16_t>(dx), 1, kTrue};
    return shot;
  }
  void PutWalker(int x, int y) {
    WalkerRecord& w = play().Walker;
    w.X = x, w.Y = y, w.InPlay = kTrue;
  }
  void Throw(int x, int y, int dx, int dy) {
    UmbrellaRecord& u = play().Umbrella;
    u.X = x, u.Y = y, u.DX = dx, u.DY = dy, u.Thrown = kTrue;
  }
};

TEST_F(WeaponsTest, ShotBurstingOnAWallStillKillsTheWalkerItReached) {
  PutWalker(95, 100);
  TileAtPoint(100, 105, kWall);
  const Bomb& shot = Shoot(97, 102, 2, 0);  // its centre (100, 105) is in the wall and in him
  MoveShots(game());
  EXPECT_FALSE(shot.Live);
  EXPECT_FALSE(play().Walker.InPlay);
  EXPECT_TRUE(BlastAt(91, 96));
  EXPECT_EQ(game().Act.Tile(6, 6), kWall);  // a plain wall survives the burst
}

TEST_F(WeaponsTest, ShotWithoutSpeedBurstsAtOnceInTheOpen) {
  const Bomb& shot = Shoot(300, 300, 0, 0);
  MoveShots(game());
  EXPECT_FALSE(shot.Live);
  EXPECT_TRUE(BlastAt(294, 294));
}

TEST_F(WeaponsTest, ShotsMoveUntilSomethingStopsThem) {
  PutWalker(200, 100);
  const Bomb& shot = Shoot(150, 102, 3, 1);
  MoveShots(game());
  EXPECT_TRUE(shot.Live);
  EXPECT_EQ(shot.X, 153);
  EXPECT_EQ(shot.Y, 103);

  // The flying umbrella comes first: it shields the walker behind it.
  Throw(195, 100, 0, 0);
  Shoot(197, 102, 3, 0);
  MoveShots(game());
  EXPECT_FALSE(shot.Live);
  EXPECT_TRUE(play().Walker.InPlay);
}

TEST_F(WeaponsTest, WithEveryBombLiveAThrowStillSoundsAndWaits) {
  PutWalker(300, 300);
  for (Bomb& b : play().Bombs) b = Bomb{5, 5, 0, 0, 1, kTrue};
  const auto before = play().Bombs;
  WalkerWeapons(game());
  EXPECT_EQ(play().Bombs, before);
  EXPECT_EQ(SoundsPlayed("drop"), 1);
  EXPECT_EQ(play().Walker.BombDelay, 13);
  EXPECT_EQ(play().Walker.PoseTime, 3);

  play().Bombs[7].Live = 0;  // a free slot is taken, once the delay is over
  play().Walker.BombDelay = 0;
  play().Walker.FacingRight = kTrue;
  WalkerWeapons(game());
  EXPECT_TRUE(play().Bombs[7].Live);
  EXPECT_EQ(play().Bombs[7].DX, 5);
  EXPECT_TRUE(play().BombThrown[7]);
}

TEST_F(WeaponsTest, WalkerThrowsByWaterFacingAndTheDownKey) {
  struct Case {
    bool liquid, down, right;
    int dx, dy;                // the walker's speed; he stands at (300, 200)
    int x, y, bombDX, bombDY;  // the bomb it makes
    bool thrown;
  };
  // The Down cases come last: the key stays held once scheduled.
  constexpr Case kCases[] = {
      {true, false, true, 1, 2, 304, 203, 5, -2, false},
      {true, false, false, 1, 2, 301, 203, -3, -2, false},
      {false, false, true, -1, 3, 301, 201, 4, -2, true},
      {false, false, false, 2, 0, 301, 201, -3, -5, true},
      {false, true, true, 3, 0, 301, 201, 4, -11, true},    // 4.5 rounds down
      {false, true, true, -1, 0, 301, 201, -2, -11, true},  // so does -1.5: to -2
      {false, true, false, -3, 2, 301, 201, -5, -9, true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.liquid << c.down << c.right << " " << c.dx);
    if (c.down) Hold(game().Save.Keys()[kControlDown]);
    PutWalker(300, 200);
    WalkerRecord& w = play().Walker;
    w.DX = c.dx, w.DY = c.dy, w.FacingRight = c.right ? kTrue : 0, w.BombDelay = 0;
    play().InLiquid = c.liquid;
    play().Bombs[1] = Bomb{};
    WalkerWeapons(game());
    const Bomb& b = play().Bombs[1];
    EXPECT_EQ(b.X, c.x);
    EXPECT_EQ(b.Y, c.y);
    EXPECT_EQ(b.DX, c.bombDX);
    EXPECT_EQ(b.DY, c.bombDY);
    EXPECT_EQ(play().BombThrown[1] != 0, c.thrown);
  }
}

TEST_F(WeaponsTest, BombsBurstOnWallsAndTheDragTickRuns) {
  TileAtPoint(210, 100, kWall);
  play().Bombs[1] = Bomb{200, 95, 0, 5, 1, kTrue};  // flies right into the wall
  for (int frame = 1; frame <= 9; ++frame) {
    MoveBombs(game());
    EXPECT_EQ(play().DragTick, (frame - 1) % 7 + 1);
  }
  EXPECT_FALSE(play().Bombs[1].Live);
  EXPECT_EQ(SoundsPlayed("b1") + SoundsPlayed("b2"), 1);
}

TEST_F(WeaponsTest, BalloonCatchesTheUmbrellaOnlyInItsVent) {
  struct Case {
    int x, y;
    bool caught;
  };
  // The balloon fills 200..219 by 200..230; its vent is 208..212 by 223..230. The umbrella
  // falls one unit before the catch.
  constexpr Case kCases[] = {
      {205, 215, true},   // under the vent
      {198, 212, true},   // its corner just reaches the vent
      {215, 215, false},  // beside the basket
      {196, 215, false},  // the other side
      {205, 190, false},  // on top of the envelope
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    BalloonRecord& b = play().Balloon;
    b.X = 200, b.Y = 200, b.InPlay = kTrue, b.HasUmbrella = 0;
    Throw(c.x, c.y, 0, 0);
    play().ComboKills = 2;
    play().ComboAtCatch = 0;
    play().CatchTimer = 0;
    MoveUmbrella(game());
    EXPECT_EQ(b.HasUmbrella != 0, c.caught);
    EXPECT_EQ(play().Umbrella.Thrown == 0, c.caught);
    EXPECT_EQ(play().CatchTimer, c.caught ? 70 : 0);  // this throw killed: "Catch!" time
  }
}

TEST_F(WeaponsTest, CatchWithoutANewKillEndsTheCombo) {
  BalloonRecord& b = play().Balloon;
  b.X = 200, b.Y = 200, b.InPlay = kTrue;
  Throw(205, 215, 0, 0);
  play().ComboKills = play().ComboAtCatch = 3;
  MoveUmbrella(game());
  EXPECT_FALSE(play().Umbrella.Thrown);
  EXPECT_EQ(play().ComboKills, 0);
  EXPECT_EQ(play().ActBestCombo, 3);
}

TEST_F(WeaponsTest, UmbrellaLandingEndsTheComboUnlessItSlidesOnIce) {
  for (const int floor : {kWall, kIce}) {
    SCOPED_TRACE(floor);
    TileAtPoint(100, 120, floor);
    Throw(95, 108, 2, 2);
    play().ComboKills = 2;
    play().ComboGrace = 0;
    MoveUmbrella(game());
    EXPECT_EQ(play().Umbrella.Y, 110);
    EXPECT_EQ(play().Umbrella.DY, 0);
    EXPECT_EQ(play().ComboKills, floor == kIce ? 2 : 0);
    EXPECT_EQ(play().ComboGrace, floor == kIce ? 40 : 0);
  }
}

TEST_F(WeaponsTest, UmbrellaReboundsOffWalls) {
  struct Case {
    int x, y, dx, dy, wallX;  // the wall fills the cell of (wallX, 105)
    int endX, endDX, endDY;
  };
  constexpr Case kCases[] = {
      {100, 100, -4, -4, 90, 100, 3, -1},  // rising at 3, halved toward zero
      {90, 100, 4, -4, 110, 90, -3, -1},
      {90, 97, 4, 2, 110, 90, -3, 0},  // falling: it stops falling
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
    TileAtPoint(c.wallX, 105, kWall);
    Throw(c.x, c.y, c.dx, c.dy);
    MoveUmbrella(game());
    EXPECT_EQ(play().Umbrella.X, c.endX);
    EXPECT_EQ(play().Umbrella.DX, c.endDX);
    EXPECT_EQ(play().Umbrella.DY, c.endDY);
    TileAtPoint(c.wallX, 105, 0);
  }
}

TEST_F(WeaponsTest, UmbrellaInWaterKeepsTheComboAliveForAWhile) {
  for (const bool killAgain : {false, true}) {
    SCOPED_TRACE(killAgain);
    TileAtPoint(105, 104, kWater);
    Throw(100, 100, 0, 1);
    play().ComboKills = 2;
    play().ComboGrace = 0;
    MoveUmbrella(game());
    ASSERT_EQ(play().ComboGrace, 40);
    if (killAgain) UmbrellaKill(game(), 1);
    const int frames = killAgain ? 70 : 40;
    for (int frame = 1; frame < frames; ++frame) RunComboTimers(game());
    EXPECT_GT(play().ComboKills, 0);
    RunComboTimers(game());
    EXPECT_EQ(play().ComboKills, 0);
  }
}

TEST_F(WeaponsTest, UmbrellaHitSweepsThroughThinBoxes) {
  struct Case {
    int dx, dy;         // the umbrella is at (100, 100): its probe at (105, 100)
    int x, y, w, h;     // the enemy's box
    bool hit;
  };
  constexpr Case kCases[] = {
      {0, 12, 100, 93, 10, 2, true},    // fell right through a two-unit box
      {0, -12, 100, 105, 10, 2, true},  // rose through it
      {0, 12, 100, 80, 10, 5, false},   // the box is above where it came from
      {10, 0, 99, 98, 2, 5, true},      // passed over it sideways
      {10, 0, 110, 98, 2, 5, false},    // not reached yet
      {0, 12, 106, 93, 10, 2, false},   // beside its path
      {0, 0, 105, 100, 1, 1, true},     // right on the point
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy << " box " << c.x << "," << c.y);
    Throw(100, 100, c.dx, c.dy);
    EXPECT_EQ(UmbrellaHitsBox(game(), c.x, c.y, c.w, c.h), c.hit);
  }
}

TEST_F(WeaponsTest, ComboOfThreeGivesSixMana) {
  for (int kill = 0; kill < 3; ++kill) UmbrellaKill(game(), 1);
  EXPECT_EQ(play().ComboKills, 3);
  EXPECT_EQ(play().ActMana, 1 + 2 + 3);

  play().ActMana = 1000;  // mana stops at 1001
  UmbrellaKill(game(), 1);
  EXPECT_EQ(play().ActMana, 1001);
}

TEST_F(WeaponsTest, PracticeTargetsNeitherCountNorPayButAllowAnotherJump) {
  for (const int kind : {kPracticeTarget, kMovingTarget}) {
    SCOPED_TRACE(kind);
    play().Walker.Riding = kTrue;
    play().RideUsed = true;
    play().Walker.BombDelay = 5;
    play().ComboGrace = 12;
    UmbrellaKill(game(), kind);
    EXPECT_EQ(play().ComboKills, 0);
    EXPECT_EQ(play().ActMana, 0);
    EXPECT_FALSE(play().RideUsed);
    EXPECT_EQ(play().Walker.BombDelay, 0);
    EXPECT_EQ(play().ComboGrace, 70);
  }
}

TEST_F(WeaponsTest, CatchTimerShowsCatchAndEndsTheCombo) {
  PlayState& p = play();
  p.ComboKills = p.ComboAtCatch = 1;
  p.CatchTimer = 2;
  RunComboTimers(game());
  EXPECT_EQ(p.Message, "Catch!");
  RunComboTimers(game());
  EXPECT_EQ(p.ComboKills, 0);
  EXPECT_EQ(p.ActBestCombo, 1);

  p.ComboKills = p.ComboAtCatch = 4;  // a long combo keeps its message and shows "Catch!" under it
  p.CatchTimer = 5;
  p.Message.clear();
  RunComboTimers(game());
  EXPECT_TRUE(p.CatchBelow);
  EXPECT_TRUE(p.Message.empty());
}

}  // namespace
}  // namespace nw
