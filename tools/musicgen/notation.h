#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace nw::musicgen {

inline constexpr int kQuarter = 480;  // ticks per quarter note in every file

// A written note of a tune: a step of the key's scale (0 = tonic of the part's octave).
struct Tone {
  int start = 0;
  int length = 0;
  int degree = 0;
  int alter = 0;  // semitones of an accidental
  bool rest = false;
  bool accent = false;
  bool staccato = false;
};

// A tune in scale degrees, written as space-separated notes:
//   [#|b]degree[' or ,][duration][> accent][! staccato]
// degree 1..7 of the key (' an octave up, , an octave down), "r" a rest, "-" holds the note
// before; durations w h q e s (whole .. sixteenth), "." dotted, "t" triplet. A note without a
// duration keeps the one before. "|" checks that a bar line falls there.
class Tune {
 public:
  Tune() = default;
  Tune(const char* text) : Tune(std::string_view(text)) {}
  explicit Tune(std::string_view text);

  const std::vector<Tone>& Tones() const { return tones_; }
  int Length() const { return length_; }
  const std::vector<int>& BarChecks() const { return barChecks_; }

  Tune operator+(const Tune& next) const;
  Tune& operator+=(const Tune& next) { return *this = *this + next; }
  Tune Up(int steps) const;  // moved along the scale (a sequence)
  Tune Down(int steps) const { return Up(-steps); }
  Tune Times(int count) const;

 private:
  std::vector<Tone> tones_;
  int length_ = 0;
  std::vector<int> barChecks_;
};

// What a chord-following part plays over each chord, as a rhythm of chord tones:
//   1 3 5 7 8 9   root, third, fifth, seventh (the octave where the chord has none), octave, ninth
//   C             the whole chord, voiced close and led smoothly from the last one
//   P             a power chord (root, fifth, octave)
//   a A           a semitone below / above the next chord's root (walking approach)
//   r -           rest; hold the note before
// with the same octave marks, durations, accents and staccato as a tune.
struct Hit {
  enum Kind { kTone, kChord, kPower, kApproachBelow, kApproachAbove, kRest };
  Kind kind = kRest;
  int start = 0;
  int length = 0;
  int chordTone = 1;  // for kTone: 1, 3, 5, 7, 8, 9
  int octave = 0;
  bool accent = false;
  bool staccato = false;
};

struct Pattern {
  std::vector<Hit> hits;
  int length = 0;
};

Pattern ParsePattern(std::string_view text);

// Ticks of one written duration ("q.", "et", ...).
int DurationTicks(std::string_view text);

}  // namespace nw::musicgen
