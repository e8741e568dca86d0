// The hero's rules that are easy to get wrong: bounces, the world's floor, jumps, drowning,
// the Keystone and the centre message.
#include "play/hero.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "play/goals.h"
#include "play/play_act.h"
#include "play_fixture.h"

namespace nw {
namespace {

using test::kSpikes;
using test::kWall;
using test::kWater;
using test::PlayTest;

// The spikes at x 100 set DX to 7. The wall at x 120, met in the same frame, adds no bounce of its
// own, so the result does not depend on the dice: X ends at 140, and both the hurt and the bounce
// are flagged.
TEST_F(PlayTest, SpikesAndAWallInOneFrameBounceTheBalloonAtSevenOnly) {
  BalloonRecord& b = play().Balloon;
  b = {103, 200, 0, -3, 0, kTrue, 0, kTrue};
  TileAtPoint(100, 200, kSpikes);  // the left side runs into spikes...
  TileAtPoint(120, 200, kWall);    // ...and, pushed back, into the wall beside them
  BalloonStep(game());
  EXPECT_EQ(b.DX, 7) << "the wall's own random bounce is skipped";
  EXPECT_EQ(b.X, 140);
  EXPECT_TRUE(play().HurtPending);
  EXPECT_TRUE(play().Bounced);
}

// Starting at y 445, the step is stopped at 449, DY is set to -7 to throw the balloon up, and a
// hurt is queued.
TEST_F(PlayTest, TheBottomOfTheWorldHurtsAndThrowsTheBalloonUp) {
  BalloonRecord& b = play().Balloon;
  b = {300, 445, 4, 0, 0, kTrue, 0, kTrue};
  BalloonStep(game());
  EXPECT_EQ(b.Y, 449);
  EXPECT_EQ(b.DY, -7);
  EXPECT_TRUE(play().HurtPending);

  // An invulnerable balloon is thrown up all the same, unhurt.
  play() = PlayState{};
  // The reset cleared every PlayState field, so difficulty is set again before the second step.
  play().difficulty = 1;
  b = {300, 445, 4, 0, 0, kTrue, 0, kTrue};
  // The invulnerable spell starts at 0 and the clock stands at 1, so the spell is still recent
  // when the step runs.
  play().Invulnerable = true;
  play().InvulnerableSince = 0;
  play().ActClock = 1;
  BalloonStep(game());
  EXPECT_EQ(b.DY, -7);
  EXPECT_FALSE(play().HurtPending);
}

TEST_F(PlayTest, AJumpsFirstStepIsSevenAndTheFallTopsOutAtFive) {
  // The row of wall tiles at y 200 is the floor the walker stands on at y 190. Holding Up takes
  // him to 183 with DY -7 on the first step.
  for (int x = 0; x < 640; x += 20) TileAtPoint(x, 200, kWall);
  WalkerRecord& w = play().Walker;
  w.X = 100, w.Y = 190, w.InPlay = kTrue, w.OnGround = kTrue, w.HasUmbrella = kTrue, w.FacingRight = kTrue;
  Hold(kKeyUp, 0, 0);
  WalkerStep(game());
  EXPECT_EQ(w.Y, 183);
  EXPECT_EQ(w.DY, -7);
  h.platform.Schedule({ScriptLine::Kind::Hold, 0, 0, 0, {}});  // nothing more held
  // Up to 30 steps are allowed for the jump to come down. Landing must put him back at y 190.
  for (int i = 0; i < 30 && !w.OnGround; ++i) WalkerStep(game());
  EXPECT_TRUE(w.OnGround);
  EXPECT_EQ(w.Y, 190);

  // Off a ledge he falls faster by one a frame up to five.
  w.Y = 20, w.DY = 0, w.OnGround = 0;
  int fastest = 0;
  // Starting from DY 0 at y 20, twelve steps are more than enough to reach the cap of 5.
  for (int i = 0; i < 12; ++i) WalkerStep(game()), fastest = std::max<int>(fastest, w.DY);
  EXPECT_EQ(fastest, 5);
}

TEST_F(PlayTest, TheWalkerDrownsOnTheTwentyFirstTickWithTheBuzzerAtFourTwoAndZero) {
  play().Walker.InPlay = kTrue;
  play().InLiquid = true;
  play().Air = 40;
  std::vector<int> buzzes;
  // Each tick looks only at sound calls added by its own DrainAir, counting from the size taken
  // before the call. Each buzzer is tagged with the Air left after that tick.
  for (int tick = 1; tick <= 21; ++tick) {
    const size_t before = h.platform.Sound().Calls().size();
    DrainAir(game());
    for (size_t i = before; i < h.platform.Sound().Calls().size(); ++i)
      if (h.platform.Sound().Calls()[i].file.ends_with("buzzer.dat")) buzzes.push_back(play().Air);
    // The walker must still be in play for ticks 1 to 20 and leave play on tick 21.
    EXPECT_EQ(play().Walker.InPlay, tick < 21 ? kTrue : 0) << "tick " << tick;
  }
  EXPECT_EQ(buzzes, (std::vector<int>{4, 2, 0}));
}

// The balloon touches the Keystone but leaves it unrestored, so the exit fails. The walker 10
// pixels away restores it, marks the relic taken and turns the exit into a perfect one.
TEST_F(PlayTest, OnlyTheWalkerRestoresAKeystoneAndAnUnrestoredOneFailsTheExit) {
  Item& keystone = game().Act.Relic;
  keystone.X = 200, keystone.Y = 200, keystone.Shown = kTrue, keystone.RelicKind() = kKeystone,
  keystone.Placed = kTrue;
  keystone.OnDifficulty[1] = kTrue;
  play().Balloon = {205, 200, 0, 0, 0, kTrue, 0, kTrue};
  TouchRelic(game());
  EXPECT_EQ(keystone.Restored(), 0);
  EXPECT_EQ(OutcomeAtExit(game()), kFailure);

  play().Balloon.InPlay = 0;
  play().Walker.X = 210, play().Walker.Y = 210, play().Walker.InPlay = kTrue;
  TouchRelic(game());
  EXPECT_EQ(keystone.Restored(), 1);
  EXPECT_TRUE(play().RelicTaken);
  EXPECT_EQ(OutcomeAtExit(game()), kPerfect);
}

// The Act is cleared even though a magic balloon is still shown. That balloon is hidden, and
// AllItemsTaken stays false, which caps the exit at kComplete.
TEST_F(PlayTest, ClearingBeforeEveryMagicBalloonIsPoppedMakesAPerfectImpossible) {
  Item& item = game().Act.Items[1];
  item.X = 400, item.Y = 100, item.Shown = kTrue;
  play().AllItemsTaken = false;
  play().Balloon.InPlay = kTrue;
  TestObjective(game());
  EXPECT_TRUE(play().Cleared);
  EXPECT_EQ(item.Shown, 0);
  EXPECT_FALSE(play().AllItemsTaken);
  EXPECT_EQ(OutcomeAtExit(game()), kComplete);
}

TEST_F(PlayTest, OrganAndMachineActsOpenOnlyOnceTheirTargetTilesAreGone) {
  struct Case {
    int tileset, tile;
    bool opens;
  };
  // Tileset 4 stays shut while tile 23, 24 or 25 is on the map but opens with tile 22. Tileset 5
  // stays shut with 22 and opens with 23. Tileset 0 ignores tile 23.
  const Case cases[] = {{4, 23, false}, {4, 24, false}, {4, 25, false}, {4, 22, true},
                        {5, 22, false}, {5, 23, true},  {0, 23, true}};
  for (const Case& c : cases) {
    play() = PlayState{};
    play().difficulty = 1;
    play().Balloon.InPlay = kTrue;
    game().Act.Tileset = c.tileset;
    game().Act.Tile(10, 10) = c.tile;
    TestObjective(game());
    EXPECT_EQ(play().Cleared, c.opens) << "tileset " << c.tileset << " tile " << c.tile;
    // Only PlayState is reset at the top of the loop, so the Act tile is cleared here to keep one
    // case from shutting the next.
    game().Act.Tile(10, 10) = 0;
  }
  // Enemies alive keep it shut whatever the tiles.
  play() = PlayState{};
  play().Balloon.InPlay = kTrue;
  play().GhostsAlive = true;
  TestObjective(game());
  EXPECT_FALSE(play().Cleared);
}

TEST_F(PlayTest, TheLastMagicBalloonGivesTheBalloonAHeartButNotTheWalker) {
  // In both forms the hero touches the only magic balloon. Both forms earn AllItemsTaken and one
  // mana, but only the balloon gains a heart and invulnerability.
  for (bool onFoot : {false, true}) {
    play() = PlayState{};
    play().difficulty = 1;
    Item& item = game().Act.Items[1];
    item.X = 200, item.Y = 200, item.Shown = kTrue;
    if (onFoot)
      play().Walker.X = 200, play().Walker.Y = 200, play().Walker.InPlay = kTrue;
    else
      play().Balloon = {195, 190, 0, 0, 0, kTrue, 0, kTrue};
    TouchMagicBalloons(game());
    EXPECT_TRUE(play().AllItemsTaken);
    EXPECT_EQ(play().Hearts, onFoot ? 0 : 1);
    EXPECT_EQ(play().Invulnerable, !onFoot);
    EXPECT_EQ(play().ActMana, 1);
  }
}

TEST_F(PlayTest, TheCentreMessageOutranksInItsOrder) {
  struct Case {
    int seconds, comboKills;
    bool cleared;
    int outcome;
    const char* expected;
  };
  // The rows are in rising rank. The Act name shows at 1 second with nothing else, a combo message
  // outranks the name, "Level Clear!" outranks the combo and "COMPLETE" outranks that. At 5
  // seconds nothing shows, and at 420 seconds "TIME OUT" shows.
  const Case cases[] = {
      {1, 0, false, kRunning, "Test Act"},
      {1, 2, false, kRunning, "2 Kills!"},
      {1, 2, true, kRunning, "Level Clear!"},
      {1, 2, true, kComplete, "COMPLETE"},
      {5, 0, false, kRunning, ""},
      {420, 0, false, kRunning, "TIME OUT"},
  };
  for (const Case& c : cases) {
    play() = PlayState{};
    game().Act.ActName = "Test Act";
    play().ActSeconds = c.seconds;
    play().ComboKills = c.comboKills;
    play().HadGhosts = true, play().Cleared = c.cleared, play().ClearBanner = 4;
    play().Outcome = c.outcome;
    KeepTime(game());
    EXPECT_EQ(play().Message, c.expected) << c.expected;
  }
}

// R restarts only after kFailure or kTimeOut. After a restart, Outcome reads kFailure even when it
// started as kTimeOut.
TEST_F(PlayTest, RRestartsOnlyAfterAFailureOrATimeOut) {
  for (int outcome : {kComplete, kPerfect, kFailure, kTimeOut}) {
    play() = PlayState{};
    play().Outcome = outcome;
    h.main().LastKey = kKeyR;
    const bool restarted = KeepTime(game());
    EXPECT_EQ(restarted, outcome == kFailure || outcome == kTimeOut) << outcome;
    if (restarted) {
      EXPECT_EQ(play().Outcome, kFailure);
    }
  }
}

}  // namespace
}  // namespace nw
