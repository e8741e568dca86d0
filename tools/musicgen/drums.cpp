/*
 * Builds the drum grooves that PlayGroove in the arranger loops over a section. Each groove is a
 * name, a step size in ticks and lines of a drum key with one character per step. X, x, o and g
 * are strokes at 118, 96, 66 and 42 before scaling, '.' is silence, and any other character fails
 * the score. Step n falls n step sizes after the cycle's start, so the step size sets the grid and
 * the string length sets how long one cycle runs. A groove set as a fill plays over the section's
 * last stretch of its own length in place of the main groove.
 */
#include "drums.h"

namespace nw::musicgen::grooves {

namespace {
// At 120 ticks a step, Rock's 32 steps cover 3840 ticks.
constexpr int kSixteenth = 120;
// In Humanise with a 240-tick swing unit, triplet onsets such as 160 and 320 are not multiples of
// 120, so swing leaves them alone.
constexpr int kEighthTriplet = 160;  // quarter-note triplets of eighths: a shuffle grid
// Twice kSixteenth; Polka's 8 steps cover 1920 ticks.
constexpr int kEighth = 240;
}  // namespace

// 32 sixteenths, two bars; the snare's last step is a ghost stroke ('g', 42 before scaling).
Groove Rock() {
  return {"rock",
          kSixteenth,
          {{kKick, "X.....x.x.......X.....x...x....."},
           {kSnare, "....X.......X.......X.......X..g"},
           {kHat, "x.o.x.o.x.o.x.o.x.o.x.o.x.o.x.x."}}};
}

// 16 steps, half of Rock's cycle, so as a fill it takes only the last 1920 ticks, with the toms
// falling high, mid and floor to an X on the final step.
Groove RockFill() {
  return {"rock fill",
          kSixteenth,
          {{kKick, "X.......X......."},
           {kSnare, "....X..oxoxo...."},
           {kHat, "x.o.x.o........."},
           {kTomHigh, "............xx.."},
           {kTomMid, "..............x."},
           {kTomFloor, "...............X"}}};
}

// The snare sounds only on steps 8 and 24 of 32.
Groove HalfTime() {
  return {"half time",
          kSixteenth,
          {{kKick, "X.........x.....X.....x........."},
           {kSnare, "........X...............X......."},
           {kHat, "x...x...x...x...x...x...x...x.o."}}};
}

Groove Driving() {
  return {"driving",
          kSixteenth,
          {{kKick, "X.x.x.x.X.x.x.x."}, {kSnare, "....X.......X..."}, {kHat, "x.x.x.x.x.x.x.x."}}};
}

// The kick plays every sixteenth, with an X on the first of each four.
Groove Metal() {
  return {"metal",
          kSixteenth,
          {{kKick, "XxxxXxxxXxxxXxxx"},
           {kSnare, "....X.......X..."},
           {kChina, "x.......x......."},
           {kRide, "x.x.x.x.x.x.x.x."}}};
}

Groove MetalFill() {
  return {"metal fill",
          kSixteenth,
          {{kKick, "XxxxXxxxXxxxXxxx"},
           {kSnare, "X.x.X.xxXxXx...."},
           {kTomHigh, "............xx.."},
           {kTomFloor, "..............xX"}}};
}

// 12 triplet steps of 160 ticks, 1920 in all; the ride's 'x.o' sounds the first and third step of
// each triplet.
Groove Shuffle() {
  return {"shuffle",
          kEighthTriplet,
          {{kKick, "X.....x.x..."}, {kSnare, "...X.....X.g"}, {kRide, "x.ox.ox.ox.o"}}};
}

Groove ShuffleFill() {
  return {"shuffle fill",
          kEighthTriplet,
          {{kKick, "X.....x....."},
           {kSnare, "...X.oxoo..."},
           {kTomHigh, "........x..."},
           {kTomMid, ".........x.."},
           {kTomFloor, "..........xX"},
           {kRide, "x.ox........"}}};
}

// The closed hat alternates x and o and rests on step 29, the one step where the open hat sounds.
Groove Funk() {
  return {"funk",
          kSixteenth,
          {{kKick, "X..x..x...X..x..X..x..x...x....x"},
           {kSnare, "....X..g.g..X.g.....X..g.g..X..g"},
           {kHat, "xoxoxoxoxoxoxoxoxoxoxoxoxoxox.x."},
           {kHatOpen, ".............................x.."}}};
}

Groove FunkFill() {
  return {"funk fill",
          kSixteenth,
          {{kKick, "X..x..x...x....."}, {kSnare, "....X..g.gxoxXxX"}, {kHat, "xoxoxoxoxo......"}}};
}

Groove Disco() {
  return {"disco",
          kSixteenth,
          {{kKick, "X...x...X...x..."},
           {kSnare, "....X.......X..."},
           {kHat, "x.o.x.o.x.o.x.o."},
           {kHatOpen, "..x...x...x...x."}}};
}

// The clap lands on steps 4, 12, 20 and 28 of 32.
Groove Electro() {
  return {"electro",
          kSixteenth,
          {{kKick, "X...x...X...x...X...x...X...x.x."},
           {kClap, "....X.......X.......X.......X..."},
           {kHat, "..x...x...x...x...x...x...x...xx"},
           {kShaker, "xoxoxoxoxoxoxoxoxoxoxoxoxoxoxoxo"}}};
}

Groove Breakbeat() {
  return {"breakbeat",
          kSixteenth,
          {{kKick, "X.........X.....X.x.......x....."},
           {kSnare, "....X..g.g..X.......X..g....X.g."},
           {kHat, "x.x.x.x.x.x.x.x.x.x.x.x.x.x.xox."}}};
}

Groove March() {
  return {"march",
          kSixteenth,
          {{kKick, "X.......X.......X.......X......."}, {kSnare, "....X.ooX...X.x.....X.ooX...xoxo"}}};
}

Groove MarchFill() {
  return {"march fill",
          kSixteenth,
          {{kKick, "X.......X......."}, {kSnare, "xoxoxoxoXxXx...."}, {kTomFloor, "............X..X"}}};
}

// 8 eighth steps; snare and hat share the off-beats.
Groove Polka() { return {"polka", kEighth, {{kKick, "X.x.X.x."}, {kSnare, ".x.x.x.x"}, {kHat, ".x.x.x.x"}}}; }

// 6 eighth steps, one bar of 3/4: kick on the downbeat, snare on the second and third beats.
Groove Waltz() {
  return {"waltz", kEighth, {{kKick, "X....."}, {kSnare, "..o.o."}, {kHat, "x.x.x."}, {kTriangle, "......"}}};
}

Groove WaltzFill() {
  return {"waltz fill", kEighth, {{kKick, "X....."}, {kSnare, "..xoxX"}, {kHat, "x....."}}};
}

// 12 eighth steps, two bars of 6/8, with the snare on steps 3 and 9.
Groove SixEight() {
  return {"six eight", kEighth, {{kKick, "X.....x..x.."}, {kSnare, "...X.....X.."}, {kHat, "xoxxoxxoxxox"}}};
}

Groove SixEightFill() {
  return {"six eight fill",
          kEighth,
          {{kKick, "X..........."},
           {kSnare, "...XooX....."},
           {kTomHigh, ".......x...."},
           {kTomMid, "........x..."},
           {kTomFloor, ".........xxX"}}};
}

Groove Gallop() {
  return {"gallop",
          kEighth,
          {{kKick, "X.xX.xX.xX.x"},
           {kSnare, "...x.....x.."},
           {kTambourine, "x.xx.xx.xx.x"},
           {kTomLow, "......o....."}}};
}

Groove Tarantella() {
  return {"tarantella",
          kEighth,
          {{kKick, "X.....X..x.."}, {kSnare, "...x.....x.x"}, {kTambourine, "XoxXoxXoxXox"}}};
}

Groove Tribal() {
  return {"tribal",
          kSixteenth,
          {{kKick, "X.....X...X.....X.....X...x..x.."},
           {kTomFloor, "..x.....x.....x...x.....x...x..."},
           {kTomLow, "......x.......x.......x....xx..."},
           {kTambourine, "x...x...x...x...x...x...x...x..."}}};
}

Groove TribalFill() {
  return {"tribal fill",
          kSixteenth,
          {{kKick, "X.......X......."},
           {kTomHigh, "....xx......x..."},
           {kTomLow, "......xx.....x.."},
           {kTomFloor, "..x.....xx....xX"}}};
}

Groove Desert() {
  return {"desert",
          kSixteenth,
          {{kCongaLow, "X..o..x.X..o..x.X..o..x.X..o..x."},
           {kBongoHigh, "...x.x....x.x.xx...x.x....x.x.xx"},
           {kTambourine, "x.o.x.o.x.o.x.o.x.o.x.o.x.o.x.ox"},
           {kKick, "X.......X.......X.......X......."}}};
}

Groove DesertFill() {
  return {"desert fill",
          kSixteenth,
          {{kCongaLow, "X..o..x.X.XxX.XX"},
           {kBongoHigh, "...x.x..xx.x.x.."},
           {kTambourine, "x.o.x.o.x.o.x.ox"},
           {kKick, "X.......X......."}}};
}

Groove Ghostly() {
  return {"ghostly",
          kSixteenth,
          {{kKick, "X...............X........x......"},
           {kStick, "........x...............x......."},
           {kRide, "x.....x.x.....x.x.....x.x.....x."}}};
}

// Only steps 0 and 3 of 16 sound, with kick and floor tom together.
Groove Heartbeat() {
  return {"heartbeat", kSixteenth, {{kKick, "X..x............"}, {kTomFloor, "o..o............"}}};
}

// 12 triplet steps: the ride sounds on 0, 3, 5, 6, 9 and 11, and the pedal hat on 3 and 9.
Groove Swing() {
  return {"swing",
          kEighthTriplet,
          {{kRide, "x..x.ox..x.o"},
           {kHatPedal, "...x.....x.."},
           {kKick, "o.....o....."},
           {kSnare, ".....g.....g"}}};
}

Groove SwingFill() {
  return {"swing fill",
          kEighthTriplet,
          {{kRide, "x..x.o......"}, {kSnare, "...o.xo.xoxX"}, {kKick, "o........x.."}}};
}

Groove Machine() {
  return {"machine",
          kSixteenth,
          {{kKick, "X..x..x.X..x..x.X..x..x.X..x.xx."},
           {kSnare2, "....X.......X.......X.......X..."},
           {kCowbell, "..o...o...o...o...o...o...o..o.o"},
           {kHat, "xxoxxxoxxxoxxxoxxxoxxxoxxxoxxxox"}}};
}

// The toms fall in threes from high to floor over a kick on every fourth step.
Groove TomFill() {
  return {"tom fill",
          kSixteenth,
          {{kTomHigh, "xxx............."},
           {kTomMid, "....xxx........."},
           {kTomLow, "........xxx....."},
           {kTomFloor, "............xxXX"},
           {kKick, "X...X...X...X..."}}};
}

Groove Bossa() {
  return {"bossa",
          kSixteenth,
          {{kKick, "X..xX..xX..xX..x"}, {kStick, "x..x..x...x..x.."}, {kShaker, "xoxoxoxoxoxoxoxo"}}};
}

// The hat takes the off-beat eighths and the pedal hat the on-beats.
Groove Ska() {
  return {"ska",
          kEighth,
          {{kKick, "X...X..."}, {kSnare, "..X...X."}, {kHat, ".x.x.x.x"}, {kHatPedal, "x.x.x.x."}}};
}

// 28 sixteenths, two bars of 14 sixteenths each; the fill below is 14 steps, one bar.
Groove SevenEight() {
  return {"seven eight",
          kSixteenth,
          {{kKick, "X...X...X.....X...x...x..x.."},
           {kSnare, "....X.......X.......X.....X."},
           {kHat, "x.x.x.x.x.x.x.x.x.x.x.x.x.xx"},
           {kClap, "............x.............x."}}};
}

Groove SevenEightFill() {
  return {"seven eight fill",
          kSixteenth,
          {{kKick, "X.......x....."}, {kSnare, "....X..xoxXxXX"}, {kHat, "x.x.x.x......."}}};
}

}  // namespace nw::musicgen::grooves
