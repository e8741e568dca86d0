// Pieces for any Act: battle music, dances, a night out and heavier fare.
#include "pieces.h"

namespace nw::musicgen {

using namespace gm;
namespace g = grooves;

// 2: ghost-hunting action in E minor. Strings race through an eighth-note figure sequenced down
// the scale over power chords and rock drums; the brass answer broadly in the middle.
Piece SlayingShades() {
  Piece p;
  // Has to be 2, the composer's index in kSoundtrack; any other number makes main throw before
  // writing this piece.
  p.number = 2;
  p.levelDb = -2;
  p.title = "Slaying Shades";
  p.mood = "Fast action: racing strings, power chords, broad brass answer, rock drums";
  p.key = {kE, Mode::kMinor};
  p.tempo = 150;
  // clang-format off
  const int strings = p.Add({.name = "Strings", .program = kStrings, .octave = 5, .volume = 90, .pan = 44,
                             .reverb = 45, .velocity = 92, .gate = 85});
  const int brass = p.Add({.name = "Brass", .program = kBrass, .octave = 4, .volume = 90, .pan = 70,
                           .reverb = 50, .velocity = 98, .gate = 92});
  const int guitar = p.Add({.name = "Distorted guitar", .program = kDistortionGuitar, .octave = 2,
                            .volume = 70, .pan = 24, .reverb = 30, .velocity = 94, .gate = 85,
                            .looseness = 2});
  const int pad = p.Add({.name = "Choir", .program = kChoir, .octave = 4, .volume = 64, .pan = 90,
                         .reverb = 70, .velocity = 76, .gate = 100});
  const int bass = p.Add({.name = "Bass", .program = kPickBass, .octave = 2, .volume = 92, .reverb = 20,
                          .velocity = 96, .gate = 80});
  const int timpani = p.Add({.name = "Timpani", .program = kTimpani, .octave = 2, .volume = 84, .reverb = 50,
                             .velocity = 96});
  const int drums = p.Add({.name = "Drums", .program = kStandardKit, .volume = 90, .reverb = 30,
                           .velocity = 88, .looseness = 2, .drums = true});
  // clang-format on

  const Tune race = "1'e 7 1' 5 3' 2' 1' 5 | 7e 6 7 4 2' 1' 7 4 | 6e 5 6 3 1' 7 6 3 | 7q 2' 4' 2' |";
  // Same opening as race except the last note of bar three; the close climbs through #7, degree 6
  // with alter +1.
  const Tune raceHome = "1'e 7 1' 5 3' 2' 1' 5 | 7e 6 7 4 2' 1' 7 4 | 6e 5 6 3 1' 7 6 1' | 5q #7 2' 5' |";
  // Eight bars of halves and wholes, one per chord of Section B.
  const Tune answer = "1'h 6h | 5h 3h | 6h 1'h | #7w | 1'h 6h | 5h 3h | 2'h #7h | 5w |";
  // Eight bar-separated chord symbols against the eight bars of race + raceHome.
  const std::string raceChords = "i | VII | VI | VII | i | VII | VI | V";
  // The eighth is written once and carried to the other seven P's: 8 * 240 = 1920, one bar.
  const std::string chug = "Pe Pe Pe Pe Pe Pe Pe Pe";

  // Four bars of intro against the eight of each later section.
  Section intro("Intro", "i | VII | VI | V");
  // 720 + 240 + 960 = 1920: the hold makes the second power chord 1200 ticks long.
  intro.Comp(guitar, "Pq. Pe -h");
  // 4 * 240 + 2 * 480 = 1920 ticks.
  intro.Comp(timpani, "1e 1 1 1 1q 1q");
  intro.Comp(bass, "1e 1 1 1 1 1 1 1");
  intro.Beat(drums, g::Driving()).Fill(g::TomFill());

  Section a("A", raceChords);
  // The tones of raceHome are shifted by race's length, 7680, so the joined line runs 15360 ticks,
  // eight bars.
  a.Line(strings, race + raceHome);
  a.Comp(guitar, chug).Softer(8);
  a.Comp(bass, "1e 1 1 1 1 1 1 1");
  a.Beat(drums, g::Rock()).Fill(g::RockFill()).Crash();

  Section a2("A2", raceChords);
  a2.Line(strings, race + raceHome);
  a2.Comp(brass, "Cq. Ce rh").Softer(8);
  a2.Comp(guitar, chug).Softer(8);
  a2.Comp(bass, "1e 1 1 1 1 1 1 1");
  a2.Beat(drums, g::Rock()).Fill(g::RockFill());

  Section b("B", "iv | i | VI | V | iv | i | iv | V");
  b.Line(brass, answer);
  // An eighth-note figure of root, fifth, octave and fifth, twice per bar.
  b.Comp(strings, "1e 5 8 5 1 5 8 5").Softer(12);
  b.Comp(pad, "Cw");
  b.Comp(guitar, "Pq. Pe -h").Softer(6);
  b.Comp(bass, "1q. 1e 1h");
  b.Comp(timpani, "1q r r r");
  b.Beat(drums, g::HalfTime()).Fill(g::TomFill());

  Section a3("A3", raceChords);
  a3.Line(strings, race + raceHome);
  // 7,w is degree -1, a step under the tonic, and #7,w is the same step raised a semitone by alter
  // +1.
  a3.Line(brass, "1w | 7,w | 1w | 2w | 1w | 7,w | 1w | #7,w |").Octave(1).Softer(10);
  a3.Comp(guitar, chug);
  a3.Comp(bass, "1e 1 1 1 1 1 1 1");
  a3.Beat(drums, g::Rock()).Fill(g::TomFill()).Crash();

  // B and A3 come back, through Copy, under the names B2 and A4.
  p.form = {intro, a, a2, b, a3, b.Copy("B2"), a3.Copy("A4")};
  return p;
}

// 7: a duel in three-four. F sharp minor, fast: the violin leaps up an arpeggio and turns on
// the leading note over oom-pah-pah; brass stabs on the off-beats; a broad major middle.
Piece CombatWaltz() {
  Piece p;
  p.number = 7;
  p.levelDb = -4;
  p.title = "Combat Waltz";
  p.mood = "Dramatic fast waltz: leaping violin, oom-pah-pah strings, brass stabs, timpani";
  p.key = {kFs, Mode::kHarmonicMinor};
  p.tempo = 176;
  // Three quarters per bar: every bar written below totals 1440 ticks, e.g. 1'h. = 960 + 480.
  p.beats = 3;
  // clang-format off
  const int violin = p.Add({.name = "Violin", .program = kViolin, .octave = 5, .volume = 100, .pan = 66,
                            .reverb = 50, .velocity = 94, .gate = 92});
  const int strings = p.Add({.name = "Strings", .program = kStrings, .octave = 4, .volume = 80, .pan = 40,
                             .reverb = 50, .velocity = 84, .gate = 60});
  const int brass = p.Add({.name = "Brass", .program = kBrass, .octave = 4, .volume = 82, .pan = 80,
                           .reverb = 50, .velocity = 96, .gate = 80});
  const int horns = p.Add({.name = "French horns", .program = kHorn, .octave = 4, .volume = 96, .pan = 54,
                           .reverb = 55, .velocity = 94, .gate = 96});
  const int bass = p.Add({.name = "Basses", .program = kContrabass, .octave = 2, .volume = 94, .reverb = 40,
                          .velocity = 96, .gate = 70});
  const int timpani = p.Add({.name = "Timpani", .program = kTimpani, .octave = 2, .volume = 84, .reverb = 50,
                             .velocity = 96});
  const int drums = p.Add({.name = "Drums", .program = kOrchestraKit, .volume = 80, .reverb = 45,
                           .velocity = 82, .looseness = 2, .drums = true});
  // clang-format on

  const Tune duel =
      "1q 3 5 | 1'h. | 7q 1' 7 | 5h. | 7,q 2 5 | 7h. | 1'q 7 6 | 5h. | "
      "4q 6 1' | 4'h. | 3'q 2' 1' | 5h. | 2'q 1' 7 | 5q 7 2' | 1'h. | 5q 6 7 |";
  const Tune broad =
      "3h. | 5h 3q | 2h. | 5,h. | 1h 3q | 6h. | 5h 4q | 3h. | "
      "4h 6q | 1'h. | 6h 1'q | 3'h. | 2'h. | 1'h 7q | 5h. | 7h. |";
  // Sixteen symbols, one per bar of duel; broadChords likewise matches the sixteen bars of broad.
  const std::string duelChords = "i | i | V | V | V | V | i | i | iv | iv | i | i | V | V | i | V";
  const std::string broadChords =
      "III | III | bVII | bVII | VI | VI | III | III | iv | iv | VI | VI | V | V | V | V";
  // One waltz bar: a quarter rest, then two chords that inherit the quarter from rq, 3 * 480 =
  // 1440.
  const std::string oomPahPah = "rq C C";

  // Eight bars: two each of i and iv, then four of V.
  Section intro("Intro", "i | i | iv | iv | V | V | V | V");
  intro.Comp(strings, oomPahPah);
  intro.Comp(bass, "1q r r");
  // Written out over all eight bars, 8 * 1440 = 11520 ticks, so that only the last two bars strike
  // every beat.
  intro.Comp(timpani, "1q r r | 1q r r | 1q r r | 1q r r | 1q r r | 1q r r | 1q 1 1 | 1q 1 1");
  intro.Beat(drums, g::Waltz());

  Section a("A", duelChords);
  a.Line(violin, duel);
  a.Comp(strings, oomPahPah);
  a.Comp(bass, "1q r r");
  a.Beat(drums, g::Waltz()).Fill(g::WaltzFill());

  Section a2("A2", duelChords);
  a2.Line(violin, duel);
  // rq, then Ce! re twice: 480 + 4 * 240 = 1440, with staccato chords on beats two and three.
  a2.Comp(brass, "rq Ce! re Ce! re").Softer(10);
  a2.Comp(strings, oomPahPah);
  // 5, is the chord's fifth an octave lower, on beat three.
  a2.Comp(bass, "1q r 5,");
  a2.Comp(timpani, "1q r r").Softer(16);
  a2.Beat(drums, g::Waltz()).Fill(g::WaltzFill()).Crash();

  Section b("B", broadChords);
  b.Line(horns, broad);
  // Alternates a silent bar (rh. = 1440 ticks) with a bar of three quarters that descend or climb.
  b.Line(violin,
         "rh. | 1'q 7 6 | rh. | 5q 4 3 | rh. | 3'q 2' 1' | rh. | 5q 6 7 | "
         "rh. | 6q 5 4 | rh. | 1'q 2' 3' | rh. | 2'q 1' 7 | rh. | 5q 6 7 |")
      .Softer(10);
  b.Comp(strings, oomPahPah);
  b.Comp(bass, "1q r 5,");
  b.Beat(drums, g::Waltz()).Fill(g::WaltzFill());

  Section a3("A3", duelChords);
  a3.Line(violin, duel);
  a3.Line(horns, duel).Octave(-1).Softer(12);
  a3.Comp(brass, "rq Ce! re Ce! re").Softer(8);
  a3.Comp(strings, oomPahPah);
  a3.Comp(bass, "1q r 5,");
  // A two-bar pattern of 2880 ticks: a single stroke, then all three beats.
  a3.Comp(timpani, "1q r r | 1q 1 1").Softer(10);
  a3.Beat(drums, g::Waltz()).Fill(g::WaltzFill()).Crash();

  Section coda("Coda", "iv | iv | i | i | V | V | V | V");
  // In a Tune, 5, is degree 4 - 7 = -3 and 7, is -1.
  coda.Line(brass, "1h. | 4h. | 3h. | 1h. | 2h. | 7,h. | 5,h. | rh. |");
  coda.Comp(strings, oomPahPah);
  coda.Comp(bass, "1q r r");
  coda.Comp(timpani, "1q r r | 1q r r | 1q r r | 1q r r | 1q r r | 1q r r | 1q 1 1 | 1q 1 1");
  coda.Beat(drums, g::Waltz()).Fill(g::WaltzFill());

  p.form = {intro, a, a2, b, a3, b.Copy("B2"), coda};
  return p;
}

// 9: a swing tune for a night out in B flat. A jaunty muted-trumpet head in AABA form over
// walking bass and brushed ride; a composed tenor-sax chorus; then the head again.
Piece ANightOnTheTown() {
  Piece p;
  p.number = 9;
  p.levelDb = 3;
  p.title = "A Night On The Town";
  p.mood = "Swinging jazz: muted trumpet head, tenor sax chorus, walking bass, piano comping, ride";
  p.key = {kBb, Mode::kMajor};
  p.tempo = 132;
  p.swing = 80;
  // clang-format off
  const int trumpet = p.Add({.name = "Muted trumpet", .program = kMutedTrumpet, .octave = 5, .volume = 100,
                             .pan = 60, .reverb = 45, .velocity = 94, .gate = 88, .looseness = 8});
  const int sax = p.Add({.name = "Tenor sax", .program = kTenorSax, .octave = 4, .volume = 100, .pan = 76,
                         .reverb = 45, .velocity = 94, .gate = 90, .looseness = 8});
  const int piano = p.Add({.name = "Piano", .program = kPiano, .octave = 4, .volume = 82, .pan = 40,
                           .reverb = 40, .velocity = 76, .gate = 70, .looseness = 6});
  const int guitar = p.Add({.name = "Jazz guitar", .program = kJazzGuitar, .octave = 3, .volume = 66,
                            .pan = 90, .reverb = 35, .velocity = 74, .gate = 60});
  const int bass = p.Add({.name = "Walking bass", .program = kAcousticBass, .octave = 2, .volume = 100,
                          .reverb = 25, .velocity = 96, .gate = 92});
  const int drums = p.Add({.name = "Drums", .program = kJazzKit, .volume = 86, .reverb = 40, .velocity = 86,
                           .looseness = 3, .drums = true});
  // clang-format on

  const Tune phrase =
      "rq 3e 5 6q 5q | 3q. 1e -h | rq 4e 6 1'q 6q | 5q. 2e -h | rq 3e 5 6q 1'q | 2'q. 1'e -q 6q |";
  // The literal turns into a Tune through the non-explicit Tune(const char*) constructor before
  // operator+ appends it, making eight bars.
  const Tune a1 = phrase + "1'q 6 5 4 | 3h. rq |";
  const Tune a2 = phrase + "1'q 6 5 2 | 1h. rq |";
  const Tune bridge =
      "3q #5 7 1' | 7h. rq | 6q #1' 3' 5' | 3'h. rq | 2q #4 6 1' | 6h. rq | 5q 7 2' 4' | 3'h rh |";
  // Eight bars; the seventh carries two chords, ii7 and V7.
  const std::string aChords = "I6 | vi7 | ii7 | V7 | I6 | vi7 | ii7 V7 | I6";
  const std::string bChords = "III7 | III7 | VI7 | VI7 | II7 | II7 | V7 | V7";
  // Root, third and fifth on three beats, then a on beat four, a semitone under the next chord's
  // root.
  const std::string walk = "1q 3 5 a";
  // rq Ce re is 480 + 240 + 240, half a bar, played twice, so the chords land on beats two and
  // four.
  const std::string comp = "rq Ce re rq Ce re";
  const std::string chank = "Cq C C C";

  Section intro("Intro", "I6 | vi7 | ii7 | V7");
  intro.Comp(piano, "Cq. Ce -h");
  intro.Comp(bass, walk);
  intro.Beat(drums, g::Swing());

  // Takes bass, piano, guitar and drums by reference, so each head section gets the same rhythm
  // parts and differs only in name, tune, chords and lead.
  auto head = [&](const std::string& name, const Tune& tune, const std::string& chords, int lead) {
    Section s(name, chords);
    s.Line(lead, tune);
    s.Comp(bass, walk);
    s.Comp(piano, comp);
    s.Comp(guitar, chank).Softer(8);
    s.Beat(drums, g::Swing()).Fill(g::SwingFill());
    return s;
  };

  const Tune solo1 =
      "5e 6 1' 2' 3'q 2'e 1' | 6q. 5e -h | 4e 5 6 1' 2'q 1'e 6 | 5q. 2e -h | "
      "3e 5 6 1' 3'q 2'e 1' | 2'e 1' 6 5 6q 1' | 1'e 6 5 4 3 2 1 7, | 1h. rq |";
  // Differs from solo1 only in bar seven, whose fourth note is 2 instead of 4.
  const Tune solo2 =
      "5e 6 1' 2' 3'q 2'e 1' | 6q. 5e -h | 4e 5 6 1' 2'q 1'e 6 | 5q. 2e -h | "
      "3e 5 6 1' 3'q 2'e 1' | 2'e 1' 6 5 6q 1' | 1'e 6 5 2 3 2 1 7, | 1h. rq |";
  const Tune soloBridge =
      "3e #5 7 1' 7 #5 3 2 | 3h. rq | 6e #1' 3' 5' 3' #1' 6 5 | 6h. rq | "
      "2e #4 6 1' 6 #4 2 1 | 2h. rq | 5e 7 2' 4' 3' 2' 1' 7 | 6h 5h |";

  p.form = {intro,
            head("A", a1, aChords, trumpet),
            head("A2", a2, aChords, trumpet),
            head("Bridge", bridge, bChords, trumpet),
            head("A3", a2, aChords, trumpet),
            head("Sax A", solo1, aChords, sax),
            head("Sax A2", solo2, aChords, sax),
            head("Sax bridge", soloBridge, bChords, sax),
            head("Last A", a2, aChords, trumpet)};
  // form[8] is Last A, the ninth entry above, where the sax doubles the trumpet on a2; changing
  // the order of the list means changing this index.
  p.form[8].Line(sax, a2).Octave(1).Softer(12);
  return p;
}

// 10: hard rock in A. A snarling blues riff on distorted guitar doubled by the bass, a
// charang lead for the verse, a big chorus on F, G and A minor with organ.
Piece SonOfABitch() {
  Piece p;
  p.number = 10;
  p.levelDb = 4;
  p.title = "Son of a Bitch";
  p.mood = "Snarling hard rock: blues riff on distorted guitar and bass, chorus with organ, guitar lead";
  p.key = {kA, Mode::kMinor};
  p.tempo = 140;
  // clang-format off
  const int lead = p.Add({.name = "Lead guitar", .program = kOverdriveGuitar, .octave = 5, .volume = 74,
                          .pan = 70, .reverb = 45, .velocity = 96, .gate = 92, .looseness = 4});
  const int riffGuitar = p.Add({.name = "Rhythm guitar", .program = kDistortionGuitar, .octave = 3,
                                .volume = 72, .pan = 30, .reverb = 30, .velocity = 96, .gate = 85,
                                .looseness = 2});
  const int organ = p.Add({.name = "Rock organ", .program = kRockOrgan, .octave = 4, .volume = 62, .pan = 90,
                           .reverb = 45, .velocity = 84, .gate = 100});
  const int bass = p.Add({.name = "Bass", .program = kPickBass, .octave = 2, .volume = 92, .reverb = 20,
                          .velocity = 98, .gate = 85});
  const int drums = p.Add({.name = "Drums", .program = kPowerKit, .volume = 72, .reverb = 35, .velocity = 90,
                           .looseness = 2, .drums = true});
  // clang-format on

  const Tune riff = "1e 1 3 1 4 4 #4 5 | 1e 1 3 1 b7, 1 rq |";
  // Odd bars enter after a quarter rest, as rq 5e 5 5q 3q = 480 + 240 + 240 + 480 + 480; even bars
  // end in a half rest.
  const Tune verse =
      "rq 5e 5 5q 3q | 4e 3 1q rh | rq 5e 5 5q 1'q | 7e 5 4q rh | "
      "rq 5e 5 5q 3q | 4e 3 1q rh | rq 3e 4 5q 7,q | 1h rh |";
  // Eight bars; 1'h. 7q is 1440 + 480 = 1920.
  const Tune chorus = "1'h. 7q | 2'h 1'q 7q | 1'w | rh 5q 7q | 1'h. 7q | 2'h 4'q 3'q | 3'w | rw |";
  // Eight symbols, matching the eight bars that the verse lines build.
  const std::string riffChords = "i | i | i | i | iv | iv | i | V";
  const std::string chorusChords = "VI | VII | i | i | VI | VII | V | V";

  Section intro("Intro", "i | i | i | i");
  intro.Line(riffGuitar, riff);
  intro.Line(bass, riff).Octave(1);
  // An inline Groove: eight hat characters at 240 ticks each, so Length() is 1920, one bar of
  // eighths.
  intro.Beat(drums, {"count", 240, {{kHat, "xxxxxxxx"}}});

  Section verse1("Verse", riffChords);
  // riff twice, riff three degrees up (1 becomes 4) and a closing two bars: 4 + 2 + 2 = 8 bars,
  // one per symbol of riffChords.
  verse1.Line(riffGuitar, riff.Times(2) + riff.Up(3) + "1e 1 3 1 4 4 #4 5 | 5,e 5, #7, 5, 2 2 5 5 |");
  // Built from the same Tune expression as the guitar line above, so an edit to one belongs in the
  // other.
  verse1.Line(bass, riff.Times(2) + riff.Up(3) + "1e 1 3 1 4 4 #4 5 | 5,e 5, #7, 5, 2 2 5 5 |").Octave(1);
  verse1.Line(lead, verse);
  verse1.Beat(drums, g::Rock()).Fill(g::RockFill()).Crash();

  Section chorus1("Chorus", chorusChords);
  chorus1.Line(lead, chorus);
  chorus1.Comp(riffGuitar, "Pe Pe Pe Pe Pe Pe Pe Pe");
  chorus1.Comp(organ, "Cw");
  chorus1.Comp(bass, "1e 1 1 1 1 1 1 1");
  chorus1.Beat(drums, g::Rock()).Fill(g::TomFill()).Crash();

  Section bridge("Solo", "iv | iv | i | i | iv | iv | V | V");
  // Each bar totals 1920: 1'h 6h is two halves, and 1h. rq is 1440 + 480.
  bridge.Line(lead,
              "1'e 1' 3' 1' 4' 3' 1' 6 | 1'h 6h | 5e 5 1' 5 3' 1' 5 3 | 1h. rq | "
              "1'e 1' 3' 1' 4' 3' 1' 6 | 4'h 1'h | 2'e #7 5 #7 2' 5' 4' 2' | #7h rh |");
  bridge.Comp(riffGuitar, "Pq. Pe -h");
  bridge.Comp(organ, "Cw");
  bridge.Comp(bass, "1q. 1e 1h");
  bridge.Beat(drums, g::HalfTime()).Fill(g::RockFill());

  Section outro("Outro", "i | i | i | i");
  outro.Line(riffGuitar, riff.Times(2));
  outro.Line(bass, riff.Times(2)).Octave(1);
  outro.Beat(drums, g::Rock()).Fill(g::TomFill());

  p.form = {intro,
            verse1,
            chorus1,
            verse1.Copy("Verse 2"),
            chorus1.Copy("Chorus 2"),
            bridge,
            chorus1.Copy("Chorus 3"),
            outro};
  return p;
}

// 22: a galop gone mad in F major. Arpeggios tumble up and down on clarinet and xylophone
// over tuba and accordion, the trombone barks, and every return goes up a semitone.
Piece BarkingMad() {
  Piece p;
  p.number = 22;
  p.levelDb = 5;
  p.title = "Barking Mad";
  p.mood = "Manic galop: tumbling clarinet and xylophone, barking trombone, keys that keep rising";
  p.key = {kF, Mode::kMajor};
  p.tempo = 160;
  // clang-format off
  const int clarinet = p.Add({.name = "Clarinet", .program = kClarinet, .octave = 5, .volume = 96, .pan = 60,
                              .reverb = 40, .velocity = 94, .gate = 80});
  const int xylo = p.Add({.name = "Xylophone", .program = kXylophone, .octave = 5, .volume = 78, .pan = 36,
                          .reverb = 40, .velocity = 90, .gate = 60});
  const int trombone = p.Add({.name = "Trombone", .program = kTrombone, .octave = 3, .volume = 100, .pan = 80,
                              .reverb = 40, .velocity = 100, .gate = 70});
  const int accordion = p.Add({.name = "Accordion", .program = kAccordion, .octave = 4, .volume = 66,
                               .pan = 50, .reverb = 35, .velocity = 80, .gate = 60});
  const int tuba = p.Add({.name = "Tuba", .program = kTuba, .octave = 2, .volume = 96, .reverb = 25,
                          .velocity = 98, .gate = 70});
  const int drums = p.Add({.name = "Drums", .program = kStandardKit, .volume = 82, .reverb = 30,
                           .velocity = 84, .looseness = 2, .drums = true});
  // clang-format on

  const Tune tumble =
      "1e 3 5 1' 7 1' 5 3 | 4e 6 1' 4' 3' 4' 1' 6 | 5e 7 2' 5' 4' 2' 7 5 | 1'q 1'e 1' 1'q rq |";
  const Tune tumbleHome =
      "1e 3 5 1' 7 1' 5 3 | 4e 6 1' 4' 3' 4' 1' 6 | 5e 7 2' 5' 4' 2' 7 2' | 1'q 5q 1q rq |";
  // Eight bars for the eight of tumble + tumbleHome.
  const std::string galopChords = "I | IV | V7 | I | I | IV | V7 | I";
  // Pattern tones: the root on beats one and three, with the chord's fifth an octave lower (5,)
  // between them.
  const std::string oomPah = "1q 5, 1 5,";
  const std::string pah = "rq C rq C";
  // Staccato pairs of the low fifth followed by a quarter rest: 240 + 240 + 480, twice a bar.
  const std::string barks = "5,e! 5,! rq 5,e! 5,! rq";

  Section intro("Intro", "V7 | V7 | V7 | V7");
  intro.Comp(tuba, oomPah);
  intro.Comp(accordion, pah);
  // A Tune, not a pattern: here 5, is scale degree 4 - 7 = -3, not a chord tone.
  intro.Line(trombone, "5,e! 5,! rq rh | rw | 5,e! 5,! rq 5,e! 5,! rq | 5,q! rq rh |");
  intro.Beat(drums, g::Polka());

  Section a("A", galopChords);
  a.Line(clarinet, tumble + tumbleHome);
  a.Comp(tuba, oomPah);
  a.Comp(accordion, pah);
  a.Beat(drums, g::Polka());

  Section a2("A2", galopChords);
  a2.Line(clarinet, tumble + tumbleHome);
  a2.Line(xylo, tumble + tumbleHome).Softer(6);
  a2.Comp(tuba, oomPah);
  a2.Comp(accordion, pah);
  a2.Beat(drums, g::Polka()).Fill(g::MarchFill());

  // Eight chord symbols for the eight bars of the xylophone line.
  Section b("B (barking)", "vi | III | vi | III | ii | V | I | V7");
  b.Comp(trombone, barks);
  // #5 is degree 4 with alter +1, and 6, and 7, sit below the tonic at -2 and -1.
  b.Line(xylo,
         "6,e 7, 1 2 3 4 #4 5 | #5q 3 7, rq | 6,e 7, 1 2 3 4 #4 5 | #5q 3 #5 rq | "
         "2e 3 4 5 6 5 4 2 | 5q 7 2' rq | 3'e 2' 1' 7 6 5 4 3 | 2q 5, 7, 2 |");
  b.Comp(tuba, oomPah);
  b.Beat(drums, g::Polka());

  Section a3 = a2.Copy("A3 (a semitone up)");
  a3.Transpose(1);
  // Three empty bars, then barks in the fourth: rh 5,e! 5,! rq is 960 + 240 + 240 + 480.
  a3.Comp(trombone, "rw | rw | rw | rh 5,e! 5,! rq").Softer(4);

  Section trio("Trio", "IV | IV | I | I | V7 | V7 | I | V7");
  // Eight bars: 1'h. 6q is 1440 + 480, and 2w fills the last bar.
  trio.Line(trombone, "4h 6h | 1'h. 6q | 5h 3h | 1h. rq | 2h 4h | 7h. 5q | 1'h 5h | 2w |").Octave(1);
  // Broken-chord answers in eighths; most bars open on a quarter rest, and the last bar descends
  // by step from 7 to 7,.
  trio.Line(clarinet,
            "rq 1'e 6 rq 4'e 1' | rq 1'e 6 4 6 1' 4' | rq 5e 3 rq 1'e 5 | rq 5e 3 1 3 5 1' | "
            "rq 2'e 7 rq 5'e 2' | rq 2'e 7 5 7 2' 5' | rq 1'e 5 rq 3'e 1' | 7e 6 5 4 3 2 1 7, |")
      .Softer(8);
  trio.Comp(tuba, oomPah);
  trio.Comp(accordion, pah);
  trio.Beat(drums, g::Polka()).Fill(g::MarchFill());

  Section a4 = a2.Copy("A4 (a tone up)");
  a4.Transpose(2);
  a4.Comp(trombone, barks).Softer(12);

  // B2 takes Transpose(2), the same amount as A4 before it.
  p.form = {intro, a, a2, b, a3, trio, a4, b.Copy("B2 (barking)").Transpose(2)};
  return p;
}

// 24: a funk vamp in E dorian. Slap bass and clavinet lock into a sixteenth-note groove, the
// alto sax sings a syncopated riff, and the ocarina calls "cuck-oo" (a falling third) in the
// gaps; brass stabs for the chorus.
Piece TheFunkyCuckooSong() {
  Piece p;
  p.number = 24;
  p.levelDb = 3;
  p.title = "The Funky Cuckoo Song";
  p.mood = "Tight funk: slap bass, clavinet, syncopated alto sax, ocarina cuckoo calls, brass stabs";
  p.key = {kE, Mode::kDorian};
  p.tempo = 104;
  p.swing = 24;
  // 120 ticks is a sixteenth, 1920 >> 4 in DurationTicks.
  p.swingUnit = 120;
  // clang-format off
  const int sax = p.Add({.name = "Alto sax", .program = kAltoSax, .octave = 5, .volume = 96, .pan = 60,
                         .reverb = 40, .velocity = 94, .gate = 80, .looseness = 5});
  const int cuckoo = p.Add({.name = "Ocarina", .program = kOcarina, .octave = 6, .volume = 80, .pan = 96,
                            .reverb = 60, .velocity = 90, .gate = 90});
  const int clav = p.Add({.name = "Clavinet", .program = kClavinet, .octave = 4, .volume = 72, .pan = 30,
                          .reverb = 25, .velocity = 86, .gate = 40, .looseness = 2});
  const int brass = p.Add({.name = "Brass", .program = kBrass, .octave = 4, .volume = 80, .pan = 74,
                           .reverb = 40, .velocity = 100, .gate = 70});
  const int guitar = p.Add({.name = "Clean guitar", .program = kCleanGuitar, .octave = 4, .volume = 62,
                            .pan = 10, .reverb = 35, .velocity = 80, .gate = 30, .looseness = 2});
  const int bass = p.Add({.name = "Slap bass", .program = kSlapBass, .octave = 2, .volume = 94, .reverb = 20,
                          .velocity = 100, .gate = 70, .looseness = 2});
  const int drums = p.Add({.name = "Drums", .program = kStandardKit, .volume = 88, .reverb = 30,
                           .velocity = 88, .looseness = 2, .drums = true});
  // clang-format on

  const Tune strut = "re 5 7 1' re 7 5 3 | 4e 4 re 6 5q 4q | re 5 7 1' re 3' 2' 1' | 6q 5e 4 -h |";
  // Last bar 7q 5e 4 -e 3 1q: the hold stretches the 4 to 480, and 480 + 240 + 480 + 240 + 480 =
  // 1920.
  const Tune strutHome = "re 5 7 1' re 7 5 3 | 4e 4 re 6 5q 4q | re 5 7 1' re 3' 2' 1' | 7q 5e 4 -e 3 1q |";
  // Mostly rests; the falling third 5 3 sounds in bars two, four and six.
  const Tune call = "rw | rh 5q 3q | rw | rh rq 5e 3 | rw | rh 5q 3q | rw | rw |";
  // Eight bars alternating i7 and IV7, matching the eight of strut + strutHome.
  const std::string vamp = "i7 | IV7 | i7 | IV7 | i7 | IV7 | i7 | IV7";
  // 1e. 1s is 360 + 120; 8 is the octave and 7 the seventh; the nine items total 1920.
  const std::string slap = "1e. 1s re 8e 7s 5s re 1e 5,";
  // rs sets the sixteenth that every later r and C inherits, so a chord sits on each second
  // sixteenth: 16 * 120 = 1920.
  const std::string scratch = "rs C r C r C r C r C r C r C r C";

  Section intro("Intro", "i7 | IV7 | i7 | IV7");
  intro.Comp(bass, slap);
  intro.Comp(clav, scratch).Softer(10);
  intro.Beat(drums, g::Funk());

  Section a("A", vamp);
  a.Line(sax, strut + strutHome);
  a.Comp(bass, slap);
  a.Comp(clav, scratch);
  a.Beat(drums, g::Funk());

  Section a2("A2", vamp);
  a2.Line(sax, strut + strutHome);
  a2.Line(cuckoo, call).Octave(-1);
  a2.Comp(bass, slap);
  a2.Comp(clav, scratch);
  a2.Comp(guitar, "re C re C re C re C").Softer(6);
  a2.Beat(drums, g::Funk()).Fill(g::FunkFill());

  // Eight chords; the sax line below opens with 5'q. 3'e -q 1'q = 720 + 240 + 480 + 480.
  Section b("Chorus", "III | VII | IV7 | IV7 | III | VII | V7 | V7");
  b.Line(sax,
         "5'q. 3'e -q 1'q | 4'q. 2'e -h | 1'e 1' re 6 5q 4q | 6h. rq | "
         "5'q. 3'e -q 1'q | 4'q. 2'e -h | #7e #7 re 2' 4'q 2'q | #7h. rq |")
      .Octave(-1);
  // Stabs start at 0 and at 1200 ticks, the and of beat three; the rests fill the bar to 1920.
  b.Comp(brass, "Ce! re rq re Ce! rq").Softer(4);
  b.Comp(bass, "1e. 1s re 8e 1 re 5, 1");
  b.Comp(clav, scratch).Softer(8);
  b.Beat(drums, g::Disco()).Fill(g::FunkFill());

  Section breakdown("Cuckoo break", "i7 | i7 | IV7 | IV7");
  // Four bars; 5e 3 5 3 rh is 4 * 240 + 960.
  breakdown.Line(cuckoo, "5q 3q rh | rh 5q 3q | 5e 3 5 3 rh | rw |").Octave(-1);
  breakdown.Comp(bass, slap);
  // 16 characters at 120 ticks make one bar; the X's accent the kick on beat one and the snare at
  // 480 and 1440, beats two and four.
  breakdown.Beat(drums,
                 {"break",
                  120,
                  {{kKick, "X.....x...x....."}, {kSnare, "....X.......X..."}, {kHat, "x.x.x.x.x.x.x.x."}}});

  Section a3("A3", vamp);
  a3.Line(sax, strut + strutHome);
  a3.Line(cuckoo, call).Octave(-1);
  a3.Comp(brass, "rw | rw | rw | rh Ce! re rq | rw | rw | rw | rh Ce! re rq").Softer(6);
  a3.Comp(bass, slap);
  a3.Comp(clav, scratch);
  a3.Comp(guitar, "re C re C re C re C").Softer(6);
  a3.Beat(drums, g::Funk()).Fill(g::FunkFill());

  p.form = {intro, a, a2, b, breakdown, a3, b.Copy("Chorus 2")};
  return p;
}

// 29: violence in E phrygian at full tilt. Double-kick drums under a tremolo-picked riff, a
// fifths lead wailing over it, choir and brass for the half-time crush.
Piece ViolentDeath() {
  Piece p;
  p.number = 29;
  p.levelDb = 2;
  p.title = "Violent Death";
  p.mood = "Furious metal: double kick, phrygian riff, wailing fifths lead, choir and brass crush";
  p.key = {kE, Mode::kPhrygian};
  p.tempo = 168;
  // clang-format off
  const int lead = p.Add({.name = "Fifths lead", .program = kFifthsLead, .octave = 5, .volume = 70, .pan = 64,
                          .reverb = 40, .velocity = 94, .gate = 95, .looseness = 2});
  const int guitar = p.Add({.name = "Distorted guitar", .program = kDistortionGuitar, .octave = 3,
                            .volume = 74, .pan = 30, .reverb = 25, .velocity = 96, .gate = 85,
                            .looseness = 1});
  const int guitar2 = p.Add({.name = "Distorted guitar 2", .program = kDistortionGuitar, .octave = 2,
                             .volume = 64, .pan = 98, .reverb = 25, .velocity = 94, .gate = 85,
                             .looseness = 1});
  const int choir = p.Add({.name = "Choir", .program = kChoir, .octave = 4, .volume = 80, .pan = 50,
                           .reverb = 80, .velocity = 90, .gate = 100});
  const int brass = p.Add({.name = "Brass", .program = kBrass, .octave = 4, .volume = 84, .pan = 70,
                           .reverb = 50, .velocity = 100, .gate = 90});
  const int bass = p.Add({.name = "Bass", .program = kPickBass, .octave = 2, .volume = 92, .reverb = 15,
                          .velocity = 100, .gate = 85, .looseness = 1});
  const int drums = p.Add({.name = "Drums", .program = kPowerKit, .volume = 74, .reverb = 30, .velocity = 90,
                           .looseness = 1, .drums = true});
  // clang-format on

  const Tune riff = "1s 1 1 1 2e 1s 1 3e 1s 1 2e 1e | 1s 1 1 1 2e 1s 1 5e 1s 1 b5e 4e |";
  // Eight bars of halves, quarters and wholes, one per symbol of riffChords.
  const Tune wail = "5h 6q 5q | 4h 3q 2q | 1h 2q 3q | 2w | 5h 6q 1'q | 7h 6q 5q | 6h 2q 3q | 1w |";
  const std::string riffChords = "i | i | i | i | iv | iv | i | II";
  const std::string crushChords = "i | VI | VII | i | i | VI | II | II";

  Section intro("Intro", "i | i | i | i");
  intro.Line(guitar, riff.Times(2));
  intro.Comp(choir, "Cw").Swell(30, 110);
  // Sixteen steps of 120 ticks: an accented kick on every fourth step, which is every quarter, and
  // the ride on every other step.
  intro.Beat(drums, {"build", 120, {{kKick, "X...X...X...X..."}, {kRide, "x.x.x.x.x.x.x.x."}}});

  Section a("A", riffChords);
  // riff, riff, riff three degrees up, then riff: eight bars, with the raised pair under iv | iv.
  a.Line(guitar, riff.Times(2) + riff.Up(3) + riff);
  a.Line(bass, riff.Times(2) + riff.Up(3) + riff).Octave(1);
  a.Beat(drums, g::Metal()).Fill(g::MetalFill()).Crash();

  Section a2("A2", riffChords);
  a2.Line(lead, wail);
  a2.Line(guitar, riff.Times(2) + riff.Up(3) + riff);
  a2.Line(bass, riff.Times(2) + riff.Up(3) + riff).Octave(1);
  a2.Comp(guitar2, "Pw").Softer(10);
  a2.Beat(drums, g::Metal()).Fill(g::MetalFill()).Crash();

  Section crush("Crush", crushChords);
  // Eight whole notes, one per symbol of crushChords.
  crush.Line(choir, "1'w | 6w | 7w | 5w | 1'w | 3'w | 2'w | 2'w |");
  crush.Line(brass, "1h 5,h | 6,h 1h | 7,h 2h | 1w | 1h 5,h | 6,h 3h | 2h 4h | 2w |");
  crush.Comp(guitar, "Pq. Pe -h");
  crush.Comp(guitar2, "Pq. Pe -h");
  crush.Comp(bass, "1q. 1e 1h");
  crush.Beat(drums, g::HalfTime()).Fill(g::MetalFill());

  Section solo("Solo", riffChords);
  // Eight bars of eighths and held notes; 4e 3 2 1 2h is 4 * 240 + 960.
  solo.Line(lead,
            "1'e 7 6 5 6 5 4 3 | 4e 3 2 1 2h | 1e 2 3 4 5 6 7 1' | 2'h 1'h | "
            "4'e 3' 2' 1' 2' 1' 7 6 | 1'e 7 6 5 4h | 5e 6 5 4 3 2 1 2 | 2w |");
  solo.Line(guitar, riff.Times(2) + riff.Up(3) + riff);
  solo.Line(bass, riff.Times(2) + riff.Up(3) + riff).Octave(1);
  solo.Beat(drums, g::Metal()).Fill(g::MetalFill());

  // a2, crush and a return, through Copy, as A3, Crush 2 and A4.
  p.form = {intro, a, a2, crush, solo, a2.Copy("A3"), crush.Copy("Crush 2"), a.Copy("A4")};
  return p;
}

}  // namespace nw::musicgen
