#include <gtest/gtest.h>

#include "audio_fixtures.h"
#include "platform/music.h"
#include "platform/pacing.h"
#include "platform/sound.h"

namespace nw {
namespace {

using test::AudioGame;
using test::ChordPiece;
using Op = AudioCall::Op;

Script MinimiseThenRestore() {
  Script script;
  std::string error;
  EXPECT_TRUE(ParseScript("at 1 minimise\nat 2 restore\n", script, error)) << error;
  return script;
}

// Presents a frame, goes down in the next wait and stays frozen in Wait until the script
// shows the window again, at least 0.2 s later.
void MinimiseAndRestore(AudioGame& g) {
  MainWindow& m = g.main();
  PresentPage(m);
  Wait(m, 0.04);
  ASSERT_TRUE(g.platform.IsMinimised());
  Wait(m, 0);
  ASSERT_FALSE(g.platform.IsMinimised());
}

// Playing on through the minimised spell would put a sound or piece this much further on.
constexpr double kDownAtLeast = 0.2;

TEST(Minimise, NumberedSoundsAndMusicWaitWhileOneShotSoundsAreCutOff) {
  AudioGame g(MinimiseThenRestore());
  MainWindow& m = g.main();
  g.Sound("splash", 2.0);
  g.Sound("pop", 2.0);
  g.Music(7, ChordPiece(60));
  PlayMusic(m, MusicFile(7), true);
  PlaySound(m, "splash", true, 1);
  PlaySound(m, "pop");
  Wait(m, 0.5);
  g.audio().ClearCalls();

  MinimiseAndRestore(g);
  EXPECT_TRUE(IsSoundPlaying(m, 1, true));
  EXPECT_NEAR(g.audio().SoundPosition({true, 1}), 0.5, kDownAtLeast / 4);
  EXPECT_FALSE(IsSoundPlaying(m, 1, false));
  EXPECT_NEAR(g.audio().SoundPosition({false, 1}), 0.0, 1e-9);
  EXPECT_TRUE(IsMusicPlaying(m));
  EXPECT_NEAR(g.audio().MusicSeconds(), 0.5, kDownAtLeast / 4);
  EXPECT_TRUE(m.MusicLoopTimer.enabled);  // a looped piece still loops
  EXPECT_EQ(g.CallsOf(Op::PauseSound).size(), 1u);
  EXPECT_EQ(g.CallsOf(Op::HaltSound).size(), 1u);
  EXPECT_EQ(g.CallsOf(Op::HaltMusic).size(), 1u);
  EXPECT_EQ(g.CallsOf(Op::ResumeSound).size(), 1u);
  EXPECT_EQ(g.CallsOf(Op::StartMusic).size(), 1u);
}

TEST(Minimise, ThePauseScreenKeepsHoldOfTheMusic) {
  AudioGame g(MinimiseThenRestore());
  MainWindow& m = g.main();
  g.Music(9, ChordPiece(60));
  PlayMusic(m, MusicFile(9), true);
  Wait(m, 1);
  m.PauseHoldsMusic = true;  // as the play loop does before its pause screen
  PauseMusic(m);
  MinimiseAndRestore(g);
  EXPECT_FALSE(IsMusicPlaying(m));  // still paused: only the play loop resumes it
  EXPECT_EQ(g.CallsOf(Op::StartMusic).size(), 1u);
  m.PauseHoldsMusic = false;
  ResumeMusic(m);
  EXPECT_NEAR(g.audio().MusicSeconds(), 1, 0.01);
}

TEST(Minimise, WithoutMusicOnlyTheSoundsAreTouched) {
  AudioGame g(MinimiseThenRestore());
  MainWindow& m = g.main();
  g.Music(1, ChordPiece(6));
  PlayMusic(m, MusicFile(1), false);
  StopMusic(m);
  g.audio().ClearCalls();
  MinimiseAndRestore(g);
  for (const AudioCall& c : g.audio().Calls())
    EXPECT_TRUE(c.op != Op::StartMusic && c.op != Op::HaltMusic) << static_cast<int>(c.op);
  EXPECT_FALSE(IsMusicPlaying(m));
}

}  // namespace
}  // namespace nw
