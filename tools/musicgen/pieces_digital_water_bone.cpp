// Realm pieces: digital chaos, the flooded ruins and the ivory temple.
#include "pieces.h"

namespace nw::musicgen {

using namespace gm;
namespace g = grooves;

// 16 (digital): a chirpy G mixolydian bleep tune. A square-wave riff that repeats a note,
// hiccups and jumps, sequenced down a step over the flat-seventh chord; tinkling bell
// arpeggios answer it in the middle.
Piece RhythmicTinkerbell() {
  // Each int that p.Add returns is only ever handed back to Section calls to pick the track, so
  // every track must be added before the first Section below uses it.
  Piece p;
  p.number = 16;
  p.levelDb = 4;
  p.title = "Rhythmic Tinkerbell";
  p.mood = "Chirpy electro: square-wave riff, tinkling bell arpeggios, four-on-the-floor";
  p.key = {kG, Mode::kMixolydian};
  p.tempo = 124;
  // clang-format off
  const int lead = p.Add({.name = "Square lead", .program = kSquareLead, .octave = 5, .volume = 74, .pan = 60,
                          .reverb = 35, .velocity = 92, .gate = 75, .looseness = 0});
  const int bell = p.Add({.name = "Tinkle bell", .program = kTinkleBell, .octave = 5, .volume = 80, .pan = 90,
                          .reverb = 55, .velocity = 86, .gate = 80, .looseness = 0});
  const int poly = p.Add({.name = "Poly synth", .program = kPolySynth, .octave = 4, .volume = 70, .pan = 40,
                          .reverb = 45, .velocity = 80, .gate = 60, .looseness = 0});
  const int crystal = p.Add({.name = "Crystal", .program = kCrystal, .octave = 5, .volume = 60, .pan = 20,
                             .reverb = 70, .velocity = 76, .gate = 90, .looseness = 0});
  const int bass = p.Add({.name = "Synth bass", .program = kSynthBass, .octave = 2, .volume = 86,
                          .reverb = 15, .velocity = 96, .gate = 60, .looseness = 0});
  const int drums = p.Add({.name = "Drums", .program = kElectronicKit, .volume = 86, .reverb = 30,
                           .velocity = 86, .looseness = 0, .drums = true});
  // clang-format on

  const Tune riff = "5e 5 r 5 4 5 r 1' | 4e 4 r 4 3 4 r 7 | 6e 6 r 6 5 6 r 1' | 5q 3 1 rq |";
  // riffHome matches riff except in its last two bars: bar 7 ends on 2' instead of 1', a tone of
  // the V chord that riffChords adds to that bar, and bar 8 holds 1' for a half note then rests.
  // Together, riff + riffHome give the eight bars that riffChords lists.
  const Tune riffHome = "5e 5 r 5 4 5 r 1' | 4e 4 r 4 3 4 r 7 | 6e 6 r 6 5 6 r 2' | 1'h rh |";
  // Each bar between the bars lines carries one chord, except bar 7, where "IV V" splits the bar
  // between two chords.
  const std::string riffChords = "I | VII | IV | I | I | VII | IV V | I";
  // arp is sixteen sixteenth notes, which fill one 4/4 bar. This count holds only if each token
  // without a length letter keeps the last length given.
  const std::string arp = "1s 5 8 5 3' 5 8 5 1 5 8 5 3' 5 8 5";
  // octaves alternates 1 and 8 in eighth notes, eight tokens to the bar.
  const std::string octaves = "1e 8 1 8 1 8 1 8";

  // The intro's four chords are the first four bars of riffChords, played without the lead.
  Section intro("Intro", "I | VII | IV | I");
  intro.Comp(bell, arp);
  intro.Comp(bass, octaves).Softer(10);
  intro.Beat(drums, g::Electro()).Softer(20);

  Section a("A", riffChords);
  a.Line(lead, riff + riffHome);
  a.Comp(bass, octaves);
  // The poly pattern alternates an eighth rest with a C token, so every C falls on the second
  // eighth of each beat, the offbeat.
  a.Comp(poly, "re Ce re Ce re Ce re Ce");
  a.Beat(drums, g::Electro());

  Section a2("A2", riffChords);
  a2.Line(lead, riff + riffHome);
  a2.Comp(bell, arp).Softer(10);
  a2.Comp(bass, octaves);
  a2.Comp(poly, "re Ce re Ce re Ce re Ce");
  // A2 differs from A only in the bell arpeggio on top and the FunkFill on the drums.
  a2.Beat(drums, g::Electro()).Fill(g::FunkFill());

  // B leaves the riff and moves through pairs of bars on each chord, ending with the minor v
  // before VII.
  Section b("B", "IV | IV | VII | VII | vi | vi | v | VII");
  // The bell tune is eight bars long to match B's eight chords. For example, bar 2 "6q 4 1 rq" is
  // four quarters.
  b.Line(bell,
         "1'e 6 4 6 1' 3' 2' 1' | 6q 4 1 rq | 7e 5 2 5 7 2' 1' 7 | 5q 2 7, rq | "
         "1'e 6 3 6 1' 3' 2' 1' | 6q 3 1 rq | 5e 3 7, 3 5 7 6 5 | 4q 2 7, rq |");
  b.Comp(crystal, "Cw");
  // The bar counts 1 + 1 + four eighths = 4 quarters, because "r" keeps the q and the last three
  // tokens keep the e.
  b.Comp(bass, "1q r 8e 1 r 1");
  b.Beat(drums, g::Breakbeat()).Fill(g::FunkFill());

  Section a3("A3", riffChords);
  a3.Line(lead, riff + riffHome);
  // The bell repeats the same riff + riffHome Tune as the lead, moved by one octave and made 14
  // softer, so the two tracks sound in unison at an octave.
  a3.Line(bell, riff + riffHome).Octave(1).Softer(14);
  a3.Comp(bass, octaves);
  a3.Comp(poly, "re Ce re Ce re Ce re Ce");
  a3.Comp(crystal, "Cw").Softer(10);
  a3.Beat(drums, g::Electro()).Fill(g::FunkFill());

  Section breakdown("Breakdown", "I | VII | IV | V");
  breakdown.Comp(bell, arp);
  breakdown.Comp(bass, "1q r r r");
  // This groove is built inline: a name, a number, then one step string per drum sound. Each
  // string has sixteen characters, so claps fall on steps 5 and 13 and the hat on every odd step.
  breakdown.Beat(drums, {"claps", 120, {{kClap, "....x.......x..."}, {kHat, "x.x.x.x.x.x.x.x."}}});

  // The form plays a3 twice, with the breakdown between them. The second pass is a Copy named A4.
  p.form = {intro, a, a2, b, a3, breakdown, a3.Copy("A4")};
  return p;
}

// 23 (digital): a lunatic in 7/8, grouped 2+2+3 so it always lurches. F sharp dorian: a lead
// that keeps tripping over its own feet, orchestra hits out of nowhere, a glitchy middle.
Piece RandomLunaticEpisode() {
  // Every bar in this piece is written to fill seven eighths.
  Piece p;
  p.number = 23;
  p.levelDb = 3;
  p.title = "Random Lunatic Episode";
  p.mood = "Manic and lopsided: 7/8 synth riff, stabbing orchestra hits, glitchy drums";
  p.key = {kFs, Mode::kDorian};
  p.tempo = 120;
  // With beats = 7 and beatUnit = 8, lurch's first bar "1'e 5 7 5 4q." counts 4 eighths plus a
  // dotted quarter (3 eighths), which makes 7.
  p.beats = 7;
  p.beatUnit = 8;
  // clang-format off
  const int lead = p.Add({.name = "Square lead", .program = kSquareLead, .octave = 5, .volume = 72, .pan = 54,
                          .reverb = 35, .velocity = 92, .gate = 80, .looseness = 0});
  const int saw = p.Add({.name = "Saw lead", .program = kSawLead, .octave = 4, .volume = 64, .pan = 80,
                         .reverb = 40, .velocity = 86, .gate = 80, .looseness = 0});
  const int hits = p.Add({.name = "Orchestra hits", .program = kOrchestraHit, .octave = 4, .volume = 70,
                          .pan = 64, .reverb = 50, .velocity = 96, .gate = 90, .looseness = 0});
  const int poly = p.Add({.name = "Poly synth", .program = kPolySynth, .octave = 4, .volume = 66, .pan = 30,
                          .reverb = 40, .velocity = 80, .gate = 60, .looseness = 0});
  const int scifi = p.Add({.name = "Sci-fi", .program = kStarTheme, .octave = 5, .volume = 56, .pan = 100,
                           .reverb = 80, .velocity = 76, .gate = 100, .looseness = 0});
  const int bass = p.Add({.name = "Synth bass", .program = kSynthBass2, .octave = 2, .volume = 88,
                          .reverb = 15, .velocity = 98, .gate = 70, .looseness = 0});
  const int drums = p.Add({.name = "Drums", .program = kElectronicKit, .volume = 86, .reverb = 30,
                           .velocity = 86, .looseness = 0, .drums = true});
  // clang-format on

  const Tune lurch = "1'e 5 7 5 4q. | 1'e 5 7 5 6q. | 3'e 2' 1' 7 6 5 4 | 5q. 3e 4q. |";
  // lurchHome changes only bars 3 and 4 of lurch. It climbs to 5' and falls back to 1', then ends
  // on 1'q. rq rq, which is 3 + 2 + 2 eighths.
  const Tune lurchHome = "1'e 5 7 5 4q. | 1'e 5 7 5 6q. | 3'e 4' 5' 4' 3' 2' 1' | 1'q. rq rq |";
  // Each bar is split into chord:length pairs adding up to 7 eighths (4 + 3). The last bar keeps
  // the split even though both halves are i.
  const std::string lurchChords =
      "i:4 IV:3 | i:4 IV:3 | VII:4 IV:3 | i:4 IV:3 | i:4 IV:3 | i:4 IV:3 | "
      "III:4 VII:3 | i:4 i:3";
  // Seven eighth-note tokens make exactly one 7/8 bar of bass.
  const std::string bassLurch = "1e 1 8 1 5 5 1";
  // Seven eighths, with chord hits on eighths 1, 3, 5 and 6.
  const std::string stabs = "Ce re Ce re Ce Ce re";

  Section intro("Intro", "i:4 IV:3 | i:4 IV:3 | i:4 IV:3 | VII:4 IV:3");
  intro.Comp(bass, bassLurch);
  // "Ch.." is a double-dotted half note, 4 + 2 + 1 = 7 eighths, so it is one held chord per bar.
  // The intro passes Swell a rising pair of values; the outro passes a falling one.
  intro.Comp(scifi, "Ch..").Swell(30, 110);
  intro.Beat(drums, g::SevenEight()).Fill(g::SevenEightFill());

  Section a("A", lurchChords);
  a.Line(lead, lurch + lurchHome);
  a.Comp(bass, bassLurch);
  a.Comp(poly, stabs).Softer(6);
  // "rh.." is a full 7/8 bar of rest, so the hits stay silent for seven bars and strike only at
  // the start of bar 8.
  a.Line(hits, "rh.. | rh.. | rh.. | rh.. | rh.. | rh.. | rh.. | 1q. rq rq |");
  a.Beat(drums, g::SevenEight()).Fill(g::SevenEightFill());

  Section a2("A2", lurchChords);
  a2.Line(lead, lurch + lurchHome);
  a2.Line(saw, lurch + lurchHome).Octave(1).Softer(10);
  a2.Comp(bass, bassLurch);
  a2.Comp(poly, stabs);
  // In A2 the hits strike in bars 1, 4, 5 and 8. Each of those bars counts 1 + 2 + 2 + 2 = 7
  // eighths.
  a2.Line(hits, "1e rq rq rq | rh.. | rh.. | 5,e rq rq rq | 1e rq rq rq | rh.. | rh.. | 1q. rq rq |");
  a2.Beat(drums, g::SevenEight()).Fill(g::SevenEightFill());

  // The glitch section moves to iv and VII. Its last two bars sit on V in both halves of the bar.
  Section b("B (glitch)",
            "iv:4 VII:3 | iv:4 VII:3 | i:4 IV:3 | i:4 IV:3 | iv:4 VII:3 | iv:4 VII:3 | "
            "V:4 V:3 | V:4 V:3");
  // Each bar is four eighths plus a dotted quarter. For example, "4e 4 6 6 1'q." counts 4 + 3 = 7.
  b.Line(saw,
         "4e 4 6 6 1'q. | 7e 7 6 6 4q. | 5e 5 1' 1' 3'q. | 2'e 1' 7 6 5q. | "
         "4e 4 6 6 1'q. | 7e 7 6 6 4q. | #7e #7 2' 2' 5'q. | #7q. rq rq |");
  b.Comp(scifi, "Ch..").Softer(10);
  b.Comp(bass, "1e r 1 r 1 1 8");
  // Each row has fourteen characters, which is 7 × 2 sixteenths, so the pattern fills one 7/8 bar.
  // Upper-case X and lower-case x appear as separate marks.
  b.Beat(drums, {"glitch",
                 120,
                 {{kKick, "X.x...X....x.."},
                  {kClap, "....X.......X."},
                  {kHat, "xxxx..xxxxxx.x"},
                  {kCowbell, "......x......."}}});

  Section a3("A3", lurchChords);
  a3.Line(lead, lurch + lurchHome);
  a3.Line(saw, lurch + lurchHome).Softer(12);
  a3.Comp(bass, bassLurch);
  a3.Comp(poly, stabs);
  a3.Line(hits, "1e rq rq rq | rh.. | rh.. | 5,e rq rq rq | 1e rq rq rq | rh.. | rh.. | 1q. rq rq |");
  a3.Beat(drums, g::SevenEight()).Fill(g::SevenEightFill());

  Section outro("Outro", "i:4 IV:3 | i:4 IV:3 | VII:4 IV:3 | V:4 V:3");
  outro.Comp(bass, bassLurch);
  outro.Comp(scifi, "Ch..").Swell(110, 40);
  outro.Line(hits, "rh.. | rh.. | rh.. | 5,e rq rq rq |");
  outro.Beat(drums, g::SevenEight()).Fill(g::SevenEightFill());

  // B plays a second time as a Copy, and A2 returns as A4 before the outro, so the glitch section
  // and the doubled lead both recur.
  p.form = {intro, a, a2, b, a3, b.Copy("B2 (glitch)"), a2.Copy("A4"), outro};
  return p;
}

// 15 (water): lost in the drowned dark. An F minor shakuhachi line over a warm pad, echoing
// drops and a vibraphone that falls like water from the ceiling; slow and spacious.
Piece LostInTheDark() {
  // This is the slowest tempo in this group, at 72. It is also the one piece here whose melody
  // tracks have looseness values other than zero.
  Piece p;
  p.number = 15;
  p.levelDb = 4;
  p.title = "Lost In The Dark";
  p.mood = "Dark and spacious: breathy shakuhachi, echoing drops, vibraphone drips, fretless bass";
  p.key = {kF, Mode::kMinor};
  p.tempo = 72;
  // clang-format off
  const int shakuhachi = p.Add({.name = "Shakuhachi", .program = kShakuhachi, .octave = 5, .volume = 100,
                                .pan = 60, .reverb = 80, .velocity = 90, .gate = 96, .looseness = 10});
  const int vibes = p.Add({.name = "Vibraphone", .program = kVibraphone, .octave = 5, .volume = 74, .pan = 84,
                           .reverb = 80, .velocity = 80, .gate = 90, .looseness = 6});
  const int drops = p.Add({.name = "Echo drops", .program = kEchoDrops, .octave = 5, .volume = 56, .pan = 20,
                           .reverb = 90, .velocity = 80, .gate = 100});
  const int pad = p.Add({.name = "Warm pad", .program = kWarmPad, .octave = 4, .volume = 76, .pan = 50,
                         .reverb = 90, .velocity = 76, .gate = 100});
  const int harp = p.Add({.name = "Harp", .program = kHarp, .octave = 4, .volume = 70, .pan = 36,
                          .reverb = 80, .velocity = 74});
  const int bass = p.Add({.name = "Fretless bass", .program = kFretlessBass, .octave = 2, .volume = 96,
                          .reverb = 40, .velocity = 90, .gate = 98});
  const int drums = p.Add({.name = "Drums", .program = kRoomKit, .volume = 70, .reverb = 80, .velocity = 72,
                           .looseness = 4, .drums = true});
  // clang-format on

  const Tune drift = "1'h 7q 5q | 6h. 5q | 4q 3q 1q 3q | 5w | 1'h 7q 5q | 6h 1'q 6q | 7h 4h | 5w |";
  // drift2 keeps drift's bars 1–4, 6 and 8. It rewrites bar 5 to start on 3' and bar 7 to step
  // down in quarters, 7 6 5 4.
  const Tune drift2 = "1'h 7q 5q | 6h. 5q | 4q 3q 1q 3q | 5w | 3'h 2'q 1'q | 6h 1'q 6q | 7q 6q 5q 4q | 5w |";
  // Eight chords give one chord per bar for both eight-bar drift tunes.
  const std::string driftChords = "i | VI | iv | i | i | VI | VII | V";
  // drip spans eight eighths: three notes, each followed by a rest, then three more rests.
  const std::string drip = "8e r 5 r 3' r r r";

  Section intro("Intro", "i | VI | i | V");
  intro.Comp(pad, "Cw").Swell(20, 100);
  // The drops pattern is two bars long against the four-chord intro, and sounds only in its first
  // bar.
  intro.Comp(drops, "5h. rq | rw").Softer(10);
  // The intro has no Beat call, so the drums first enter in A.
  intro.Comp(bass, "1w");

  Section a("A", driftChords);
  a.Line(shakuhachi, drift);
  a.Comp(pad, "Cw").Softer(10);
  a.Comp(vibes, drip).Softer(10);
  // "1h. 5,q" counts 3 + 1 = 4 quarters; the comma puts the 5 below the 1.
  a.Comp(bass, "1h. 5,q");
  a.Beat(drums, g::Ghostly()).Softer(16);

  Section a2("A2", driftChords);
  a2.Line(shakuhachi, drift2);
  a2.Comp(harp, "1e 5 8 3' 5' 3' 8 5");
  a2.Comp(drops, "5h. rq | rw | 3'h. rq | rw").Softer(14);
  a2.Comp(pad, "Cw").Softer(14);
  a2.Comp(bass, "1h. 5,q");
  a2.Beat(drums, g::Ghostly()).Softer(10);

  Section b("B", "VI | VII | i | i | VI | VII | V | V");
  // The B line on vibes is written high and then shifted down with Octave(-1).
  b.Line(vibes, "3'q 1' 6 4 | 2'h 7h | 1'w | 5w | 3'q 1' 6 4 | 2'h 4'h | 3'w | #7w |").Octave(-1);
  b.Comp(harp, "1e 5 8 3' 5' 3' 8 5").Softer(6);
  b.Comp(pad, "Ch Ch");
  b.Comp(bass, "1q r 5, r");
  // B swaps Ghostly for HalfTime, at 30 softer.
  b.Beat(drums, g::HalfTime()).Softer(30);

  Section a3("A3", driftChords);
  a3.Line(shakuhachi, drift);
  // A3 doubles drift on vibes, one octave down and 16 softer.
  a3.Line(vibes, drift).Octave(-1).Softer(16);
  a3.Comp(pad, "Cw").Softer(6);
  a3.Comp(bass, "1h. 5,q");
  a3.Beat(drums, g::Ghostly()).Softer(10);

  Section outro("Outro", "i | VI | i | V");
  outro.Comp(pad, "Cw").Swell(100, 30);
  outro.Comp(vibes, drip).Softer(12);
  outro.Comp(bass, "1w");

  p.form = {intro, a, a2, b, a3, outro};
  return p;
}

// 25 (water): the drowned city, as a bossa nova. A dorian pan flute over nylon-string guitar;
// the melody sighs down and lifts; a bridge that opens to major sevenths.
Piece TheLostCity() {
  // This piece has the lowest levelDb among the positive values here, 2.
  Piece p;
  p.number = 25;
  p.levelDb = 2;
  p.title = "The Lost City";
  p.mood = "Mysterious bossa: pan flute over nylon guitar, marimba, fretless bass, shaker and rim";
  p.key = {kA, Mode::kDorian};
  p.tempo = 104;
  // clang-format off
  const int flute = p.Add({.name = "Pan flute", .program = kPanFlute, .octave = 5, .volume = 100, .pan = 64,
                           .reverb = 70, .velocity = 92, .gate = 92, .looseness = 8});
  const int guitar = p.Add({.name = "Nylon guitar", .program = kNylonGuitar, .octave = 4, .volume = 84,
                            .pan = 40, .reverb = 50, .velocity = 80, .gate = 80, .looseness = 4});
  const int marimba = p.Add({.name = "Marimba", .program = kMarimba, .octave = 5, .volume = 70, .pan = 90,
                             .reverb = 60, .velocity = 80, .gate = 70});
  const int strings = p.Add({.name = "Strings", .program = kSlowStrings, .octave = 4, .volume = 66, .pan = 70,
                             .reverb = 80, .velocity = 72, .gate = 100});
  const int vibes = p.Add({.name = "Vibraphone", .program = kVibraphone, .octave = 5, .volume = 70, .pan = 24,
                           .reverb = 70, .velocity = 80, .gate = 90});
  const int bass = p.Add({.name = "Fretless bass", .program = kFretlessBass, .octave = 2, .volume = 96,
                          .reverb = 30, .velocity = 92, .gate = 90});
  const int drums = p.Add({.name = "Percussion", .program = kStandardKit, .volume = 80, .reverb = 45,
                           .velocity = 80, .looseness = 3, .drums = true});
  // clang-format on

  const Tune sigh = "5q. 3e -q 1q | 6h. 4q | 5q. 3e -q 7,q | 1h. rq |";
  // lift and close share their first three bars. lift ends on "#7,q 2 5 4" over the V7 that
  // cityChords places in bar 8; close holds 5w instead.
  const Tune lift = "4'h 2'h | 3'h 5h | 4q 6 1' 6 | #7,q 2 5 4 |";
  const Tune close = "4'h 2'h | 3'h 5h | 4q 6 1' 6 | 5w |";
  // The 7 and maj7 suffixes sit on each degree. Bars 5–6 change to major sevenths.
  const std::string cityChords = "i7 | IV7 | i7 | IV7 | VIImaj7 | IIImaj7 | ii7 | V7";
  // The bassline counts 1.5 + 0.5 + 1 + 1 = 4 quarters.
  const std::string bossa = "1q. 5,e -q 1q";
  // The guitar comp counts 1.5 + 0.5 + 0.5 + 0.5 + 1 = 4 quarters.
  const std::string comp = "Cq. Ce -e Ce Cq";

  Section intro("Intro", "i7 | IV7 | i7 | IV7");
  intro.Comp(guitar, comp);
  intro.Comp(bass, bossa);
  intro.Beat(drums, g::Bossa());

  Section a("A", cityChords);
  a.Line(flute, sigh + lift);
  a.Comp(guitar, comp);
  a.Comp(bass, bossa);
  a.Beat(drums, g::Bossa());

  // A2 ends on i7 instead of V7, matching close's final 5w rather than lift's turn.
  Section a2("A2", "i7 | IV7 | i7 | IV7 | VIImaj7 | IIImaj7 | ii7 | i7");
  a2.Line(flute, sigh + close);
  // The marimba rests through the odd bars and answers in the even ones: a half rest plus four
  // eighths, 2 + 4 × 0.5 = 4.
  a2.Line(marimba, "rw | rh 3'e 2' 1' 6 | rw | rh 5e 4 3 1 | rw | rh 5'e 3' 2' 7 | rw | rw |");
  a2.Comp(guitar, comp);
  a2.Comp(strings, "Cw").Softer(10);
  a2.Comp(bass, bossa);
  a2.Beat(drums, g::Bossa());

  Section b("Bridge", "IIImaj7 | VIImaj7 | IV7 | IV7 | IIImaj7 | VIImaj7 | ii7 | V7");
  // The vibes bridge line is written high and then lowered with Octave(-1).
  b.Line(vibes, "5'h. 3'q | 4'h 2'h | 1'q 6 4 6 | 1'w | 5'h. 3'q | 2'h 4'h | 4'q 3' 1' 6 | #7w |").Octave(-1);
  b.Comp(guitar, comp);
  b.Comp(strings, "Cw");
  b.Comp(bass, bossa);
  b.Beat(drums, g::Bossa());

  Section a3("A3", "i7 | IV7 | i7 | IV7 | VIImaj7 | IIImaj7 | ii7 | i7");
  a3.Line(flute, sigh + close);
  // A3 doubles the flute on vibes, an octave lower and 16 softer.
  a3.Line(vibes, sigh + close).Octave(-1).Softer(16);
  a3.Comp(guitar, comp);
  a3.Comp(strings, "Cw").Softer(8);
  a3.Comp(bass, bossa);
  a3.Beat(drums, g::Bossa());

  // The form ends on a.Copy("A4"). That section carries sigh + lift over cityChords, so its last
  // bar is the V7 turn, not i7.
  p.form = {intro, a, a2, b, a3, b.Copy("Bridge 2"), a.Copy("A4")};
  return p;
}

// 21 (bone): a crypt's organ piece in D minor. A severe harpsichord subject answered by the
// organ, a chorale for the choir in the middle, a tolling bell, pizzicato footsteps.
Piece TheCrypt() {
  // This piece adds no drum track and makes no Beat call; the pizzicato steps carry the pulse.
  Piece p;
  p.number = 21;
  p.levelDb = 8;
  p.title = "The Crypt";
  p.mood = "Gothic and severe: harpsichord subject, church organ answer, choir chorale, tolling bell";
  p.key = {kD, Mode::kHarmonicMinor};
  p.tempo = 76;
  // clang-format off
  const int harpsichord = p.Add({.name = "Harpsichord", .program = kHarpsichord, .octave = 4, .volume = 90,
                                 .pan = 40, .reverb = 60, .velocity = 90, .gate = 85});
  const int organ = p.Add({.name = "Church organ", .program = kChurchOrgan, .octave = 4, .volume = 70,
                           .pan = 70, .reverb = 80, .velocity = 86, .gate = 96});
  const int choir = p.Add({.name = "Choir", .program = kChoir, .octave = 4, .volume = 80, .pan = 54,
                           .reverb = 90, .velocity = 84, .gate = 100});
  const int bells = p.Add({.name = "Tubular bells", .program = kTubularBells, .octave = 4, .volume = 64,
                           .pan = 96, .reverb = 90, .velocity = 86});
  const int pizz = p.Add({.name = "Pizzicato", .program = kPizzicato, .octave = 3, .volume = 90, .pan = 30,
                          .reverb = 60, .velocity = 90, .gate = 60});
  // Organ pedal reuses kChurchOrgan as a second track, at octave 2 and lower volume, so the pedal
  // can be set apart from the organ above it.
  const int bass = p.Add({.name = "Organ pedal", .program = kChurchOrgan, .octave = 2, .volume = 56,
                          .pan = 64, .reverb = 80, .velocity = 80, .gate = 100});
  // clang-format on

  const Tune subject =
      "5q 4e 3 2q 1q | #7,q 1q 2q 5,q | 3q 4e 5 6q 5e 4 | 3h 2h | "
      "5q 4e 3 2q 1q | #7,q 1q 2q 5,q | 3e 4 5 6 4q #7,q | 1w |";
  // counter moves mostly in half notes against the subject's quarters and eighths. It is also
  // eight bars long.
  const Tune counter = "1'h 7h | 1'q 6q 5h | 6h 3'h | 1'h #7h | 1'h 7h | 1'q 6q 5h | 6q 5q 4q 5q | 3w |";
  // Bar 7's "iv V" splits the bar, matching the subject's cadence on #7, before 1w.
  const std::string subjectChords = "i | V | iv | V | i | V | iv V | i";
  // steps alternates 1 and the 5 below with eighth rests: eight eighths to the bar.
  const std::string steps = "1e r 5, r 1 r 5, r";

  Section intro("Intro", "i | i | V | V");
  intro.Comp(organ, "Cw").Swell(40, 110);
  // The bells sound only in bars 1 and 3, raised by Octave(1).
  intro.Line(bells, "1w | rw | 5,w | rw |").Octave(1);
  intro.Comp(bass, "1w");

  Section a("A", subjectChords);
  a.Line(harpsichord, subject);
  a.Comp(pizz, steps);
  // In A the bell strikes once, in the first bar, then rests for seven bars.
  a.Line(bells, "1w | rw | rw | rw | rw | rw | rw | rw |").Octave(1).Softer(16);

  Section a2("A2", subjectChords);
  a2.Line(organ, subject);
  a2.Line(harpsichord, counter).Softer(6);
  a2.Comp(pizz, steps);
  a2.Comp(bass, "1w");

  Section b("Chorale", "VI | III | iv | V | VI | III | iv V | i");
  // The chorale moves in half and whole notes. Bar 4's #7w sits over V.
  b.Line(choir, "3'h 2'h | 1'h 5h | 6h 1'h | #7w | 3'h 2'h | 1'h 3'h | 4'h 2'h | 1'w |");
  b.Comp(organ, "Cw").Softer(10);
  b.Comp(bass, "1w");
  // The bell tolls in bars 1 and 5, marking each half of the chorale.
  b.Line(bells, "1w | rw | rw | rw | 1w | rw | rw | rw |").Softer(14);

  Section a3("A3", subjectChords);
  a3.Line(harpsichord, subject);
  // A3 stacks three tracks: the subject on harpsichord, the same subject on organ an octave lower,
  // and the counter on choir.
  a3.Line(organ, subject).Octave(-1).Softer(10);
  a3.Line(choir, counter).Softer(14);
  a3.Comp(pizz, steps);
  a3.Comp(bass, "1w");

  Section outro("Outro", "i | iv | V | V");
  outro.Comp(organ, "Cw").Swell(110, 50);
  outro.Line(bells, "1w | rw | 5,w | rw |").Octave(1);
  // In the outro the pizzicato plays one quarter note per bar, then rests.
  outro.Comp(pizz, "1q r r r");
  outro.Comp(bass, "1w");

  p.form = {intro, a, a2, b, a3, outro};
  return p;
}

// 27 (bone): a procession through the ivory temple. A stately E minor oboe tune over harp and
// strings; in the middle the tune breaks into pieces passed between xylophone and marimba,
// like statues cracking.
Piece BrokenStatues() {
  Piece p;
  p.number = 27;
  // This is the only negative levelDb among this group's pieces.
  p.levelDb = -3;
  p.title = "Broken Statues";
  p.mood = "Stately and melancholy: oboe processional, harp and strings, cracking xylophone fragments";
  p.key = {kE, Mode::kMinor};
  p.tempo = 88;
  // clang-format off
  const int oboe = p.Add({.name = "Oboe", .program = kOboe, .octave = 5, .volume = 100, .pan = 60,
                          .reverb = 60, .velocity = 92, .gate = 96, .looseness = 7});
  const int strings = p.Add({.name = "Strings", .program = kStrings, .octave = 4, .volume = 80, .pan = 40,
                             .reverb = 65, .velocity = 80, .gate = 100});
  const int harp = p.Add({.name = "Harp", .program = kHarp, .octave = 4, .volume = 78, .pan = 84,
                          .reverb = 65, .velocity = 80});
  const int xylo = p.Add({.name = "Xylophone", .program = kXylophone, .octave = 5, .volume = 76, .pan = 24,
                          .reverb = 55, .velocity = 88, .gate = 60});
  const int marimba = p.Add({.name = "Marimba", .program = kMarimba, .octave = 4, .volume = 80, .pan = 100,
                             .reverb = 55, .velocity = 88, .gate = 70});
  const int choir = p.Add({.name = "Choir", .program = kChoir, .octave = 4, .volume = 70, .pan = 70,
                           .reverb = 85, .velocity = 76, .gate = 100});
  const int bass = p.Add({.name = "Cellos and basses", .program = kCello, .octave = 2, .volume = 90,
                          .reverb = 55, .velocity = 86, .gate = 98});
  const int timpani = p.Add({.name = "Timpani", .program = kTimpani, .octave = 2, .volume = 80, .reverb = 60,
                             .velocity = 90});
  const int drums = p.Add({.name = "Drums", .program = kOrchestraKit, .volume = 76, .reverb = 60,
                           .velocity = 78, .looseness = 3, .drums = true});
  // clang-format on

  const Tune procession = "1'h 7q 5q | 6h 3h | 5h 4q 3q | 2h 7,h | 1h 3q 5q | 6h 1'h | 7q 6q 4q 6q | 5w |";
  // procession2 changes the last two bars to "7q 6q 5q #7,q | 1w", so it ends on 1 where
  // procession ends on 5.
  const Tune procession2 = "1'h 7q 5q | 6h 3h | 5h 4q 3q | 2h 7,h | 1h 3q 5q | 6h 1'h | 7q 6q 5q #7,q | 1w |";
  // Eight chords give one per bar for the eight-bar procession.
  const std::string processionChords = "i | VI | III | VII | i | VI | iv | V";
  const std::string harpArp = "1e 5 8 3' 5' 3' 8 5";
  // Each row is 32 characters long. X, x and o are used as separate marks in this groove.
  const Groove march{
      "procession",
      120,
      {{kKick, "X...............x.......x......."}, {kSnare, "........o.o.x..................."}}};

  Section intro("Intro", "i | VI | iv | V");
  intro.Comp(harp, harpArp);
  intro.Comp(strings, "Cw").Swell(30, 100);
  // The last timpani bar counts four eighths plus 1q and r: 2 + 1 + 1 = 4 quarters.
  intro.Comp(timpani, "1q r r r | 1q r r r | 1q r r r | 1e 1 1 1 1q r");

  Section a("A", processionChords);
  a.Line(oboe, procession);
  a.Comp(harp, harpArp);
  a.Comp(strings, "Cw").Softer(10);
  a.Comp(bass, "1h 5,h");
  a.Beat(drums, march);

  // A2's chords split bar 7 into "iv V" and end on i, to match procession2's close.
  Section a2("A2", "i | VI | III | VII | i | VI | iv V | i");
  a2.Line(oboe, procession2);
  // The strings line is written low and raised by Octave(1). Bar 7, "1q 6, #7,h", counts 1 + 1 + 2
  // = 4 quarters.
  a2.Line(strings, "3w | 3w | 2w | 2w | 3w | 3w | 1q 6, #7,h | 3w |").Octave(1).Softer(10);
  a2.Comp(harp, harpArp);
  a2.Comp(bass, "1h 5,h");
  a2.Comp(timpani, "1q r r r").Softer(10);
  a2.Beat(drums, march);

  Section b("B (broken)", "III | VII | VI | III | iv | i | iv | V");
  // The xylophone plays bars 1, 3, 5 and 7 and the first half of bar 8. The marimba fills bars 2,
  // 4 and 6 and the second half of bar 8, so the fragments pass back and forth.
  b.Line(xylo, "3q 5 7 r | rw | 1'q 6 3 r | rw | 6q 4 1 r | rw | 4q 6 1' 6 | #7h rh |");
  b.Line(marimba, "rw | 2q 4 7, r | rw | 5q 3 7, r | rw | 5q 3 1 r | rw | rh 2q #7, |");
  b.Comp(choir, "Cw");
  b.Comp(bass, "1w");
  b.Beat(drums, march).Softer(10);

  Section a3("A3", processionChords);
  a3.Line(oboe, procession);
  // A3 doubles the procession on choir, an octave down and 12 softer.
  a3.Line(choir, procession).Octave(-1).Softer(12);
  a3.Comp(harp, harpArp);
  a3.Comp(strings, "Ch Ch").Softer(6);
  a3.Comp(bass, "1h 5,h");
  a3.Comp(timpani, "1q r r r | 1q r 1 r").Softer(6);
  // Only A3 adds a fill to the march groove.
  a3.Beat(drums, march).Fill(g::TomFill());

  Section outro("Outro", "i | VI | iv | V");
  outro.Comp(harp, harpArp);
  outro.Comp(strings, "Cw").Swell(100, 40);
  // The outro's xylophone line packs B's four fragments into consecutive bars, without the
  // marimba's answers between them.
  outro.Line(xylo, "3q 5 7 r | 1'q 6 3 r | 6q 4 1 r | #7h rh |").Softer(10);
  outro.Comp(bass, "1w");

  p.form = {intro, a, a2, b, a3, outro};
  return p;
}

}  // namespace nw::musicgen
