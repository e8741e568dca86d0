#pragma once
#include <array>
#include <string_view>
#include <vector>

namespace nw::musicgen {

// Pitch classes for naming keys.
enum PitchClass { kC, kCs, kD, kEb, kE, kF, kFs, kG, kAb, kA, kBb, kB };

enum class Mode {
  kMajor,
  kDorian,
  kPhrygian,
  kLydian,
  kMixolydian,
  kMinor,
  kLocrian,
  kHarmonicMinor,
  kMelodicMinor,
  kPhrygianDominant,  // the snake charmer's scale: minor second, major third
  kHungarianMinor,
  kDoubleHarmonic,
};

struct ModeInfo {
  Mode mode;
  std::string_view name;
  std::array<int, 7> semitones;
  int fromMajorTonic;  // how far above the tonic of the major key with the same key signature
  bool minor;
};

inline constexpr std::array<ModeInfo, 12> kModes{{
    {Mode::kMajor, "major", {0, 2, 4, 5, 7, 9, 11}, 0, false},
    {Mode::kDorian, "dorian", {0, 2, 3, 5, 7, 9, 10}, 2, true},
    {Mode::kPhrygian, "phrygian", {0, 1, 3, 5, 7, 8, 10}, 4, true},
    {Mode::kLydian, "lydian", {0, 2, 4, 6, 7, 9, 11}, 5, false},
    {Mode::kMixolydian, "mixolydian", {0, 2, 4, 5, 7, 9, 10}, 7, false},
    {Mode::kMinor, "minor", {0, 2, 3, 5, 7, 8, 10}, 9, true},
    {Mode::kLocrian, "locrian", {0, 1, 3, 5, 6, 8, 10}, 11, true},
    {Mode::kHarmonicMinor, "harmonic minor", {0, 2, 3, 5, 7, 8, 11}, 9, true},
    {Mode::kMelodicMinor, "melodic minor", {0, 2, 3, 5, 7, 9, 11}, 9, true},
    {Mode::kPhrygianDominant, "phrygian dominant", {0, 1, 4, 5, 7, 8, 10}, 4, true},
    {Mode::kHungarianMinor, "hungarian minor", {0, 2, 3, 6, 7, 8, 11}, 9, true},
    {Mode::kDoubleHarmonic, "double harmonic", {0, 1, 4, 5, 7, 8, 11}, 4, true},
}};

const ModeInfo& InfoOf(Mode mode);

struct Key {
  int tonic = kC;
  Mode mode = Mode::kMajor;
};

// Semitones above the tonic of scale step `degree` (0 = tonic; any integer, wrapping by octaves).
int DegreeSemitones(Mode mode, int degree);

// Sharps (positive) or flats (negative) of the key signature that suits the key.
int KeySignatureSharps(const Key& key);

std::string_view PitchClassName(int pitchClass);

// A chord: its root and bass as pitch classes, and its tones as semitones above the root.
struct Chord {
  int root = 0;
  int bass = 0;
  std::vector<int> tones;  // ascending, starting with 0
};

// Roman-numeral chords read against the key's own scale, so "VI" in a minor key is the major
// chord on the flat sixth: [b|#]numeral[quality][/bass]. Upper case is major, lower case minor;
// qualities: o (diminished), o7, h7 (half-diminished), + (augmented), 5 (open fifth), 6, 7,
// maj7, 9, add9, sus2, sus4, 7sus4. The bass after "/" is a chord tone (3, 5, 7) or another
// numeral (a pedal).
Chord ParseChord(std::string_view symbol, const Key& key);

struct ChordSpan {
  int start = 0;
  int length = 0;
  bool silent = false;  // "x": nobody plays a chord here
  Chord chord;
};

// A progression, one bar between bars lines: "i | VI | iv V7 | i". Several chords in a bar share
// it evenly unless one says its beats ("i:3 V:1"); "-" holds the chord before; "x" is silence.
std::vector<ChordSpan> ParseProgression(std::string_view text, const Key& key, int barTicks, int beatTicks,
                                        int& bars);

// Close-position voicing of the chord around `centre`, moving as little as it can from the
// previous voicing (empty for the first chord).
std::vector<int> VoiceChord(const Chord& chord, int centre, const std::vector<int>& previous);

}  // namespace nw::musicgen
