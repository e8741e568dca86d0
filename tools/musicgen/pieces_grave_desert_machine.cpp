// Realm pieces: the hidden garden of graves, the desert tomb and the robot factory.
#include "pieces.h"

namespace nw::musicgen {

using namespace gm;
namespace g = grooves;

// 28 (graveyard): restless ghosts. A wavering solo voice sings an A minor line that creeps by
// semitones over tiptoeing pizzicato and a dry harpsichord; the choir rises in the middle.
Piece UnquietDead() {
  // The piece is assembled in one pass: tracks are added first, each Section then refers to tracks
  // by the index Add returned, and p.form at the end collects the sections in the order they are
  // listed.
  Piece p;
  p.number = 28;
  p.levelDb = 3;
  p.title = "Unquiet Dead";
  p.mood = "Spooky and restless: wavering ghost voice, tiptoe pizzicato, harpsichord, rattling woodblocks";
  // The semitone creep in wail is spelled out with '#4' in the tune itself ('5h. #4q | 4h. 3q'),
  // so it is written into the notes and not left to the mode.
  p.key = {kA, Mode::kHarmonicMinor};
  p.tempo = 104;
  // clang-format off
  const int ghost = p.Add({.name = "Ghost voice", .program = kVoiceLead, .octave = 5, .volume = 92, .pan = 64,
                           .reverb = 80, .velocity = 90, .gate = 98, .looseness = 8});
  // Each p.Add returns the index that every later Line, Comp and Beat call uses for that
  // instrument, so each const int must stay paired with its own Add. The Drums entry sets .drums =
  // true and is only ever passed to Beat, never to Line or Comp.
  const int pizz = p.Add({.name = "Pizzicato", .program = kPizzicato, .octave = 3, .volume = 96, .pan = 40,
                          .reverb = 50, .velocity = 92, .gate = 60});
  const int harpsichord = p.Add({.name = "Harpsichord", .program = kHarpsichord, .octave = 4, .volume = 70,
                                 .pan = 86, .reverb = 50, .velocity = 80, .gate = 60});
  const int choir = p.Add({.name = "Choir", .program = kChoir, .octave = 4, .volume = 80, .pan = 50,
                           .reverb = 90, .velocity = 84, .gate = 100});
  const int bassoon = p.Add({.name = "Bassoon", .program = kBassoon, .octave = 2, .volume = 96, .pan = 60,
                             .reverb = 50, .velocity = 90, .gate = 90});
  const int celesta = p.Add({.name = "Celesta", .program = kCelesta, .octave = 6, .volume = 56, .pan = 100,
                             .reverb = 80, .velocity = 76, .gate = 60});
  const int drums = p.Add({.name = "Drums", .program = kStandardKit, .volume = 76, .reverb = 60,
                           .velocity = 78, .looseness = 3, .drums = true});
  // clang-format on

  const Tune wail = "5h. #4q | 4h. 3q | 2q 3 4 7, | 1w | 1'h. 7q | 6h. 4q | 3q 4 5 7 | 5w |";
  // wailHome matches wail except for the last two bars: '2q 4 3 7, | 1w' lands on the tonic where
  // wail ends '3q 4 5 7 | 5w'. That is why A2's chord list ends on i while wailChords ends on V.
  const Tune wailHome = "5h. #4q | 4h. 3q | 2q 3 4 7, | 1w | 1'h. 7q | 6h. 4q | 2q 4 3 7, | 1w |";
  // Eight chords for the eight '|'-separated bars of wail; a tune and the chord list of the
  // section that plays it are kept at the same bar count.
  const std::string wailChords = "i | iv | V | i | VI | iv | V | V";
  // A length letter is written only on the first note and the rest follow it, so these eight
  // entries fill one four-beat bar as eighths, with rests between the plucks.
  const std::string tiptoe = "1e r 5 r 8 r 5 r";
  // A groove defined here rather than taken from grooves; its three drum rows are step patterns of
  // equal length (32 characters each).
  const Groove rattle{"rattle",
                      120,
                      {{kKick, "X.......x.......X.......x......."},
                       {kBlockHigh, "..x...x...x..x....x...x...x.x.x."},
                       {kBlockLow, "....x.......x.......x.......x..."}}};

  // The intro has no Line: pizzicato, a held choir chord and quieter drums carry its four bars
  // before the ghost voice enters in A.
  Section intro("Intro", "i | iv | i | V");
  intro.Comp(pizz, tiptoe);
  // The Swell pair rises (20 to 90) so the choir grows through the intro; the outros elsewhere in
  // this file give the pair high-to-low.
  intro.Comp(choir, "Cw").Swell(20, 90);
  intro.Beat(drums, rattle).Softer(20);

  Section a("A", wailChords);
  a.Line(ghost, wail);
  a.Comp(pizz, tiptoe);
  a.Comp(harpsichord, "re Ce re Ce re Ce re Ce").Softer(8);
  a.Comp(bassoon, "1h 5,h");
  a.Beat(drums, rattle);

  // Same as wailChords except for the last bar, i instead of V, to sit under wailHome's closing
  // '1w'.
  Section a2("A2", "i | iv | V | i | VI | iv | V | i");
  a2.Line(ghost, wailHome);
  // The celesta answers only in the even bars: odd bars are whole rests, and each even bar rests a
  // half and then runs four eighths downward.
  a2.Line(celesta, "rw | rh 6e 5 4 3 | rw | rh 5e 4 3 2 | rw | rh 1'e 7 6 4 | rw | rh 3e 2 1 7, |");
  a2.Comp(pizz, tiptoe);
  a2.Comp(harpsichord, "re Ce re Ce re Ce re Ce").Softer(6);
  a2.Comp(bassoon, "1h 5,h");
  // Beat's result takes Fill here and Softer in the intro, just as Line and Comp results take
  // Octave, Softer and Swell, so each part can be adjusted in the same statement.
  a2.Beat(drums, rattle).Fill(g::TomFill());

  // B moves to VI and bVII; the choir's 'b7h' in bar 2 is the note that matches the bVII chord.
  Section b("B", "VI | bVII | i | i | VI | bVII | V | V");
  b.Line(choir, "3'h 1'h | 2'h b7h | 1'w | 5w | 3'h 1'h | 4'h 2'h | 7w | 7w |").Octave(-1);
  // The ghost sings only in bars 3–4 and 7–8, quoting wail's opening creep, so it alternates with
  // the choir's two-bar phrases.
  b.Line(ghost, "rw | rw | 5h. #4q | 5w | rw | rw | 4h. 3q | 2w |").Softer(8);
  b.Comp(pizz, "1q 5 8 5");
  b.Comp(bassoon, "1w");
  b.Beat(drums, g::Ghostly());

  Section a3("A3", wailChords);
  a3.Line(ghost, wail);
  // The choir holds 1 under the i, iv and VI bars and 7, under both V bars, tracking wailChords
  // bar by bar.
  a3.Line(choir, "1w | 1w | 7,w | 1w | 1w | 1w | 7,w | 7,w |").Softer(14);
  a3.Comp(pizz, tiptoe);
  a3.Comp(harpsichord, "re Ce re Ce re Ce re Ce");
  a3.Comp(bassoon, "1h 5,h");
  a3.Beat(drums, rattle).Fill(g::TomFill());

  // The copy is taken after all of B's parts are set, so B2 starts with B's choir, ghost,
  // pizzicato, bassoon and Ghostly drums and then gains the celesta, which plays the choir's line.
  Section b2 = b.Copy("B2");
  b2.Line(celesta, "3'h 1'h | 2'h b7h | 1'w | 5w | 3'h 1'h | 4'h 2'h | 7w | 7w |").Octave(-1).Softer(8);

  // A2 appears once, between A and B; the form ends on B2, not on a return of A.
  p.form = {intro, a, a2, b, a3, b2};
  return p;
}

// 30 (graveyard): a hidden garden of flowers on graves. A G minor waltz-song for the clarinet
// over nylon-guitar arpeggios and a music box; the flute's middle turns to B flat major.
Piece TheBuriedGarden() {
  Piece p;
  p.number = 30;
  p.levelDb = 3;
  p.title = "The Buried Garden";
  p.mood = "Melancholy and pretty: clarinet waltz-song, nylon guitar arpeggios, music box, flute middle";
  p.key = {kG, Mode::kMinor};
  p.tempo = 96;
  // Three beats to the bar, and every figure in this piece is written to fill three: '5h 4q' and
  // '1h.' in the tunes, six eighths in rippling, three quarters in the bass and music box.
  p.beats = 3;
  // clang-format off
  const int clarinet = p.Add({.name = "Clarinet", .program = kClarinet, .octave = 5, .volume = 100, .pan = 56,
                              .reverb = 65, .velocity = 90, .gate = 96, .looseness = 8});
  const int flute = p.Add({.name = "Flute", .program = kFlute, .octave = 5, .volume = 94, .pan = 74,
                           .reverb = 65, .velocity = 88, .gate = 94, .looseness = 8});
  const int guitar = p.Add({.name = "Nylon guitar", .program = kNylonGuitar, .octave = 3, .volume = 90,
                            .pan = 40, .reverb = 55, .velocity = 82, .gate = 95, .looseness = 4});
  const int musicBox = p.Add({.name = "Music box", .program = kMusicBox, .octave = 6, .volume = 60, .pan = 96,
                              .reverb = 75, .velocity = 74, .gate = 70});
  const int strings = p.Add({.name = "Strings", .program = kSlowStrings, .octave = 4, .volume = 68, .pan = 70,
                             .reverb = 75, .velocity = 74, .gate = 100});
  const int bass = p.Add({.name = "Bass", .program = kAcousticBass, .octave = 2, .volume = 90, .reverb = 35,
                          .velocity = 86, .gate = 90});
  // clang-format on

  const Tune song =
      "5h 4q | 3h. | 4h 3q | 1h. | 2h 3q | 4h 2q | 3h 5q | 3h. | "
      "6h 5q | 3h. | 4h 6q | 1'h. | #7q 1' #7 | 5h. | 1h. | 2q #7, 2 |";
  // bloom's last bar is a rest ('rh.') under the final V, so the flute drops out one bar before A2
  // brings the clarinet back.
  const Tune bloom =
      "5h 3q | 4h 5q | 4h 2q | 7,h. | 3h 1q | 6,h 1q | 2h 3q | 5h. | "
      "4h 6q | 1'h 6q | 5h 3q | 6h. | #7h 2'q | 1'h #7q | 5h. | rh. |";
  // Sixteen chords, most held for two bars, for the sixteen bars of song.
  const std::string songChords =
      "i | i | iv | iv | VII | VII | III | III | VI | VI | iv | iv | V | V | i | V";
  const std::string bloomChords =
      "III | III | VII | VII | VI | VI | III | III | iv | iv | VI | VI | V | V | V | V";
  // Six eighths climbing through the chord (1 5 8, then 3' 5' 3'), exactly one 3/4 bar.
  const std::string rippling = "1e 5 8 3' 5' 3'";

  Section intro("Intro", "i | iv | VI | V");
  intro.Comp(guitar, rippling);
  intro.Comp(musicBox, "8q 5 3'").Octave(-1).Softer(8);

  Section a("A", songChords);
  a.Line(clarinet, song);
  a.Comp(guitar, rippling);
  a.Comp(bass, "1h.");
  a.Comp(strings, "Ch.").Softer(14);

  Section b("B", bloomChords);
  b.Line(flute, bloom);
  b.Comp(guitar, rippling);
  // In B the music box moves off the downbeat ('rq 8 5') and the bass changes from one dotted half
  // to three quarters ('1q 5, 5,').
  b.Comp(musicBox, "rq 8 5").Octave(-1).Softer(10);
  b.Comp(strings, "Ch.").Softer(8);
  b.Comp(bass, "1q 5, 5,");

  Section a2("A2", songChords);
  a2.Line(clarinet, song);
  // In A2 the music box doubles the clarinet's tune, an octave below its track octave and softer,
  // instead of playing a figure.
  a2.Line(musicBox, song).Octave(-1).Softer(12);
  a2.Comp(guitar, rippling);
  a2.Comp(strings, "Ch.");
  a2.Comp(bass, "1q 5, 5,");

  Section outro("Outro", "i | iv | i | V");
  outro.Comp(guitar, rippling);
  outro.Comp(strings, "Ch.").Swell(100, 30);
  // Quotes song's first three bars, then ends on '2h.' instead of '1h.' to sit under the outro's
  // closing V.
  outro.Line(musicBox, "5h 4q | 3h. | 4h 3q | 2h. |").Octave(-1).Softer(6);
  outro.Comp(bass, "1h.");

  p.form = {intro, a, b, a2, outro};
  return p;
}

// 11 (desert): a ghostly snake charmer in D phrygian dominant. The shenai winds up and down
// over a sitar drone and hand drums; the sitar takes the middle while phantom voices hover.
Piece TheSnakeCharmersGhost() {
  Piece p;
  p.number = 11;
  p.levelDb = 5;
  p.title = "The Snake Charmer's Ghost";
  p.mood = "Exotic and haunted: winding shenai, sitar drone, darbuka groove, phantom voices";
  // The chords use II, a major chord on the second degree, and iv, both read against this mode.
  p.key = {kD, Mode::kPhrygianDominant};
  p.tempo = 92;
  // clang-format off
  const int shenai = p.Add({.name = "Shenai", .program = kShanai, .octave = 5, .volume = 90, .pan = 60,
                            .reverb = 60, .velocity = 92, .gate = 96, .looseness = 6});
  const int sitar = p.Add({.name = "Sitar", .program = kSitar, .octave = 4, .volume = 86, .pan = 36,
                           .reverb = 60, .velocity = 88, .gate = 95, .looseness = 5});
  const int voices = p.Add({.name = "Phantom voices", .program = kSpaceVoice, .octave = 4, .volume = 70,
                            .pan = 80, .reverb = 90, .velocity = 76, .gate = 100});
  // A second track on the same sitar program, an octave lower, quieter and panned away from the
  // Sitar track (90 vs 36), so the drone and the sitar melody in B can sound at once.
  const int drone = p.Add({.name = "Drone", .program = kSitar, .octave = 3, .volume = 64, .pan = 90,
                           .reverb = 70, .velocity = 72, .gate = 100});
  const int pizz = p.Add({.name = "Pizzicato", .program = kPizzicato, .octave = 4, .volume = 76, .pan = 20,
                          .reverb = 50, .velocity = 80, .gate = 60});
  const int bass = p.Add({.name = "Bass", .program = kAcousticBass, .octave = 2, .volume = 92, .reverb = 30,
                          .velocity = 92, .gate = 85});
  const int drums = p.Add({.name = "Hand drums", .program = kStandardKit, .volume = 68, .reverb = 45,
                           .velocity = 84, .looseness = 3, .drums = true});
  // clang-format on

  const Tune charm =
      "5e 6 5 4 5q 3q | 4e 3 2 3 1h | 2e 3 4 5 6q 4q | 5h. rq | "
      "4e 5 6 5 4q 1'q | 2'e 1' 7 6 2'q 6q | 5e 6 5 4 3 2 3 4 | 1h. rq |";
  const Tune sitarLine =
      "4q 5e 6 5q 4q | 6e 5 4 2 1h | 1e 3 5 1' 7q 6q | 5w | "
      "2'e 1' 7 6 5q 4q | 2e 3 4 5 6q 5q | 3e 4 2 3 1q 2q | 1w |";
  const std::string charmChords = "I | I | II | I | iv | II | I | I";
  // Degree 1 and 5 alternate with the octave 8 on every second eighth; eight eighths make one 4/4
  // bar.
  const std::string droneFigure = "1e 8 5 8 1 8 5 8";

  Section intro("Intro", "I | I | II | I");
  intro.Comp(drone, "1w");
  intro.Comp(voices, "Cw").Swell(20, 90);
  intro.Beat(drums, g::Desert()).Softer(16);

  Section a("A", charmChords);
  a.Line(shenai, charm);
  a.Comp(drone, droneFigure).Softer(10);
  // A dotted quarter and an eighth on 1 fill two beats, then four eighths ('r 1 5, r') fill the
  // other two; every section with a bass line here uses this same figure.
  a.Comp(bass, "1q. 1e r 1 5, r");
  a.Beat(drums, g::Desert());

  Section a2("A2", charmChords);
  a2.Line(shenai, charm);
  // Pizzicato answers only in the even bars, resting a half and then falling in eighths, the same
  // call-and-answer layout as Unquiet Dead's celesta.
  a2.Line(pizz, "rw | rh 5e 6 5 4 | rw | rh 1'e 7 6 5 | rw | rh 5e 4 3 2 | rw | rh 5e 3 2 1 |");
  a2.Comp(voices, "Cw").Softer(10);
  a2.Comp(bass, "1q. 1e r 1 5, r");
  // DesertFill is added only in A2, B and A3; the intro, A and the outro keep the plain Desert
  // groove.
  a2.Beat(drums, g::Desert()).Fill(g::DesertFill());

  Section b("B", "iv | iv | I | I | II | II | I | I");
  b.Line(sitar, sitarLine);
  b.Comp(voices, "Cw");
  b.Comp(drone, "1w");
  b.Comp(bass, "1q. 1e r 1 5, r");
  b.Beat(drums, g::Desert()).Fill(g::DesertFill());

  Section a3("A3", charmChords);
  a3.Line(shenai, charm);
  // In A3 the Sitar track doubles charm an octave down and softer under the shenai.
  a3.Line(sitar, charm).Octave(-1).Softer(14);
  a3.Comp(voices, "Cw").Softer(6);
  a3.Comp(drone, droneFigure).Softer(10);
  a3.Comp(bass, "1q. 1e r 1 5, r");
  a3.Beat(drums, g::Desert()).Fill(g::DesertFill());

  Section outro("Outro", "I | II | I | I");
  outro.Comp(drone, "1w");
  outro.Comp(voices, "Cw").Swell(90, 30);
  // Bars 1 and 2 are charm's bars 1 and 3, bar 3 walks down to 1, and the last bar is silent.
  outro.Line(shenai, "5e 6 5 4 5q 3q | 2e 3 4 5 6q 4q | 3e 2 1 2 1h | rw |").Softer(12);
  outro.Beat(drums, g::Desert()).Softer(16);

  p.form = {intro, a, a2, b, a3, outro};
  return p;
}

// 31 (desert): horsemen at full gallop in A harmonic minor, 6/8. Brass ride out on a bold
// tune over galloping strings and timpani; an oriental oboe interlude; taiko for the charge.
Piece RidersOfTheDesert() {
  Piece p;
  p.number = 31;
  p.levelDb = -1;
  p.title = "Riders of the Desert";
  p.mood = "Galloping and heroic: brass tune over galloping strings, oboe interlude, taiko charge";
  p.key = {kA, Mode::kHarmonicMinor};
  p.tempo = 168;
  // beats = 6 with beatUnit = 8 gives 6/8, so every bar holds six eighths, e.g. two dotted
  // quarters in '1q. 5,q.' or '1q 2e 3q 4e'.
  p.beats = 6;
  p.beatUnit = 8;
  // clang-format off
  const int brass = p.Add({.name = "Brass", .program = kBrass, .octave = 4, .volume = 92, .pan = 60,
                           .reverb = 50, .velocity = 98, .gate = 92});
  const int horns = p.Add({.name = "French horns", .program = kHorn, .octave = 4, .volume = 86, .pan = 44,
                           .reverb = 55, .velocity = 90, .gate = 96});
  const int oboe = p.Add({.name = "Oboe", .program = kOboe, .octave = 5, .volume = 96, .pan = 72,
                          .reverb = 55, .velocity = 92, .gate = 92});
  const int strings = p.Add({.name = "Strings", .program = kStrings, .octave = 4, .volume = 78, .pan = 30,
                             .reverb = 45, .velocity = 84, .gate = 70});
  const int bass = p.Add({.name = "Basses", .program = kContrabass, .octave = 2, .volume = 92, .reverb = 35,
                          .velocity = 94, .gate = 80});
  const int timpani = p.Add({.name = "Timpani", .program = kTimpani, .octave = 2, .volume = 86, .reverb = 50,
                             .velocity = 96});
  const int taiko = p.Add({.name = "Taiko", .program = kTaiko, .octave = 2, .volume = 84, .reverb = 55,
                           .velocity = 96, .looseness = 2});
  const int drums = p.Add({.name = "Drums", .program = kStandardKit, .volume = 84, .reverb = 40,
                           .velocity = 84, .looseness = 2, .drums = true});
  // clang-format on

  const Tune ride =
      "1q. 5,q. | 1q 2e 3q 4e | 4q. 6q. | 1'q 7e 6q 5e | 5q. 7q. | 2'q 1'e 7q 6e | 5q. 3q. | 1q. rq. | "
      "6q. 1'q. | 3'q 2'e 1'q 6e | 4q. 6q. | 1'q. 6q. | 7q. 2'q. | 5'q 4'e 3'q 2'e | 1'q. 5q. | 7q. rq. |";
  // Sixteen chords for the sixteen bars of ride.
  const std::string rideChords = "i | i | iv | iv | V | V | i | i | VI | VI | iv | iv | V | V | i | V";
  // Six eighths, one 6/8 bar, repeating 1 twice before each 5.
  const std::string gallop = "1e 1 5 1 1 5";

  Section intro("Intro", "i | i | V | V");
  intro.Comp(strings, gallop);
  intro.Comp(timpani, "1q. 1q.");
  intro.Beat(drums, g::Gallop()).Fill(g::SixEightFill());

  Section a("A", rideChords);
  a.Line(brass, ride);
  a.Comp(strings, gallop).Softer(8);
  a.Comp(bass, "1q. 5,q.");
  a.Comp(timpani, "1q. r | 1q. 5,q.").Softer(12);
  a.Beat(drums, g::Gallop());

  Section a2("A2", rideChords);
  a2.Line(brass, ride);
  // Sixteen bars matching ride; each bar repeats one degree as two dotted quarters, ending with a
  // rest in bars 8 and 16 like the tune.
  a2.Line(horns,
          "3q. 3q. | 3q. 3q. | 1'q. 1'q. | 6q. 6q. | 7q. 7q. | 7q. 7q. | 3q. 3q. | 3q. rq. | "
          "1'q. 1'q. | 1'q. 1'q. | 1'q. 1'q. | 1'q. 1'q. | 2'q. 2'q. | 2'q. 2'q. | 3q. 3q. | 2q. rq. |")
      .Octave(-1)
      .Softer(14);
  a2.Comp(strings, gallop);
  a2.Comp(bass, "1q. 5,q.");
  a2.Beat(drums, g::Gallop()).Fill(g::SixEightFill()).Crash();

  // Sixteen chords for the oboe's sixteen bars; each bar opens with three eighths and a dotted
  // quarter (3 + 3 eighths).
  Section b("Oasis", "VI | VI | V | V | iv | iv | V | V | VI | VI | V | V | iv | iv | V | V");
  b.Line(
      oboe,
      "3'e 2' 1' 6q. | 1'q. 6q. | 7e 6 5 7q. | 5q. 2q. | 6e 5 4 6q. | 4q. 1q. | 2e 3 4 7,q. | 5q. rq. | "
      "3'e 2' 1' 6q. | 1'q. 3'q. | 2'e 1' 7 5q. | 7q. 5q. | 6e 5 4 1q. | 4q. 6q. | 7e 6 5 7,q. | 5q. rq. |");
  b.Comp(strings, "Cq. Cq.").Softer(12);
  b.Comp(bass, "1q. 5,q.");
  b.Beat(drums, g::SixEight()).Softer(16);

  Section charge("Charge", "i | i | VI | V | i | i | VI | V");
  // The taiko plays only in Charge: a dotted quarter and three eighths, six eighths in all.
  charge.Comp(taiko, "1q. 1e 1 1");
  charge.Comp(strings, gallop);
  // A four-bar brass pattern over an eight-chord section; its last bar, three eighths and a dotted
  // quarter, still totals six eighths.
  charge.Comp(brass, "Cq. rq. | rq. Cq. | Cq. rq. | Ce Ce Ce Cq.").Softer(6);
  charge.Comp(bass, "1q. 5,q.");
  charge.Beat(drums, g::Gallop()).Fill(g::SixEightFill());

  Section a3("A3", rideChords);
  a3.Line(brass, ride);
  // Octave(1) puts the strings' copy of ride above the brass in A3.
  a3.Line(strings, ride).Octave(1).Softer(14);
  a3.Comp(bass, "1q. 5,q.");
  a3.Comp(timpani, "1q. 1q.").Softer(10);
  a3.Beat(drums, g::Gallop()).Fill(g::SixEightFill()).Crash();

  p.form = {intro, a, a2, b, charge, a3};
  return p;
}

// 5 (machine): the factory floor. E minor with a Neapolitan lurch, drilled sixteenths on
// muted guitar and synth bass, a saw lead that hammers repeated notes, anvil and clank in the
// drums; everything exactly on the grid.
Piece InfernalMachine() {
  Piece p;
  p.number = 5;
  p.levelDb = 1;
  p.title = "Infernal Machine";
  p.mood = "Mechanical and relentless: hammering saw lead, chugging guitar, anvil drums, metal pad";
  p.key = {kE, Mode::kMinor};
  p.tempo = 120;
  // clang-format off
  const int lead = p.Add({.name = "Saw lead", .program = kSawLead, .octave = 5, .volume = 76, .pan = 64,
                          .reverb = 35, .velocity = 94, .gate = 80, .looseness = 0});
  // Every Add in this piece sets looseness to 0, matching the header's "exactly on the grid"; most
  // other pieces give melodic tracks 4 to 8.
  const int chug = p.Add({.name = "Muted guitar", .program = kMutedGuitar, .octave = 3, .volume = 86,
                          .pan = 30, .reverb = 20, .velocity = 90, .gate = 70, .looseness = 0});
  const int guitar = p.Add({.name = "Distorted guitar", .program = kDistortionGuitar, .octave = 2,
                            .volume = 70, .pan = 96, .reverb = 30, .velocity = 92, .gate = 90,
                            .looseness = 0});
  const int brass = p.Add({.name = "Synth brass", .program = kSynthBrass, .octave = 4, .volume = 78,
                           .pan = 70, .reverb = 40, .velocity = 96, .gate = 85, .looseness = 0});
  const int metal = p.Add({.name = "Metal pad", .program = kMetalPad, .octave = 4, .volume = 66, .pan = 50,
                           .reverb = 70, .velocity = 80, .gate = 100, .looseness = 0});
  const int bass = p.Add({.name = "Synth bass", .program = kSynthBass, .octave = 2, .volume = 86,
                          .reverb = 15, .velocity = 96, .gate = 60, .looseness = 0});
  const int drums = p.Add({.name = "Drums", .program = kPowerKit, .volume = 88, .reverb = 30, .velocity = 88,
                           .looseness = 0, .drums = true});
  // clang-format on

  const Tune hammer =
      "5e 5 5 5 6 5 4 3 | 5e 5 5 5 1' 7 6 5 | 6e 6 6 6 b2' 1' 6 4 | 5h. rq | "
      "5e 5 5 5 6 5 4 3 | 5e 5 5 5 1' 7 6 5 | 3'e 3' 3' 3' 1' 7 6 5 | 5e 4 #7, 2 5h |";
  // The bII in bar 3 sits under the tune's 'b2'' in the same bar: '6e 6 6 6 b2' 1' 6 4'.
  const std::string hammerChords = "i | i | bII | i | i | i | VI | V";
  // Sixteen sixteenths of degree 1, one full 4/4 bar.
  const std::string drill = "1s 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1";
  // Same sixteen-step grid as drill, with the octave 8 at steps 3, 7, 11, 14 and 16 breaking the
  // repetition.
  const std::string piston = "1s 1 8 1 1 1 8 1 1 1 8 1 1 8 1 8";

  Section intro("Intro", "i | i | bII | V");
  intro.Comp(chug, drill);
  intro.Comp(metal, "Cw").Swell(30, 110);
  intro.Beat(drums, g::Machine()).Softer(20);

  Section a("A", hammerChords);
  a.Line(lead, hammer);
  a.Comp(chug, drill);
  a.Comp(bass, piston);
  a.Beat(drums, g::Machine());

  Section a2("A2", hammerChords);
  a2.Line(lead, hammer);
  // A dotted quarter and an eighth, then a half rest: four beats per bar.
  a2.Comp(guitar, "Pq. Pe rh");
  a2.Comp(chug, drill).Softer(8);
  a2.Comp(bass, piston);
  a2.Beat(drums, g::Machine()).Fill(g::MetalFill());

  Section b("B", "VI | VII | i | i | VI | VII | V | V");
  b.Line(brass, "3h 1h | 4h 2h | 5w | 3h 1h | 3h 1h | 4h 6h | 7w | #7w |");
  b.Comp(metal, "Cw");
  b.Comp(guitar, "Pe! Pe! re Pe! rh");
  b.Comp(bass, piston);
  b.Beat(drums, g::Metal()).Fill(g::MetalFill());

  Section stamp("Stamp press", "i | i | bII | V");
  // Four bars written out against the four chords of this section; bars 2 and 4 split a beat into
  // eighths to vary the stamp.
  stamp.Comp(guitar, "Pq! rq Pq! rq | Pq! rq Pe! Pe! Pq! | Pq! rq Pq! rq | Pe! Pe! Pe! Pe! Pq! rq");
  stamp.Comp(bass, "1q r 1 r");
  stamp.Beat(drums, g::Machine()).Fill(g::MetalFill());

  Section a3("A3", hammerChords);
  a3.Line(lead, hammer);
  a3.Line(brass, "5w | 5w | 6w | 5w | 5w | 5w | 3'w | 2'w |").Octave(-1).Softer(10);
  a3.Comp(guitar, "Pq. Pe rh");
  a3.Comp(chug, drill).Softer(8);
  a3.Comp(bass, piston);
  a3.Beat(drums, g::Machine()).Fill(g::MetalFill());

  Section outro("Outro", "i | i | bII | V");
  outro.Comp(chug, drill);
  outro.Comp(metal, "Cw").Swell(110, 40);
  outro.Comp(bass, piston).Softer(10);
  outro.Beat(drums, g::Machine()).Softer(16);

  // b.Copy("B2") is made inline from B as it stands, so B's material is heard twice: once before
  // Stamp press and once after A3.
  p.form = {intro, a, a2, b, stamp, a3, b.Copy("B2"), outro};
  return p;
}

// 32 (machine): the hero's balloon against the factory. The Netherway call, now in A minor on
// synth brass, fights a chugging machine riff; a half-time bridge, then the call wins out.
Piece BalloonAgainstTheMachine() {
  Piece p;
  p.number = 32;
  // levelDb is left at its default here, the only piece in this file that does not set it.
  p.title = "Balloon Against The Machine";
  p.mood = "Heroic rock against the factory: the main theme's call in minor on synth brass, power chords";
  p.key = {kA, Mode::kMinor};
  p.tempo = 138;
  // clang-format off
  const int brass = p.Add({.name = "Synth brass", .program = kSynthBrass, .octave = 4, .volume = 90,
                           .pan = 60, .reverb = 45, .velocity = 98, .gate = 92, .looseness = 2});
  const int square = p.Add({.name = "Square lead", .program = kSquareLead, .octave = 5, .volume = 64,
                            .pan = 84, .reverb = 40, .velocity = 90, .gate = 80, .looseness = 0});
  const int guitar = p.Add({.name = "Distorted guitar", .program = kDistortionGuitar, .octave = 2,
                            .volume = 72, .pan = 30, .reverb = 30, .velocity = 94, .gate = 85,
                            .looseness = 2});
  const int strings = p.Add({.name = "Strings", .program = kStrings, .octave = 4, .volume = 72, .pan = 44,
                             .reverb = 50, .velocity = 80, .gate = 100});
  const int bass = p.Add({.name = "Synth bass", .program = kSynthBass, .octave = 2, .volume = 88,
                          .reverb = 15, .velocity = 96, .gate = 70, .looseness = 0});
  const int drums = p.Add({.name = "Drums", .program = kPowerKit, .volume = 88, .reverb = 35, .velocity = 88,
                           .looseness = 2, .drums = true});
  // clang-format on

  const Tune call = "1q. 5,e 1q 3q | 5h 4q. 3e | 2q. 3e 4q 6q | 5h. rq |";
  const Tune reply = "1q. 5,e 1q 3q | 5h 1'q. 7e | 6q 4q 2q #7,q | 1h. rq |";
  // Still eight bars: bars 6 and 7 each hold two chords ('i VII', 'iv V').
  const std::string heroChords = "i | i | iv | V | i | i VII | iv V | i";
  const std::string riff = "Pe Pe re Pe Pe re Pe Pe";
  const std::string pump = "1e 8 1 8 1 8 1 8";
  // Four bars; Times(2) in the Machine section doubles it to fill that section's eight chords.
  const Tune machine = "5e 5 4 5 b6 5 4 3 | 5e 5 4 5 1' 7 6 5 | 5e 5 4 5 b6 5 4 3 | #7,e 2 4 #7, 2q rq |";

  Section intro("Intro", "i | i | VI | V");
  intro.Comp(guitar, riff);
  intro.Comp(bass, pump);
  intro.Beat(drums, g::Driving()).Fill(g::RockFill());

  Section a("A", heroChords);
  // call + reply is eight bars; call's four bars are the same notes as the first four bars of the
  // Netherway theme, and reply ends on '#7,q' and '1h.' for the minor cadence.
  a.Line(brass, call + reply);
  a.Comp(guitar, riff).Softer(6);
  a.Comp(bass, pump);
  a.Comp(strings, "Cw").Softer(16);
  a.Beat(drums, g::Rock()).Fill(g::RockFill()).Crash();

  Section b("Machine", "i | VI | i | V | i | VI | iv | V");
  b.Line(square, machine.Times(2));
  b.Comp(guitar, riff);
  b.Comp(bass, pump);
  b.Beat(drums, g::Driving()).Fill(g::RockFill());

  Section a2("A2", heroChords);
  a2.Line(brass, call + reply);
  // A high counter-line in whole and half notes, softened and an octave below the square lead's
  // track octave, under the brass call.
  a2.Line(square, "3'w | 3'w | 1'w | 7w | 3'w | 3'h 2'h | 1'h 7h | 1'h. rq |").Octave(-1).Softer(10);
  a2.Comp(guitar, riff);
  a2.Comp(bass, pump);
  a2.Comp(strings, "Ch Ch").Softer(10);
  a2.Beat(drums, g::Rock()).Fill(g::RockFill()).Crash();

  Section bridge("Bridge", "VI | VII | i | i | VI | VII | V | V");
  // The strings' line is written with ''' marks and brought down by Octave(-1); bars 7–8 move from
  // 7' to #7' under the two V bars.
  bridge.Line(strings, "3'h 1'h | 4'h 2'h | 5'w | 3'w | 3'h 1'h | 4'h 6'h | 7'w | #7'w |").Octave(-1);
  bridge.Line(brass, "1h 3h | 2h 4h | 3w | 5w | 6h 3h | 4h 2h | 2w | #7,w |").Softer(12);
  bridge.Comp(guitar, "Pw");
  bridge.Comp(bass, "1q. 1e 1h");
  bridge.Beat(drums, g::HalfTime()).Fill(g::TomFill());

  Section a3("A3", heroChords);
  a3.Line(brass, call + reply);
  a3.Line(strings, call + reply).Octave(1).Softer(12);
  a3.Comp(guitar, riff);
  a3.Comp(bass, pump);
  a3.Beat(drums, g::Rock()).Fill(g::TomFill()).Crash();

  // The form ends on a copy of Machine, so the square riff closes the piece after A3.
  p.form = {intro, a, b, a2, bridge, a3, b.Copy("Machine 2")};
  return p;
}

}  // namespace nw::musicgen
