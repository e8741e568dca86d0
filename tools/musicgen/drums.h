#pragma once
#include <string_view>
#include <vector>

namespace nw::musicgen {

// General MIDI percussion keys (channel 10).
enum Drum {
  kKick = 36,
  kStick = 37,
  kSnare = 38,
  kClap = 39,
  kSnare2 = 40,
  kTomFloor = 41,
  kHat = 42,
  kTomLow = 45,
  kHatPedal = 44,
  kHatOpen = 46,
  kTomMid = 47,
  kTomHigh = 50,
  kCrash = 49,
  kRide = 51,
  kChina = 52,
  kRideBell = 53,
  kTambourine = 54,
  kSplash = 55,
  kCowbell = 56,
  kBongoHigh = 60,
  kBongoLow = 61,
  kCongaMute = 62,
  kCongaHigh = 63,
  kCongaLow = 64,
  kTimbaleHigh = 65,
  kTimbaleLow = 66,
  kAgogoHigh = 67,
  kCabasa = 69,
  kShaker = 70,
  kClaves = 75,
  kBlockHigh = 76,
  kBlockLow = 77,
  kTriangleMute = 80,
  kTriangle = 81,
};

// One drum's line in a groove, one character per step:
//   X accent, x hit, o soft, g ghost, . nothing.
struct DrumLine {
  int key;
  std::string_view steps;
};

// A repeating drum pattern of one or more bars; every line has the same number of steps.
struct Groove {
  std::string_view name;
  int step;  // ticks per character
  std::vector<DrumLine> lines;
  int Length() const { return lines.empty() ? 0 : step * static_cast<int>(lines.front().steps.size()); }
};

// The grooves and one-bar fills the pieces draw on. 4/4 unless the name says otherwise.
namespace grooves {
Groove Rock();
Groove RockFill();
Groove HalfTime();
Groove Driving();  // eighth-note kick and snare push
Groove Metal();    // double kick
Groove MetalFill();
Groove Shuffle();  // triplet swing
Groove ShuffleFill();
Groove Funk();  // sixteenth hats, syncopated kick, ghosted snare
Groove FunkFill();
Groove Disco();
Groove Electro();  // four on the floor with claps
Groove Breakbeat();
Groove March();
Groove MarchFill();
Groove Polka();         // 2/4 feel in 4/4: oom-pah
Groove Waltz();         // 3/4
Groove WaltzFill();     // 3/4
Groove SixEight();      // 6/8
Groove SixEightFill();  // 6/8
Groove Gallop();        // 6/8, riders
Groove Tarantella();    // 6/8, tambourine-driven dance
Groove Tribal();        // toms and low drums
Groove TribalFill();
Groove Desert();  // darbuka-like: maqsum on bongos and congas, with tambourine
Groove DesertFill();
Groove Ghostly();    // sparse ride and rim
Groove Heartbeat();  // slow lub-dub
Groove Swing();      // jazz ride, brushes feel
Groove SwingFill();
Groove Machine();  // clanking sixteenth metal
Groove TomFill();
Groove Bossa();
Groove Ska();
Groove SevenEight();  // 7/8: 2+2+3
Groove SevenEightFill();
}  // namespace grooves

}  // namespace nw::musicgen
