#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drums.h"
#include "notation.h"
#include "theory.h"

namespace nw::musicgen {

// General MIDI programs, named as the pieces use them.
namespace gm {
enum Program {
  kPiano = 0,
  kBrightPiano = 1,
  kHonkyTonk = 3,
  kElectricPiano = 4,
  kHarpsichord = 6,
  kClavinet = 7,
  kCelesta = 8,
  kGlockenspiel = 9,
  kMusicBox = 10,
  kVibraphone = 11,
  kMarimba = 12,
  kXylophone = 13,
  kTubularBells = 14,
  kDulcimer = 15,
  kOrgan = 16,
  kPercussiveOrgan = 17,
  kRockOrgan = 18,
  kChurchOrgan = 19,
  kReedOrgan = 20,
  kAccordion = 21,
  kHarmonica = 22,
  kBandoneon = 23,
  kNylonGuitar = 24,
  kSteelGuitar = 25,
  kJazzGuitar = 26,
  kCleanGuitar = 27,
  kMutedGuitar = 28,
  kOverdriveGuitar = 29,
  kDistortionGuitar = 30,
  kAcousticBass = 32,
  kFingerBass = 33,
  kPickBass = 34,
  kFretlessBass = 35,
  kSlapBass = 36,
  kSynthBass = 38,
  kSynthBass2 = 39,
  kViolin = 40,
  kViola = 41,
  kCello = 42,
  kContrabass = 43,
  kTremoloStrings = 44,
  kPizzicato = 45,
  kHarp = 46,
  kTimpani = 47,
  kStrings = 48,
  kSlowStrings = 49,
  kSynthStrings = 50,
  kChoir = 52,
  kVoiceOohs = 53,
  kSynthVoice = 54,
  kOrchestraHit = 55,
  kTrumpet = 56,
  kTrombone = 57,
  kTuba = 58,
  kMutedTrumpet = 59,
  kHorn = 60,
  kBrass = 61,
  kSynthBrass = 62,
  kSopranoSax = 64,
  kAltoSax = 65,
  kTenorSax = 66,
  kBaritoneSax = 67,
  kOboe = 68,
  kEnglishHorn = 69,
  kBassoon = 70,
  kClarinet = 71,
  kPiccolo = 72,
  kFlute = 73,
  kRecorder = 74,
  kPanFlute = 75,
  kBottle = 76,
  kShakuhachi = 77,
  kWhistle = 78,
  kOcarina = 79,
  kSquareLead = 80,
  kSawLead = 81,
  kCalliope = 82,
  kChiffLead = 83,
  kCharang = 84,
  kVoiceLead = 85,
  kFifthsLead = 86,
  kBassAndLead = 87,
  kFantasiaPad = 88,
  kWarmPad = 89,
  kPolySynth = 90,
  kSpaceVoice = 91,
  kBowedGlass = 92,
  kMetalPad = 93,
  kHaloPad = 94,
  kSweepPad = 95,
  kIceRain = 96,
  kSoundtrack = 97,
  kCrystal = 98,
  kAtmosphere = 99,
  kBrightness = 100,
  kGoblin = 101,
  kEchoDrops = 102,
  kStarTheme = 103,
  kSitar = 104,
  kBanjo = 105,
  kShamisen = 106,
  kKoto = 107,
  kKalimba = 108,
  kBagpipe = 109,
  kFiddle = 110,
  kShanai = 111,
  kTinkleBell = 112,
  kAgogo = 113,
  kSteelDrums = 114,
  kWoodblock = 115,
  kTaiko = 116,
  kMelodicTom = 117,
  kSynthDrum = 118,
  kReverseCymbal = 119,
};
// Drum kits (programs on the percussion channel).
enum Kit {
  kStandardKit = 0,
  kRoomKit = 8,
  kPowerKit = 16,
  kElectronicKit = 24,
  kJazzKit = 32,
  kBrushKit = 40,
  kOrchestraKit = 48
};
}  // namespace gm

// One player of the band: an instrument on its own channel.
struct Part {
  std::string_view name;
  int program = gm::kPiano;
  int octave = 4;  // where degree 1 and chord roots sit (octave 4 holds middle C)
  int volume = 90;
  int pan = 64;
  int reverb = 40;
  int chorus = 0;
  int velocity = 90;
  int gate = 90;       // how much of each written note sounds, in percent
  int looseness = 5;   // ticks a note may land early or late
  bool drums = false;  // plays grooves on the percussion channel; program is the kit
};

// What one part plays through one section.
struct Voice {
  enum Kind { kTune, kPattern, kGroove };
  int part = 0;
  Kind kind = kTune;
  Tune tune;
  std::string pattern;
  Groove groove;
  std::optional<Groove> fill;  // replaces the end of the section
  bool crash = false;
  bool perChord = false;  // the pattern starts again at every chord change
  int octave = 0;
  int velocity = 0;
  int swellFrom = -1;  // expression ramp over the section (crescendo or fade)
  int swellTo = -1;

  Voice& Octave(int shift) {
    octave = shift;
    return *this;
  }
  Voice& Louder(int amount) {
    velocity = amount;
    return *this;
  }
  Voice& Softer(int amount) {
    velocity = -amount;
    return *this;
  }
  Voice& PerChord() {
    perChord = true;
    return *this;
  }
  Voice& Fill(Groove bar) {
    fill = std::move(bar);
    return *this;
  }
  Voice& Crash() {
    crash = true;
    return *this;
  }
  Voice& Swell(int from, int to) {
    swellFrom = from;
    swellTo = to;
    return *this;
  }
};

// A stretch of the form with its own chords and arrangement.
struct Section {
  std::string name;
  std::string chords;  // one bar between bar lines; see ParseProgression
  std::vector<Voice> voices;
  int dynamics = 100;  // percent of every velocity
  int transpose = 0;   // semitones (a modulation)
  int tempo = 0;       // quarter notes per minute from here on; 0 keeps the piece's
  int slowTo = 0;      // ritardando: the tempo reached at the end ...
  int slowBars = 0;    // ... over this many final bars

  Section(std::string sectionName, std::string progression)
      : name(std::move(sectionName)), chords(std::move(progression)) {}

  Voice& Line(int part, const Tune& tune);
  Voice& Comp(int part, std::string_view pattern);
  Voice& Beat(int part, const Groove& groove);
  Section& Dynamics(int percent) {
    dynamics = percent;
    return *this;
  }
  Section& Transpose(int semitones) {
    transpose = semitones;
    return *this;
  }
  Section& Slow(int toTempo, int bars) {
    slowTo = toTempo;
    slowBars = bars;
    return *this;
  }
  Section Copy(std::string newName) const {
    Section copy = *this;
    copy.name = std::move(newName);
    return copy;
  }
};

struct Piece {
  int number = 0;
  std::string_view title;
  std::string_view mood;  // a few words for the describer
  Key key;
  int tempo = 120;  // quarter notes per minute
  int beats = 4;    // time signature
  int beatUnit = 4;
  int swing = 0;  // ticks by which the second eighth of each beat comes late (80 = triplet feel)
  int swingUnit = 240;
  bool loops = true;
  int levelDb = 0;  // balances loudness between pieces (channel volumes and touch together)
  std::vector<Part> parts;
  std::vector<Section> form;

  int Add(Part part) {
    parts.push_back(part);
    return static_cast<int>(parts.size()) - 1;
  }
};

}  // namespace nw::musicgen
