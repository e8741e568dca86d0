#pragma once
// A small synthesis kit for the game's sound effects: oscillators, seeded noise, envelopes,
// filters, saturation, a short room and mixing. Everything works on mono signals of doubles
// at the game's sample rate and is fully deterministic: the only chance is Rng, seeded by
// the recipe, so the same recipes always give the same samples.
#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace nw::sfxgen {

constexpr int kRate = 44100;
using Signal = std::vector<double>;

// Samples in `seconds` (rounded), and the time of sample i.
int Frames(double seconds);
constexpr double TimeOf(size_t i) { return static_cast<double>(i) / kRate; }
double Seconds(const Signal& s);

// Seeded chance (SplitMix64). Its own generator, not the game's, so that a sound never
// changes because game code rolled dice differently.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}
  uint64_t Next();
  double Uniform();                               // [0, 1)
  double Bipolar() { return 2 * Uniform() - 1; }  // [-1, 1)
  double Range(double low, double high) { return low + (high - low) * Uniform(); }
  int Below(int n) { return static_cast<int>(Uniform() * n); }

 private:
  uint64_t state_;
};

// A value that may change over the sound's time (seconds): a pitch sweep, a filter sweep, a
// gain envelope. A plain number is a constant.
class Curve {
 public:
  Curve(double value) : fn_([value](double) { return value; }) {}  // NOLINT: a constant reads best bare
  template <typename F>
  requires std::invocable<const F&, double> &&(!std::convertible_to<F, double>)Curve(F f)
      : fn_(std::move(f)) {}  // NOLINT
  double operator()(double t) const { return fn_(t); }

 private:
  std::function<double(double)> fn_;
};

// Exponential glide from `from` to `to` over `seconds`, then holding `to` (pitch sweeps).
Curve Glide(double from, double to, double seconds);
// Straight line from `from` to `to` over `seconds`, then holding `to`.
Curve Ramp(double from, double to, double seconds);
// Piecewise-linear through (time, value) keys; holds the end values outside them.
Curve Keys(std::initializer_list<std::pair<double, double>> keys);
// base * (1 + depth * sin(2 pi rate t)): vibrato or tremolo.
Curve Wobble(Curve base, double rate, double depth);
Curve Times(Curve a, Curve b);

// Gain envelopes (0..1).
// Linear attack, then exponential decay with time constant `tau`.
Curve Hit(double attack, double tau);
// Attack, decay to `sustain`, held until `release` begins at `releaseAt`, released linearly.
Curve Adsr(double attack, double decay, double sustain, double releaseAt, double release);
// Smooth (raised-cosine) rise over `rise` and fall over the last `fall` of `length` seconds.
Curve Swell(double rise, double length, double fall);

enum class Wave { kSine, kTriangle, kSaw, kSquare };
// An oscillator whose frequency (Hz) follows `hz`; saw and square are band-limited.
Signal Tone(Wave wave, Curve hz, double seconds, double phase = 0);
// Sine partials of a struck body: frequencies (as ratios of `hz`) with their own gains and
// decay times, for bells, clanks and woodblocks.
struct Partial {
  double ratio, gain, tau;
};
Signal Struck(double hz, std::initializer_list<Partial> partials, double seconds);
// A glottal buzz for voices: band-limited pulses with a natural spectral tilt, the pitch
// jittered a little so it never sounds like a plain oscillator.
Signal Voice(Rng& rng, Curve hz, double seconds, Curve jitter = 0.01);

Signal Noise(Rng& rng, double seconds);  // white
Signal Silence(double seconds);

// Filters; a Curve cutoff may sweep. One-pole low/high pass (6 dB/octave), and a state-
// variable filter (12 dB/octave) whose band pass has unity gain at its centre.
Signal LowPass(Signal s, Curve hz);
Signal HighPass(Signal s, Curve hz);
Signal BandPass(Signal s, Curve hz, double q);
Signal ResonantLowPass(Signal s, Curve hz, double q);
// A parallel bank of band passes (vowel formants): centre, gain, q.
struct Formant {
  Curve hz;
  double gain, q;
};
Signal Formants(const Signal& s, std::initializer_list<Formant> formants);

Signal Shape(Signal s, Curve gain);  // multiplies by a gain envelope
Signal Gain(Signal s, double gain);
// tanh saturation: drive 1 is gentle, 4 is crunchy; peaks are kept at the input's level.
Signal Saturate(Signal s, double drive);
// A short room: dry plus a Schroeder reverb with the given decay time (RT60), the result
// lengthened by `tail` seconds.
Signal Room(Signal s, double rt60, double wet, double tail);
// The signal followed by echoes every `delay` seconds, each `feedback` times the last.
Signal Echo(Signal s, double delay, double feedback, int repeats);

// Adds src into dst starting at `at` seconds, growing dst as needed.
void Mix(Signal& dst, const Signal& src, double gain = 1, double at = 0);
Signal Layer(std::initializer_list<std::pair<Signal, double>> parts);  // (signal, gain)

}  // namespace nw::sfxgen
