/*
 * Checks the music routines against the AudioGame fixture, which records each audio-device call
 * with its op, music tick, clock time, file, loop flag and volume while Wait moves the game's
 * clock on. ChordPiece's argument is the piece's length in seconds at 100 beats a minute, and the
 * expected ticks and restart times below are traced from that length.
 */
#include "platform/music.h"

#include <gtest/gtest.h>

#include "audio_fixtures.h"
#include "base/errors.h"
#include "platform/pacing.h"

namespace nw {
namespace {

using test::AudioGame;
using test::ChordPiece;
using Op = AudioCall::Op;

// 100 beats a minute at 96 ticks a beat: 160 ticks a second.
constexpr double kTicksPerSecond = 160;

TEST(PlayMusic, PauseAndResumeGoOnWhereThePieceStopped) {
  AudioGame g;
  MainWindow& m = g.main();
  g.Music(3, ChordPiece(60));
  PlayMusic(m, MusicFile(3), false);
  // A 60 s piece at 100 beats a minute is 100 beats, and at 96 ticks a beat its length comes to
  // 9600 ticks.
  EXPECT_EQ(m.music.length, 100 * 96);
  Wait(m, 10);
  PauseMusic(m);
  EXPECT_FALSE(IsMusicPlaying(m));
  EXPECT_NEAR(g.audio().MusicSeconds(), 10, 0.01);
  Wait(m, 7);  // paused time does not count
  ResumeMusic(m);
  EXPECT_TRUE(IsMusicPlaying(m));
  EXPECT_NEAR(g.audio().MusicSeconds(), 10, 0.01);
  Wait(m, 15);
  PauseMusic(m);
  ResumeMusic(m);
  EXPECT_NEAR(g.audio().MusicSeconds(), 25, 0.01);

  auto starts = g.CallsOf(Op::StartMusic);
  // There is one StartMusic for the play and one for each of the two resumes. Each resume restarts
  // the device at the tick where playing stopped: 10 × 160 = 1600 and 25 × 160 = 4000, within 2
  // ticks.
  ASSERT_EQ(starts.size(), 3u);
  EXPECT_EQ(starts[0].tick, 0);
  EXPECT_NEAR(starts[1].tick, 10 * kTicksPerSecond, 2);
  EXPECT_NEAR(starts[2].tick, 25 * kTicksPerSecond, 2);
  EXPECT_EQ(starts[2].file, (g.adat.path() / "bgm" / "3.dat").string());
}

TEST(PlayMusic, ResumingWrapsAroundTheLengthOfThePiece) {
  // The offsets add up in music time; a position beyond the end plays from its remainder.
  AudioGame g;
  MainWindow& m = g.main();
  g.Music(2, ChordPiece(6));
  PlayMusic(m, MusicFile(2), false);
  // ChordPiece(6) is 10 beats, or 960 ticks, so an offset of 960 + 80 = 1040 wraps round to tick
  // 80.
  m.music.accumulatedOffset = m.music.length + 80;
  ResumeMusic(m);
  EXPECT_EQ(g.CallsOf(Op::StartMusic).back().tick, 80);
}

TEST(PlayMusic, ANewPieceReplacesTheOldAndStopForgetsIt) {
  AudioGame g;
  MainWindow& m = g.main();
  g.Music(0, ChordPiece(30));
  g.Music(1, ChordPiece(30));
  PlayMusic(m, MusicFile(0), true);
  Wait(m, 5);
  PlayMusic(m, MusicFile(1), false);
  EXPECT_EQ(m.music.file, "bgm/1.dat");
  EXPECT_FALSE(m.MusicLoopTimer.enabled);
  EXPECT_NEAR(g.audio().MusicSeconds(), 0, 1e-9);
  auto starts = g.CallsOf(Op::StartMusic);
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_TRUE(starts[0].loop);
  EXPECT_FALSE(starts[1].loop);
  EXPECT_EQ(g.CallsOf(Op::ResetMusic).size(), 2u);  // each PlayMusic stops what played first

  StopMusic(m);
  EXPECT_TRUE(m.music.file.empty());
  EXPECT_FALSE(IsMusicPlaying(m));
  EXPECT_TRUE(g.audio().MusicIn().empty());
}

TEST(PlayMusic, AMissingOrDamagedPieceIsFatal) {
  AudioGame g;
  // Piece 4 has no file, while piece 5 is a sine wave standing where a music file belongs, so one
  // is not found and the other has a bad format.
  test::WriteBytes(g.adat.path() / "bgm" / "5.dat", test::SineWave(0.1));
  const std::pair<int, int> cases[] = {{4, kErrFileNotFound}, {5, kErrBadFileFormat}};
  for (auto [piece, number] : cases) {
    try {
      PlayMusic(g.main(), MusicFile(piece), true);
      ADD_FAILURE() << piece << " played";
    } catch (const FatalError& e) {
      EXPECT_EQ(e.Number(), number) << piece;
    }
  }
}

TEST(PlayMusic, MusicRoutinesDeliverPendingEventsBeforeReturning) {
  Script script;
  std::string error;
  // The script presses ENTER at time 0. Seeing its code 13 in LastKey right after PlayMusic shows
  // that the call delivered the event before returning.
  ASSERT_TRUE(ParseScript("at 0 key ENTER\n", script, error)) << error;
  AudioGame g(script);
  g.Music(1, ChordPiece(5));
  PlayMusic(g.main(), MusicFile(1), false);
  EXPECT_EQ(g.main().LastKey, 13);
}

TEST(MusicLoopTimer, ALoopedPieceStartsAgainWithinATimerTick) {
  AudioGame g;
  MainWindow& m = g.main();
  g.Music(6, ChordPiece(1.2));  // two beats: 1.2 s
  PlayMusic(m, MusicFile(6), true);
  const double started = g.Now();
  // With a 1.2 s piece, restarts fall near 1.2 s and 2.4 s into the 3 s of frames. The next one
  // would come after 3.6 s, so exactly three starts are expected.
  for (int frame = 0; frame < 75; ++frame) Wait(m, 0.04);  // 3 s of frames
  auto starts = g.CallsOf(Op::StartMusic);
  ASSERT_EQ(starts.size(), 3u);
  EXPECT_GE(starts[1].time - started, 1.2);
  // A restart may lag the piece's end by up to 0.2 s plus one 0.04 s frame.
  EXPECT_LE(starts[1].time - started, 1.2 + 0.2 + 0.04);
  EXPECT_GE(starts[2].time - starts[1].time, 1.2);
  EXPECT_LE(starts[2].time - starts[1].time, 1.2 + 0.2 + 0.04);
  EXPECT_TRUE(starts[2].loop);
  EXPECT_EQ(starts[2].tick, 0);  // from the beginning

  // Paused, it stays paused; resumed, it loops again.
  PauseMusic(m);
  Wait(m, 3);
  EXPECT_EQ(g.CallsOf(Op::StartMusic).size(), 3u);
  EXPECT_FALSE(IsMusicPlaying(m));
  ResumeMusic(m);
  // The 40 frames are 1.6 s. The rest of the piece ends and restarts once within them, while a
  // second restart would need a further full 1.2 s.
  for (int frame = 0; frame < 40; ++frame) Wait(m, 0.04);
  EXPECT_EQ(g.CallsOf(Op::StartMusic).size(), 5u);  // the resume, then the restart at its end
}

TEST(MusicLoopTimer, APiecePlayedOnceEndsForGood) {
  AudioGame g;
  MainWindow& m = g.main();
  g.Music(8, ChordPiece(1.2));
  PlayMusic(m, MusicFile(8), false);
  Wait(m, 1.19);
  EXPECT_TRUE(IsMusicPlaying(m));
  Wait(m, 2);
  EXPECT_FALSE(IsMusicPlaying(m));
  EXPECT_EQ(g.CallsOf(Op::StartMusic).size(), 1u);
}

TEST(SetMusicVolume, PercentMapsOntoTheMasterVolume) {
  AudioGame g;
  // Each percent maps as percent × 42 − 3000, so 100 gives 1200, 75 gives 150 and 0 gives −3000.
  // The same rule puts 50 at kNormalMusicVolume.
  const std::pair<int, int> cases[] = {{100, 1200}, {50, kNormalMusicVolume}, {0, -3000}, {75, 150}};
  for (auto [percent, volume] : cases) {
    SetMusicVolume(g.main(), percent);
    EXPECT_EQ(g.audio().MusicVolumeNow(), volume) << percent;
    EXPECT_EQ(g.main().music.volume, percent);
  }
}

// Holds one fade: the FadeMusic arguments, the percentages expected at each step, whether the fade
// ends by stopping the music, and the percentage it leaves in the window's music state.
struct FadeCase {
  int from, to, step, restore;
  std::vector<int> steps;  // the percentages set, 0.05 s apart
  bool stops;
  int after;  // the volume the fade leaves behind
};

TEST(FadeMusic, StepsDownEveryTwentiethOfASecondAndStopsAtSilence) {
  // With step 4, the value after 2 would be −2, which is past the target 0, so 2 is the last one
  // set. In the cases with restore 0 the fade leaves the starting volume behind, while restore 30
  // leaves 30.
  const FadeCase cases[] = {
      {50, 0, 5, 0, {50, 45, 40, 35, 30, 25, 20, 15, 10, 5, 0}, true, 50},
      {50, 0, 4, 30, {50, 46, 42, 38, 34, 30, 26, 22, 18, 14, 10, 6, 2}, true, 30},
      {50, 20, 10, 0, {50, 40, 30, 20}, false, 20},
      {10, -20, 10, 0, {10, 0, 0, 0}, true, 10},  // below 0 is raised to 0
  };
  for (const FadeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "fade " << c.from << " to " << c.to << " by " << c.step);
    AudioGame g;
    MainWindow& m = g.main();
    g.Music(1, ChordPiece(30));
    PlayMusic(m, MusicFile(1), true);
    g.audio().ClearCalls();
    FadeMusic(m, c.from, c.to, c.step, c.restore);

    auto volumes = g.CallsOf(Op::MusicVolume);
    // A fade that stops adds one more volume call after its steps: the volume set back once the
    // music is reset.
    ASSERT_EQ(volumes.size(), c.steps.size() + (c.stops ? 1 : 0));
    for (size_t i = 0; i < c.steps.size(); ++i) {
      EXPECT_EQ(volumes[i].volume, c.steps[i] * 42 - 3000) << i;
      if (i > 0) {
        EXPECT_NEAR(volumes[i].time - volumes[i - 1].time, 0.05, 0.001) << i;
      }
    }
    EXPECT_EQ(IsMusicPlaying(m), !c.stops);
    EXPECT_EQ(m.music.volume, c.after);
    if (c.stops) {
      auto resets = g.CallsOf(Op::ResetMusic);
      ASSERT_EQ(resets.size(), 1u);
      EXPECT_GE(resets[0].time, volumes[c.steps.size() - 1].time + 0.05);
      EXPECT_NEAR(volumes.back().time - resets[0].time, 0.1, 0.001);  // the volume comes back after
      EXPECT_TRUE(m.music.file.empty());
    }
  }
}

}  // namespace
}  // namespace nw
