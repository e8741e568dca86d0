/*
 * Turns the text notation of tunes and chord-following patterns into tick-timed events. Tokenize
 * splits the text on spaces and newlines and cuts each word into accidentals plus one head
 * character, octave marks, a duration and the > and ! flags; DurationTicks converts the duration
 * into ticks. The Tune constructor and ParsePattern walk the tokens with a running tick position
 * and a sticky duration that starts at a quarter. Unreadable text throws std::invalid_argument
 * through Fail, which main reports.
 */
#include "notation.h"

#include <stdexcept>

namespace nw::musicgen {
namespace {

[[noreturn]] void Fail(std::string_view what, std::string_view text) {
  throw std::invalid_argument("musicgen: " + std::string(what) + " \"" + std::string(text) + "\"");
}

struct Token {
  std::string_view head;  // degree, chord tone or letter, with its accidental
  int octave = 0;
  int duration = 0;  // 0: as before
  bool accent = false;
  bool staccato = false;
  bool barLine = false;
};

bool IsDuration(char c) { return c == 'w' || c == 'h' || c == 'q' || c == 'e' || c == 's'; }

std::vector<Token> Tokenize(std::string_view text) {
  std::vector<Token> tokens;
  size_t pos = 0;
  while (pos < text.size()) {
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\n')) ++pos;
    if (pos >= text.size()) break;
    size_t end = pos;
    while (end < text.size() && text[end] != ' ' && text[end] != '\n') ++end;
    std::string_view word = text.substr(pos, end - pos);
    pos = end;
    Token token;
    if (word == "|") {
      token.barLine = true;
      tokens.push_back(token);
      continue;
    }
    size_t i = 0;
    while (i < word.size() && (word[i] == '#' || word[i] == 'b')) ++i;
    if (i >= word.size()) Fail("no note in", word);
    ++i;  // the degree, chord tone or letter itself
    token.head = word.substr(0, i);
    for (; i < word.size() && (word[i] == '\'' || word[i] == ','); ++i)
      token.octave += word[i] == '\'' ? 1 : -1;
    const size_t durationStart = i;
    while (i < word.size() && (IsDuration(word[i]) || word[i] == '.' || word[i] == 't')) ++i;
    if (i > durationStart) token.duration = DurationTicks(word.substr(durationStart, i - durationStart));
    for (; i < word.size(); ++i) {
      if (word[i] == '>') {
        token.accent = true;
      } else if (word[i] == '!') {
        token.staccato = true;
      } else {
        Fail("cannot read the note", word);
      }
    }
    tokens.push_back(token);
  }
  return tokens;
}

}  // namespace

int DurationTicks(std::string_view text) {
  if (text.empty() || !IsDuration(text[0])) Fail("no duration in", text);
  static constexpr int kWhole = 4 * kQuarter;
  // The whole note of 1920 ticks is halved once per place in "whqes": w 1920, h 960, q 480, e 240,
  // s 120.
  const int plain = kWhole >> std::string_view("whqes").find(text[0]);
  int ticks = plain;
  // q. gives 480 + 240 = 720, and q.. adds 120 more for 840.
  int dot = plain / 2;
  for (char c : text.substr(1)) {
    if (c == '.') {
      ticks += dot;  // each further dot adds half as much as the one before
      dot /= 2;
    } else if (c == 't') {
      // A triplet takes two thirds of the value so far: et is 240 * 2 / 3 = 160.
      ticks = ticks * 2 / 3;
    } else {
      Fail("cannot read the duration", text);
    }
  }
  return ticks;
}

Tune::Tune(std::string_view text) {
  int duration = kQuarter;
  for (const Token& token : Tokenize(text)) {
    if (token.barLine) {
      // Stores the tick position at which each bar line was written.
      barChecks_.push_back(length_);
      continue;
    }
    // Sticky: in "3e 5 6q", the 5 is also an eighth.
    if (token.duration > 0) duration = token.duration;
    if (token.head == "-") {
      if (tones_.empty()) Fail("nothing to hold at the start of", text);
      // A hold lengthens the last tone, even a rest, and the tune, without adding a tone.
      tones_.back().length += duration;
      length_ += duration;
      continue;
    }
    Tone tone;
    tone.start = length_;
    tone.length = duration;
    tone.accent = token.accent;
    tone.staccato = token.staccato;
    if (token.head == "r") {
      tone.rest = true;
    } else {
      const char digit = token.head.back();
      if (digit < '1' || digit > '7') Fail("degrees run from 1 to 7, not", token.head);
      // Zero-based and counted in octaves of seven: "1'" gives 7, "7," gives -1.
      tone.degree = (digit - '1') + 7 * token.octave;
      for (char c : token.head.substr(0, token.head.size() - 1)) tone.alter += c == '#' ? 1 : -1;
    }
    tones_.push_back(tone);
    length_ += duration;
  }
}

Tune Tune::operator+(const Tune& next) const {
  Tune joined = *this;
  for (Tone tone : next.tones_) {
    // The tones and bar checks of next move by this tune's length so that they follow it.
    tone.start += length_;
    joined.tones_.push_back(tone);
  }
  for (int check : next.barChecks_) joined.barChecks_.push_back(check + length_);
  joined.length_ += next.length_;
  return joined;
}

Tune Tune::Up(int steps) const {
  Tune moved = *this;
  for (Tone& tone : moved.tones_) tone.degree += steps;
  return moved;
}

Tune Tune::Times(int count) const {
  Tune repeated;
  for (int i = 0; i < count; ++i) repeated += *this;
  return repeated;
}

Pattern ParsePattern(std::string_view text) {
  Pattern pattern;
  int duration = kQuarter;
  for (const Token& token : Tokenize(text)) {
    // Bar lines in a pattern record nothing.
    if (token.barLine) continue;
    if (token.duration > 0) duration = token.duration;
    if (token.head == "-") {
      if (pattern.hits.empty()) Fail("nothing to hold at the start of", text);
      pattern.hits.back().length += duration;
      pattern.length += duration;
      continue;
    }
    Hit hit;
    hit.start = pattern.length;
    hit.length = duration;
    hit.octave = token.octave;
    hit.accent = token.accent;
    hit.staccato = token.staccato;
    const std::string_view head = token.head;
    if (head == "r") {
      hit.kind = Hit::kRest;
    } else if (head == "C") {
      hit.kind = Hit::kChord;
    } else if (head == "P") {
      hit.kind = Hit::kPower;
    } else if (head == "a") {
      hit.kind = Hit::kApproachBelow;
    } else if (head == "A") {
      hit.kind = Hit::kApproachAbove;
    } else if (head == "1" || head == "3" || head == "5" || head == "7" || head == "8" || head == "9") {
      hit.kind = Hit::kTone;
      hit.chordTone = head[0] - '0';
    } else {
      Fail("not a chord tone:", head);
    }
    pattern.hits.push_back(hit);
    pattern.length += duration;
  }
  // Blank text or bar lines alone give no length and are refused, while a Tune accepts them.
  if (pattern.length == 0) Fail("an empty pattern", text);
  return pattern;
}

}  // namespace nw::musicgen
