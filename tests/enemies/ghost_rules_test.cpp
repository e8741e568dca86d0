/*
 * Tests the enemy rules by filling the Act's slots directly and then calling StartGhosts,
 * MoveGhost, SpawnGhost, UpdateGhost or RunGhosts. Before each call, a test sets the play state
 * that the rule reads: difficulty, hero, balloon, umbrella, rocket, bombs and combo. It then
 * checks slot fields and play counters. MoveGhost and UpdateGhost return a changed copy, so tests
 * either read that copy or assign it back to the slot before the next step. The fixture's game and
 * play state persist across a test's loop iterations, so each loop resets whatever the previous
 * pass consumed.
 */
#include "enemies/ghost_rules.h"

#include <algorithm>

#include "data/ghost_kinds.h"
#include "enemy_fixture.h"
#include "play/play_fixture.h"

namespace nw::test {
namespace {

class GhostRulesTest : public EnemyTest {
 protected:
  // Counts every slot whose Active is nonzero, whatever its kind, so leftovers from earlier steps
  // are included.
  int LiveCount() {
    int n = 0;
    for (const Ghost& g : game().Act.Ghosts) n += g.Active != 0;
    return n;
  }
};

TEST_F(GhostRulesTest, PlacementsComeAliveWithHitPointsOfTheirDifficulty) {
  // Traced from these numbers: Normal gives 5 x 3 / 2, which truncates to 7; Hard gives 10; the
  // fourth difficulty keeps the template's 5.
  const int expected[] = {5, 7, 10, 5};  // a template of 5 (Red Defender)
  for (int difficulty = 1; difficulty <= 4; ++difficulty) {
    Ghost placed = GhostTemplate(kRedDefender);
    placed.X = 100;
    placed.Y = 100;
    // A stored 99 shows that StartGhosts replaces placed hit points rather than keeping them.
    placed.HitPoints = 99;
    placed.Active = kTrue;
    placed.Placed = kTrue;
    placed.OnDifficulty[difficulty] = kTrue;
    Slot(1) = placed;
    Slot(2) = placed;
    Slot(2).OnDifficulty[difficulty] = 0;  // placed for other difficulties only
    play().difficulty = difficulty;
    // A nonzero value here proves that StartGhosts resets CurrentGhost to 0.
    play().CurrentGhost = 7;
    EXPECT_TRUE(StartGhosts(game()));
    EXPECT_EQ(Slot(1).HitPoints, expected[difficulty - 1]) << difficulty;
    EXPECT_EQ(Slot(1).Active, kTrue);
    EXPECT_EQ(Slot(2).Active, 0);
    EXPECT_EQ(play().CurrentGhost, 0);
  }
}

TEST_F(GhostRulesTest, OverlappingEnemiesSeparateButNewContactBlocks) {
  Put(1, kRedWraith, 100, 100, 3, 0);
  Put(2, kRedWraith, 110, 100);  // already overlapping slot 1: ignored while they part
  // Slot 2 starts inside slot 1, yet the move goes through unchanged to X 103 with DX kept.
  Ghost moved = MoveGhost(game(), Slot(1), 1);
  EXPECT_EQ(moved.X, 103);
  EXPECT_EQ(moved.DX, 3);

  Put(3, kRedWraith, 200, 100);
  Put(1, kRedWraith, 178, 100, 4, 0);  // right edge 197, then 201: runs into slot 3
  moved = MoveGhost(game(), Slot(1), 1);
  EXPECT_EQ(moved.X, 180);  // flush against it
  EXPECT_EQ(moved.DX, -4);
}

// A blocked move ends with the edge touching the obstacle and the speed on that axis negated. Only
// the blocked axis turns: the third wraith still rises to Y 295.
TEST_F(GhostRulesTest, EnemyMovingIntoWallEndsFlushAndTurns) {
  TileAtPoint(200, 100, kWall);  // cell x 200..219
  Put(1, kRedWraith, 175, 100, 6, 0);  // width 20: would reach 200
  Ghost moved = MoveGhost(game(), Slot(1), 1);
  EXPECT_EQ(moved.X, 180);
  EXPECT_EQ(moved.DX, -6);

  TileAtPoint(100, 40, kWall);  // cell y 40..59, falling onto it
  Put(2, kRedWraith, 100, 15, 0, 7);  // height 19: would reach 40
  moved = MoveGhost(game(), Slot(2), 2);
  EXPECT_EQ(moved.Y, 21);
  EXPECT_EQ(moved.DY, -7);

  // At X 630 the move would pass the 640 world edge, so X is clamped to 620, where X + 20 = 640.
  Put(3, kRedWraith, 630, 300, 5, -5);  // the world's right edge
  moved = MoveGhost(game(), Slot(3), 3);
  EXPECT_EQ(moved.X, 620);
  EXPECT_EQ(moved.DX, -5);
  EXPECT_EQ(moved.Y, 295);
}

// A mode 0 egg blocks like any enemy, leaving the wraith flush at 180. In modes 1 and 2 the wraith
// passes through to 178 + 4 = 182.
TEST_F(GhostRulesTest, OnlyACirclingEggLetsOthersThrough) {
  for (int mode : {0, 1, 2}) {
    Put(2, kDefenderEgg, 200, 100).Mode = static_cast<int16_t>(mode);
    Put(1, kRedWraith, 178, 100, 4, 0);
    const Ghost moved = MoveGhost(game(), Slot(1), 1);
    EXPECT_EQ(moved.X, mode > 0 ? 182 : 180) << mode;
  }
}

TEST_F(GhostRulesTest, SpawnNeedsAFreeSlotOtherThanTheCurrentGhost) {
  // This fills slots 1 to 50 with kind 5 on a grid, so the first spawn finds no free slot and the
  // live count stays 50.
  for (int i = 1; i <= 50; ++i) Put(i, 5, 20 * (i % 30), 30 * (i / 30));
  SpawnGhost(game(), kSpookPuppy, 300, 300, 1, 0, 0, 0);
  EXPECT_EQ(LiveCount(), 50);

  Slot(4).Active = 0;
  Slot(9).Active = 0;
  // Slots 4 and 9 are both free, but slot 4 is the current ghost, so the spawn must skip it and
  // take slot 9.
  play().CurrentGhost = 4;
  SpawnGhost(game(), kSpookPuppy, 300, 300, 2, 1, 2, -3);
  EXPECT_EQ(Slot(4).Active, 0);
  const Ghost& g = Slot(9);
  EXPECT_EQ(g.Active, kTrue);
  EXPECT_EQ(g.Kind, kSpookPuppy);
  EXPECT_EQ(g.X, 300);
  EXPECT_EQ(g.DY, -3);
  EXPECT_EQ(g.Mode, 1);
  EXPECT_EQ(g.HitPoints, 1);  // 1 x 3 / 2 on Normal
}

TEST_F(GhostRulesTest, SpawnRefusesBlockedOrOutOfWorldSpots) {
  // The probes reach one unit past the right edge: a spook at 302 is blocked by this wall.
  TileAtPoint(320, 300, kWall);
  // These spots are refused: the wall case, then one spot each for the left, right, bottom and top
  // edges. One unit further left, X 301 is accepted.
  for (auto [x, y] : {std::pair{302, 300}, {0, 300}, {630, 300}, {300, 470}, {300, 0}}) {
    SpawnGhost(game(), kGreySpook, x, y, 1, 0, 0, 0);
    EXPECT_EQ(LiveCount(), 0) << x << "," << y;
  }
  SpawnGhost(game(), kGreySpook, 301, 300, 1, 0, 0, 0);
  EXPECT_EQ(LiveCount(), 1);
}

TEST_F(GhostRulesTest, BustsTakeBlowsOnlyWhenTurnedButAreStillCurrent) {
  for (int kind : {kStoneGreltBust, kIvoryGreltBust}) {
    for (int mode : {0, 1, 2, 3}) {
      // Each pass re-puts the bust, so hit points restart from the template.
      Ghost& bust = Put(3, kind, 300, 200);
      bust.Mode = static_cast<int16_t>(mode);
      bust.Frame = 5;  // asleep or waking: its own step leaves it be
      play().CurrentGhost = 0;
      Bomb& bomb = play().Bombs[1];
      // The bomb is reset every pass because the previous RunGhosts cleared its Live flag.
      bomb = Bomb{};
      bomb.Live = kTrue;
      bomb.X = 320;
      bomb.Y = 230;
      RunGhosts(game());
      EXPECT_EQ(play().CurrentGhost, 3);
      EXPECT_EQ(bomb.Live, 0);
      // Every mode consumes the bomb and makes the bust current, but only mode 2 loses a hit
      // point.
      EXPECT_EQ(Slot(3).HitPoints, mode == 2 ? 12 : 13) << kind << " mode " << mode;
    }
  }
}

TEST_F(GhostRulesTest, BlockheadDiesOnAnyBalloonAndTheBalloonBounces) {
  for (int balloon : {1, 4, 7, 10}) {
    play().ChosenBalloon = balloon;
    // Bounced is cleared each pass so that every balloon kind must set it again. DX is left at -7,
    // and the expectation still holds.
    play().Bounced = false;
    play().Balloon.InPlay = kTrue;
    play().Balloon.X = 100;
    play().Balloon.Y = 100;
    play().Balloon.DX = 2;
    Put(1, kBlockhead, 110, 120).HitPoints = 5;
    RunGhosts(game());
    EXPECT_EQ(Slot(1).Active, 0) << balloon;
    EXPECT_TRUE(play().Bounced);
    EXPECT_EQ(play().Balloon.DX, -7);
  }
}

TEST_F(GhostRulesTest, ImpactBalloonRamsAndPracticeTargetsNeverTouch) {
  play().ChosenBalloon = 10;
  play().Balloon.InPlay = kTrue;
  play().Balloon.X = 100;
  play().Balloon.Y = 100;
  // Balloon 10 kills a 1-hit-point Ballrog on contact, which adds one ActMana and makes slot 1
  // current. The practice target overlaps the balloon too but keeps its hit point.
  Put(1, kGreyBallrog, 110, 120, 0, 0).HitPoints = 1;
  Put(2, kPracticeTarget, 95, 95);
  RunGhosts(game());
  EXPECT_EQ(Slot(1).Active, 0);
  EXPECT_EQ(play().ActMana, 1);
  EXPECT_EQ(play().CurrentGhost, 1);
  EXPECT_EQ(Slot(2).Active, kTrue);
  EXPECT_EQ(Slot(2).HitPoints, 1);
}

TEST_F(GhostRulesTest, WalkerDiesOnTouchUnlessRiding) {
  for (int riding : {0, -1}) {
    play().Walker.InPlay = kTrue;
    play().Walker.Riding = static_cast<int16_t>(riding);
    play().Walker.X = 200;
    play().Walker.Y = 200;
    Put(1, kGreySpook, 195, 195);
    RunGhosts(game());
    // A Riding value of 0 lets the touch remove the walker; the nonzero -1 keeps him in play.
    EXPECT_EQ(play().Walker.InPlay != 0, riding != 0);
  }
}

TEST_F(GhostRulesTest, SpawnsIntoHigherSlotsMoveInTheSameFrame) {
  // A mine that goes off makes Spikeballs; those in slots after it take their turn at once.
  Put(1, kGreySpook, 20, 20);
  play().Balloon.InPlay = kTrue;
  play().Balloon.X = 300;
  play().Balloon.Y = 300;
  Ghost& mine = Put(3, kMine, 300, 300);
  // DX holds the mine's home height, not a speed.
  mine.DX = 300;  // home height
  RunGhosts(game());
  EXPECT_EQ(Slot(3).Active, 0);
  EXPECT_EQ(LiveCount(), 4);  // the spook and three Spikeballs on Easy
  EXPECT_EQ(Slot(2).Kind, kSpikeball);
  // The lowest free slot, 2, comes before the mine, so its Spikeball stays at the spawn point 303
  // this frame. Slots 4 and 5 come after the mine and have already moved once by their own DX and
  // DY.
  EXPECT_EQ(Slot(2).X, 303);  // before the mine's slot: waits for the next frame
  for (int i : {4, 5}) {
    EXPECT_EQ(Slot(i).Kind, kSpikeball);
    EXPECT_EQ(Slot(i).X, 303 + Slot(i).DX) << i;
    EXPECT_EQ(Slot(i).Y, 303 + Slot(i).DY) << i;
  }
}

TEST_F(GhostRulesTest, AnimationCyclesOfTheSimpleMovers) {
  struct Case {
    int kind, frames;
  };
  // Calves never animate; puppies and Pixie-Flowers cycle four frames, bouncers eight.
  const Case cases[] = {{kGreyBallrogCalf, 1}, {kGreyBallrog, 8},  {kSpookPuppy, 4}, {kPixieFlower1, 4},
                        {kPixieFlower2, 4},    {kPixieFlower3, 4}, {kRedWraith, 8},  {kPatrolRobo, 4}};
  for (Case c : cases) {
    Put(1, c.kind, 300, 200);
    int highest = 0;
    for (int step = 0; step < 40; ++step) {
      // Writing the copy back lets Frame advance across 40 steps. The highest frame seen is the
      // cycle length minus one, and calves stay at 0.
      Slot(1) = UpdateGhost(game(), Slot(1), 1, 1);
      highest = std::max<int>(highest, Slot(1).Frame);
    }
    EXPECT_EQ(highest, c.frames - 1) << c.kind;
  }
}

TEST_F(GhostRulesTest, SkullSteersNoFasterThanItsHitPoints) {
  play().Walker.InPlay = kTrue;
  play().Walker.X = 600;
  play().Walker.Y = 400;
  for (int hitPoints : {2, 1}) {
    Put(1, kSkull, 20, 20).HitPoints = static_cast<int16_t>(hitPoints);
    int fastest = 0;
    for (int step = 0; step < 40; ++step) {
      // With the walker far to the lower right, DX climbs but never passes HitPoints, so 2 and
      // then 1 are the top speeds seen.
      Slot(1) = UpdateGhost(game(), Slot(1), 3, 1);
      fastest = std::max<int>(fastest, Slot(1).DX);
    }
    EXPECT_EQ(fastest, hitPoints);
    EXPECT_GT(Slot(1).X, 20);
  }
}

TEST_F(GhostRulesTest, SlimeLarvaLeavingTheWorldTurnsOrWrapsAround) {
  bool wrapped = false, turned = false;
  // The dice are not reseeded, so over 30 trials both outcomes must appear. It either wraps to 641
  // keeping DX -3, or steps to -63 and reverses.
  for (int trial = 0; trial < 30; ++trial) {
    Put(1, kSlimeLarva, -60, 200, -3, 0);
    const Ghost g = UpdateGhost(game(), Slot(1), 1, 1);
    if (g.X == 641) {
      wrapped = true;
      EXPECT_EQ(g.DX, -3);
    } else {
      turned = true;
      EXPECT_EQ(g.X, -63);
      EXPECT_EQ(g.DX, 3);
    }
  }
  EXPECT_TRUE(wrapped && turned);
}

TEST_F(GhostRulesTest, WhiteDevilfishFacesItsWayAndTurnsAtWalls) {
  for (int trial = 0; trial < 10; ++trial) {
    Ghost placed = GhostTemplate(kWhiteDevilfish);
    placed.X = 300;
    placed.Y = 200;
    placed.Placed = kTrue;
    placed.OnDifficulty[1] = kTrue;
    Slot(1) = placed;
    // StartGhosts chooses the fish's direction, and the frame band matches it: 9 or above exactly
    // when DX is negative.
    StartGhosts(game());
    const Ghost g = UpdateGhost(game(), Slot(1), 1, 1);
    EXPECT_EQ(g.Frame >= 9, g.DX < 0);
  }
  TileAtPoint(340, 200, kWall);
  Ghost& fish = Put(1, kWhiteDevilfish, 308, 200, 2, 0);  // its probe at X + Width reaches the wall at 340
  fish.Frame = 3;
  const Ghost turned = UpdateGhost(game(), fish, 1, 1);
  EXPECT_EQ(turned.Mode, 2);
  EXPECT_EQ(turned.DX, -2);
  EXPECT_EQ(turned.X, 309);  // one short of the wall, as the fish always stops
  EXPECT_EQ(turned.Frame, 19);
}

// The combo sets the damage: a resting umbrella leaves the Ballrog at 4 but still kills the
// Blockhead. ActMana rises by the new combo count each kill, here 0 + 3 and then 3 + 4.
TEST_F(GhostRulesTest, UmbrellaHitsHarderWithEachKillOfItsCombo) {
  UmbrellaRecord& u = play().Umbrella;
  u.Thrown = kTrue;
  u.X = 295;
  u.Y = 210;
  u.DX = 0;
  u.DY = 0;
  Put(1, kGreyBallrog, 300, 200);  // 4 hit points on Easy
  Put(2, kBlockhead, 300, 200);    // a Blockhead is hit by a resting umbrella too
  play().ComboKills = 2;
  RunGhosts(game());
  EXPECT_EQ(Slot(1).HitPoints, 4);
  EXPECT_EQ(Slot(2).Active, 0);
  EXPECT_EQ(play().ComboKills, 3);
  EXPECT_EQ(play().ActMana, 3);

  u.X = 295;
  u.Y = 210;
  u.DX = 0;
  u.DY = 4;
  // The moving umbrella deals 1 plus ComboKills 3, which is 4 and enough to kill the Ballrog.
  RunGhosts(game());  // 1 + 3 kills so far: four hit points at once
  EXPECT_EQ(Slot(1).Active, 0);
  EXPECT_EQ(play().ComboKills, 4);
  EXPECT_EQ(play().ActMana, 7);
  EXPECT_EQ(play().CurrentGhost, 1);
}

TEST_F(GhostRulesTest, RocketAndBombsWound) {
  RocketRecord& r = play().Rocket;
  r.Flying = kTrue;
  r.X = 306;
  r.Y = 210;
  Put(1, kPinkBallrog, 300, 200);  // 4 hit points
  RunGhosts(game());
  // The rocket takes 2 hit points, stops flying and leaves 5 live bombs.
  EXPECT_EQ(Slot(1).HitPoints, 2);
  EXPECT_EQ(r.Flying, 0);
  int shrapnel = 0;
  for (const Bomb& b : play().Bombs) shrapnel += b.Live != 0;
  EXPECT_EQ(shrapnel, 5);

  // Heavy Metal bombs count double, but only from the balloon.
  for (bool flying : {true, false}) {
    // The shrapnel from the rocket is cleared so that only bomb 3 can reach slot 2.
    for (Bomb& b : play().Bombs) b = Bomb{};
    play().ChosenBalloon = 4;
    play().Balloon.InPlay = flying ? kTrue : 0;
    Put(2, kGreyBallrog, 100, 300).HitPoints = 4;
    Bomb& b = play().Bombs[3];
    b.Live = kTrue;
    b.X = 95;  // its right edge reaches the enemy's left
    b.Y = 280 + 14;
    RunGhosts(game());
    // Balloon 4's bomb deals 2 while the balloon is in play, and 1 otherwise.
    EXPECT_EQ(Slot(2).HitPoints, flying ? 2 : 3);
  }
}

TEST_F(GhostRulesTest, SomeKindsLeaveSomethingBehindWhenTheyDie) {
  const auto count = [&](int kind) {
    int n = 0;
    for (const Ghost& g : game().Act.Ghosts) n += g.Active && g.Kind == kind;
    return n;
  };
  for (int difficulty : {1, 2}) {
    play().difficulty = difficulty;
    // Slots are cleared each pass so that puppies left by the previous difficulty are not counted.
    for (Ghost& g : game().Act.Ghosts) g.Active = 0;
    Put(10, kGreenSpook, 300, 200).HitPoints = 0;
    RunGhosts(game());
    EXPECT_EQ(count(kSpookPuppy), difficulty == 1 ? 2 : 3);  // Spook Puppies
  }

  for (Ghost& g : game().Act.Ghosts) g.Active = 0;
  Put(10, kRobomb, 300, 200).HitPoints = 0;
  RunGhosts(game());
  EXPECT_EQ(count(kHunterRobo), 1);  // the Hunter Robo inside
  int shots = 0;
  for (const Bomb& b : play().Shots) shots += b.Live != 0;
  // The Robomb's death adds one Hunter Robo and four live enemy shots.
  EXPECT_EQ(shots, 2 + 2);

  // These cells are column 3 row 3, column 31 row 24 and column 6 row 3. The Constructor's death
  // clears the first two values but leaves 17.
  TileAtPoint(40, 40, 15);
  TileAtPoint(600, 460, 16);
  TileAtPoint(100, 40, 17);
  Put(10, kConstructor, 300, 200).HitPoints = 0;
  RunGhosts(game());
  EXPECT_EQ(game().Act.Tile(3, 3), 0);
  EXPECT_EQ(game().Act.Tile(31, 24), 0);
  EXPECT_EQ(game().Act.Tile(6, 3), 17);
}

TEST_F(GhostRulesTest, StrayPlacementsAndUnknownKindsAreSafe) {
  play().Balloon.InPlay = kTrue;
  play().Balloon.X = 300;
  play().Balloon.Y = 300;
  // Slots 1 and 2 start far outside the world, slots 3 and 4 have kinds with no rules, slot 5 is
  // enormous and slot 6 has no size. Fifty frames must end with the known movers inside the world,
  // the unknown ones unmoved and GhostsAlive still set.
  Put(1, kGreyBallrog, -500, -500, -4, -4);
  Put(2, kRedWraith, 30000, 30000, 4, 4);
  Put(3, 200, 100, 100, 3, 3);
  Put(4, -7, 100, 200, 3, 3);
  Ghost& huge = Put(5, kGreyBallrogCalf, 10, 10, 2, 2);
  huge.Width = 32000;
  huge.Height = 32000;
  Ghost& flat = Put(6, kRedSpook, 400, 400, 2, 2);
  flat.Width = 0;
  flat.Height = 0;
  for (int frame = 0; frame < 50; ++frame) RunGhosts(game());
  EXPECT_EQ(Slot(3).X, 100);  // an unknown kind stands still
  EXPECT_EQ(Slot(4).Y, 200);
  EXPECT_GE(Slot(1).X, 0);
  EXPECT_LE(Slot(2).X + Slot(2).Width, 640);
  EXPECT_TRUE(play().GhostsAlive);
}

}  // namespace
}  // namespace nw::test
