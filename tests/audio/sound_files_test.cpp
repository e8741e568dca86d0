// Checks the sound effects the build synthesizes into the data folder: every one the game
// plays is there (a missing one is fatal in play), in the format the mixer takes, short,
// audible at a matched loudness without clipping, and made identically on every build.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/run_program.h"
#include "platform/files.h"
#include "platform/wave_file.h"
#include "support.h"

namespace nw {
namespace {

constexpr std::array<std::string_view, 40> kSounds = {
    "applause",  "argh",   "b1",      "b2",     "b3",    "b4",        "boing",   "bounce1",
    "bounce2",   "break",  "breathe", "buzzer", "catch", "cruciform", "death",   "drop",
    "explosive", "heart",  "hiss",    "hit1",   "hit2",  "hunter",    "impact1", "impact2",
    "jump",      "kill1",  "kill2",   "land",   "land2", "pop",       "portal1", "portal2",
    "rebound",   "rocket", "select",  "shot1",  "shot2", "splash",    "splish",  "umbrella"};

struct Pcm {
  uint16_t format = 0, channels = 0, bits = 0;
  uint32_t rate = 0;
  std::vector<int16_t> samples;  // interleaved
  double Seconds() const { return static_cast<double>(samples.size()) / channels / rate; }
};

uint32_t Le(std::span<const uint8_t> b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(b[at + i]) << (8 * i);
  return v;
}

// Walks the RIFF chunks for "fmt " and "data"; nothing unless both are whole.
std::optional<Pcm> ReadPcm(std::span<const uint8_t> b) {
  if (b.size() < 12 || std::string_view(reinterpret_cast<const char*>(b.data()), 4) != "RIFF" ||
      std::string_view(reinterpret_cast<const char*>(b.data()) + 8, 4) != "WAVE") {
    return std::nullopt;
  }
  Pcm pcm;
  bool haveFormat = false, haveData = false;
  for (size_t at = 12; at + 8 <= b.size();) {
    const std::string_view id(reinterpret_cast<const char*>(b.data()) + at, 4);
    const uint32_t size = Le(b, at + 4, 4);
    if (at + 8 + size > b.size()) return std::nullopt;
    if (id == "fmt " && size >= 16) {
      pcm.format = static_cast<uint16_t>(Le(b, at + 8, 2));
      pcm.channels = static_cast<uint16_t>(Le(b, at + 10, 2));
      pcm.rate = Le(b, at + 12, 4);
      pcm.bits = static_cast<uint16_t>(Le(b, at + 22, 2));
      haveFormat = true;
    } else if (id == "data") {
      for (size_t i = 0; i + 1 < size; i += 2)
        pcm.samples.push_back(static_cast<int16_t>(Le(b, at + 8 + i, 2)));
      haveData = true;
    }
    at += 8 + size + (size & 1);
  }
  if (!haveFormat || !haveData) return std::nullopt;
  return pcm;
}

double Rms(std::span<const int16_t> s) {
  double sum = 0;
  for (int16_t v : s) sum += static_cast<double>(v) * v;
  return s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size())) / 32768;
}

// The loudest 50 ms of the sound, in dBFS.
double LoudestWindowDb(const Pcm& pcm) {
  const size_t window = pcm.rate / 20 * pcm.channels;
  const std::span<const int16_t> s = pcm.samples;
  double loudest = 0;
  for (size_t start = 0; start < s.size(); start += window / 10) {
    loudest = std::max(loudest, Rms(s.subspan(start, std::min(window, s.size() - start))));
  }
  return 20 * std::log10(std::max(loudest, 1e-9));
}

std::filesystem::path SoundFile(std::string_view name) {
  return DataFile(GamePaths{NW_ADAT_DIR, {}}, "sfx/" + std::string(name) + ".dat");
}

std::optional<Pcm> ReadSound(std::string_view name) {
  const auto bytes = ReadWholeFile(SoundFile(name));
  if (!bytes) return std::nullopt;
  return ReadPcm(*bytes);
}

TEST(SoundFiles, EveryEffectIsAShortAudibleWaveWithoutClipping) {
  for (std::string_view name : kSounds) {
    SCOPED_TRACE(std::string(name));
    const auto bytes = ReadWholeFile(SoundFile(name));
    ASSERT_TRUE(bytes) << "missing";
    const std::optional<Pcm> pcm = ReadPcm(*bytes);
    ASSERT_TRUE(pcm) << "not a RIFF WAVE with format and data";
    EXPECT_EQ(pcm->format, 1);  // PCM
    EXPECT_EQ(pcm->bits, 16);
    EXPECT_EQ(pcm->rate, 44100u);
    ASSERT_TRUE(pcm->channels == 1 || pcm->channels == 2) << pcm->channels;
    // Read afresh at every play, so short.
    EXPECT_GE(pcm->Seconds(), 0.02);
    EXPECT_LE(pcm->Seconds(), 3.0);
    const std::optional<double> playing = WaveDuration(*bytes);
    ASSERT_TRUE(playing) << "the game's own reader refuses it";
    EXPECT_NEAR(*playing, pcm->Seconds(), 0.001);

    // Loudness is matched across files: none whispers, none shouts over the rest.
    const double loudness = LoudestWindowDb(*pcm);
    EXPECT_GT(loudness, -30.0);
    EXPECT_LT(loudness, -8.0);
    const auto [low, high] = std::minmax_element(pcm->samples.begin(), pcm->samples.end());
    EXPECT_GT(*low, -32767) << "clips";
    EXPECT_LT(*high, 32767) << "clips";
  }
}

TEST(SoundFiles, TheBurnerIsAtFullLevelFromItsFirstSample) {
  // Restarted every frame while Up is held, so only its first 40 ms is ever heard: any fade-in
  // would make the burner stutter.
  const std::optional<Pcm> hiss = ReadSound("hiss");
  ASSERT_TRUE(hiss);
  const std::span<const int16_t> s = hiss->samples;
  const size_t ms = hiss->rate / 1000 * hiss->channels;
  ASSERT_GE(s.size(), 80 * ms);
  const double steady = Rms(s.first(40 * ms));
  EXPECT_GT(Rms(s.first(2 * ms)), 0.7 * steady);
  for (size_t at = 0; at < 40 * ms; at += 10 * ms) EXPECT_GT(Rms(s.subspan(at, 10 * ms)), 0.6 * steady) << at;
}

TEST(SoundFiles, TheGeneratorWritesTheSameBytesOnEveryRun) {
  // The generator sits beside the data folder it fills.
  const auto generator = std::filesystem::path(NW_ADAT_DIR).parent_path() / "nw-sfxgen";
  ASSERT_TRUE(std::filesystem::exists(generator)) << generator;
  test::TempDir out;
  const test::ProgramResult run = test::RunCommand(test::Quoted(generator) + " " + test::Quoted(out.path()));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  for (std::string_view name : kSounds) {
    const auto again = ReadWholeFile(out.path() / "sfx" / (std::string(name) + ".dat"));
    const auto built = ReadWholeFile(SoundFile(name));
    ASSERT_TRUE(again && built) << name;
    EXPECT_TRUE(*again == *built) << name << " differs between runs";
  }
}

}  // namespace
}  // namespace nw
