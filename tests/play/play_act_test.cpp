// Whole Acts: the set-up per difficulty and balloon, and flights from the start to the exit
// through the headless game.
#include "play/play_act.h"

#include <gtest/gtest.h>

#include "base/errors.h"
#include "e2e/run_program.h"
#include "platform/keys.h"
#include "play_fixture.h"

namespace nw {
namespace {

using test::PlayTest;

constexpr int kTrainingAct = 5;  // a training Act: no title card to wait through

// Sets up the fixture Act and stops the run after its first frame.
void StartAct(test::HeadlessGame& h, int difficulty, int balloon) {
  // The chosen balloon is set before PlayAct, which reads it while setting up.
  h.game.Play.ChosenBalloon = balloon;
  // The End line is scheduled one frame after those already presented, so the run stops after the
  // Act's first frame. The QuitGame it throws is swallowed, which leaves the set-up state to be
  // checked.
  h.platform.Schedule({ScriptLine::Kind::End, h.platform.PresentedFrames() + 1, 0, 0, {}});
  try {
    PlayAct(h.game, kTrainingAct, difficulty, 0);
  } catch (const QuitGame&) {
  }
}

TEST_F(PlayTest, HeartsAndFlightLimitsFollowTheDifficultyAndTheBalloon) {
  // The fixture Act is written into the user slot that PlayAct loads.
  WriteUserAct(kTrainingAct, test::CompiledFixture(test::FixtureSource("flight.txt")));
  struct Case {
    int difficulty, balloon, hearts, maxRise, maxFall;
    bool onFoot;
  };
  // Difficulty 4 puts the hero on foot whatever the balloon. Otherwise, hearts are 3, 2 and 1 for
  // difficulties 1 to 3, but balloon 9 keeps 2 on difficulty 3 and 1 on foot. Balloon 3 rises at
  // -7, and balloons 4 and 8 rise at -3 and fall at 5.
  const Case cases[] = {
      {1, 1, 3, -5, 4, false}, {2, 2, 2, -5, 4, false}, {3, 3, 1, -7, 4, false}, {1, 4, 3, -3, 5, false},
      {2, 8, 2, -3, 5, false}, {3, 9, 2, -5, 4, false}, {4, 1, 0, -5, 4, true},  {4, 9, 1, -5, 4, true},
  };
  for (const Case& c : cases) {
    StartAct(h, c.difficulty, c.balloon);
    SCOPED_TRACE("difficulty " + std::to_string(c.difficulty) + " balloon " + std::to_string(c.balloon));
    EXPECT_EQ(play().Hearts, c.hearts);
    EXPECT_EQ(play().MaxRise, c.maxRise);
    EXPECT_EQ(play().MaxFall, c.maxFall);
    EXPECT_EQ(play().OnFoot, c.onFoot);
    EXPECT_EQ(play().Walker.InPlay != 0, c.onFoot);
    EXPECT_EQ(play().Balloon.InPlay != 0, !c.onFoot);
  }
}

TEST_F(PlayTest, TrainingCoursesAllowOnlyTheWeaponsTheyTeach) {
  const ActRecord act = test::CompiledFixture(test::FixtureSource("flight.txt"));
  struct Case {
    int act;
    bool umbrella, bombs;
  };
  // Courses 1 and 6 allow no weapons, course 2 allows bombs, courses 3 and 7 allow the umbrella,
  // and courses 4 and 10 allow both.
  for (const Case& c :
       {Case{1, false, false}, Case{2, false, true}, Case{3, true, false}, Case{4, true, true},
        Case{6, false, false}, Case{7, true, false}, Case{10, true, true}}) {
    // Slots are zero-based, so course n is written to and played from slot n - 1.
    WriteUserAct(c.act - 1, act);
    h.platform.Schedule({ScriptLine::Kind::End, h.platform.PresentedFrames() + 1, 0, 0, {}});
    try {
      PlayAct(game(), c.act - 1, 1, 0);
    } catch (const QuitGame&) {
    }
    EXPECT_EQ(play().UmbrellaAllowed, c.umbrella) << "course " << c.act;
    EXPECT_EQ(play().BombsAllowed, c.bombs) << "course " << c.act;
  }
}

TEST_F(PlayTest, TimeRunsOutAtSevenMinutesAndCountsAsAFailure) {
  WriteUserAct(kTrainingAct, test::CompiledFixture(test::FixtureSource("flight.txt")));
  // No input is scheduled, so the Act runs until 420 seconds. A time-out is returned as kFailure.
  EXPECT_EQ(PlayAct(game(), kTrainingAct, 1, 0), kFailure);
  EXPECT_EQ(play().ActSeconds, 420);
  EXPECT_EQ(play().Message, "TIME OUT");
}

TEST_F(PlayTest, QuittingFromThePauseScreenFailsTheActAndStopsTheMusic) {
  WriteUserAct(kTrainingAct, test::CompiledFixture(test::FixtureSource("flight.txt")));
  // Escape at frame 20 opens the pause screen, and Q at frame 30 quits, well before frame 40.
  h.platform.Schedule({ScriptLine::Kind::Key, 20, 0, kKeyEscape, {}});
  h.platform.Schedule({ScriptLine::Kind::Key, 30, 0, 'Q', {}});
  EXPECT_EQ(PlayAct(game(), kTrainingAct, 1, 0), kFailure);
  EXPECT_LT(h.platform.PresentedFrames(), 40);
  EXPECT_EQ(h.platform.Sound().MusicIn(), "");
  EXPECT_FALSE(h.main().PauseHoldsMusic);
}

TEST_F(PlayTest, RestartingFromThePauseScreenPlaysTheActAgainFromTheStart) {
  WriteUserAct(kTrainingAct, test::CompiledFixture(test::FixtureSource("flight.txt")));
  // R at frame 30 restarts the Act. The second Escape and Q, at frames 60 and 70, then end the
  // restarted run.
  h.platform.Schedule({ScriptLine::Kind::Key, 20, 0, kKeyEscape, {}});
  h.platform.Schedule({ScriptLine::Kind::Key, 30, 0, 'R', {}});
  h.platform.Schedule({ScriptLine::Kind::Key, 60, 0, kKeyEscape, {}});
  h.platform.Schedule({ScriptLine::Kind::Key, 70, 0, 'Q', {}});
  EXPECT_EQ(PlayAct(game(), kTrainingAct, 1, 0), kFailure);
  EXPECT_GE(h.platform.PresentedFrames(), 70) << "the restart played on until the quit";
  int musicStarts = 0;
  for (const AudioCall& call : h.platform.Sound().Calls())
    musicStarts += call.op == AudioCall::Op::StartMusic;
  EXPECT_EQ(musicStarts, 2) << "each run starts the Act's music";
  EXPECT_EQ(h.platform.Sound().MusicIn(), "");
}

// The flight: up, right and down onto the exit beside the start.
struct Flight {
  const char* script;
  int difficulty;
};
// The balloon climbs in short bursts of Up while Right is held throughout.
const Flight kByBalloon = {
    "hold UP 75..88\nhold UP 100..104\nhold UP 112..116\nhold UP 124..128\n"
    "hold UP 136..140\nhold UP 148..152\nhold RIGHT 75..250\n",
    1};
// Difficulty 4 starts the hero on foot.
const Flight kOnFoot = {"hold RIGHT 75..250\n", 4};

// The run is stopped at frame 2000. Only the output before " seconds" is kept; if that word never
// appears, find gives npos and substr returns the whole output.
std::string Fly(const test::TempDir& dir, const std::string& source, const Flight& flight) {
  const auto home = dir.path() / "home";
  const ActRecord act = test::CompiledFixture(source);
  // The Act file is written into the home folder passed as --data-home, in the slot named by
  // --act.
  EXPECT_TRUE(WriteFileAtomic(home / ActFileName(kTrainingAct), ActFileBytes(act)));
  auto run =
      test::RunHeadless(dir.path(), std::string(flight.script) + "at 2000 end\n",
                        "--data-home " + test::Quoted(home) + " --act " + std::to_string(kTrainingAct) +
                            " --difficulty " + std::to_string(flight.difficulty));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  return run.output.substr(0, run.output.find(" seconds"));
}

TEST(ActFlights, FromTheStartToTheExitOnTheBalloonAndOnFoot) {
  test::TempDir dir;
  const std::string room = test::FixtureSource("flight.txt");
  // No magic balloons: all taken, so an unhurt exit is perfect.
  EXPECT_EQ(Fly(dir, room, kByBalloon), "outcome 3");
  EXPECT_EQ(Fly(dir, room, kOnFoot), "outcome 3");
  // A magic balloon left in the air: the room is clear from the start, the balloon vanishes,
  // and the best left is COMPLETE.
  const std::string withBalloon = room + "balloon at 500,100 on ENHS\n";
  EXPECT_EQ(Fly(dir, withBalloon, kByBalloon), "outcome 2");
  EXPECT_EQ(Fly(dir, withBalloon, kOnFoot), "outcome 2");
}

}  // namespace
}  // namespace nw
