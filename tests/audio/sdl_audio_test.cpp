#include "platform/sdl_audio.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "audio_fixtures.h"
#include "platform/music.h"
#include "platform/pacing.h"
#include "platform/sound.h"

namespace nw {
namespace {

using test::ChordPiece;
using test::TempDir;

// The headless game on the real clock with the real sound card behind it.
class RealAudioPlatform : public HeadlessPlatform {
 public:
  explicit RealAudioPlatform(std::vector<std::string> soundFonts = SdlAudio::DefaultSoundFonts())
      : audio(std::move(soundFonts)) {
    UseRealClock(true);
  }
  AudioDevice& Audio() override { return audio; }
  SdlAudio audio;
};

struct RealAudioGame {
  explicit RealAudioGame(std::vector<std::string> soundFonts = SdlAudio::DefaultSoundFonts())
      : platform(std::move(soundFonts)), main(platform) {
    main.paths.adat = adat.path();
    main.CounterFrequency = platform.CounterFrequency();
    test::WriteBytes(adat.path() / "sfx" / "beep.dat", test::SineWave(0.5, 22050, 660, 0.5));
    test::WriteBytes(adat.path() / "bgm" / "1.dat", ChordPiece(6));
  }
  TempDir adat;
  RealAudioPlatform platform;
  MainWindow main;
};

// Points SDL's audio at a driver for the length of a test and back at the silent one after.
class AudioDriver {
 public:
  explicit AudioDriver(const char* driver, const std::string& file = "") {
    setenv("SDL_AUDIODRIVER", driver, 1);
    if (!file.empty()) setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  }
  ~AudioDriver() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

// The loudness of what the disk driver wrote: raw 16-bit stereo.
double RmsOf(const std::filesystem::path& file) {
  auto bytes = ReadWholeFile(file);
  if (!bytes || bytes->size() < 4) return 0;
  double sum = 0;
  const size_t samples = bytes->size() / 2;
  for (size_t i = 0; i < samples; ++i) {
    const auto v = static_cast<int16_t>((*bytes)[2 * i] | ((*bytes)[2 * i + 1] << 8));
    sum += static_cast<double>(v) * v;
  }
  return std::sqrt(sum / static_cast<double>(samples));
}

bool HaveSoundFont() {
  for (const std::string& font : SdlAudio::DefaultSoundFonts())
    if (::access(font.c_str(), R_OK) == 0) return true;
  return false;
}

TEST(SdlAudio, AnEffectIsHeardOnTheDiskDriver) {
  TempDir out;
  AudioDriver driver("disk", (out.path() / "effect.raw").string());
  RealAudioGame g;
  MainWindow& m = g.main;
  StartAudio(m);
  ASSERT_TRUE(g.platform.audio.HasSoundCard());
  PlaySound(m, "Beep");
  Wait(m, 0.1);
  EXPECT_TRUE(IsSoundPlaying(m, 1, false));
  Wait(m, 0.6);
  EXPECT_FALSE(IsSoundPlaying(m, 1, false));
  StopAudio(m);
  // A sine at half scale for 0.5 s of the 0.7 s written is far above silence.
  EXPECT_GT(RmsOf(out.path() / "effect.raw"), 1000);
}

TEST(SdlAudio, MusicIsHeardAndResumesAtTheTickWhereItPaused) {
  if (!HaveSoundFont()) GTEST_SKIP() << "no General MIDI SoundFont installed";
  TempDir out;
  AudioDriver driver("disk", (out.path() / "music.raw").string());
  RealAudioGame g;
  MainWindow& m = g.main;
  SdlAudio& audio = g.platform.audio;
  StartAudio(m);
  ASSERT_TRUE(audio.HasInstruments());
  SetMusicVolume(m, 50);
  PlayMusic(m, MusicFile(1), false);
  Wait(m, 0.6);
  EXPECT_TRUE(IsMusicPlaying(m));
  PauseMusic(m);
  const int32_t pausedAt = audio.MusicTime();  // FluidSynth's own tick
  EXPECT_GT(pausedAt, 50);                     // 160 ticks a second
  Wait(m, 0.5);
  EXPECT_EQ(audio.MusicTime(), pausedAt);
  const int64_t resumed = g.platform.Counter();
  ResumeMusic(m);
  Wait(m, 0.15);
  const int32_t resumedAt = audio.MusicTime();
  const double since = static_cast<double>(g.platform.Counter() - resumed) / g.platform.CounterFrequency();
  // Picked up where it stopped: neither from the start nor as if it had played on while
  // paused (0.5 s, 80 ticks); a rendered block or two ahead at most.
  EXPECT_GE(resumedAt, pausedAt);
  EXPECT_LT(resumedAt, pausedAt + since * 160 + 16);
  StopMusic(m);
  StopAudio(m);
  EXPECT_GT(RmsOf(out.path() / "music.raw"), 300);
}

TEST(SdlAudio, WithoutASoundFontTheMusicIsSilentButKeepsItsTime) {
  RealAudioGame g(std::vector<std::string>{"/nonexistent/none.sf2"});
  MainWindow& m = g.main;
  test::WriteBytes(g.adat.path() / "bgm" / "2.dat", ChordPiece(0.6));
  testing::internal::CaptureStderr();
  StartAudio(m);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(g.platform.audio.HasInstruments());
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("SoundFont"), std::string::npos) << said;
  PlayMusic(m, MusicFile(2), false);
  EXPECT_TRUE(IsMusicPlaying(m));
  Wait(m, 0.7);
  EXPECT_FALSE(IsMusicPlaying(m));  // a piece played once still ends
  StopAudio(m);
}

TEST(SdlAudio, AMissingSoundDeviceFallsBackToSilence) {
  AudioDriver driver("no-such-driver");
  RealAudioGame g;
  MainWindow& m = g.main;
  testing::internal::CaptureStderr();
  StartAudio(m);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("no sound device"), std::string::npos) << said;
  PlaySound(m, "beep");
  EXPECT_TRUE(IsSoundPlaying(m, 1, false));
  StopAudio(m);
  StopAudio(m);  // twice does no harm
}

}  // namespace
}  // namespace nw
