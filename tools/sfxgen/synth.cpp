/*
 * Implements the synthesis kit declared in synth.h. Curve builders return lambdas that capture
 * their parameters and are evaluated once per sample at TimeOf(i). Signal functions take a Signal
 * by value, change it and return it, so calls chain. Filter and reverb state lives in locals, so
 * each call starts from silence. Rng advances only through Next, so the order of a recipe's rng
 * calls fixes its samples.
 */
#include "synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace nw::sfxgen {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// Filters stay stable and meaningful below this fraction of the sample rate.
constexpr double kMaxCutoff = 0.45 * kRate;

// Clamps to 10 Hz to 19845 Hz, which keeps the tan in StateVariable finite and the one-pole
// coefficient below 1.
double SafeCutoff(double hz) { return std::clamp(hz, 10.0, kMaxCutoff); }

// The band-limiting correction for a step at phase 0 (polyBLEP), dt being the phase step.
double PolyBlep(double phase, double dt) {
  // Covers the sample just after the wrap; with dt 0.1 and phase 0.05, x is 0.5 and the result is
  // -0.25.
  if (phase < dt) {
    const double x = phase / dt;
    return x + x - x * x - 1;
  }
  // Covers the sample just before the wrap, mirroring the case above; with dt 0.1 and phase 0.95,
  // x is -0.5 and the result is 0.25.
  if (phase > 1 - dt) {
    const double x = (phase - 1) / dt;
    return x * x + x + x + 1;
  }
  return 0;
}

// Zavalishin's trapezoidal state-variable filter: stays well behaved while its cutoff sweeps.
struct StateVariable {
  double ic1 = 0, ic2 = 0;
  struct Out {
    double low, band, high;
  };
  // g prewarps the cutoff and k = 1/q sets the damping. The band output is scaled by k, which
  // gives it unity gain at the centre.
  Out Step(double in, double hz, double q) {
    const double g = std::tan(std::numbers::pi * SafeCutoff(hz) / kRate);
    const double k = 1 / q;
    const double a1 = 1 / (1 + g * (g + k));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = in - ic2;
    const double v1 = a1 * ic1 + a2 * v3;
    const double v2 = ic2 + a2 * ic1 + a3 * v3;
    // Trapezoidal integrator updates: the new state is twice the output minus the old state.
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    return {v2, k * v1, in - k * v1 - v2};
  }
};

// At 1000 Hz this is 1 - exp(-0.1425), about 0.133 of the gap closed per sample.
double OnePoleCoefficient(double hz) { return 1 - std::exp(-kTwoPi * SafeCutoff(hz) / kRate); }

}  // namespace

// Negative durations give 0 frames; 0.5 s gives 22050.
int Frames(double seconds) { return std::max(0, static_cast<int>(std::lround(seconds * kRate))); }
double Seconds(const Signal& s) { return static_cast<double>(s.size()) / kRate; }

// The state advances by a fixed increment on each call and the output is a bit-mixed copy of it,
// so the sequence depends only on the seed and the number of calls.
uint64_t Rng::Next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// The top 53 bits scaled by 2^-53 give an exactly representable double in [0, 1).
double Rng::Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

Curve Glide(double from, double to, double seconds) {
  return [=](double t) {
    if (t >= seconds) return to;
    // Geometric interpolation: from 880 to 220 over 1 s gives 440 at t = 0.5. Negative t is
    // treated as 0.
    return from * std::pow(to / from, std::max(t, 0.0) / seconds);
  };
}

Curve Ramp(double from, double to, double seconds) {
  return [=](double t) { return from + (to - from) * std::clamp(t / seconds, 0.0, 1.0); };
}

Curve Keys(std::initializer_list<std::pair<double, double>> keys) {
  std::vector<std::pair<double, double>> k(keys);
  return [k](double t) {
    // With keys (0, 0) and (1, 10), t = 0.25 falls in the first segment and gives 2.5.
    if (t <= k.front().first) return k.front().second;
    for (size_t i = 1; i < k.size(); ++i) {
      if (t < k[i].first) {
        const double f = (t - k[i - 1].first) / (k[i].first - k[i - 1].first);
        return k[i - 1].second + f * (k[i].second - k[i - 1].second);
      }
    }
    return k.back().second;
  };
}

Curve Wobble(Curve base, double rate, double depth) {
  return [=](double t) { return base(t) * (1 + depth * std::sin(kTwoPi * rate * t)); };
}

Curve Times(Curve a, Curve b) {
  return [=](double t) { return a(t) * b(t); };
}

Curve Hit(double attack, double tau) {
  return [=](double t) {
    // Peaks at 1 when t reaches attack; tau seconds later the envelope is 1/e, about 0.37.
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
  };
}

Curve Adsr(double attack, double decay, double sustain, double releaseAt, double release) {
  return [=](double t) {
    double level;
    if (t < attack) {
      level = t / attack;
    } else {
      // The decay is exponential toward sustain: with attack 0, decay 0.1 and sustain 0.5, t = 0.1
      // gives about 0.684.
      level = sustain + (1 - sustain) * std::exp(-(t - attack) / decay);
    }
    // The release scales whatever level is current and reaches 0 at releaseAt + release.
    if (t > releaseAt) level *= std::max(0.0, 1 - (t - releaseAt) / release);
    return level;
  };
}

Curve Swell(double rise, double length, double fall) {
  return [=](double t) {
    double level = 1;
    if (t < rise) level = 0.5 - 0.5 * std::cos(std::numbers::pi * t / rise);
    const double left = length - t;
    // Rise and fall multiply, so when they overlap in a short sound the peak stays below 1.
    if (left < fall) level *= left <= 0 ? 0 : 0.5 - 0.5 * std::cos(std::numbers::pi * left / fall);
    return level;
  };
}

Signal Tone(Wave wave, Curve hz, double seconds, double phase) {
  Signal out(Frames(seconds));
  for (size_t i = 0; i < out.size(); ++i) {
    // 441 Hz gives dt 0.01, which is 100 samples per cycle. The cap keeps the step at or below
    // half a cycle.
    const double dt = std::min(hz(TimeOf(i)) / kRate, 0.5);
    double v = 0;
    switch (wave) {
      case Wave::kSine: v = std::sin(kTwoPi * phase); break;
      case Wave::kTriangle: v = 1 - 4 * std::abs(phase - 0.5); break;
      case Wave::kSaw: v = 2 * phase - 1 - PolyBlep(phase, dt); break;
      case Wave::kSquare: {
        v = phase < 0.5 ? 1 : -1;
        v += PolyBlep(phase, dt);
        // The square has a rising step at phase 0 and a falling step at 0.5, so the second
        // correction is taken half a cycle on and subtracted.
        v -= PolyBlep(std::fmod(phase + 0.5, 1.0), dt);
        break;
      }
    }
    out[i] = v;
    phase += dt;
    // The floor keeps the phase in [0, 1) even when the starting phase lies outside that range.
    phase -= std::floor(phase);
  }
  return out;
}

Signal Struck(double hz, std::initializer_list<Partial> partials, double seconds) {
  Signal out(Frames(seconds));
  for (const Partial& p : partials) {
    const double w = kTwoPi * hz * p.ratio / kRate;
    // Partials at or above half the sample rate are skipped.
    if (w >= std::numbers::pi) continue;
    for (size_t i = 0; i < out.size(); ++i) {
      out[i] += p.gain * std::sin(w * static_cast<double>(i)) * std::exp(-TimeOf(i) / p.tau);
    }
  }
  return out;
}

Signal Voice(Rng& rng, Curve hz, double seconds, Curve jitter) {
  Signal out(Frames(seconds));
  double phase = 0, wander = 0, target = rng.Bipolar();
  for (size_t i = 0; i < out.size(); ++i) {
    // Each sample, wander eases 0.2% toward a random target, and a new target is drawn at each
    // cycle wrap, so the pitch drifts smoothly.
    wander += (target - wander) * 0.002;
    const double dt = std::min(hz(TimeOf(i)) * (1 + jitter(TimeOf(i)) * wander) / kRate, 0.5);
    out[i] = 2 * phase - 1 - PolyBlep(phase, dt);
    phase += dt;
    if (phase >= 1) {
      phase -= 1;
      target = rng.Bipolar();
    }
  }
  // A glottal pulse falls off faster than a plain saw.
  return LowPass(std::move(out), 2400);
}

Signal Noise(Rng& rng, double seconds) {
  Signal out(Frames(seconds));
  for (double& v : out) v = rng.Bipolar();
  return out;
}

Signal Silence(double seconds) { return Signal(Frames(seconds)); }

Signal LowPass(Signal s, Curve hz) {
  double y = 0;
  for (size_t i = 0; i < s.size(); ++i) s[i] = y += OnePoleCoefficient(hz(TimeOf(i))) * (s[i] - y);
  return s;
}

Signal HighPass(Signal s, Curve hz) {
  double y = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    y += OnePoleCoefficient(hz(TimeOf(i))) * (s[i] - y);
    // The high pass is the input minus its own one-pole low pass.
    s[i] -= y;
  }
  return s;
}

Signal BandPass(Signal s, Curve hz, double q) {
  StateVariable f;
  for (size_t i = 0; i < s.size(); ++i) s[i] = f.Step(s[i], hz(TimeOf(i)), q).band;
  return s;
}

Signal ResonantLowPass(Signal s, Curve hz, double q) {
  StateVariable f;
  for (size_t i = 0; i < s.size(); ++i) s[i] = f.Step(s[i], hz(TimeOf(i)), q).low;
  return s;
}

Signal Formants(const Signal& s, std::initializer_list<Formant> formants) {
  Signal out(s.size());
  // BandPass gets its own copy of s, and Mix grows out as needed.
  for (const Formant& f : formants) Mix(out, BandPass(s, f.hz, f.q), f.gain);
  return out;
}

Signal Shape(Signal s, Curve gain) {
  for (size_t i = 0; i < s.size(); ++i) s[i] *= gain(TimeOf(i));
  return s;
}

Signal Gain(Signal s, double gain) {
  for (double& v : s) v *= gain;
  return s;
}

Signal Saturate(Signal s, double drive) {
  double peak = 0;
  for (double v : s) peak = std::max(peak, std::abs(v));
  if (peak == 0) return s;
  // norm maps the input peak back to itself: tanh(drive) * norm equals peak.
  const double norm = peak / std::tanh(drive);
  for (double& v : s) v = norm * std::tanh(drive * v / peak);
  return s;
}

Signal Room(Signal s, double rt60, double wet, double tail) {
  // Mutually prime delays (samples) so that the echoes never line up into a pitch.
  constexpr std::array<int, 4> kCombs = {1557, 1617, 1491, 1422};
  constexpr std::array<int, 2> kAllPasses = {556, 225};
  // Zero padding is added first, so the reverb has room to ring out past the dry sound.
  s.resize(s.size() + Frames(tail));
  Signal sum(s.size());
  for (int delay : kCombs) {
    // Sets each comb to lose 60 dB in rt60 seconds; with rt60 1 s and delay 1557, feedback is
    // about 0.784.
    const double feedback = std::pow(10.0, -3.0 * delay / (rt60 * kRate));
    Signal line(delay);
    double damp = 0;
    for (size_t i = 0; i < s.size(); ++i) {
      double& slot = line[i % delay];
      const double out = slot;
      // A one-pole low pass in the feedback path.
      damp += 0.35 * (out - damp);  // walls soak up the highs first
      slot = s[i] + feedback * damp;
      sum[i] += out / kCombs.size();
    }
  }
  for (int delay : kAllPasses) {
    Signal line(delay);
    for (size_t i = 0; i < sum.size(); ++i) {
      double& slot = line[i % delay];
      const double in = sum[i];
      // All-pass stages with gain 0.5 diffuse the comb echoes.
      const double out = slot - 0.5 * in;
      slot = in + 0.5 * out;
      sum[i] = out;
    }
  }
  for (size_t i = 0; i < s.size(); ++i) s[i] += wet * sum[i];
  return s;
}

Signal Echo(Signal s, double delay, double feedback, int repeats) {
  // Echoes copy the untouched input rather than earlier echoes; feedback 0.5 gives gains 0.5, 0.25
  // and 0.125.
  const Signal dry = s;
  double gain = 1;
  for (int r = 1; r <= repeats; ++r) {
    gain *= feedback;
    Mix(s, dry, gain, delay * r);
  }
  return s;
}

void Mix(Signal& dst, const Signal& src, double gain, double at) {
  const size_t start = Frames(at);
  // dst grows to hold src placed at start.
  if (dst.size() < start + src.size()) dst.resize(start + src.size());
  for (size_t i = 0; i < src.size(); ++i) dst[start + i] += gain * src[i];
}

Signal Layer(std::initializer_list<std::pair<Signal, double>> parts) {
  Signal out;
  // out starts empty and grows to the longest part.
  for (const auto& [signal, gain] : parts) Mix(out, signal, gain);
  return out;
}

}  // namespace nw::sfxgen
