/*
 * Turns a Piece into a Standard MIDI File in fixed stages. LayOut gives each section its start
 * tick, transposed key and chord spans in absolute ticks. Each voice of each section then adds
 * notes (tunes, chord patterns or drum grooves) and expression changes to its part's PartPlay.
 * Humanise swings, loosens and tidies those notes, and Write encodes a conductor track plus one
 * track per part. All stages share Performer's vectors, and current_ must name the section being
 * played because approach notes look up the next chord from it.
 */
#include "arranger.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "rng.h"
#include "smf_writer.h"

namespace nw::musicgen {
namespace {

// Channel 10 in General MIDI terms, counted from zero; every drum part is sent here, and melodic
// parts skip it.
constexpr int kDrumChannel = 9;
// Every drum hit gets this length in ticks whatever its step size, and Humanise does not swing its
// end.
constexpr int kDrumLength = 60;
// A swell sends at most one expression value per this many ticks.
constexpr int kExpressionStep = 120;

// Times are absolute ticks from the piece's start; velocity may lie outside 1..127 until Humanise
// clamps it.
struct NoteEvent {
  int start;
  int length;
  int pitch;
  int velocity;
};

// Only PlaySwell adds these, always with controller 11 (expression).
struct ControlEvent {
  int tick;
  int controller;
  int value;
};

// Everything one part plays across the whole piece, indexed like piece.parts; expression holds the
// last value sent, so swells and resets send only changes.
struct PartPlay {
  std::vector<NoteEvent> notes;
  std::vector<ControlEvent> controls;
  std::vector<int> voicing;  // the last chord voicing, for smooth leading
  int expression = 127;
};

// One section placed on the timeline: key is the piece's key with the tonic moved by the section's
// transpose, and length is the whole bars counted by ParseProgression.
struct SectionLayout {
  int start = 0;
  int length = 0;
  Key key;
  std::vector<ChordSpan> spans;  // absolute ticks
};

// Every score error is thrown through here, so each message names the piece number, title and
// section.
[[noreturn]] void Fail(const Piece& piece, const Section& section, std::string_view what) {
  throw std::invalid_argument("musicgen: piece " + std::to_string(piece.number) + " \"" +
                              std::string(piece.title) + "\", section " + section.name + ": " +
                              std::string(what));
}

// Ticks per bar: 3/4 gives 3 * kQuarter, and 6/8 gives 6 * 4 * kQuarter / 8, also 3 * kQuarter.
int BarTicks(const Piece& piece) { return piece.beats * 4 * kQuarter / piece.beatUnit; }

// The felt beat: a dotted quarter in 6/8, 9/8 and 12/8.
int BeatTicks(const Piece& piece) {
  // A 6/8 bar of 3 quarters then has two felt beats of 1.5 quarters; 3/8 also passes beats % 3 ==
  // 0 and gets a single beat.
  if (piece.beatUnit == 8 && piece.beats % 3 == 0) return 3 * kQuarter / 2;
  return 4 * kQuarter / piece.beatUnit;
}

// Degree 1 of a part: the key's tonic in the octave nearest that octave's C.
int TonicPitch(int tonic, int octave) {
  // With octave 4's C at 60, tonic 9 in octave 4 gives 69 and then 57, the one below; tonics 0 to
  // 6 stay above their C.
  const int pitch = 12 * (octave + 1) + tonic;
  return tonic > 6 ? pitch - 12 : pitch;
}

int NearestWithClass(int pitchClass, int around) {
  // pitchClass 11 around 60: (11 - 60) % 12 is -1, plus 12 gives 11, so the result is 59 rather
  // than 71; an offset of exactly 6 goes up.
  const int offset = ((pitchClass - around) % 12 + 12) % 12;  // 0..11 above
  return offset <= 6 ? around + offset : around + offset - 12;
}

// Stretches the first unit of each pair to unit + swing and shrinks the second to unit - swing, so
// the pair keeps its length. With unit 240 and swing 80, tick 120 moves to 160, 240 to 320 and 360
// to 400, while 480 starts the next pair unchanged.
int Swung(const Piece& piece, int tick) {
  if (piece.swing == 0) return tick;
  const int unit = piece.swingUnit;
  const int pair = 2 * unit;
  const int base = tick - tick % pair;
  const int p = tick % pair;
  if (p % (unit / 2) != 0) return tick;  // triplets are already swung
  if (p < unit) return base + p * (unit + piece.swing) / unit;
  return base + unit + piece.swing + (p - unit) * (unit - piece.swing) / unit;
}

// AddNote adds this to every melodic velocity: +8 on a downbeat, +3 on other felt beats, 0 on
// other eighths and -3 off the eighth grid, counted from the section's start.
int MetricAccent(const Piece& piece, int tickInSection) {
  const int inBar = tickInSection % BarTicks(piece);
  if (inBar == 0) return 8;
  if (inBar % BeatTicks(piece) == 0) return 3;
  return inBar % (kQuarter / 2) == 0 ? 0 : -3;
}

// Meant to be used once per Piece: Run fills layouts_, end_ and plays_, which every other member
// reads.
class Performer {
 public:
  // plays_ gets one slot per part up front, so voices can index it by part number.
  explicit Performer(const Piece& piece) : piece_(piece), plays_(piece.parts.size()) {}

  Performance Run();

 private:
  void LayOut();
  void PlayTune(const Section& section, const SectionLayout& layout, const Voice& voice);
  void PlayPattern(const Section& section, const SectionLayout& layout, const Voice& voice);
  void PlayGroove(const Section& section, const SectionLayout& layout, const Voice& voice);
  void PlaySwell(const SectionLayout& layout, const Voice& voice);
  void AddNote(int part, const Section& section, const SectionLayout& layout, int start, int length,
               int pitch, int velocity);
  const ChordSpan* NextChord(size_t sectionIndex, const ChordSpan& span) const;
  void Humanise();
  std::vector<uint8_t> Write() const;
  double Seconds() const;
  std::vector<std::pair<int, int>> TempoMap() const;  // (tick, quarter notes per minute)

  const Piece& piece_;
  std::vector<PartPlay> plays_;
  std::vector<SectionLayout> layouts_;
  size_t current_ = 0;  // the section being played
  // The piece's length in ticks, the sum of every section's bars; Humanise keeps notes inside it.
  int end_ = 0;
};

// Sections are placed back to back from tick 0 in form order; a progression error is rethrown
// through Fail so that it names the section.
void Performer::LayOut() {
  const int barTicks = BarTicks(piece_);
  int at = 0;
  for (const Section& section : piece_.form) {
    SectionLayout layout;
    layout.start = at;
    layout.key = piece_.key;
    // The double modulo keeps a negative transpose in 0..11: tonic 2 moved by -5 gives (-3 % 12 +
    // 12) % 12 = 9.
    layout.key.tonic = ((piece_.key.tonic + section.transpose) % 12 + 12) % 12;
    int bars = 0;
    try {
      layout.spans = ParseProgression(section.chords, layout.key, barTicks, BeatTicks(piece_), bars);
    } catch (const std::invalid_argument& error) {
      Fail(piece_, section, error.what());
    }
    // ParseProgression gives ticks from the section's own start; shifting them lets NextChord and
    // the players compare spans across sections.
    for (ChordSpan& span : layout.spans) span.start += at;
    layout.length = bars * barTicks;
    at += layout.length;
    layouts_.push_back(layout);
  }
  end_ = at;
}

// n runs up to layouts_.size() inclusive, so a looping piece can wrap round to earlier chords of
// the same section. On the first pass only spans starting after the given one count, and silent
// spans never count. At the last chord of a looping piece's last section, n = 1 wraps to section 0
// and returns its first sounding span; a piece that plays once gets nullptr instead.
const ChordSpan* Performer::NextChord(size_t sectionIndex, const ChordSpan& span) const {
  // Search this section, then the following ones; a looping piece wraps to its start.
  for (size_t n = 0; n <= layouts_.size(); ++n) {
    size_t index = sectionIndex + n;
    if (index >= layouts_.size()) {
      if (!piece_.loops) return nullptr;
      index -= layouts_.size();
    }
    for (const ChordSpan& candidate : layouts_[index].spans) {
      if ((n == 0 && candidate.start <= span.start) || candidate.silent) continue;
      return &candidate;
    }
  }
  return nullptr;
}

void Performer::AddNote(int part, const Section& section, const SectionLayout& layout, int start, int length,
                        int pitch, int velocity) {
  // Zero or negative lengths are dropped, never stored.
  if (length <= 0) return;
  // Dynamics is a percentage applied before the accent: velocity 90 at dynamics 80 on a downbeat
  // gives 72 + 8 = 80.
  const int scaled = velocity * section.dynamics / 100 + MetricAccent(piece_, start - layout.start);
  plays_[part].notes.push_back({start, length, pitch, scaled});
}

// Rejects a tune whose bar lines miss the real ones or whose length does not divide the section,
// then repeats it back to back from the section's start.
void Performer::PlayTune(const Section& section, const SectionLayout& layout, const Voice& voice) {
  const Part& part = piece_.parts[voice.part];
  const Tune& tune = voice.tune;
  const int barTicks = BarTicks(piece_);
  for (int check : tune.BarChecks()) {
    if (check % barTicks != 0) {
      Fail(piece_, section,
           std::string(part.name) + "'s tune has a bar line at beat " +
               std::to_string(static_cast<double>(check) / kQuarter) + " (quarters)");
    }
  }
  if (tune.Length() == 0 || layout.length % tune.Length() != 0) {
    Fail(piece_, section,
         std::string(part.name) + "'s tune lasts " + std::to_string(tune.Length() / kQuarter) +
             " quarters, the section " + std::to_string(layout.length / kQuarter));
  }
  // A transposed section moves by its own interval, never re-anchoring to another octave.
  const int tonic = TonicPitch(piece_.key.tonic, part.octave + voice.octave) + section.transpose;
  for (int from = layout.start; from < layout.start + layout.length; from += tune.Length()) {
    for (const Tone& tone : tune.Tones()) {
      if (tone.rest) continue;
      const int pitch = tonic + DegreeSemitones(layout.key.mode, tone.degree) + tone.alter;
      const int gate = tone.staccato ? 45 : part.gate;
      // gate is a percentage of the written length, with a 40-tick floor: a 120-tick staccato tone
      // lasts 54 ticks, and a 60-tick one at gate 50 is raised from 30 to 40.
      const int length = std::max(40, tone.length * gate / 100);
      AddNote(voice.part, section, layout, from + tone.start, length, pitch,
              part.velocity + voice.velocity + (tone.accent ? 15 : 0));
    }
  }
}

// Plays the voice's pattern over each sounding chord span, either restarting it at each chord or
// running it on from the section's start.
void Performer::PlayPattern(const Section& section, const SectionLayout& layout, const Voice& voice) {
  const Part& part = piece_.parts[voice.part];
  Pattern pattern;
  try {
    pattern = ParsePattern(voice.pattern);
  } catch (const std::invalid_argument& error) {
    Fail(piece_, section, error.what());
  }
  const int barTicks = BarTicks(piece_);
  // The pattern must divide the bar or last whole bars: with a 4-quarter bar, 2 and 8 quarters
  // pass and 3 quarters fails.
  if (barTicks % pattern.length != 0 && pattern.length % barTicks != 0) {
    Fail(piece_, section,
         std::string(part.name) + "'s pattern \"" + voice.pattern + "\" does not fit the bar");
  }
  const int octave = part.octave + voice.octave;
  const int home = TonicPitch(piece_.key.tonic, octave) + section.transpose;
  // home anchors chord roots near the part's tonic; centre, four semitones above the octave's C
  // and moved by transpose, is handed to VoiceChord.
  const int centre = 12 * (octave + 1) + 4 + section.transpose;
  PartPlay& play = plays_[voice.part];

  // Walks pattern cycles from cycleStart, skips hits before from and stops a cycle at its first
  // hit at or past to.
  auto playSpan = [&](const ChordSpan& span, int cycleStart, int from, int to) {
    for (int at = cycleStart; at < to; at += pattern.length) {
      for (const Hit& hit : pattern.hits) {
        const int onset = at + hit.start;
        if (onset < from) continue;
        if (onset >= to) break;
        if (hit.kind == Hit::kRest) continue;
        // A note may not ring past its chord; room 40 at gate 50 gives 20 ticks, which the floor
        // raises to 30.
        const int room = std::min(hit.length, to - onset);
        const int gate = hit.staccato ? 45 : part.gate;
        const int length = std::max(30, room * gate / 100);
        const int velocity = part.velocity + voice.velocity + (hit.accent ? 15 : 0);
        const Chord& chord = span.chord;
        const int root = NearestWithClass(chord.root, home);
        const int shift = 12 * hit.octave;
        std::vector<int> pitches;
        switch (hit.kind) {
          case Hit::kTone: {
            // Takes chord.tones[index] when it exists and is below 12; otherwise it uses the
            // default: 4 for the third, 7 for the fifth, and 12 (the octave) for the seventh.
            const auto tone = [&](size_t index, int otherwise) {
              return index < chord.tones.size() && chord.tones[index] < 12 ? chord.tones[index] : otherwise;
            };
            switch (hit.chordTone) {
              // Tone 1 plays chord.bass, placed nearest the root, when it differs from the root;
              // any tone number other than 1, 3, 5, 7 and 8 plays root + 14.
              case 1: pitches = {chord.bass == chord.root ? root : NearestWithClass(chord.bass, root)}; break;
              case 3: pitches = {root + tone(1, 4)}; break;
              case 5: pitches = {root + tone(2, 7)}; break;
              case 7: pitches = {root + tone(3, 12)}; break;
              case 8: pitches = {root + 12}; break;
              default: pitches = {root + 14}; break;
            }
            break;
          }
          case Hit::kChord:
            // The part's previous voicing goes back into VoiceChord, and the new one carries over
            // into later spans and sections.
            play.voicing = VoiceChord(chord, centre, play.voicing);
            pitches = play.voicing;
            break;
          case Hit::kPower: pitches = {root, root + 7, root + 12}; break;
          case Hit::kApproachBelow:
          case Hit::kApproachAbove: {
            // Leads a semitone into the next sounding chord's root, found from current_; when
            // there is none, as at the end of a piece that plays once, it aims at the current
            // root.
            const ChordSpan* next = NextChord(current_, span);
            const int target = NearestWithClass(next ? next->chord.root : chord.root, root);
            pitches = {target + (hit.kind == Hit::kApproachBelow ? -1 : 1)};
            break;
          }
          case Hit::kRest: break;
        }
        // shift moves every pitch of the hit by whole octaves.
        for (int pitch : pitches)
          AddNote(voice.part, section, layout, onset, length, pitch + shift, velocity);
      }
    }
  };

  if (voice.perChord) {
    for (const ChordSpan& span : layout.spans) {
      if (!span.silent) playSpan(span, span.start, span.start, span.start + span.length);
    }
  } else {
    // The pattern runs on from the section's start; each note takes the chord it falls in and
    // stops where that chord does.
    for (const ChordSpan& span : layout.spans) {
      if (span.silent) continue;
      // Rounds down to the last cycle that began at or before the chord: with a 960-tick pattern
      // and a span 1440 ticks into the section, cycles is 1, so play starts at 960 and hits before
      // 1440 are skipped.
      const int cycles = (span.start - layout.start) / pattern.length;
      playSpan(span, layout.start + cycles * pattern.length, span.start, span.start + span.length);
    }
  }
}

// Loops the groove over the section, and a fill replaces it over the section's last fill length;
// drum notes bypass AddNote, so they get no metric accent.
void Performer::PlayGroove(const Section& section, const SectionLayout& layout, const Voice& voice) {
  const Part& part = piece_.parts[voice.part];
  const int end = layout.start + layout.length;
  // A 1920-tick fill in a 7680-tick section takes over 5760 ticks after the section's start.
  const int fillStart = voice.fill ? end - voice.fill->Length() : end;
  auto play = [&](const Groove& groove, int from, int to, int cycleStart) {
    if (groove.Length() == 0) Fail(piece_, section, "an empty groove");
    for (int at = cycleStart; at < to; at += groove.Length()) {
      for (const DrumLine& line : groove.lines) {
        for (size_t step = 0; step < line.steps.size(); ++step) {
          const int onset = at + static_cast<int>(step) * groove.step;
          // Onsets outside [from, to) are skipped, so a cycle that overruns the space left is
          // simply cut.
          if (onset < from || onset >= to) continue;
          int velocity = 0;
          switch (line.steps[step]) {
            // Stroke letters give fixed velocities that are scaled after: X with part plus voice
            // velocity 100 and dynamics 80 gives 118, then 94.
            case 'X': velocity = 118; break;
            case 'x': velocity = 96; break;
            case 'o': velocity = 66; break;
            case 'g': velocity = 42; break;
            case '.': break;
            default: Fail(piece_, section, "an unknown drum stroke in " + std::string(groove.name));
          }
          if (velocity == 0) continue;
          velocity = velocity * (part.velocity + voice.velocity) / 100;
          plays_[voice.part].notes.push_back(
              {onset, kDrumLength, line.key, velocity * section.dynamics / 100});
        }
      }
    }
  };
  play(voice.groove, layout.start, fillStart, layout.start);
  if (voice.fill) play(*voice.fill, fillStart, end, fillStart);
  // The crash falls on the section's first tick at 105, scaled only by dynamics.
  if (voice.crash) {
    plays_[voice.part].notes.push_back({layout.start, kDrumLength, kCrash, 105 * section.dynamics / 100});
  }
}

// Run calls this for every voice before it plays, so the part's expression either ramps across the
// section or returns to 127.
void Performer::PlaySwell(const SectionLayout& layout, const Voice& voice) {
  PartPlay& play = plays_[voice.part];
  // A negative swellFrom means no swell; 127 is sent again only when an earlier swell left the
  // part elsewhere.
  if (voice.swellFrom < 0) {
    if (play.expression != 127) play.controls.push_back({layout.start, 11, 127});
    play.expression = 127;
    return;
  }
  for (int at = 0; at < layout.length; at += kExpressionStep) {
    // Linear ramp sampled every 120 ticks: from 40 to 100 over 1920 ticks, tick 960 gives 40 + 60
    // * 960 / 1920 = 70, and the last sample, at 1800, gives 96.
    const int value = voice.swellFrom + (voice.swellTo - voice.swellFrom) * at / layout.length;
    // Unchanged values are skipped, except on the section's first tick, which always states the
    // level.
    if (value != play.expression || at == 0) play.controls.push_back({layout.start + at, 11, value});
    play.expression = value;
  }
}

// The seed depends only on the piece number, so a piece renders the same every time. Sorting by
// start and then pitch first makes the random draws fall in a fixed order.
void Performer::Humanise() {
  Rng rng(0x4E57'0000ull + static_cast<uint64_t>(piece_.number) * 7919u);
  for (size_t p = 0; p < plays_.size(); ++p) {
    const Part& part = piece_.parts[p];
    auto& notes = plays_[p].notes;
    std::stable_sort(notes.begin(), notes.end(), [](const NoteEvent& a, const NoteEvent& b) {
      return a.start != b.start ? a.start < b.start : a.pitch < b.pitch;
    });
    for (NoteEvent& note : notes) {
      // Melodic notes swing at both ends; drum notes keep their fixed length from their moved
      // start.
      const int start = Swung(piece_, note.start);
      const int stop = part.drums ? start + note.length : Swung(piece_, note.start + note.length);
      const int play = rng.Between(-part.looseness, part.looseness);
      // The same random offset moves start and stop; a note not swung to tick 0 may not drift onto
      // 0 or past the last tick.
      note.start = std::clamp(start + play, start == 0 ? 0 : 1, end_ - 1);
      if (start == 0) note.start = 0;
      // The stop is capped at the piece's end, and every note keeps at least 1 tick.
      note.length = std::max(1, std::min(stop + play, end_) - note.start);
      note.velocity = std::clamp(note.velocity + rng.Between(-5, 5), 1, 127);
    }
    // A key struck again while still sounding first lets go, so the new note is not cut short.
    std::stable_sort(notes.begin(), notes.end(), [](const NoteEvent& a, const NoteEvent& b) {
      return a.pitch != b.pitch ? a.pitch < b.pitch : a.start < b.start;
    });
    // Sorted by pitch and then start, a note can overlap only the last kept note of its pitch.
    // Duplicates with the same start merge, keeping the louder velocity and the longer length;
    // otherwise the earlier note is cut at the later start, so 0+480 and 240+480 become 0+240 and
    // 240+480.
    std::vector<NoteEvent> kept;
    for (const NoteEvent& note : notes) {
      if (!kept.empty() && kept.back().pitch == note.pitch &&
          kept.back().start + kept.back().length > note.start) {
        if (kept.back().start == note.start) {
          kept.back().velocity = std::max(kept.back().velocity, note.velocity);
          kept.back().length = std::max(kept.back().length, note.length);
          continue;
        }
        kept.back().length = note.start - kept.back().start;
      }
      kept.push_back(note);
    }
    notes = std::move(kept);
  }
}

// A section's tempo change at tick 0 overwrites the first entry rather than adding a second entry
// at tick 0.
std::vector<std::pair<int, int>> Performer::TempoMap() const {
  std::vector<std::pair<int, int>> map{{0, piece_.tempo}};
  const int barTicks = BarTicks(piece_);
  const int beatTicks = BeatTicks(piece_);
  int tempo = piece_.tempo;
  for (size_t i = 0; i < piece_.form.size(); ++i) {
    const Section& section = piece_.form[i];
    const SectionLayout& layout = layouts_[i];
    if (section.tempo > 0 && section.tempo != tempo) {
      tempo = section.tempo;
      if (layout.start == 0) {
        map[0].second = tempo;
      } else {
        map.push_back({layout.start, tempo});
      }
    }
    if (section.slowBars > 0) {
      // Ritardando: one entry per felt beat over the last slowBars bars, stepping so the final
      // beat reaches slowTo; 120 to 80 bpm over one 4/4 bar gives 110, 100, 90 and 80.
      const int from = layout.start + layout.length - section.slowBars * barTicks;
      const int steps = section.slowBars * barTicks / beatTicks;
      for (int s = 0; s < steps; ++s) {
        map.push_back({from + s * beatTicks, tempo + (section.slowTo - tempo) * (s + 1) / steps});
      }
      // The next section starts again at the section's own pace.
      if (i + 1 < piece_.form.size()) map.push_back({layout.start + layout.length, tempo});
    }
  }
  return map;
}

// Each tempo entry lasts until the next entry or end_; kQuarter ticks at 120 bpm make half a
// second.
double Performer::Seconds() const {
  const auto map = TempoMap();
  double seconds = 0;
  for (size_t i = 0; i < map.size(); ++i) {
    const int until = i + 1 < map.size() ? map[i + 1].first : end_;
    seconds += (until - map[i].first) * 60.0 / (map[i].second * kQuarter);
  }
  return seconds;
}

std::vector<uint8_t> Performer::Write() const {
  // Track 0 carries only the title, signatures and tempos; track 1 + p belongs to part p.
  std::vector<TrackWriter> tracks(1 + piece_.parts.size());
  TrackWriter& conductor = tracks[0];
  conductor.Name(piece_.title);
  conductor.TimeSignature(0, piece_.beats, piece_.beatUnit);
  conductor.KeySignature(0, KeySignatureSharps(piece_.key), InfoOf(piece_.key.mode).minor);
  // Tempo events take microseconds per quarter: 120 bpm gives 500000.
  for (const auto& [tick, tempo] : TempoMap()) conductor.Tempo(tick, 60'000'000 / tempo);

  // Half the balance goes on channel volume and half on touch: both follow the same
  // 40 log10 curve in a General MIDI synthesizer, and neither runs out of range.
  const double scale = std::pow(10.0, piece_.levelDb / 80.0);
  // Melodic parts take channels 0, 1 and on in part order, jumping over 9; a sixteenth melodic
  // part would need channel 16 and throws.
  int nextChannel = 0;
  for (size_t p = 0; p < piece_.parts.size(); ++p) {
    const Part& part = piece_.parts[p];
    int channel = kDrumChannel;
    if (!part.drums) {
      if (nextChannel == kDrumChannel) ++nextChannel;
      if (nextChannel > 15) throw std::invalid_argument("musicgen: more parts than MIDI channels");
      channel = nextChannel++;
    }
    TrackWriter& track = tracks[1 + p];
    track.Name(part.name);
    track.Control(0, channel, 121, 0);  // a looped piece starts again from a clean slate
    // Bank select 0 comes before the program change.
    track.Control(0, channel, 0, 0);
    track.Program(0, channel, part.program);
    // levelDb -6 makes scale about 0.84, so volume 100 becomes 84; a volume pushed past 127
    // throws, while note velocities are capped at 127.
    const int volume = static_cast<int>(std::lround(part.volume * scale));
    if (volume > 127)
      throw std::invalid_argument("musicgen: " + std::string(part.name) + " is too loud to balance");
    track.Control(0, channel, 7, volume);
    track.Control(0, channel, 10, part.pan);
    track.Control(0, channel, 91, part.reverb);
    track.Control(0, channel, 93, part.chorus);
    const auto& controls = plays_[p].controls;
    // Expression starts at 127 unless the first section opens with a swell, which already sets
    // controller 11 at tick 0.
    const bool swellsAtStart =
        !controls.empty() && controls.front().tick == 0 && controls.front().controller == 11;
    if (!swellsAtStart) track.Control(0, channel, 11, 127);
    for (const ControlEvent& control : controls)
      track.Control(control.tick, channel, control.controller, control.value);
    for (const NoteEvent& note : plays_[p].notes) {
      track.Note(note.start, note.length, channel, note.pitch,
                 std::min(127, static_cast<int>(std::lround(note.velocity * scale))));
    }
  }
  return EncodeSmf(kQuarter, tracks, end_);
}

// LayOut must come before any voice plays, since NextChord reads later sections' spans; Humanise
// must come after all of them, since it sorts and trims each part's complete note list.
Performance Performer::Run() {
  LayOut();
  for (current_ = 0; current_ < piece_.form.size(); ++current_) {
    const Section& section = piece_.form[current_];
    const SectionLayout& layout = layouts_[current_];
    for (const Voice& voice : section.voices) {
      if (voice.part < 0 || static_cast<size_t>(voice.part) >= piece_.parts.size()) {
        Fail(piece_, section, "a voice for a part the piece does not have");
      }
      PlaySwell(layout, voice);
      switch (voice.kind) {
        case Voice::kTune: PlayTune(section, layout, voice); break;
        case Voice::kPattern: PlayPattern(section, layout, voice); break;
        case Voice::kGroove: PlayGroove(section, layout, voice); break;
      }
    }
  }
  Humanise();
  Performance performance;
  performance.file = Write();
  performance.seconds = Seconds();
  // Exact, because every section is laid out in whole bars.
  performance.bars = end_ / BarTicks(piece_);
  return performance;
}

}  // namespace

Performance Perform(const Piece& piece) { return Performer(piece).Run(); }

// Seconds are rounded and shown as m:ss: 95.4 gives 1:35, and 65 gives 1:05.
std::string Describe(const Piece& piece, const Performance& performance) {
  std::ostringstream out;
  const int seconds = static_cast<int>(std::lround(performance.seconds));
  out << piece.number << " \"" << piece.title << "\": " << PitchClassName(piece.key.tonic) << ' '
      << InfoOf(piece.key.mode).name << ", " << piece.tempo << " bpm, " << piece.beats << '/'
      << piece.beatUnit << (piece.swing ? " swung" : "") << ", " << seconds / 60 << ':'
      << (seconds % 60 < 10 ? "0" : "") << seconds % 60 << " (" << performance.bars << " bars, "
      << (piece.loops ? "loops" : "plays once") << "). " << piece.mood << ". Form:";
  for (const Section& section : piece.form) out << ' ' << section.name;
  out << ". Band:";
  for (size_t p = 0; p < piece.parts.size(); ++p) out << (p ? ", " : " ") << piece.parts[p].name;
  out << '.';
  return out.str();
}

}  // namespace nw::musicgen
