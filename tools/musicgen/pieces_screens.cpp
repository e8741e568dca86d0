// The pieces heard on the game's own screens: the Act selection, the menus, the title, the
// opening and the ending.
#include "pieces.h"

namespace nw::musicgen {

using namespace gm;
namespace g = grooves;

// 0: the Act selection screen. A slow minor cello song over a rocking piano figure and a bell
// that tolls on the tonic; the oboe answers from above, the middle turns to the relative major
// for a moment of hope, and a thinned-out coda falls back to the opening.
Piece DarkHall() {
  Piece p;
  p.number = 0;
  p.levelDb = 1;
  p.title = "Dark Hall";
  p.mood = "Brooding and candle-lit: cello and oboe over a rocking piano, tolling bell";
  // Harmonic minor, matching the chord symbols V and V7 and the '#7' notes written in song and
  // reply.
  p.key = {kC, Mode::kHarmonicMinor};
  p.tempo = 76;
  // clang-format off
  const int cello = p.Add({.name = "Cello", .program = kCello, .octave = 3, .volume = 100, .pan = 50,
                           .reverb = 55, .velocity = 92, .gate = 98, .looseness = 8});
  // The oboe's Add leaves out volume, so that field keeps its default.
  const int oboe = p.Add({.name = "Oboe", .program = kOboe, .octave = 5, .pan = 76, .reverb = 55,
                          .velocity = 86, .gate = 95, .looseness = 8});
  const int piano = p.Add({.name = "Piano", .program = kPiano, .octave = 3, .volume = 82, .pan = 58,
                           .reverb = 50, .velocity = 70, .gate = 95});
  const int strings = p.Add({.name = "Slow strings", .program = kSlowStrings, .octave = 3, .volume = 70,
                             .pan = 70, .reverb = 70, .velocity = 70, .gate = 100});
  const int choir = p.Add({.name = "Choir", .program = kChoir, .octave = 4, .volume = 62, .pan = 40,
                           .reverb = 80, .velocity = 70, .gate = 100});
  const int bells = p.Add({.name = "Tubular bells", .program = kTubularBells, .octave = 4, .volume = 64,
                           .pan = 84, .reverb = 80, .velocity = 76});
  const int celesta = p.Add({.name = "Celesta", .program = kCelesta, .octave = 5, .volume = 64, .pan = 96,
                             .reverb = 80, .velocity = 70, .gate = 60});
  const int bass = p.Add({.name = "Contrabass", .program = kContrabass, .octave = 2, .volume = 88,
                          .reverb = 40, .velocity = 86, .gate = 100});
  const int timpani = p.Add({.name = "Timpani", .program = kTimpani, .octave = 2, .volume = 80, .reverb = 60,
                             .velocity = 80});
  const int drums = p.Add({.name = "Drums", .program = kStandardKit, .volume = 70, .reverb = 60,
                           .velocity = 70, .looseness = 3, .drums = true});
  // clang-format on

  const Tune song = "5h. 3q | 1h 6,h | 4q 5q 6q 4q | 5w | 5h. 3q | 2q 3q 5q 7q | 6h #7h | 1'w |";
  // reply shares song's first three bars, then changes, ending '#7,h 2h' rather than on the tonic;
  // A2's chord list ends on V to match.
  const Tune reply =
      "5h. 3q | 1h 6,h | 4q 5q 6q 1'q | 5h 4q 2q | 5h. 3q | 2q 3q 5q 7q | 6q 5q 4q 2q | #7,h 2h |";
  // Bar 7 holds two chords, iv then V7, where the tune has '6h #7h'.
  const std::string songChords = "i | VI | iv | V | i | III | iv V7 | i";
  // Eight eighths rocking between 5 and 8 with the 3' on the fifth eighth: one 4/4 bar.
  const std::string rocking = "1e 5 8 5 3' 5 8 5";

  Section intro("Intro", "i | VI | i | V");
  intro.Comp(piano, rocking).Softer(10);
  intro.Comp(strings, "Cw").Swell(30, 110);
  // Octave(1) raises the bells above their track octave 4; they strike only in bars 1 and 3, with
  // whole rests between.
  intro.Line(bells, "1w | rw | 1w | rw |").Octave(1);
  intro.Comp(bass, "1w");

  Section a("A", songChords);
  a.Line(cello, song);
  a.Comp(piano, rocking);
  a.Comp(strings, "Cw").Octave(1).Softer(10);
  a.Comp(bass, "1w");
  // In A the bells toll only in bars 1 and 5, both under the i chord.
  a.Line(bells, "1w | rw | rw | rw | 1w | rw | rw | rw |").Octave(1).Softer(10);

  // Differs from songChords in the last two bars: bar 7 is iv alone and bar 8 is V, leaving A2
  // open before B.
  Section a2("A2", "i | VI | iv | V | i | III | iv | V");
  a2.Line(oboe, reply);
  a2.Line(cello, "1w | 6,w | 4,w | 5,w | 1w | 3w | 4w | 5,w |").Softer(12);
  a2.Comp(piano, rocking);
  a2.Comp(choir, "Cw").Swell(60, 110);
  a2.Comp(bass, "1h 5,h");
  a2.Line(celesta, "rw | rw | rw | rh 5'e 4' 2' 7 | rw | rw | rw | rh 7e 2' 4' 5' |").Octave(1);

  Section b("B", "III | VII | iv | V | VI | III | iv | V7");
  // The oboe plays in bars 1–2 and 5–6 and rests in the others; the cello's line below fills
  // exactly those rests, so the two alternate two-bar phrases.
  b.Line(oboe, "3q 2 3 5 | 4h 2h | rw | rw | 3q 2 1 6, | 5,h 3,h | rw | rw |");
  b.Line(cello, "rw | rw | 1'q 7 6 4 | 5h #7,h | rw | rw | 4q 6 1' 6 | #7h 2'h |");
  b.Comp(strings, "Ch Ch");
  b.Comp(piano, "1q 5 8 5");
  b.Comp(bass, "1q r 5, r");
  b.Comp(timpani, "1q r r r").Softer(10);
  b.Beat(drums, g::Ghostly());
  // Dynamics sets a level for B alone; the coda below uses a lower value (85).
  b.Dynamics(108);

  Section a3("A3", songChords);
  // The strings double the cello's song with Octave(1) above their track octave 3.
  a3.Line(strings, song).Octave(1);
  a3.Line(cello, song);
  a3.Comp(choir, "Cw");
  a3.Comp(piano, rocking);
  a3.Comp(bass, "1h 5,h");
  a3.Comp(timpani, "1q r r r | 1q r 1 r").Softer(15);
  a3.Beat(drums, g::Ghostly()).Fill(g::TomFill()).Softer(10);

  Section coda("Coda", "i | VI | iv | V");
  // The oboe quotes the first four bars of song, matching the coda's four chords.
  coda.Line(oboe, "5h. 3q | 1h 6,h | 4q 5q 6q 4q | 5w |").Softer(10);
  coda.Comp(piano, rocking).Softer(8);
  coda.Comp(strings, "Cw").Swell(110, 40);
  coda.Comp(bass, "1w");
  coda.Dynamics(85);

  p.form = {intro, a, a2, b, a3, coda};
  return p;
}

// 1: the main theme. A horn call that climbs a fifth and back, answered with a cadence; a
// sneaky staccato bassoon in the relative minor for the wink; a bridge that sequences the
// call upwards before the full band brings it home.
Piece NetherwayTheme() {
  Piece p;
  p.number = 1;
  p.levelDb = -3;
  p.title = "Netherway";
  p.mood = "Heroic march with a wink: horn call, cheeky bassoon middle, full-band return";
  p.key = {kD, Mode::kMajor};
  p.tempo = 132;
  // clang-format off
  const int horns = p.Add({.name = "French horns", .program = kHorn, .pan = 54, .reverb = 50,
                           .velocity = 96});
  // Only volume, pan and gate are set beyond the program, so octave, reverb and velocity take
  // their defaults.
  const int trumpet = p.Add({.name = "Trumpet", .program = kTrumpet, .volume = 88, .pan = 72, .gate = 88});
  const int glock = p.Add({.name = "Glockenspiel", .program = kGlockenspiel, .octave = 6, .volume = 60,
                           .pan = 84, .reverb = 60, .velocity = 78, .gate = 50});
  const int strings = p.Add({.name = "Strings", .program = kStrings, .octave = 3, .volume = 78, .pan = 40,
                             .reverb = 60, .velocity = 74, .gate = 100});
  const int pizz = p.Add({.name = "Pizzicato", .program = kPizzicato, .volume = 88, .pan = 88, .velocity = 86,
                          .gate = 60});
  const int bassoon = p.Add({.name = "Bassoon", .program = kBassoon, .octave = 3, .volume = 105, .pan = 58,
                             .reverb = 35, .velocity = 100, .gate = 80});
  const int brass = p.Add({.name = "Brass", .program = kBrass, .volume = 78, .reverb = 45, .velocity = 96,
                           .gate = 85});
  const int bass = p.Add({.name = "Bass", .program = kAcousticBass, .octave = 2, .volume = 96, .reverb = 20,
                          .velocity = 100, .gate = 85});
  const int timpani = p.Add({.name = "Timpani", .program = kTimpani, .octave = 2, .volume = 92, .reverb = 50,
                             .velocity = 96, .gate = 95});
  const int drums = p.Add({.name = "Drums", .program = kStandardKit, .volume = 88, .reverb = 35,
                           .velocity = 84, .looseness = 2, .drums = true});
  // clang-format on

  const Tune call = "1q. 5,e 1q 3q | 5h 4q. 3e |";
  const Tune rise = "2q. 3e 4q 6q | 5h. rq |";
  const Tune home = "1q. 5,e 1q 3q | 5h 1'q. 7e | 6q 4q 2q 7,q | 1h. rq |";
  // 2 + 2 + 4 = eight bars, matching themeChords. Each Tune ends with '|', so concatenation keeps
  // the bars separate.
  const Tune theme = call + rise + home;
  const std::string themeChords = "I | I | ii | V | I | I V | IV V7 | I";

  Section intro("Intro", "I | IV/I | I | V7");
  intro.Comp(brass, "Cq.> Ce Ch");
  intro.Comp(timpani, "1e 1 1 1 1q 5,q");
  intro.Comp(bass, "1h 5,h");
  intro.Beat(drums, g::March()).Fill(g::MarchFill()).Crash();

  Section a("A", themeChords);
  a.Line(horns, theme);
  a.Comp(strings, "Cw");
  a.Comp(bass, "1q 5, 1 5,");
  a.Comp(pizz, "r 5 r 8").Softer(10);
  a.Beat(drums, g::March()).Fill(g::MarchFill());

  Section a2("A2", themeChords);
  a2.Line(trumpet, theme);
  // The glockenspiel doubles the trumpet's theme, an octave below its track octave 6.
  a2.Line(glock, theme).Octave(-1);
  a2.Line(strings, "3h 2h | 1h 7,h | 6,h 1h | 2w | 3h 2h | 1h 7,h | 6,h 5,h | 1w |").Octave(1);
  a2.Comp(bass, "1q 5, 1 5,");
  a2.Comp(pizz, "r 5 r 8");
  a2.Beat(drums, g::Rock()).Fill(g::RockFill());

  Section b("B (the wink)", "vi | III | ii | V | vi | III | IV | V7");
  // Two bars, every note marked '!', unlike the legato horn theme.
  const Tune sneak = "3e! 3! 2! 1! 7,q! 6,q! | 1e! 1! 7,! 6,! #5,h |";
  // sneak, two written bars, sneak again and two more bars: eight bars for the eight chords of B.
  b.Line(bassoon, sneak + "4e! 4! 3! 2! 1q 7,q | 2e! 7,! 5,! 7,! 2h |" + sneak +
                      "4e! 6! 1'! 6! 5q! 4q! | 3e! 2! 1! 7,! 5,h |");
  b.Comp(pizz, "1q 5 8 5");
  b.Comp(bass, "1q r 5, r");
  // Polka played 25 softer, with B's Dynamics(88) below.
  b.Beat(drums, g::Polka()).Softer(25);
  b.Dynamics(88);

  Section a3("A3", themeChords);
  a3.Line(horns, theme);
  a3.Line(trumpet, theme).Octave(1).Softer(8);
  a3.Comp(strings, "Ch Ch");
  a3.Comp(brass, "rq Ce Ce rq Ce Ce").Softer(20);
  a3.Comp(bass, "1q. 1e 5,q 5,q");
  a3.Comp(timpani, "1q r r r").Softer(15);
  a3.Beat(drums, g::Rock()).Fill(g::RockFill()).Crash();

  Section bridge("Bridge", "IV | IV | V | V | iii | vi | ii | V7");
  // The same notes as call, declared again for the bridge.
  const Tune motif = "1q. 5,e 1q 3q | 5h 4q. 3e |";
  // Up(3) and Up(4) give two raised copies of the two-bar motif, four bars, followed by four
  // written bars: eight in all. Over the IV and V chords of bars 1–4, the motif's opening 1
  // becomes 4 and then 5.
  bridge.Line(trumpet, motif.Up(3) + motif.Up(4) + "7q 6 5 4 | 3h 6,h | 2q 3 4 6 | 5h 7,h |");
  bridge.Line(horns, "1h 3h | 4h 6h | 2h 4h | 5h 7h | 5h 3h | 3h 1h | 2h 6,h | 7,h 2h |")
      .Octave(-1)
      .Softer(12);
  bridge.Comp(strings, "Cq Cq Cq Cq").Softer(10);
  bridge.Comp(bass, "1e 1 5, 5, 1 1 5, 5,");
  bridge.Beat(drums, g::Driving()).Fill(g::TomFill());

  // A4 starts as a copy of A3's parts after they are all set, then gains the glockenspiel doubling
  // of the theme.
  Section a4 = a3.Copy("A4");
  a4.Line(glock, theme).Octave(-1);

  p.form = {intro, a, a2, b, a3, bridge, a4};
  return p;
}

}  // namespace nw::musicgen

namespace nw::musicgen {

using namespace gm;
namespace g = grooves;

// 6: the title screen, heard once. A skipping flute tune that leaps up an arpeggio and tumbles
// down, sequenced a fourth higher; a broad string middle over manic xylophone; a bright coda
// that slows into a held final chord.
Piece CloudMania() {
  Piece p;
  p.number = 6;
  p.levelDb = -4;
  p.title = "Cloud Mania";
  p.mood = "Bright and breathless: skipping flute and xylophone, bouncing bass, a broad string middle";
  p.key = {kF, Mode::kMajor};
  p.tempo = 144;
  // loops is false in every piece of this file whose header says it is heard once; Dark Hall and
  // Netherway leave it unset.
  p.loops = false;
  // clang-format off
  const int flute = p.Add({.name = "Flute", .program = kFlute, .octave = 5, .volume = 96, .pan = 70,
                           .reverb = 45, .velocity = 94, .gate = 85});
  const int xylo = p.Add({.name = "Xylophone", .program = kXylophone, .octave = 5, .volume = 80, .pan = 40,
                          .reverb = 40, .velocity = 88, .gate = 60});
  const int strings = p.Add({.name = "Strings", .program = kStrings, .octave = 4, .volume = 82, .pan = 56,
                             .reverb = 55, .velocity = 80, .gate = 100});
  const int pizz = p.Add({.name = "Pizzicato", .program = kPizzicato, .octave = 4, .volume = 84, .pan = 90,
                          .velocity = 84, .gate = 60});
  const int brass = p.Add({.name = "Brass", .program = kBrass, .octave = 4, .volume = 74, .velocity = 94,
                           .gate = 80});
  const int glock = p.Add({.name = "Glockenspiel", .program = kGlockenspiel, .octave = 6, .volume = 56,
                           .pan = 30, .reverb = 60, .velocity = 76, .gate = 50});
  const int bass = p.Add({.name = "Bass", .program = kFingerBass, .octave = 2, .volume = 96, .reverb = 20,
                          .velocity = 96, .gate = 80});
  const int timpani = p.Add({.name = "Timpani", .program = kTimpani, .octave = 2, .volume = 84,
                             .velocity = 96});
  const int drums = p.Add({.name = "Drums", .program = kStandardKit, .volume = 84, .reverb = 30,
                           .velocity = 82, .looseness = 2, .drums = true});
  // clang-format on

  const Tune leap = "1e 3 5 1' -q 7e 6 |";
  // leap, one bar, then leap.Up(3) under the IV chord of bar 3 (the header's sequence a fourth
  // higher), then leap again: eight bars in all for tuneChords.
  const Tune tune = leap + "6q 3 6e 5 4 3 |" + leap.Up(3) + "1'q 7 5h |" + leap +
                    "6q 3 6e 7 1' 2' | 3'q 2'e 1' 7q 2' | 1'h rh |";
  const std::string tuneChords = "I | vi | IV | V | I | vi | ii V7 | I";
  const std::string bounce = "1q 5, 8 5,";

  Section intro("Intro", "I | IV | I | V7");
  intro.Comp(xylo, "1e 3 5 8 5 3 5 8");
  intro.Comp(pizz, "1q 5 8 5");
  intro.Comp(bass, bounce);
  intro.Beat(drums, g::Disco()).Softer(30);

  Section a("A", tuneChords);
  a.Line(flute, tune);
  a.Comp(pizz, "rq C rq C");
  a.Comp(bass, bounce);
  a.Comp(strings, "Cw").Softer(20);
  a.Beat(drums, g::Disco()).Fill(g::RockFill());

  Section a2("A2", tuneChords);
  a2.Line(flute, tune);
  a2.Line(xylo, tune).Softer(6);
  a2.Comp(strings, "Ch Ch").Softer(10);
  a2.Comp(bass, "1e 8 5, 8 1 8 5, 8");
  a2.Comp(glock, "rh 5q 3'q").Softer(6);
  a2.Beat(drums, g::Rock()).Fill(g::RockFill()).Crash();

  Section b("B", "IV | V | iii | vi | ii | V | IV | V7");
  b.Line(strings, "4h 6h | 5q. 7e 2'h | 3'h 7h | 6h. 1'q | 2'h 4'h | 3'q 2' 7h | 1'q 6 4 6 | 5q 6 7 2' |");
  b.Comp(xylo, "1e 3 5 8 5 3 5 8").Softer(8);
  b.Comp(brass, "re Ce re Ce re Ce Ce Ce").Softer(12);
  b.Comp(bass, "1q 5, 8 5,");
  b.Beat(drums, g::HalfTime()).Fill(g::TomFill());

  Section a3("A3", tuneChords);
  a3.Line(flute, tune);
  a3.Line(glock, tune).Octave(-1).Softer(10);
  a3.Line(xylo, tune).Softer(10);
  a3.Comp(strings, "Ch Ch");
  a3.Comp(brass, "re Ce re Ce re Ce re Ce").Softer(15);
  a3.Comp(bass, "1e 8 5, 8 1 8 5, 8");
  a3.Beat(drums, g::Rock()).Fill(g::RockFill()).Crash();

  Section coda("Coda", "IV | V | I/3 IV | V7");
  const Tune run = "4e 6 1' 4' -q 3'e 2' | 2'e 7 5 2' -q 1'e 7 | 3'q 1' 4' 6 | 5' 4' 3' 2' |";
  coda.Line(flute, run);
  coda.Line(xylo, run).Softer(8);
  coda.Comp(strings, "Cw | Cw | Ch Ch | Cw");
  coda.Comp(brass, "Ch Ch | Ch Ch | Cq Cq Cq Cq | Cq Cq Cq Cq");
  coda.Comp(bass, "1q 5, 8 5, | 1q 5, 8 5, | 1q 5 1 5 | 1q 5, 8 5,");
  coda.Comp(timpani, "rw | rw | rw | 1e 1 1 1 1 1 1 1");
  coda.Beat(drums, g::Rock()).Fill(g::TomFill());
  // The coda is the first place the piece slows, to 112, between p.tempo 144 and the 104 set for
  // the last chord.
  coda.Slow(112, 2);

  // The second bar's '-' matches the '-w' and '-h' in the held parts, which carry the chord into
  // it; glockenspiel and xylophone rest there instead.
  Section last("Last chord", "I | -");
  last.Comp(strings, "Cw -w");
  last.Comp(brass, "Cw -h rh").Softer(8);
  last.Comp(bass, "1w -w");
  last.Comp(timpani, "1s 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 | 1h rh").Softer(15);
  last.Line(glock, "1w rw");
  last.Line(flute, "1'w -w");
  last.Line(xylo, "1'q r r r | rw");
  // An inline groove striking crash and kick once each, for the final chord.
  last.Beat(drums, {"cymbal", 3840, {{kCrash, "x"}, {kKick, "x"}}});
  // Set directly on this section, below both the piece's 144 and the coda's 112.
  last.tempo = 104;

  p.form = {intro, a, a2, b, a3, coda, last};
  return p;
}

}  // namespace nw::musicgen

namespace nw::musicgen {

using namespace gm;
namespace g = grooves;

// 8: the opening, heard once, about 51 seconds, its sections falling where the opening's
// phases change (7.5 s, 17.5 s, 32.5 s): stars (music-box sparkles over a swelling pad),
// the scroll (the falling tune on the flute: a scale that tumbles down and hops back up with a
// smile), the maker's logo (the tune in the strings with the band), and the title lines (the
// tune in the horns, climbing to a held final chord).
Piece FallingWithASmile() {
  Piece p;
  p.number = 8;
  p.levelDb = -3;
  p.title = "Falling With A Smile";
  p.mood = "Wide-eyed and tumbling: music-box stars, a falling flute tune that hops back up, a big finish";
  p.key = {kBb, Mode::kMajor};
  p.tempo = 96;
  p.loops = false;
  // clang-format off
  const int flute = p.Add({.name = "Flute", .program = kFlute, .octave = 5, .volume = 96, .pan = 72,
                           .reverb = 60, .velocity = 92, .gate = 92});
  const int musicBox = p.Add({.name = "Music box", .program = kMusicBox, .octave = 6, .volume = 70, .pan = 90,
                              .reverb = 80, .velocity = 78, .gate = 70});
  const int pad = p.Add({.name = "Warm pad", .program = kWarmPad, .octave = 4, .volume = 80, .pan = 50,
                         .reverb = 80, .velocity = 76, .gate = 100});
  const int strings = p.Add({.name = "Strings", .program = kStrings, .octave = 4, .volume = 88, .pan = 44,
                             .reverb = 60, .velocity = 84, .gate = 100});
  const int horns = p.Add({.name = "French horns", .program = kHorn, .octave = 4, .volume = 100, .pan = 60,
                           .reverb = 55, .velocity = 96, .gate = 96});
  const int harp = p.Add({.name = "Harp", .program = kHarp, .octave = 4, .volume = 80, .pan = 84,
                          .reverb = 60, .velocity = 80, .gate = 90});
  const int bass = p.Add({.name = "Bass", .program = kAcousticBass, .octave = 2, .volume = 92, .reverb = 30,
                          .velocity = 92, .gate = 90});
  const int timpani = p.Add({.name = "Timpani", .program = kTimpani, .octave = 2, .volume = 84, .reverb = 60,
                             .velocity = 92});
  const int drums = p.Add({.name = "Drums", .program = kStandardKit, .volume = 80, .reverb = 45,
                           .velocity = 80, .looseness = 2, .drums = true});
  // clang-format on

  const Tune fall = "1'q. 7e 6q 5q | 4q 3q 2q 5q |";
  const Tune smile = "3q. 2e 1q 5,q | 6,q 7,q 1h |";
  const Tune fallAgain = "1'q. 7e 6q 5q | 4q 3q 2q 6q |";
  const Tune climb = "5q. 4e 3q 1'q | 7h 2'h |";
  const std::string sparkle = "8e 5 3 1 8 5 3 1";

  // At 96 beats a minute a four-beat bar lasts 2.5 s, so Stars' three bars end at 7.5 s, Scroll's
  // four at 17.5 s, Logo's six at 32.5 s, and Title's seven reach 50 s before its slowing adds the
  // rest of the 51 seconds.
  Section stars("Stars", "I | IV/I | I");
  stars.Comp(pad, "Cw").Swell(20, 120);
  stars.Comp(musicBox, sparkle).Octave(-1);
  stars.Line(harp, "rw | rw | rh 5q 6q |");

  Section scroll("Scroll", "I | V7 | vi | IV V");
  // fall + smile is four bars, one per chord of Scroll; smile climbs back up to 1h.
  scroll.Line(flute, fall + smile);
  scroll.Comp(harp, "1e 5 8 3' 5' 3' 8 5");
  scroll.Comp(pad, "Cw").Softer(10);
  scroll.Comp(musicBox, "8q r r r").Softer(10);
  scroll.Comp(bass, "1h 5,h");

  Section logo("Logo", "I | V7 | vi | IV | ii | V");
  // fallAgain differs from fall only in its final note (6q, not 5q); with climb and one written
  // bar it makes six bars for Logo's six chords.
  logo.Line(strings, fallAgain + climb + "6q 5q 4q 2q | 5w |");
  logo.Line(flute, "3'w | 2'w | 1'w | 6w | 4h 6h | 7h 2'h |").Softer(10);
  logo.Comp(harp, "1e 5 8 3' 5' 3' 8 5");
  logo.Comp(bass, "1q. 1e 5,q 5,q");
  logo.Comp(timpani, "1q r r r").Softer(15);
  logo.Beat(drums, g::HalfTime()).Fill(g::TomFill()).Crash();

  Section title("Title", "I | V7 | vi | IV | ii | V7 | I");
  // fall, smile raised by Up(2), and three written bars: seven bars for Title's seven chords,
  // ending '5,w | 1w'.
  const Tune finale = fall + smile.Up(2) + "4q 3q 2q 7,q | 5,w | 1w |";
  title.Line(horns, finale).Octave(1);
  title.Line(strings, finale);
  title.Comp(harp, "1e 5 8 3' 5' 3' 8 5");
  title.Comp(pad, "Cw").Octave(-1).Softer(10);
  title.Comp(bass,
             "1q. 1e 5,q 5,q | 1q. 1e 5,q 5,q | 1q. 1e 5,q 5,q | 1q. 1e 5,q 5,q | "
             "1q. 1e 5,q 5,q | 1q 5, 1 5, | 1w");
  title.Comp(timpani, "1q r 1 r | 1q r 1 r | 1q r 1 r | 1q r 1 r | 1q r 1 r | 1e 1 1 1 1 1 1 1 | 1w");
  // The music box enters only in the last bar, with the final tonic.
  title.Line(musicBox, "rw | rw | rw | rw | rw | rw | 1w |").Octave(-1);
  title.Beat(drums, g::Rock()).Crash();
  // Only the Title section is slowed, which stretches the close past the four sections' even 2.5 s
  // bars.
  title.Slow(68, 2);

  p.form = {stars, scroll, logo, title};
  return p;
}

// 26: the epilogue and credits, heard once, about 1:45. A tender flute song over a descending
// bass (the old ground of so many farewells), the strings take it up, then the horn remembers
// the Netherway call, slowly, before a quiet coda settles on the tonic.
Piece TheForgottenRestingPlace() {
  Piece p;
  p.number = 26;
  p.levelDb = -2;
  p.title = "The Forgotten Resting Place";
  p.mood =
      "Tender farewell: piano and flute over a falling bass, the strings, then the horn recalls the theme";
  p.key = {kEb, Mode::kMajor};
  p.tempo = 65;
  // Twenty-eight bars at 65 beats a minute, about 3.7 s each, come to roughly 103 s before the
  // coda's slowing, the header's "about 1:45".
  p.loops = false;
  // clang-format off
  const int flute = p.Add({.name = "Flute", .program = kFlute, .octave = 5, .volume = 92, .pan = 74,
                           .reverb = 70, .velocity = 86, .gate = 96, .looseness = 8});
  const int oboe = p.Add({.name = "Oboe", .program = kOboe, .octave = 5, .volume = 84, .pan = 80,
                          .reverb = 65, .velocity = 84, .gate = 96, .looseness = 8});
  const int piano = p.Add({.name = "Piano", .program = kPiano, .octave = 3, .volume = 88, .pan = 54,
                           .reverb = 60, .velocity = 74, .gate = 100, .looseness = 6});
  const int strings = p.Add({.name = "Strings", .program = kStrings, .octave = 4, .volume = 84, .pan = 44,
                             .reverb = 70, .velocity = 78, .gate = 100, .looseness = 8});
  const int horn = p.Add({.name = "French horn", .program = kHorn, .octave = 4, .volume = 100, .pan = 60,
                          .reverb = 70, .velocity = 90, .gate = 98, .looseness = 8});
  const int choir = p.Add({.name = "Voices", .program = kVoiceOohs, .octave = 4, .volume = 66, .pan = 70,
                           .reverb = 90, .velocity = 70, .gate = 100});
  const int harp = p.Add({.name = "Harp", .program = kHarp, .octave = 4, .volume = 76, .pan = 30,
                          .reverb = 70, .velocity = 74});
  const int cello = p.Add({.name = "Cellos", .program = kCello, .octave = 2, .volume = 88, .pan = 50,
                           .reverb = 60, .velocity = 84, .gate = 100});
  // clang-format on

  const Tune song = "5h. 3q | 2q 3 2 7, | 1h 3h | 5h 4q 3q | 6h 1'q 6q | 5h 3q 1q |";
  // An eight-bar ground with two slash chords, V/3 and I/3, used as A's chord list.
  const std::string ground = "I | V/3 | vi | iii | IV | I/3 | ii | V";
  const std::string rolling = "1e 5 8 3' 5' 3' 8 5";

  Section intro("Intro", "I | IV/I");
  intro.Comp(piano, rolling);
  intro.Comp(choir, "Cw").Swell(20, 90);

  Section a("A", ground);
  // song's six bars plus two more make eight for the ground.
  a.Line(flute, song + "4q 6q 1'q 2'q | 2'h 1'q 7q |");
  a.Comp(piano, rolling);
  a.Comp(cello, "1w");
  a.Comp(choir, "Cw").Softer(12);

  Section a2("A2", "I | V/3 | vi | iii | IV | I/3 | ii V | I");
  // The strings take song with a different ending, '1'w', and A2's chords split bar 7 into 'ii V'
  // and close on I.
  a2.Line(strings, song + "4q 6q 1'q 7q | 1'w |").Octave(1);
  a2.Line(oboe, "rw | rw | rw | rw | 1h 3h | 2h 1h | 6,h 5,h | 5,w |").Softer(10);
  a2.Comp(piano, rolling);
  a2.Comp(cello, "1h 5,h");

  Section b("B", "I | IV | ii | V | vi | IV V");
  // The first three bars are the Netherway call's notes, in this piece's key, with bar 4 held
  // ('5w') instead of ending with a rest.
  b.Line(horn, "1q. 5,e 1q 3q | 5h 4q. 3e | 2q. 3e 4q 6q | 5w | 3'h 1'h | 6q 5q 4q 2q |");
  b.Comp(strings, "Cw").Octave(-1).Softer(12);
  b.Comp(harp, rolling).Octave(1).Softer(6);
  b.Comp(cello, "1h 5,h");

  Section coda("Coda", "I | IV | I/5 V | I");
  coda.Line(flute, "3q 2q 1h | 6h 4h | 3h 2h | 1w |");
  // Four bars written out for the coda's four chords: bar 3 halves the figure for 'I/5 V', and bar
  // 4 shortens it to four quarters.
  coda.Comp(piano, "1e 5 8 3' 5' 3' 8 5 | 1e 5 8 3' 5' 3' 8 5 | 1e 5 8 3' 1e 5 8 3' | 1q 5 8 3'");
  coda.Comp(strings, "Cw").Softer(14);
  coda.Comp(cello, "1w");
  coda.Comp(choir, "Cw").Swell(90, 50);
  // Only the coda is slowed, easing the last four bars.
  coda.Slow(50, 2);

  p.form = {intro, a, a2, b, coda};
  return p;
}

// 33: the balloon flight home, heard once for about 24 seconds: the Netherway call turned into
// a bright fanfare in C, with running strings and a held final chord.
Piece BackToLife() {
  Piece p;
  p.number = 33;
  p.levelDb = -4;
  p.title = "Back to Life";
  p.mood = "Triumphant and airborne: the main theme's call as a fanfare, running strings, a held final chord";
  p.key = {kC, Mode::kMajor};
  // Twelve bars (Rise one, Fanfare eight, End three) at 120 beats a minute are 2 s each, about 24
  // s before End's slowing.
  p.tempo = 120;
  p.loops = false;
  // clang-format off
  const int horns = p.Add({.name = "French horns", .program = kHorn, .octave = 4, .volume = 100, .pan = 56,
                           .reverb = 55, .velocity = 100, .gate = 96});
  const int trumpet = p.Add({.name = "Trumpet", .program = kTrumpet, .octave = 5, .volume = 78, .pan = 72,
                             .reverb = 50, .velocity = 90, .gate = 90});
  const int strings = p.Add({.name = "Strings", .program = kStrings, .octave = 5, .volume = 84, .pan = 40,
                             .reverb = 55, .velocity = 86, .gate = 90});
  const int brass = p.Add({.name = "Brass", .program = kBrass, .octave = 4, .volume = 76, .reverb = 50,
                           .velocity = 96, .gate = 90});
  const int glock = p.Add({.name = "Glockenspiel", .program = kGlockenspiel, .octave = 6, .volume = 56,
                           .pan = 90, .reverb = 60, .velocity = 80, .gate = 60});
  const int bass = p.Add({.name = "Bass", .program = kAcousticBass, .octave = 2, .volume = 96,
                          .velocity = 96});
  const int timpani = p.Add({.name = "Timpani", .program = kTimpani, .octave = 2, .volume = 88, .reverb = 55,
                             .velocity = 96});
  const int drums = p.Add({.name = "Drums", .program = kStandardKit, .volume = 84, .reverb = 40,
                           .velocity = 84, .looseness = 2, .drums = true});
  // clang-format on

  Section rise("Rise", "V7sus4 V7");
  rise.Comp(brass, "Ch Cq. Ce").Swell(60, 127);
  rise.Comp(timpani, "1s 1 1 1 1 1 1 1 1q. 1e");
  // Sixteen sixteenths climbing from 5, to 6', brought down by Octave(-1) from the strings' track
  // octave 5.
  rise.Line(strings, "5,s 6, 7, 1 2 3 4 5 6 7 1' 2' 3' 4' 5' 6' |").Octave(-1);
  rise.Comp(bass, "1h 1q. 1e");

  Section fanfare("Fanfare", "I | I | ii | V | I | I V | IV V7 | I");
  // The same notes as the Netherway theme (call + rise + home), with the same chord list; the
  // degrees are read in C here.
  fanfare.Line(horns,
               "1q. 5,e 1q 3q | 5h 4q. 3e | 2q. 3e 4q 6q | 5h. rq | "
               "1q. 5,e 1q 3q | 5h 1'q. 7e | 6q 4q 2q 7,q | 1h. rq |");
  fanfare.Line(trumpet, "rw | 5e 4 3 4 5h | rw | 2e 3 4 5 6 7 1' 2' | rw | 3'e 2' 1' 2' 3'h | rw | rw |");
  fanfare.Comp(strings, "1e 3 5 8 5 3 5 8").Softer(14);
  fanfare.Comp(brass, "rq Cq! rq Cq!").Softer(14);
  fanfare.Comp(glock, "rh 8q 5q").Softer(10);
  fanfare.Comp(bass, "1q. 1e 5,q 5,q");
  fanfare.Comp(timpani, "1q r 5, r");
  fanfare.Beat(drums, g::March()).Crash();

  // Three bars: IV V, then I, then the '-' bar into which the held parts' '-w' carry the chord.
  Section end("End", "IV V | I | -");
  end.Line(horns, "4h 5h | 1'w | -w |").Octave(-1);
  end.Line(trumpet, "1'h 2'h | 3'w | -w |").Octave(-1);
  end.Comp(strings, "Ch Ch | Cw -w");
  end.Comp(brass, "Ch Ch | Cw -w").Softer(6);
  end.Comp(bass, "1h 1h | 1w -w");
  end.Comp(timpani, "1q 1 5, 5, | 1s 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 | 1h rh");
  end.Line(glock, "rw | 1'w | rw |").Octave(-1);
  // An inline groove for the end: a snare roll into the crash, with kicks on the first three beats
  // of the pattern.
  end.Beat(drums, {"ending",
                   240,
                   {{kSnare, "xoxoxoxX................"},
                    {kCrash, "........x..............."},
                    {kKick, "X...X...X..............."}}});
  // End is the only section slowed, easing into the held final chord.
  end.Slow(84, 2);

  p.form = {rise, fanfare, end};
  return p;
}

}  // namespace nw::musicgen
