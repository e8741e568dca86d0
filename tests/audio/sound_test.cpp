#include "platform/sound.h"

#include <gtest/gtest.h>

#include "audio_fixtures.h"
#include "base/errors.h"
#include "platform/pacing.h"

namespace nw {
namespace {

using test::AudioGame;
using Op = AudioCall::Op;

TEST(PlaySound, OneShotSoundsTakeTheTwentyEightSlotsInTurn) {
  AudioGame g;
  MainWindow& m = g.main();
  g.Sound("pop", 2.0);
  for (int i = 0; i < 28; ++i) PlaySound(m, "pop");
  Wait(m, 0.5);
  PlaySound(m, "pop");  // the 29th cuts off the oldest...
  PlaySound(m, "pop");  // ...and the 30th the next
  auto starts = g.CallsOf(Op::StartSound);
  ASSERT_EQ(starts.size(), 30u);
  for (int i = 0; i < 30; ++i) {
    EXPECT_FALSE(starts[static_cast<size_t>(i)].slot.numbered);
    EXPECT_EQ(starts[static_cast<size_t>(i)].slot.slot, i % 28 + 1) << "call " << i + 1;
  }
  EXPECT_NEAR(g.audio().SoundPosition({false, 1}), 0.0, 1e-6);  // started over
  EXPECT_NEAR(g.audio().SoundPosition({false, 3}), 0.5, 0.01);  // still the first round's

  // A slot given in range is used as it is and leaves the rotation alone.
  PlaySound(m, "pop", false, 17);
  PlaySound(m, "pop");
  starts = g.CallsOf(Op::StartSound);
  EXPECT_EQ(starts[30].slot.slot, 17);
  EXPECT_EQ(starts[31].slot.slot, 3);
}

TEST(PlaySound, NumberedSlotsOutsideTheBankBecomeSlotOne) {
  AudioGame g;
  g.Sound("splash", 1.0);
  const std::pair<int, int> cases[] = {{20, 1}, {0, 1}, {-3, 1}, {14, 1}, {13, 13}, {4, 4}};
  for (auto [asked, used] : cases) {
    g.audio().ClearCalls();
    PlaySound(g.main(), "splash", true, asked);
    auto starts = g.CallsOf(Op::StartSound);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_TRUE(starts[0].slot.numbered);
    EXPECT_EQ(starts[0].slot.slot, used) << "asked for " << asked;
  }
  EXPECT_EQ(g.main().sound.nextOneShotSlot, 1);  // the numbered bank never turns the rotation
}

TEST(PlaySound, ANumberedSlotCutsOffItsOwnSoundAndRestartsIt) {
  AudioGame g;
  MainWindow& m = g.main();
  g.Sound("hiss", 1.0);
  PlaySound(m, "hiss", true, 4);
  Wait(m, 0.3);
  PlaySound(m, "hiss", true, 4);
  EXPECT_NEAR(g.audio().SoundPosition({true, 4}), 0.0, 1e-6);
  Wait(m, 0.3);
  EXPECT_NEAR(g.audio().SoundPosition({true, 4}), 0.3, 0.01);
  EXPECT_TRUE(IsSoundPlaying(m, 4, true));
  Wait(m, 0.8);  // it has run out
  EXPECT_FALSE(IsSoundPlaying(m, 4, true));
}

TEST(PlaySound, NamesAreLookedUpInLowerCaseAtTheSoundEffectVolume) {
  AudioGame g;
  MainWindow& m = g.main();
  g.Sound("argh", 0.2);
  PlaySound(m, "Argh");
  m.sound.volume = 60;
  PlaySound(m, "argh");
  auto starts = g.CallsOf(Op::StartSound);
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[0].file, (g.adat.path() / "sfx" / "argh.dat").string());
  EXPECT_EQ(starts[1].file, starts[0].file);
  EXPECT_EQ(starts[0].volume, 0);      // full volume at 100 %
  EXPECT_EQ(starts[1].volume, -4000);  // (60 - 100) x 100 hundredths of a dB
}

TEST(PlaySound, AMissingOrDamagedFileIsFatal) {
  AudioGame g;
  test::WriteBytes(g.adat.path() / "sfx" / "bad.dat", {'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v', 'e'});
  const std::pair<const char*, int> cases[] = {{"nothere", kErrFileNotFound}, {"bad", kErrBadFileFormat}};
  for (auto [name, number] : cases) {
    try {
      PlaySound(g.main(), name);
      ADD_FAILURE() << name << " played";
    } catch (const FatalError& e) {
      EXPECT_EQ(e.Number(), number) << name;
    }
  }
}

TEST(StopSound, PauseOnlyKeepsThePlaceAndAFullStopForgetsIt) {
  AudioGame g;
  MainWindow& m = g.main();
  g.Sound("splash", 1.0);
  EXPECT_FALSE(IsSoundPlaying(m, 1, true));  // never used
  PlaySound(m, "splash", true, 1);
  PlaySound(m, "splash", true, 2);
  Wait(m, 0.4);
  StopSound(m, 1, true, true);
  StopSound(m, 2, true, false);
  EXPECT_FALSE(IsSoundPlaying(m, 1, true));
  EXPECT_FALSE(IsSoundPlaying(m, 2, true));
  EXPECT_TRUE(m.sound.numbered[0].paused);
  EXPECT_FALSE(m.sound.numbered[1].paused);

  // Stopping a slot that is not playing changes nothing, not even its flag.
  StopSound(m, 1, true, false);
  EXPECT_TRUE(m.sound.numbered[0].paused);

  Wait(m, 2.0);  // time passes while they stand still
  ResumeSounds(m, false, true);
  EXPECT_TRUE(IsSoundPlaying(m, 1, true));
  EXPECT_NEAR(g.audio().SoundPosition({true, 1}), 0.4, 0.01);
  EXPECT_FALSE(IsSoundPlaying(m, 2, true));
  Wait(m, 0.5);
  EXPECT_NEAR(g.audio().SoundPosition({true, 1}), 0.9, 0.01);

  // Its flag stays set, but once it has run out there is nothing left to resume.
  Wait(m, 0.2);
  ResumeSounds(m, false, true);
  EXPECT_TRUE(m.sound.numbered[0].paused);
  EXPECT_FALSE(IsSoundPlaying(m, 1, true));
}

TEST(StopSound, StopAllSoundsTouchesOnlyTheBanksAsked) {
  AudioGame g;
  MainWindow& m = g.main();
  g.Sound("pop", 1.0);
  PlaySound(m, "pop");
  PlaySound(m, "pop");
  PlaySound(m, "pop", true, 3);
  StopAllSounds(m, true, false, false);
  EXPECT_FALSE(IsSoundPlaying(m, 1, false));
  EXPECT_FALSE(IsSoundPlaying(m, 2, false));
  EXPECT_TRUE(IsSoundPlaying(m, 3, true));
  StopAllSounds(m, false, true, true);
  EXPECT_FALSE(IsSoundPlaying(m, 3, true));
  ResumeSounds(m, true, false);  // the numbered bank stays paused
  EXPECT_FALSE(IsSoundPlaying(m, 3, true));
  EXPECT_FALSE(IsSoundPlaying(m, 1, false));
  ResumeSounds(m, true, true);
  EXPECT_TRUE(IsSoundPlaying(m, 3, true));
  EXPECT_FALSE(IsSoundPlaying(m, 1, false));  // stopped outright, not paused
}

}  // namespace
}  // namespace nw
