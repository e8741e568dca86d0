/*
 * Turns Roman-numeral chord symbols and bar-separated progression strings into pitch-class chords
 * and tick-timed spans against a key, and picks concrete pitches for each chord. ParseProgression
 * splits the text into bars and symbols, sizes each span, and passes symbols to ParseChord, which
 * reads the root and any pedal bass through ReadRoot. Scale lookups all go through DegreeSemitones
 * and InfoOf over kModes. Bad input throws std::invalid_argument through Fail; VoiceChord needs
 * only the previous voicing and so can be called span by span.
 */
#include "theory.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace nw::musicgen {
namespace {

[[noreturn]] void Fail(std::string_view what, std::string_view text) {
  throw std::invalid_argument("musicgen: " + std::string(what) + " \"" + std::string(text) + "\"");
}

// substr clamps to the text's length, so text shorter than the prefix simply compares unequal.
bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// Reads "[b|#]numeral" off the front of text: the root's pitch class and whether it was upper case.
int ReadRoot(std::string_view& text, const Key& key, bool& upper) {
  int alter = 0;
  while (!text.empty() && (text[0] == 'b' || text[0] == '#')) {
    alter += text[0] == '#' ? 1 : -1;
    text.remove_prefix(1);
  }
  // Each numeral is tried before the shorter numerals it begins with ("VII" before "VI" and "V"),
  // and kDegrees holds the scale step of the numeral at the same index.
  static constexpr std::string_view kNumerals[] = {"VII", "III", "IV", "VI", "II", "V", "I"};
  static constexpr int kDegrees[] = {6, 2, 3, 5, 1, 4, 0};
  for (int i = 0; i < 7; ++i) {
    const std::string_view numeral = kNumerals[i];
    if (text.size() < numeral.size()) continue;
    std::string head(text.substr(0, numeral.size()));
    std::string upperHead = head;
    for (char& c : upperHead) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upperHead != numeral) continue;
    const bool allUpper = head == upperHead;
    bool allLower = true;
    for (char c : head) allLower = allLower && std::islower(static_cast<unsigned char>(c));
    // A mixed-case head such as "Vi" is rejected here, so the shorter "V" is tried next and the
    // leftover "i" later fails in ParseChord.
    if (!allUpper && !allLower) continue;
    upper = allUpper;
    text.remove_prefix(numeral.size());
    // The double modulo keeps flats non-negative: "bI" in C gives (0 + 0 - 1) % 12 = -1, then (-1
    // + 12) % 12 = 11.
    return ((key.tonic + DegreeSemitones(key.mode, kDegrees[i]) + alter) % 12 + 12) % 12;
  }
  Fail("no chord numeral in", text);
}

}  // namespace

const ModeInfo& InfoOf(Mode mode) {
  for (const ModeInfo& info : kModes) {
    if (info.mode == mode) return info;
  }
  throw std::logic_error("musicgen: unknown mode");
}

int DegreeSemitones(Mode mode, int degree) {
  // This is floor division by 7: degree -1 gives octave -1 and index 6, so in major it is 11 - 12
  // = -1 semitones.
  const int octave = (degree >= 0) ? degree / 7 : -((-degree + 6) / 7);
  return InfoOf(mode).semitones[degree - 7 * octave] + 12 * octave;
}

int KeySignatureSharps(const Key& key) {
  // First finds the tonic of the relative major, e.g. D dorian gives (2 - 2) = C.
  const int majorTonic = ((key.tonic - InfoOf(key.mode).fromMajorTonic) % 12 + 12) % 12;
  // Multiplying by 7 mod 12 counts steps round the circle of fifths; values above 6 fold to flats,
  // so F (5) gives 35 % 12 = 11, i.e. -1. Six is kept as six sharps.
  const int sharps = (majorTonic * 7) % 12;
  return sharps > 6 ? sharps - 12 : sharps;
}

std::string_view PitchClassName(int pitchClass) {
  static constexpr std::string_view kNames[] = {"C",  "C#", "D",  "Eb", "E",  "F",
                                                "F#", "G",  "Ab", "A",  "Bb", "B"};
  return kNames[((pitchClass % 12) + 12) % 12];
}

Chord ParseChord(std::string_view symbol, const Key& key) {
  std::string_view text = symbol;
  bool upper = true;
  Chord chord;
  chord.root = ReadRoot(text, key, upper);
  // The case of the numeral only sets the third, so "imaj7" is a minor chord with a major seventh.
  const int third = upper ? 4 : 3;
  struct Quality {
    std::string_view suffix;
    std::vector<int> tones;
  };
  // Longest suffixes first, so "maj7" is not read as "m".
  const Quality qualities[] = {
      {"7sus4", {0, 5, 7, 10}},
      {"maj7", {0, third, 7, 11}},
      {"add9", {0, third, 7, 14}},
      {"sus2", {0, 2, 7}},
      {"sus4", {0, 5, 7}},
      {"o7", {0, 3, 6, 9}},
      {"h7", {0, 3, 6, 10}},
      {"o", {0, 3, 6}},
      {"+", {0, 4, 8}},
      {"5", {0, 7}},
      {"6", {0, third, 7, 9}},
      {"7", {0, third, 7, 10}},
      {"9", {0, third, 7, 10, 14}},
  };
  // With no matching suffix the chord stays a plain triad; the first matching suffix wins.
  chord.tones = {0, third, 7};
  for (const Quality& quality : qualities) {
    if (StartsWith(text, quality.suffix)) {
      chord.tones = quality.tones;
      text.remove_prefix(quality.suffix.size());
      break;
    }
  }
  chord.bass = chord.root;
  if (!text.empty() && text[0] == '/') {
    text.remove_prefix(1);
    if (text == "3" || text == "5" || text == "7") {
      // "/3" gives index 1, "/5" index 2 and "/7" index 3; a triad has no index 3, so "/7" on it
      // fails.
      const size_t index = static_cast<size_t>((text[0] - '1') / 2);
      if (index >= chord.tones.size()) Fail("no such chord tone in", symbol);
      chord.bass = (chord.root + chord.tones[index]) % 12;
      text = {};
    } else {
      // The case of a pedal numeral does not matter.
      bool ignored = true;
      chord.bass = ReadRoot(text, key, ignored);
    }
  }
  // Anything left over, such as an unknown suffix, is an error.
  if (!text.empty()) Fail("cannot read the chord", symbol);
  return chord;
}

std::vector<ChordSpan> ParseProgression(std::string_view text, const Key& key, int barTicks, int beatTicks,
                                        int& bars) {
  std::vector<ChordSpan> spans;
  bars = 0;
  size_t barStart = 0;
  // The <= lets a final empty piece after a trailing "|" be read; the check below drops it once at
  // least one bar exists.
  while (barStart <= text.size()) {
    size_t barEnd = text.find('|', barStart);
    if (barEnd == std::string_view::npos) barEnd = text.size();
    std::string_view bar = text.substr(barStart, barEnd - barStart);
    barStart = barEnd + 1;

    std::vector<std::string_view> symbols;
    std::vector<int> beats;
    size_t pos = 0;
    while (pos < bar.size()) {
      while (pos < bar.size() && bar[pos] == ' ') ++pos;
      if (pos >= bar.size()) break;
      size_t end = bar.find(' ', pos);
      if (end == std::string_view::npos) end = bar.size();
      std::string_view symbol = bar.substr(pos, end - pos);
      pos = end;
      int beat = 0;
      if (const size_t colon = symbol.find(':'); colon != std::string_view::npos) {
        // atoi gives 0 for a non-number, so such a symbol is treated as having no beat count.
        beat = std::atoi(std::string(symbol.substr(colon + 1)).c_str());
        symbol = symbol.substr(0, colon);
      }
      symbols.push_back(symbol);
      beats.push_back(beat);
    }
    if (symbols.empty()) {
      if (barEnd == text.size() && bars > 0) break;
      Fail("an empty bar in", text);
    }
    int given = 0;
    int unsized = 0;
    for (int beat : beats) {
      given += beat * beatTicks;
      unsized += beat == 0 ? 1 : 0;
    }
    const int rest = barTicks - given;
    // With barTicks 1920 and beatTicks 480, "i:3 V" gives 1440 ticks for i and leaves rest 480 for
    // the one unsized V; the rest must split evenly among unsized symbols.
    if (rest < 0 || (unsized == 0 && rest != 0) || (unsized > 0 && rest % unsized != 0)) {
      Fail("the chords do not fill the bar", bar);
    }
    int at = bars * barTicks;
    for (size_t i = 0; i < symbols.size(); ++i) {
      const int length = beats[i] > 0 ? beats[i] * beatTicks : rest / unsized;
      if (symbols[i] == "-") {
        if (spans.empty()) Fail("nothing to hold at the start of", text);
        // A hold stretches the last span across bar lines, and it also stretches a silent "x"
        // span.
        spans.back().length += length;
      } else if (symbols[i] == "x") {
        spans.push_back({at, length, true, {}});
      } else {
        spans.push_back({at, length, false, ParseChord(symbols[i], key)});
      }
      at += length;
    }
    ++bars;
    if (barEnd == text.size()) break;
  }
  return spans;
}

std::vector<int> VoiceChord(const Chord& chord, int centre, const std::vector<int>& previous) {
  std::vector<int> classes;
  for (int tone : chord.tones) {
    // Pitch classes are deduplicated, so an open fifth keeps only two classes before its root is
    // doubled below.
    const int pc = (chord.root + tone) % 12;
    if (std::find(classes.begin(), classes.end(), pc) == classes.end()) classes.push_back(pc);
  }
  if (classes.size() > 4) classes.erase(classes.begin() + 2);  // a ninth chord drops its fifth
  if (classes.size() < 3) classes.push_back(chord.root);       // an open fifth doubles its root

  std::vector<int> best;
  int bestScore = 0;
  for (size_t lowest = 0; lowest < classes.size(); ++lowest) {
    // The 14 candidate bottoms cover every pitch class at least once, so each rotation yields a
    // voicing and best is never empty.
    for (int bottom = centre - 9; bottom <= centre + 4; ++bottom) {
      if (((bottom % 12) + 12) % 12 != classes[lowest]) continue;
      std::vector<int> voicing{bottom};
      for (size_t k = 1; k < classes.size(); ++k) {
        int pitch = voicing.back() + 1;
        while (((pitch % 12) + 12) % 12 != classes[(lowest + k) % classes.size()]) ++pitch;
        voicing.push_back(pitch);
      }
      int score = 0;
      // With a previous voicing of the same size, per-voice movement dominates and the centre only
      // pulls lightly; otherwise only the distance from the centre counts.
      if (previous.size() == voicing.size()) {
        for (size_t k = 0; k < voicing.size(); ++k) score += std::abs(voicing[k] - previous[k]);
        score += std::abs((voicing.front() + voicing.back()) / 2 - centre) / 3;
      } else {
        score = std::abs((voicing.front() + voicing.back()) / 2 - centre) * 2;
      }
      // The strict < keeps the first voicing among equal scores: the lowest rotation, then the
      // lowest bottom.
      if (best.empty() || score < bestScore) {
        best = voicing;
        bestScore = score;
      }
    }
  }
  return best;
}

}  // namespace nw::musicgen
