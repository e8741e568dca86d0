// Realm pieces: the lava ruins, the ice caverns, the sewer and the inner organ.
#include "pieces.h"

namespace nw::musicgen {

using namespace gm;
namespace g = grooves;

// 12 (lava): a devil's tarantella. The fiddle spins an eighth-note figure that the xylophone
// rattles back like bones; a swaggering trombone middle; a Neapolitan stomp for the bridge.
Piece BrimstoneDance() {
  // Each piece function fills a local Piece, registers its instruments with Add, and builds
  // Sections that refer to those instruments by the int Add returns. It then lists the Sections in
  // p.form and returns p. The same steps repeat in every function below, so an instrument must be
  // added before any Section can use its index.
  Piece p;
  // The number repeats the 12 in the comment above the function. Every piece in this file pairs
  // them the same way (12, 13, 4, 14, 3, 17, 18, 19, 20), so the numbers are not in file order and
  // both places must change together.
  p.number = 12;
  p.title = "Brimstone Dance";
  p.mood = "Devilish tarantella: whirling fiddle, rattling xylophone, accordion and tuba, tambourine";
  p.key = {kD, Mode::kHarmonicMinor};
  p.tempo = 184;
  // This is the only piece here that sets beats and beatUnit. Its bars are written to six units:
  // spin holds six notes after one e mark, and land is three notes plus a dotted q. A bar written
  // for another metre would not fill these bars.
  p.beats = 6;
  p.beatUnit = 8;
  // clang-format off
  const int fiddle = p.Add({.name = "Fiddle", .program = kViolin, .octave = 5, .volume = 96, .pan = 70,
                            .reverb = 40, .velocity = 94, .gate = 85});
  // The xylophone is left out of the intro and A. It first doubles the fiddle's dance in A2,
  // answers the fiddle in Stomp, and doubles it again in A3.
  const int xylo = p.Add({.name = "Xylophone", .program = kXylophone, .octave = 5, .volume = 78, .pan = 40,
                          .reverb = 40, .velocity = 90, .gate = 60});
  const int accordion = p.Add({.name = "Accordion", .program = kAccordion, .octave = 4, .volume = 70,
                               .pan = 54, .reverb = 35, .velocity = 80, .gate = 70});
  const int trombone = p.Add({.name = "Trombone", .program = kTrombone, .octave = 3, .volume = 100, .pan = 60,
                              .reverb = 45, .velocity = 98, .gate = 92});
  const int strings = p.Add({.name = "Strings", .program = kStrings, .octave = 4, .volume = 74, .pan = 30,
                             .reverb = 55, .velocity = 80, .gate = 100});
  const int tuba = p.Add({.name = "Tuba", .program = kTuba, .octave = 2, .volume = 96, .reverb = 25,
                          .velocity = 98, .gate = 70});
  const int timpani = p.Add({.name = "Timpani", .program = kTimpani, .octave = 2, .volume = 84,
                             .velocity = 96});
  // The drums instrument has .drums = true and no octave. In every section it is driven only
  // through Beat with a groove, never through Line or Comp.
  const int drums = p.Add({.name = "Drums", .program = kStandardKit, .volume = 84, .reverb = 30,
                           .velocity = 84, .looseness = 2, .drums = true});
  // clang-format on

  const Tune spin = "5e 1' 7 1' 5 3 |";
  // land is one bar. Together with spin it forms a two-bar question and answer, which half then
  // repeats a third higher through spin.Up(3).
  const Tune land = "4e 3 2 1q. |";
  // half is four bars: spin, land, spin.Up(3) and a closing bar. dance uses it twice, so a change
  // here moves bars 1–4 and 9–12 of the melody at once.
  const Tune half = spin + land + spin.Up(3) + "7e 6 5 4q. |";
  // dance adds up to 16 bars: half (4), spin (1), three written bars, half again (4) and four
  // written bars. That matches the 16 chords in danceChords, so melody and harmony end together.
  // Each Line part in this file is written out to its section's full bar count in this way, while
  // Comp patterns span only one or two bars.
  const Tune dance = half + spin + "6e 5 4 3q. | 4e 6 1' 7 5 2' | 1'q. rq. |" + half +
                     "3'e 2' 1' 2' 1' 6 | 6e 5 4 3 2 1 | 7,e 2 4 7 6 5 | 1q. rq. |";
  // Sixteen chords, separated by "|". A, A2 and A3 all use this one string, so editing it
  // reharmonises all three sections.
  const std::string danceChords = "i | i | iv | V | i | VI | iv V | i | i | i | iv | V | VI | iv | V | i";
  // This one pattern serves the accordion in the intro, A, A2, B and A3.
  const std::string oomPah = "re C C re C C";

  // The intro has four chords and no Line part, so only the accordion, tuba and drums play before
  // the fiddle enters in A.
  Section intro("Intro", "i | i | V | V");
  intro.Comp(accordion, oomPah);
  intro.Comp(tuba, "1q. 5,q.");
  // A is the only section in this piece that sets its groove without Fill.
  intro.Beat(drums, g::Tarantella()).Fill(g::SixEightFill());

  Section a("A", danceChords);
  a.Line(fiddle, dance);
  a.Comp(accordion, oomPah);
  a.Comp(tuba, "1q. 5,q.");
  a.Beat(drums, g::Tarantella());

  Section a2("A2", danceChords);
  a2.Line(fiddle, dance);
  // The xylophone takes the same dance Tune as the fiddle. Any edit to dance therefore changes
  // both parts in A2 and A3.
  a2.Line(xylo, dance).Softer(4);
  a2.Comp(accordion, oomPah);
  // A single chord symbol repeats twice per bar. The strings appear only in A2 and A3, both times
  // held back with Softer.
  a2.Comp(strings, "Cq. Cq.").Softer(12);
  a2.Comp(tuba, "1q. 5,q.");
  // Crash is chained only in A2 and A3, the two sections where the xylophone and strings join the
  // fiddle.
  a2.Beat(drums, g::Tarantella()).Fill(g::SixEightFill()).Crash();

  // swagger is eight bars. B plays it twice, giving 16 bars against B's 16 chords.
  const Tune swagger =
      "6q. 1'q. | 3'q. 2'e 1' 6 | 4q. 6q. | 1'q. 6e 5 4 | 5q. 7q. | 2'q. 1'e 7 6 | 5q. 3q. | 1q. rq. |";
  // B swaps the melody from the fiddle to the trombone. The fiddle drops to a one-bar arpeggio
  // Comp, turned down by Softer(16).
  Section b("B", "VI | VI | iv | iv | V | V | i | i | VI | VI | iv | iv | V | V | i | i");
  b.Line(trombone, swagger + swagger);
  b.Comp(fiddle, "1e 3 5 8 5 3").Softer(16);
  b.Comp(accordion, oomPah).Softer(8);
  b.Comp(tuba, "1q. 5,q.");
  // The timpani pattern is two bars long. It is used here and, in a one-bar form, in Stomp.
  b.Comp(timpani, "1q. rq. | 1q. 1q.");
  // B and Stomp use the SixEight groove; the other sections use Tarantella.
  b.Beat(drums, g::SixEight()).Fill(g::SixEightFill());

  // Stomp has eight chords, with bII on bars 3–4. Its fiddle and xylophone lines are each written
  // out to eight bars, and their flat b2 notes fall on those same bars.
  Section stomp("Stomp", "i | i | bII | bII | i | i | V | V");
  stomp.Line(fiddle,
             "5e #4 5 6 5 4 | 3q. 1q. | b2'e 4' 6 4' b2' 6 | 4'q. 6q. | "
             "5e #4 5 6 5 4 | 3q. 1q. | 5e 7 2' 5' 2' 7 | 5q. 7,q. |");
  // The xylophone rests on the first dotted q of every bar and strikes on the second. This answers
  // the fiddle and spells 1, b2 or 7 to match the chord of each bar.
  stomp.Line(xylo, "rq. 1'q. | rq. 1'q. | rq. b2'q. | rq. b2'q. | rq. 1'q. | rq. 1'q. | rq. 7q. | rq. 7q. |");
  stomp.Comp(trombone, "1q. 1q.").Softer(10);
  stomp.Comp(timpani, "1q. 1q.");
  stomp.Comp(tuba, "1q. 1q.");
  stomp.Beat(drums, g::SixEight()).Fill(g::SixEightFill());

  Section a3("A3", danceChords);
  a3.Line(fiddle, dance);
  a3.Line(xylo, dance).Softer(4);
  // The trombone counterline is 16 bars, two eight-bar halves that differ only in bars 13–15. This
  // matches danceChords under the doubled dance melody.
  a3.Line(trombone,
          "1'q. 5q. | 1q. rq. | 4q. 1q. | 7,q. rq. | 1q. 5,q. | 6,q. rq. | 4q. 5q. | 1q. rq. | "
          "1'q. 5q. | 1q. rq. | 4q. 1q. | 7,q. rq. | 6,q. 1q. | 4q. 1q. | 7,q. 5,q. | 1q. rq. |")
      .Softer(14);
  a3.Comp(accordion, oomPah);
  a3.Comp(strings, "Cq. Cq.").Softer(10);
  a3.Comp(tuba, "1q. 5,q.");
  a3.Beat(drums, g::Tarantella()).Fill(g::SixEightFill()).Crash();

  // Eight sections play in the listed order. B2 and A4 come from Copy, called after b and a3
  // already have all their parts. Any part meant for those repeats must be added to b or a3 before
  // this line.
  p.form = {intro, a, a2, b, stomp, a3, b.Copy("B2"), a3.Copy("A4")};
  return p;
}

// 13 (lava): the gates themselves. Organ and choir over a half-time stomp of power chords in
// C phrygian; a brass theme that sinks by semitones; the choir lifts it for the middle.
Piece WelcomeToHell() {
  Piece p;
  p.number = 13;
  // levelDb is set to 2 here. Brimstone Dance leaves it unset, and the other pieces in this file
  // use values from 1 to 4.
  p.levelDb = 2;
  p.title = "Welcome to Hell";
  p.mood = "Heavy and grand: church organ, choir, power-chord guitars, brass theme, half-time stomp";
  // C phrygian has a flat second degree. That is why the chord strings here use II next to i, with
  // no flat mark written.
  p.key = {kC, Mode::kPhrygian};
  p.tempo = 96;
  // clang-format off
  const int brass = p.Add({.name = "Brass", .program = kBrass, .octave = 4, .volume = 96, .pan = 60,
                           .reverb = 55, .velocity = 98, .gate = 96});
  const int choir = p.Add({.name = "Choir", .program = kChoir, .octave = 4, .volume = 90, .pan = 44,
                           .reverb = 80, .velocity = 92, .gate = 100});
  const int organ = p.Add({.name = "Church organ", .program = kChurchOrgan, .octave = 3, .volume = 64,
                           .pan = 70, .reverb = 80, .velocity = 80, .gate = 100});
  // The guitar has looseness 3, the only melodic instrument in this piece to set it. Taiko and
  // drums use 2.
  const int guitar = p.Add({.name = "Distorted guitar", .program = kDistortionGuitar, .octave = 2,
                            .volume = 76, .pan = 30, .reverb = 30, .velocity = 96, .gate = 80,
                            .looseness = 3});
  const int bass = p.Add({.name = "Bass", .program = kPickBass, .octave = 2, .volume = 92, .reverb = 20,
                          .velocity = 100, .gate = 85});
  const int bells = p.Add({.name = "Tubular bells", .program = kTubularBells, .octave = 4, .volume = 70,
                           .pan = 90, .reverb = 85, .velocity = 90});
  const int taiko = p.Add({.name = "Taiko", .program = kTaiko, .octave = 2, .volume = 72, .reverb = 60,
                           .velocity = 100, .looseness = 2});
  const int drums = p.Add({.name = "Drums", .program = kPowerKit, .volume = 72, .reverb = 40, .velocity = 90,
                           .looseness = 2, .drums = true});
  // clang-format on

  const Tune sink = "5q. 4e 3q 2q | 4q 3q 2h |";
  // theme totals eight bars (2 + 2 + 2 + 2), matching the eight chords of themeChords used by A,
  // A2 and A3.
  const Tune theme = sink + "1q. 2e 3q 5q | 4h 7,h |" + sink + "1q 3q 6q 1'q | 5w |";
  const std::string themeChords = "i | II | i | VII | i | II | VI | V";
  // riff is shared by the guitar in A, A2, Breakdown and A3. The bass pattern written beside it in
  // those sections has the same placement of notes and rests.
  const std::string riff = "Pe. Ps re Pe Pe Pe re Pe";

  // Four chords, and the bells play one whole note per chord on 1, 2, 1 and 5,. Changing the
  // chords means rewriting the bells to match.
  Section intro("Intro", "i | II | i | V");
  intro.Comp(organ, "Cw").Swell(40, 120);
  intro.Line(bells, "1w | 2w | 1w | 5,w |");
  intro.Comp(choir, "Cw").Swell(30, 100);
  // The intro has no Beat. Only the taiko pattern gives it a pulse until the drums enter in A.
  intro.Comp(taiko, "1q r r 1e 1 | 1q r r r");

  Section a("A", themeChords);
  a.Line(brass, theme);
  a.Comp(guitar, riff);
  a.Comp(bass, "1e. 1s re 1e 1 1 re 1");
  a.Comp(organ, "Cw").Softer(10);
  // Crash is chained in A and A3. A2 uses RockFill without a crash.
  a.Beat(drums, g::HalfTime()).Fill(g::TomFill()).Crash();

  Section a2("A2", themeChords);
  a2.Line(brass, theme);
  // The choir doubles the brass theme with Octave(1) and Softer(14). It is the same Tune, so both
  // parts follow any edit to theme.
  a2.Line(choir, theme).Octave(1).Softer(14);
  a2.Comp(guitar, riff);
  a2.Comp(bass, "1e. 1s re 1e 1 1 re 1");
  a2.Comp(organ, "Cw").Softer(10);
  a2.Beat(drums, g::HalfTime()).Fill(g::RockFill());

  // B drops the brass. The choir carries an eight-bar line over these eight chords, and the sharp
  // 7 and 2' in bar 7 sit over the V chord.
  Section b("B", "VI | VII | i | i | VI | VII | V | V");
  b.Line(choir, "1'h 6h | 7h 4h | 5w | 3h 1h | 1'h 6h | 2'h 7h | #7h #2'h | 5w |");
  b.Comp(organ, "Ch Ch");
  b.Comp(guitar, "Pw").Softer(10);
  b.Comp(bass, "1h 1h");
  // The bells strike only on bars 1 and 5 of B, the bars where the VI chord begins each four-bar
  // half.
  b.Line(bells, "1'w | rw | rw | rw | 1'w | rw | rw | rw |").Softer(10);
  b.Comp(taiko, "1q r 1 r");
  b.Beat(drums, g::Tribal()).Fill(g::TribalFill());

  // Breakdown has no Line part: riff, taiko and bass over four chords, with the Tribal groove
  // carried over from B.
  Section breakdown("Breakdown", "i | i | II | V");
  breakdown.Comp(guitar, riff);
  breakdown.Comp(taiko, "1e 1 r 1 1q 1q");
  breakdown.Comp(bass, "1e. 1s re 1e 1 1 re 1");
  breakdown.Beat(drums, g::Tribal()).Fill(g::TribalFill());

  Section a3("A3", themeChords);
  a3.Line(brass, theme);
  a3.Line(choir, theme).Softer(8);
  a3.Comp(guitar, riff);
  a3.Comp(bass, "1e. 1s re 1e 1 1 re 1");
  a3.Comp(organ, "Ch Ch").Softer(6);
  // A3 switches the drums from HalfTime to Rock. This is the only section in this piece that does
  // so.
  a3.Beat(drums, g::Rock()).Fill(g::TomFill()).Crash();

  Section outro("Outro", "i | II | i | V");
  outro.Comp(organ, "Cw");
  // The arguments are reversed from the intro's Swell(30, 100) on the choir, so the outro mirrors
  // the opening.
  outro.Comp(choir, "Cw").Swell(110, 50);
  outro.Line(bells, "1w | 2w | 1w | 5,w |");
  outro.Comp(bass, "1w");
  outro.Comp(taiko, "1q r r r | 1q r r r | 1q r r r | 1q r 1e 1 1 1");

  // Seven sections, all built in this function; no Copy is used.
  p.form = {intro, a, a2, b, breakdown, a3, outro};
  return p;
}

// 4 (ice): A lydian, so the raised fourth glints in every phrase. Celesta and music box spin
// sixteenth-note crystals around a flute tune; the middle answers between flute and bells.
Piece IceCrystals() {
  Piece p;
  p.number = 4;
  p.levelDb = 3;
  p.title = "Ice Crystals";
  p.mood = "Glittering and cold: celesta and music-box sixteenths, flute tune, bowed-glass pad";
  p.key = {kA, Mode::kLydian};
  p.tempo = 100;
  // clang-format off
  const int flute = p.Add({.name = "Flute", .program = kFlute, .octave = 5, .volume = 96, .pan = 70,
                           .reverb = 70, .velocity = 90, .gate = 94, .looseness = 6});
  const int celesta = p.Add({.name = "Celesta", .program = kCelesta, .octave = 5, .volume = 74, .pan = 36,
                             .reverb = 70, .velocity = 76, .gate = 70});
  const int musicBox = p.Add({.name = "Music box", .program = kMusicBox, .octave = 6, .volume = 64, .pan = 96,
                              .reverb = 80, .velocity = 74, .gate = 70});
  const int glass = p.Add({.name = "Bowed glass", .program = kBowedGlass, .octave = 4, .volume = 74,
                           .pan = 64, .reverb = 90, .velocity = 76, .gate = 100});
  const int harp = p.Add({.name = "Harp", .program = kHarp, .octave = 4, .volume = 74, .pan = 24,
                          .reverb = 70, .velocity = 80});
  const int glock = p.Add({.name = "Glockenspiel", .program = kGlockenspiel, .octave = 6, .volume = 58,
                           .pan = 80, .reverb = 80, .velocity = 76, .gate = 60});
  const int bass = p.Add({.name = "Fretless bass", .program = kFretlessBass, .octave = 2, .volume = 96,
                          .reverb = 40, .velocity = 92, .gate = 95});
  const int drums = p.Add({.name = "Drums", .program = kStandardKit, .volume = 72, .reverb = 50,
                           .velocity = 74, .looseness = 2, .drums = true});
  // clang-format on

  const Tune tune = "5h 4e 3 2q | 2h. 6,q | 5h 4e 3 5q | 6h. rq | 1'h 7e 6 5q | 7h 5h | 3h 5q 7q | 6w |";
  // answer ends on 1' rather than 6. A2 therefore uses its own chord string ending "ii V | I"
  // instead of tuneChords.
  const Tune answer = "5h 4e 3 2q | 2h. 6,q | 5h 4e 3 5q | 6h. rq | 1'h 7e 6 5q | 7h 2'h | 1'h 7q 5q | 1'w |";
  const std::string tuneChords = "I | II | I | II | vi | V | iii | II";
  // crystals is one bar of sixteen notes with a single s mark. The celesta and music box both use
  // it across the intro, A, A2, A3 and the outro.
  const std::string crystals = "1s 5 8 9 8 5 3' 5 1 5 8 9 8 5 3' 5";
  // frost is defined inline rather than taken from grooves. Each of its four rows is 32 characters
  // long, and the rows must stay the same length as one another when edited.
  const Groove frost{"frost",
                     120,
                     {{kKick, "X.......x.......X.......x....x.."},
                      {kStick, "....x.......x.......x.......x..."},
                      {kShaker, "xoxoxoxoxoxoxoxoxoxoxoxoxoxoxoxo"},
                      {kTriangle, "x...............x..............."}}};

  Section intro("Intro", "I | II | I | II");
  intro.Comp(celesta, crystals);
  intro.Comp(glass, "Cw").Swell(30, 110);
  // The glockenspiel's .octave is 6, and this part also applies Octave(-1). The intro and outro
  // use the same pairing.
  intro.Line(glock, "5w | 6w | 5w | 6w |").Octave(-1).Softer(8);

  Section a("A", tuneChords);
  a.Line(flute, tune);
  a.Comp(celesta, crystals).Softer(6);
  a.Comp(glass, "Cw").Softer(10);
  a.Comp(bass, "1h. 5,q");
  a.Beat(drums, frost);

  Section a2("A2", "I | II | I | II | vi | V | ii V | I");
  a2.Line(flute, answer);
  // The music box's .octave is 6, and Octave(-1) is applied on top. It plays the same crystals
  // pattern the celesta plays in A.
  a2.Comp(musicBox, crystals).Octave(-1).Softer(4);
  a2.Comp(harp, "1e 5 8 5 3' 5 8 5");
  a2.Comp(glass, "Cw").Softer(10);
  a2.Comp(bass, "1h. 5,q");
  // Here Softer is chained after Fill on the beat, as in B, while A and A3 leave the groove at
  // full level.
  a2.Beat(drums, frost).Fill(g::TomFill()).Softer(10);

  Section b("B", "vi | vii | I | V | vi | vii | II | II");
  // The glockenspiel and flute trade two-bar phrases. The glockenspiel plays bars 1–2 and 5–6, and
  // the flute plays bars 3–4 and 7–8, each resting while the other plays.
  b.Line(glock, "3'q 2' 1' 6 | 2'h 5h | rw | rw | 3'q 2' 1' 6 | 2'h 7h | rw | rw |").Octave(-1);
  b.Line(flute, "rw | rw | 1'q 7 5 3 | 2h 7,h | rw | rw | 2q 3 4 6 | 6w |");
  b.Comp(harp, "1e 5 8 5 3' 5 8 5");
  b.Comp(glass, "Ch Ch");
  b.Comp(bass, "1q r 5, r");
  b.Beat(drums, frost).Softer(12);

  Section a3("A3", tuneChords);
  a3.Line(flute, tune);
  a3.Line(celesta, tune).Octave(1).Softer(12);
  a3.Comp(musicBox, crystals).Octave(-1).Softer(6);
  a3.Comp(glass, "Cw");
  // A3 changes the bass figure from the "1h. 5,q" of A and A2.
  a3.Comp(bass, "1q. 1e 5,h");
  a3.Beat(drums, frost).Fill(g::TomFill());

  Section outro("Outro", "I | II | I | II");
  outro.Comp(celesta, crystals);
  outro.Comp(glass, "Cw").Swell(110, 40);
  outro.Comp(bass, "1w");
  outro.Line(glock, "5w | 6w | 5w | 4w |").Octave(-1).Softer(8);

  // Six sections, with no Copy. The celesta's crystals pattern both opens and closes the piece.
  p.form = {intro, a, a2, b, a3, outro};
  return p;
}

// 14 (ice): Hell has frozen. Celesta arpeggios pick out a slow B minor line over tremolo
// strings and icy rain; the middle thaws into warm horns for eight bars before the frost
// returns.
Piece WhenHellFreezesOver() {
  Piece p;
  p.number = 14;
  p.levelDb = 3;
  p.title = "When Hell Freezes Over";
  p.mood = "Eerie and still: celesta over tremolo strings and icy rain, a brief warm horn thaw";
  // B harmonic minor raises the seventh. frostChords still uses bVII in bar 3, and frost's bar 3
  // writes b7, over it, with the b7 in bar 4 doing the same.
  p.key = {kB, Mode::kHarmonicMinor};
  p.tempo = 84;
  // clang-format off
  const int celesta = p.Add({.name = "Celesta", .program = kCelesta, .octave = 5, .volume = 90, .pan = 60,
                             .reverb = 80, .velocity = 90, .gate = 90, .looseness = 6});
  const int tremolo = p.Add({.name = "Tremolo strings", .program = kTremoloStrings, .octave = 4, .volume = 72,
                             .pan = 44, .reverb = 70, .velocity = 74, .gate = 100});
  const int rain = p.Add({.name = "Ice rain", .program = kIceRain, .octave = 5, .volume = 58, .pan = 90,
                          .reverb = 90, .velocity = 70, .gate = 100});
  const int horns = p.Add({.name = "French horns", .program = kHorn, .octave = 4, .volume = 96, .pan = 56,
                           .reverb = 70, .velocity = 90, .gate = 98, .looseness = 8});
  const int harp = p.Add({.name = "Harp", .program = kHarp, .octave = 4, .volume = 78, .pan = 30,
                          .reverb = 70, .velocity = 80});
  const int glass = p.Add({.name = "Bowed glass", .program = kBowedGlass, .octave = 4, .volume = 66,
                           .pan = 80, .reverb = 90, .velocity = 72, .gate = 100});
  const int bass = p.Add({.name = "Pizzicato basses", .program = kPizzicato, .octave = 2, .volume = 100,
                          .reverb = 50, .velocity = 96, .gate = 70});
  const int drums = p.Add({.name = "Drums", .program = kStandardKit, .volume = 70, .reverb = 70,
                           .velocity = 70, .looseness = 3, .drums = true});
  // clang-format on

  const Tune frost = "5q 1' 5 3 | 4q 6 4 1 | b7,q 2 4 2 | 3q 5 b7 5 | 6h 3h | 4q 6 1' 6 | 7h 2'h | 5w |";
  // thaw is eight bars, matching B's eight chords. It is the horns' only melody; in A3 they hold
  // one note per bar.
  const Tune thaw = "3'h 2'q 1'q | 7h 6h | 5h 4q 3q | 2w | 3'h 2'q 1'q | 7h 6q 5q | 4q 3 2 7, | 1w |";
  const std::string frostChords = "i | iv | bVII | III | VI | iv | V | V";

  // The intro has no Beat. The drums first enter in A with the Ghostly groove.
  Section intro("Intro", "i | iv | i | V");
  intro.Comp(rain, "Cw").Swell(20, 100);
  intro.Comp(tremolo, "Cw").Swell(20, 90);
  intro.Comp(bass, "1q r r r");

  Section a("A", frostChords);
  a.Line(celesta, frost);
  a.Comp(tremolo, "Cw").Softer(8);
  a.Comp(bass, "1q r 5, r");
  // Ghostly is turned down by 20 in A and by 10 in A2 and A3.
  a.Beat(drums, g::Ghostly()).Softer(20);

  Section a2("A2", frostChords);
  a2.Line(celesta, frost);
  a2.Line(glass, "5w | 4w | 2w | 3w | 3w | 1w | 7,w | 7,w |");
  a2.Comp(harp, "1e 5 8 5 3' 5 8 5");
  a2.Comp(tremolo, "Cw").Softer(12);
  a2.Comp(bass, "1q r 5, r");
  a2.Beat(drums, g::Ghostly()).Softer(10);

  // B is the only section where the horns carry the melody, and its drums switch to HalfTime at
  // Softer(30).
  Section b("B (thaw)", "VI | III | iv | V | VI | III | iv V | i");
  b.Line(horns, thaw);
  b.Comp(tremolo, "Ch Ch").Softer(10);
  b.Comp(harp, "1e 5 8 5 3' 5 8 5").Softer(8);
  b.Comp(bass, "1h 5,h");
  b.Beat(drums, g::HalfTime()).Softer(30);

  Section a3("A3", frostChords);
  a3.Line(celesta, frost);
  // The horns hold one whole note per bar under the celesta, for eight bars matching frostChords.
  a3.Line(horns, "1w | 1w | 2w | 3w | 3w | 4w | #7,w | #7,w |").Softer(16);
  a3.Comp(rain, "Cw").Softer(10);
  a3.Comp(tremolo, "Cw");
  a3.Comp(bass, "1q r 5, r");
  a3.Beat(drums, g::Ghostly()).Fill(g::TomFill()).Softer(10);

  Section outro("Outro", "i | iv | i | V");
  outro.Comp(rain, "Cw").Swell(100, 30);
  outro.Comp(tremolo, "Cw").Swell(100, 30);
  // The outro's celesta line reuses frost's first two bars, repeats the first, and ends on 7,h 2h
  // over the closing V chord.
  outro.Line(celesta, "5q 1' 5 3 | 4q 6 4 1 | 5q 1' 5 3 | 7,h 2h |").Softer(12);
  outro.Comp(bass, "1q r r r");

  // Six sections, with no Copy. The rain pad is heard only in the intro, A3 and the outro.
  p.form = {intro, a, a2, b, a3, outro};
  return p;
}

// 3 (sewer): a slow minor blues shuffle that squelches along. The clarinet sings the call and
// the harmonica answers; a composed harmonica chorus in the middle; walking bass throughout.
Piece GraveMire() {
  Piece p;
  p.number = 3;
  p.levelDb = 3;
  p.title = "Grave Mire";
  p.mood = "Murky swamp blues: clarinet and harmonica call and response, walking bass, brushed shuffle";
  p.key = {kG, Mode::kMinor};
  p.tempo = 96;
  // Only this piece sets swing. Every section here uses the Shuffle groove with ShuffleFill.
  p.swing = 80;
  // clang-format off
  const int clarinet = p.Add({.name = "Clarinet", .program = kClarinet, .octave = 5, .volume = 100, .pan = 54,
                              .reverb = 45, .velocity = 94, .gate = 92, .looseness = 8});
  const int harmonica = p.Add({.name = "Harmonica", .program = kHarmonica, .octave = 5, .volume = 80,
                               .pan = 80, .reverb = 45, .velocity = 86, .gate = 90, .looseness = 8});
  const int guitar = p.Add({.name = "Muted guitar", .program = kMutedGuitar, .octave = 3, .volume = 80,
                            .pan = 30, .reverb = 30, .velocity = 84, .gate = 70});
  const int marimba = p.Add({.name = "Marimba", .program = kMarimba, .octave = 5, .volume = 64, .pan = 100,
                             .reverb = 60, .velocity = 76, .gate = 60});
  const int organ = p.Add({.name = "Organ", .program = kOrgan, .octave = 4, .volume = 52, .pan = 70,
                           .reverb = 50, .velocity = 70, .gate = 100});
  const int bass = p.Add({.name = "Walking bass", .program = kAcousticBass, .octave = 2, .volume = 100,
                          .reverb = 25, .velocity = 96, .gate = 90});
  const int drums = p.Add({.name = "Brushes", .program = kBrushKit, .volume = 88, .reverb = 40,
                           .velocity = 86, .looseness = 3, .drums = true});
  // clang-format on

  const Tune call = "1'q. 7e 5q 3q | 4e 3 1q rh |";
  // head is 12 bars: call (2), two written bars, call.Up(3) (2), call (2) and four written bars.
  // This matches the 12 chords in blues.
  const Tune head = call + "1'q. 7e 5q 3q | 4e #4 5q rh |" + call.Up(3) + call +
                    "3'q. 1'e 7q 6q | 5q 4 #7,h | 1h. rq | rw |";
  // answers is 12 bars. Where the clarinet's call ends "4e 3 1q rh", the answer's bar is "rh 5e 3
  // 4 #4", so the harmonica plays exactly the half-bar the clarinet rests.
  const Tune answers =
      "rw | rh 5e 3 4 #4 | rw | rh 1'e 7 5 3 | rw | rh 1'e 6 4 3 | rw | rh 5e 4 3 1 | "
      "rw | rw | rh 5e #4 4 3 | 2e 4 #7, 2 5h |";
  // chorus is three four-bar lines, 12 bars in all, matching blues.
  const Tune chorus =
      "5e 5 3' 1' 5 3 4 #4 | 5h rh | 5e 5 3' 1' 5 3 4 #4 | 5h rh | "
      "4'e 4' 3' 1' 6 4 3 4 | 6h rh | 5e 5 3' 1' 5 3 4 #4 | 5h rh | "
      "3'e 3' 3' 1' 7 6 5 4 | #7,q 2 4 5 | 1e 3 5 1' -h | 2e 4 #7, 2 5h |";
  // Twelve chords. Head, Head with answers, Harmonica chorus and Last head all use this string.
  const std::string blues = "i | i | i | i | iv | iv | i | i | VI | V7 | i | V7";
  const std::string walk = "1q 3 5 a";
  // chop places a chord on the second eighth of each beat, after every re.
  const std::string chop = "re Ce re Ce re Ce re Ce";

  Section intro("Intro", "i | iv | i | V7");
  intro.Comp(bass, walk);
  intro.Comp(guitar, chop);
  intro.Beat(drums, g::Shuffle()).Fill(g::ShuffleFill());

  Section head1("Head", blues);
  head1.Line(clarinet, head);
  head1.Comp(bass, walk);
  head1.Comp(guitar, chop);
  head1.Comp(organ, "Cw").Softer(10);
  head1.Beat(drums, g::Shuffle()).Fill(g::ShuffleFill());

  Section head2("Head with answers", blues);
  head2.Line(clarinet, head);
  head2.Line(harmonica, answers);
  head2.Comp(bass, walk);
  head2.Comp(guitar, chop);
  // The marimba plays only in the second half of each bar, after rh. It appears in Head with
  // answers and Last head.
  head2.Comp(marimba, "rh 8e 5 rq").Softer(6);
  head2.Beat(drums, g::Shuffle()).Fill(g::ShuffleFill());

  Section solo("Harmonica chorus", blues);
  solo.Line(harmonica, chorus);
  solo.Comp(organ, "Ch Ch");
  solo.Comp(bass, walk);
  solo.Comp(guitar, chop).Softer(8);
  solo.Beat(drums, g::Shuffle()).Fill(g::ShuffleFill());

  Section head3("Last head", blues);
  head3.Line(clarinet, head);
  // In Last head the harmonica's answers are turned down by Softer(8), which Head with answers
  // does not do.
  head3.Line(harmonica, answers).Softer(8);
  head3.Comp(bass, walk);
  head3.Comp(guitar, chop);
  head3.Comp(organ, "Cw").Softer(10);
  head3.Comp(marimba, "rh 8e 5 rq").Softer(6);
  head3.Beat(drums, g::Shuffle()).Fill(g::ShuffleFill());

  // Five sections with no outro, so the piece ends on the last bar of Last head.
  p.form = {intro, head1, head2, solo, head3};
  return p;
}

// 17 (sewer): the gnome waddles. A staccato bassoon polka over tuba oom-pah, a sly clarinet
// middle in the relative minor, and a trio in the subdominant where the trombone slides about.
Piece TheToiletGnome() {
  Piece p;
  p.number = 17;
  p.levelDb = 4;
  p.title = "The Toilet Gnome";
  p.mood = "Comic oom-pah polka: staccato bassoon, tuba, sly clarinet, sliding trombone trio";
  p.key = {kC, Mode::kMajor};
  p.tempo = 116;
  // clang-format off
  const int bassoon = p.Add({.name = "Bassoon", .program = kBassoon, .octave = 3, .volume = 110, .pan = 56,
                             .reverb = 35, .velocity = 100, .gate = 80});
  const int clarinet = p.Add({.name = "Clarinet", .program = kClarinet, .octave = 5, .volume = 92, .pan = 76,
                              .reverb = 40, .velocity = 90, .gate = 85});
  const int trombone = p.Add({.name = "Trombone", .program = kTrombone, .octave = 3, .volume = 96, .pan = 44,
                              .reverb = 45, .velocity = 96, .gate = 96});
  const int pizz = p.Add({.name = "Pizzicato", .program = kPizzicato, .octave = 4, .volume = 88, .pan = 90,
                          .velocity = 86, .gate = 60});
  const int glock = p.Add({.name = "Glockenspiel", .program = kGlockenspiel, .octave = 6, .volume = 46,
                           .pan = 30, .reverb = 50, .velocity = 74, .gate = 50});
  const int tuba = p.Add({.name = "Tuba", .program = kTuba, .octave = 2, .volume = 86, .reverb = 25,
                          .velocity = 100, .gate = 70});
  const int plop = p.Add({.name = "Plops", .program = kMelodicTom, .octave = 3, .volume = 60, .pan = 64,
                          .reverb = 50, .velocity = 90, .gate = 90});
  const int drums = p.Add({.name = "Drums", .program = kStandardKit, .volume = 66, .reverb = 30,
                           .velocity = 80, .looseness = 3, .drums = true});
  // clang-format on

  const Tune waddle =
      "5e! 4! 3! 4! 5q! 5q! | 4e! 3! 2! 3! 4q! 4q! | 3e! 2! 1! 2! 3q! 5q! | #4e 5 #4 5 7,q rq |";
  // home is four bars. waddle + home gives eight bars, matching gnomeChords in A, A2 and A3.
  const Tune home = "5e! 4! 3! 4! 5q! 5q! | 6e! 5! 4! 5! 6q! 1'q! | 5q 3q 2q 7,q | 1q! 5,q! 1q! rq |";
  const std::string gnomeChords = "I | V7 | I | V7 | I | IV | I/5 V7 | I";
  const std::string oomPah = "1q 5, 1 5,";
  // polka comes from grooves and is used in A2, Trio and A3. The inline block groove, whose three
  // rows are each eight characters long, drives the intro, A and B.
  const Groove polka = g::Polka();
  const Groove block{
      "woodblock polka", 240, {{kBlockHigh, ".x.x.x.x"}, {kBlockLow, "x...x..."}, {kKick, "x...x..."}}};

  Section intro("Intro", "I | V7 | I | V7");
  intro.Comp(tuba, oomPah);
  intro.Comp(pizz, "rq C rq C");
  intro.Line(plop, "rw | rw | rw | rh 5q 1q |");
  intro.Beat(drums, block);

  Section a("A", gnomeChords);
  a.Line(bassoon, waddle + home);
  a.Comp(tuba, oomPah);
  a.Comp(pizz, "rq C rq C");
  a.Beat(drums, block);

  Section a2("A2", gnomeChords);
  a2.Line(bassoon, waddle + home);
  // The clarinet plays only in the second half of every other bar, over eight bars, while the
  // bassoon keeps its waddle + home line.
  a2.Line(clarinet, "rw | rh 2'e 1' 7 2' | rw | rh #4'e 5' 7q | rw | rh 4'e 3' 2' 4' | rw | rh 5e 5 1'q |");
  a2.Comp(tuba, oomPah);
  a2.Comp(pizz, "rq C rq C");
  a2.Line(glock, "rw | rw | rw | rh 5q rq | rw | rw | rw | 1'q rq rh |").Octave(-1);
  a2.Beat(drums, polka);

  Section b("B (sly)", "vi | III | vi | III | ii | V | I V | I");
  b.Line(clarinet,
         "6,e 7, 1 2 3q 3q | #5,e 6, 7, #5, 3q rq | 6,e 7, 1 2 3q 3q | #5,e 7, 2 #5 3q rq | "
         "4e 2 6 4 2q rq | 5e 7 2' 7 5q rq | 3q 5q 2q 4q | 1h rh |");
  b.Comp(tuba, "1q r 5, r");
  b.Comp(pizz, "rq C rq C").Softer(10);
  b.Line(plop, "rw | rw | rw | rh 3q 7,q | rw | rw | rw | rh 5q 1q |");
  b.Beat(drums, block).Softer(10);

  // The Trio has 16 chords, twice the length of the other sections. The trombone line is written
  // to 16 bars to match.
  Section trio("Trio", "I | I | V7 | V7 | V7 | V7 | I | I | I | I | IV | IV | I/5 | V7 | I | I");
  // Only the Trio calls Transpose. Its chord and line strings use the same degree notation as the
  // rest of the piece.
  trio.Transpose(5);
  trio.Line(trombone,
            "1h 3h | 5h 3h | 4q 3 2 1 | 7,h 5,h | 2h 4h | 6h 4h | 3q 2 1 7, | 1h rh | "
            "1h 3h | 5h 1'h | 1'q 7 6 5 | 4h 6h | 5h 3h | 2h 5,h | 1h 5,h | 1h rh |");
  trio.Comp(bassoon, "rq 5 rq 5").Softer(16);
  trio.Comp(tuba, oomPah);
  trio.Comp(pizz, "rq C rq C").Softer(6);
  trio.Beat(drums, polka).Softer(6);

  Section a3("A3", gnomeChords);
  a3.Line(bassoon, waddle + home);
  // The clarinet doubles the bassoon's whole melody with Octave(-1) on top of its .octave of 5.
  a3.Line(clarinet, waddle + home).Octave(-1).Softer(10);
  a3.Comp(tuba, oomPah);
  a3.Comp(pizz, "rq C rq C");
  a3.Line(plop, "rw | rw | rw | rh 5q 1q | rw | rw | rw | 1q 5,q 1q rq |");
  a3.Beat(drums, polka);

  // Six sections, with no outro or Copy. The piece ends on A3, whose last plop bar is written out
  // in full.
  p.form = {intro, a, a2, b, trio, a3};
  return p;
}

// 18 (flesh): something that should not be there. E phrygian with chromatic chords a step
// away, a wordless synth voice that slithers by semitones, and a broken beat.
Piece ForeignBody() {
  Piece p;
  p.number = 18;
  p.levelDb = 4;
  p.title = "Foreign Body";
  p.mood = "Alien and queasy: slithering synth voice, gurgling pad, rubbery bass, broken beat";
  p.key = {kE, Mode::kPhrygian};
  p.tempo = 100;
  // clang-format off
  const int voice = p.Add({.name = "Synth voice", .program = kSynthVoice, .octave = 5, .volume = 96,
                           .pan = 60, .reverb = 70, .velocity = 90, .gate = 98, .looseness = 6});
  const int goblin = p.Add({.name = "Goblin pad", .program = kGoblin, .octave = 4, .volume = 72, .pan = 44,
                            .reverb = 80, .velocity = 80, .gate = 100});
  const int kalimba = p.Add({.name = "Kalimba", .program = kKalimba, .octave = 5, .volume = 74, .pan = 90,
                             .reverb = 60, .velocity = 84, .gate = 80});
  const int clav = p.Add({.name = "Clavinet", .program = kClavinet, .octave = 4, .volume = 66, .pan = 24,
                          .reverb = 30, .velocity = 80, .gate = 50});
  const int bass = p.Add({.name = "Synth bass", .program = kSynthBass2, .octave = 2, .volume = 90,
                          .reverb = 20, .velocity = 96, .gate = 80});
  const int drums = p.Add({.name = "Drums", .program = kElectronicKit, .volume = 84, .reverb = 35,
                           .velocity = 84, .looseness = 2, .drums = true});
  // clang-format on

  const Tune slither = "1q 2e 1 7,q 1q | 3q 2q 1h | 5q b6e 5 #4q 5q | 2h. rq |";
  const Tune slither2 = "1q 2e 1 7,q 1q | 3q 2q 1h | 5q b6e 5 #4q 3q | 1h. rq |";
  const std::string bodyChords = "i | II | vi | VII | i | II | VII | i";
  // rubber is shared by the bass in every section except B, where a different figure plays over
  // the iv and V chords.
  const std::string rubber = "1e. 1s re 8e 1 re 5, 1";
  // drip is one bar of sixteen notes with a single s mark. The kalimba plays it in the intro, A3
  // and the outro.
  const std::string drip = "8s r 5 r 3' r 8 r 9 r 5 r 8 r r r";

  Section intro("Intro", "i | II | i | II");
  intro.Comp(goblin, "Cw").Swell(30, 110);
  intro.Comp(bass, rubber).Softer(10);
  intro.Comp(kalimba, drip).Softer(8);

  Section a("A", bodyChords);
  a.Line(voice, slither + slither2);
  a.Comp(bass, rubber);
  a.Comp(goblin, "Cw").Softer(12);
  a.Comp(clav, "re Ce re Ce re Ce re Ce").Softer(6);
  a.Beat(drums, g::Breakbeat());

  Section a2("A2", bodyChords);
  a2.Line(voice, slither + slither2);
  // The kalimba's answers fill only the second half of bars 2, 4, 6 and 8, after rh.
  a2.Line(kalimba, "rw | rh 5e 4 3 2 | rw | rh 1e 2 b3 2 | rw | rh 5e 4 3 2 | rw | rh 1'e 7 5 2 |");
  a2.Comp(bass, rubber);
  a2.Comp(clav, "re Ce re Ce re Ce re Ce");
  a2.Beat(drums, g::Breakbeat()).Fill(g::FunkFill());

  Section b("B", "iv | iv | II | II | iv | iv | V | V");
  b.Line(kalimba, "4q 6 1' 6 | b2'h 1'h | 2q 4 6 4 | 1'h 6h | 4q 6 1' 6 | b2'h 1'h | #7h 2'h | 5w |");
  // The voice drops to a held line stepping down 4, 3, 2, 1 with Octave(-1), while the kalimba
  // takes the melody in B.
  b.Line(voice, "4w | 3w | 2w | 1w | 4w | 3w | 2w | #7,w |").Octave(-1).Softer(12);
  b.Comp(goblin, "Ch Ch");
  b.Comp(bass, "1q r 1e 1 r 5,");
  b.Beat(drums, g::HalfTime()).Fill(g::TomFill());

  Section a3("A3", bodyChords);
  a3.Line(voice, slither + slither2);
  a3.Line(clav, slither + slither2).Octave(-1).Softer(10);
  a3.Comp(bass, rubber);
  a3.Comp(kalimba, drip).Softer(10);
  a3.Comp(goblin, "Cw").Softer(10);
  a3.Beat(drums, g::Breakbeat()).Fill(g::FunkFill());

  Section outro("Outro", "i | II | i | II");
  outro.Comp(goblin, "Cw").Swell(110, 40);
  outro.Comp(bass, rubber).Softer(10);
  outro.Comp(kalimba, drip).Softer(8);
  // The outro reuses B's HalfTime groove, turned down by Softer(30).
  outro.Beat(drums, g::HalfTime()).Softer(30);

  p.form = {intro, a, a2, b, a3, outro};
  return p;
}

// 19 (flesh): the beating heart. A slow pulse of kick and timpani under low strings; the cor
// anglais sings a long-breathed C sharp minor line, the choir answers, and the heart beats on.
Piece HeartOfDarkness() {
  Piece p;
  p.number = 19;
  p.levelDb = 3;
  p.title = "Heart of Darkness";
  p.mood = "Ominous and slow: heartbeat pulse, low strings, cor anglais lament, distant choir";
  // C sharp harmonic minor. The lament's bar 8, #7,w, falls on the second V chord of heartChords.
  p.key = {kCs, Mode::kHarmonicMinor};
  p.tempo = 70;
  // clang-format off
  const int englishHorn = p.Add({.name = "Cor anglais", .program = kEnglishHorn, .octave = 4, .volume = 104,
                                 .pan = 60, .reverb = 65, .velocity = 94, .gate = 98, .looseness = 8});
  const int cello = p.Add({.name = "Cellos", .program = kCello, .octave = 3, .volume = 90, .pan = 44,
                           .reverb = 65, .velocity = 88, .gate = 98, .looseness = 8});
  const int strings = p.Add({.name = "Low strings", .program = kSlowStrings, .octave = 3, .volume = 80,
                             .pan = 70, .reverb = 70, .velocity = 80, .gate = 100});
  const int choir = p.Add({.name = "Choir", .program = kChoir, .octave = 4, .volume = 76, .pan = 84,
                           .reverb = 90, .velocity = 80, .gate = 100});
  const int pulse = p.Add({.name = "Pulse bass", .program = kSynthBass, .octave = 2, .volume = 80,
                           .reverb = 30, .velocity = 90, .gate = 40});
  const int timpani = p.Add({.name = "Timpani", .program = kTimpani, .octave = 2, .volume = 90, .reverb = 60,
                             .velocity = 90});
  const int drums = p.Add({.name = "Heartbeat", .program = kStandardKit, .volume = 96, .reverb = 50,
                           .velocity = 96, .looseness = 2, .drums = true});
  // clang-format on

  const Tune lament =
      "5w | 6h 5h | 3w | 1h 2h | 3q 4q 5h | 4h 3h | 2w | #7,w | "
      "5w | 6h 5h | 1'w | 7h 6h | 5q 6q 5q 4q | 3h 2h | 1w | rw |";
  // Sixteen chords, matching the 16-bar lament played by the cor anglais in A and by the cellos in
  // A2.
  const std::string heartChords = "i | i | VI | VI | iv | iv | V | V | i | i | VI | VI | iv | iv | i | V";
  // beat has two notes and six rests, eight units in all. The pulse bass plays it in every section
  // against the Heartbeat groove.
  const std::string beat = "1e 1 r r r r r r";

  Section intro("Intro", "i | i | V | V");
  intro.Comp(pulse, beat);
  intro.Comp(strings, "Cw").Swell(20, 100);
  intro.Beat(drums, g::Heartbeat());

  Section a("A", heartChords);
  a.Line(englishHorn, lament);
  a.Comp(strings, "Cw");
  a.Comp(pulse, beat);
  a.Beat(drums, g::Heartbeat());

  // B has eight chords, including bII in bars 5–6. The choir's 4'w and the cellos' 2w sit on those
  // bars.
  Section b("B", "VI | VI | iv | iv | bII | bII | V | V");
  b.Line(choir, "1'w | 3'h 1'h | 1'w | 6h 4h | 4'w | 3'h 2'h | 2'w | #7w |");
  b.Line(cello, "1w | 3h 1h | 4,w | 6,h 4,h | 2w | 4h 2h | 5,w | 5,w |").Octave(-1);
  b.Comp(timpani, "1q r r r | 1q r r 1e 1");
  b.Comp(pulse, beat);
  // This is the only Louder call in the file. B's drums are raised by 8 while every other section
  // here keeps Heartbeat unchanged.
  b.Beat(drums, g::Heartbeat()).Louder(8);

  Section a2("A2", heartChords);
  // A2 swaps roles. The cellos take the lament, and the cor anglais rests for four bars, then
  // plays a softer counterline to the end.
  a2.Line(cello, lament);
  a2.Line(englishHorn, "rw | rw | rw | rw | 1'w | 6w | 5w | 5w | rw | rw | 3'w | 2'w | 1'w | 7w | 1'w | rw |")
      .Softer(10);
  a2.Comp(choir, "Cw").Softer(18);
  a2.Comp(pulse, beat);
  a2.Beat(drums, g::Heartbeat());

  Section outro("Outro", "i | i | V | V");
  outro.Comp(strings, "Cw").Swell(100, 30);
  outro.Comp(pulse, beat);
  outro.Comp(timpani, "1q r r r");
  outro.Beat(drums, g::Heartbeat());

  // Five sections, with B between A and A2 and no Copy. The outro's strings swell down from 100 to
  // 30.
  p.form = {intro, a, b, a2, outro};
  return p;
}

// 20 (flesh): blood in the veins. A driving G minor ostinato of pumping bass and tremolo
// strings; the lead climbs a step each bar in a repeated-note figure; brass hits and tribal
// toms for the middle.
Piece InTheBlood() {
  Piece p;
  p.number = 20;
  // levelDb 1 is the lowest value set in this file.
  p.levelDb = 1;
  p.title = "In The Blood";
  p.mood = "Driving and urgent: pumping bass, sixteenth-note strings, climbing saw lead, tribal toms";
  p.key = {kG, Mode::kMinor};
  p.tempo = 128;
  // clang-format off
  const int lead = p.Add({.name = "Saw lead", .program = kSawLead, .octave = 5, .volume = 80, .pan = 64,
                          .reverb = 40, .velocity = 92, .gate = 90});
  const int strings = p.Add({.name = "Strings", .program = kStrings, .octave = 4, .volume = 76, .pan = 40,
                             .reverb = 45, .velocity = 84, .gate = 70});
  const int brass = p.Add({.name = "Brass", .program = kBrass, .octave = 4, .volume = 82, .pan = 80,
                           .reverb = 45, .velocity = 100, .gate = 80});
  const int choir = p.Add({.name = "Choir", .program = kChoir, .octave = 4, .volume = 70, .pan = 20,
                           .reverb = 70, .velocity = 80, .gate = 100});
  const int bass = p.Add({.name = "Synth bass", .program = kSynthBass, .octave = 2, .volume = 88,
                          .reverb = 20, .velocity = 98, .gate = 70, .looseness = 1});
  const int drums = p.Add({.name = "Drums", .program = kStandardKit, .volume = 90, .reverb = 35,
                           .velocity = 88, .looseness = 2, .drums = true});
  // clang-format on

  const Tune pump = "5e 5 5 4 5q 1'q |";
  // verse is eight bars: three pump bars, a held bar, pump and pump.Up(1), then two written bars.
  // This matches the eight chords of verseChords.
  const Tune verse =
      pump + pump.Up(1) + pump.Up(2) + "1'h. rq |" + pump + pump.Up(1) + "4e 4 4 3 4q 1'q | #7h 5h |";
  const Tune soar = "5'h 4'q 3'q | 2'h 1'h | 7h 1'q 2'q | 3'w | 5'h 4'q 3'q | 2'h 1'q 7q | 1'h 2'h | #7w |";
  const std::string verseChords = "i | VI | VII | i | i | VI | iv | V";
  const std::string pulse = "1e 1 8 1 1 1 8 1";
  // saw is one bar of sixteen notes alternating with 1. The strings play it in the intro, A and
  // A2.
  const std::string saw = "1s 1 5 1 8 1 5 1 1 1 5 1 8 1 5 1";

  Section intro("Intro", "i | VI | VII | V");
  intro.Comp(bass, pulse);
  intro.Comp(strings, saw).Softer(10);
  intro.Beat(drums, g::Tribal()).Fill(g::TribalFill());

  Section a("A", verseChords);
  a.Line(lead, verse);
  a.Comp(bass, pulse);
  a.Comp(strings, saw).Softer(8);
  a.Beat(drums, g::Driving()).Fill(g::RockFill());

  Section a2("A2", verseChords);
  a2.Line(lead, verse);
  a2.Comp(brass, "Cq. Ce rh").Softer(10);
  a2.Comp(bass, pulse);
  a2.Comp(strings, saw);
  a2.Beat(drums, g::Rock()).Fill(g::RockFill()).Crash();

  Section b("B", "VI | VII | i | III | VI | VII | iv | V");
  // The lead plays soar with Octave(-1) in B. B2 adds the strings on the same Tune without an
  // octave shift.
  b.Line(lead, soar).Octave(-1);
  b.Comp(choir, "Cw");
  b.Comp(brass, "Ce! re rq Ce! re rq").Softer(6);
  b.Comp(bass, pulse);
  b.Beat(drums, g::Tribal()).Fill(g::TribalFill());

  Section drop("Drop", "i | i | VI | V");
  drop.Comp(bass, "1e 1 r 1 r 1 8 1");
  // The brass part here is written out over four bars, matching Drop's four chords. Bar 2 is a
  // full rest.
  drop.Comp(brass, "Cq! rq rh | rw | Cq! rq rh | Cq! Cq! Cq! rq").Softer(4);
  drop.Beat(drums, g::Tribal()).Fill(g::TribalFill());

  Section a3("A3", verseChords);
  a3.Line(lead, verse);
  a3.Line(strings, verse).Octave(1).Softer(14);
  a3.Comp(brass, "Cq. Ce rh").Softer(8);
  a3.Comp(bass, pulse);
  a3.Beat(drums, g::Rock()).Fill(g::TomFill()).Crash();

  // b2 is its own Section variable. The strings line below is added through b2 after the Copy
  // call, not to b, and b2 closes the form.
  Section b2 = b.Copy("B2");
  b2.Line(strings, soar).Softer(12);

  p.form = {intro, a, a2, b, drop, a3, b2};
  return p;
}

}  // namespace nw::musicgen
