/*
 * Masters each synthesized sound and writes it as a mono 16-bit PCM wave file. Finish works in a
 * fixed order: a 20 Hz high pass removes DC, one gain brings Loudness to the level's target,
 * SoftLimit bends the peaks, the tail is trimmed and both ends are faded.
 */
#include "mastering.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

namespace nw::sfxgen {
namespace {

double DbToGain(double db) { return std::pow(10.0, db / 20); }
double GainToDb(double gain) { return 20 * std::log10(std::max(gain, 1e-9)); }

// Above the knee, peaks bend smoothly towards the ceiling instead of clipping.
double SoftLimit(double v) {
  constexpr double kKnee = 0.7 * kCeiling;
  const double a = std::abs(v);
  if (a <= kKnee) return v;
  // Dividing by the gap above the knee makes the curve leave the knee at slope 1; v = 1.0 gives
  // over ≈ 1.41 and ≈ 0.861.
  const double over = (a - kKnee) / (kCeiling - kKnee);
  return std::copysign(kKnee + (kCeiling - kKnee) * std::tanh(over), v);
}

void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int b = 0; b < bytes; ++b) out.push_back(static_cast<uint8_t>(value >> (8 * b)));
}

void PutTag(std::vector<uint8_t>& out, std::string_view tag) {
  for (char c : tag) out.push_back(static_cast<uint8_t>(c));
}

}  // namespace

double TargetLoudness(Level level) {
  switch (level) {
    case Level::kSoft: return -22;
    case Level::kMedium: return -18;
    case Level::kLoud: return -14;
  }
  return -18;
}

double Loudness(const Signal& s) {
  const Signal weighted = HighPass(s, 150);
  const size_t window = Frames(0.05), hop = Frames(0.005);
  double loudest = 0;
  // The start == 0 test measures one window even in a sound under 50 ms, still divided by the full
  // window.
  for (size_t start = 0; start == 0 || start + window <= weighted.size(); start += hop) {
    double sum = 0;
    const size_t end = std::min(start + window, weighted.size());
    for (size_t i = start; i < end; ++i) sum += weighted[i] * weighted[i];
    loudest = std::max(loudest, sum / window);
  }
  return GainToDb(std::sqrt(loudest));
}

double Peak(const Signal& s) {
  double peak = 0;
  for (double v : s) peak = std::max(peak, std::abs(v));
  return peak;
}

Signal Finish(Signal s, const FinishOptions& options) {
  s = HighPass(std::move(s), 20);
  s = Gain(std::move(s), DbToGain(TargetLoudness(options.level) - Loudness(s)));
  for (double& v : s) v = SoftLimit(v);

  // Whatever lies below -56 dBFS at the end is lost under the game: cut it.
  const double floor = DbToGain(-56);
  size_t end = s.size();
  while (end > 0 && std::abs(s[end - 1]) < floor) --end;
  // Keeps 5 ms past the last sample at or above about 0.0016; if none is, only the first 5 ms
  // remain.
  s.resize(std::min(s.size(), end + Frames(0.005)));

  // Capping each fade at a quarter of the length keeps the two fades apart.
  const size_t fadeOut = std::min<size_t>(Frames(0.008), s.size() / 4);
  for (size_t i = 0; i < fadeOut; ++i) {
    s[s.size() - 1 - i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / fadeOut);
  }
  if (options.fadeIn) {
    const size_t fadeIn = std::min<size_t>(Frames(0.001), s.size() / 4);
    for (size_t i = 0; i < fadeIn; ++i) {
      s[i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / fadeIn);
    }
  }
  return s;
}

std::vector<uint8_t> WaveFile(const Signal& s) {
  constexpr uint32_t kChannels = 1, kBits = 16, kBlock = kChannels * kBits / 8;
  const uint32_t dataBytes = static_cast<uint32_t>(s.size()) * kBlock;
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  PutLe(out, 36 + dataBytes, 4);
  PutTag(out, "WAVEfmt ");
  PutLe(out, 16, 4);
  PutLe(out, 1, 2);  // PCM
  PutLe(out, kChannels, 2);
  PutLe(out, kRate, 4);
  PutLe(out, kRate * kBlock, 4);
  PutLe(out, kBlock, 2);
  PutLe(out, kBits, 2);
  PutTag(out, "data");
  PutLe(out, dataBytes, 4);
  for (double v : s) {
    // Clamping to ±32767 keeps quantisation symmetric; the casts pass the two's-complement low 16
    // bits to PutLe.
    const long q = std::clamp(std::lround(v * 32767), -32767l, 32767l);
    PutLe(out, static_cast<uint32_t>(static_cast<int32_t>(q)), 2);
  }
  return out;
}

}  // namespace nw::sfxgen
