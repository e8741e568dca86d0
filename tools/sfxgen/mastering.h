#pragma once
// The last steps every effect goes through: loudness matching, peak safety, clean edges, and
// the 16-bit wave file the game loads.
#include <cstdint>
#include <vector>

#include "synth.h"

namespace nw::sfxgen {

// How loud a sound should sit in the mix. Sounds heard constantly (menu ticks, the burner)
// sit lowest so they never tire the ear; big events (bombs, a balloon lost) sit highest.
enum class Level { kSoft, kMedium, kLoud };

// Target loudness in dBFS, measured by Loudness().
double TargetLoudness(Level level);

// Perceived loudness in dBFS: the RMS of the loudest 50 ms of the sound after a high pass
// at 150 Hz (the ear hears deep rumble as far quieter than its energy suggests).
double Loudness(const Signal& s);

double Peak(const Signal& s);

// Loudest sample allowed in a file: -1 dBFS, headroom for the playback resampler.
constexpr double kCeiling = 0.891;

struct FinishOptions {
  Level level = Level::kMedium;
  // Off only for sounds that are restarted many times a second and must be at full level
  // from their very first sample.
  bool fadeIn = true;
};

// Removes DC, scales to the level's loudness, softly limits peaks above the ceiling, trims
// the inaudible tail and fades both ends so that neither clicks.
Signal Finish(Signal s, const FinishOptions& options);

// A RIFF WAVE file: PCM, 16-bit, mono, kRate Hz.
std::vector<uint8_t> WaveFile(const Signal& s);

}  // namespace nw::sfxgen
