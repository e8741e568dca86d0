#include "recipes.h"

#include <array>
#include <cmath>
#include <numbers>

namespace nw::sfxgen {
namespace {

using enum Wave;

// ---- Building blocks shared by several sounds ----

// A burst of band-passed noise: the stuff of puffs, claps, chips and splashes.
Signal Burst(Rng& rng, Curve hz, double q, double attack, double tau, double seconds) {
  return Shape(BandPass(Noise(rng, seconds), hz, q), Hit(attack, tau));
}

// A falling sine: the body of every thud and boom.
Signal Thud(double fromHz, double toHz, double sweep, double tau, double seconds) {
  return Shape(Tone(kSine, Glide(fromHz, toHz, sweep), seconds), Hit(0.001, tau));
}

// `count` tiny clicks over `seconds`, crowded at the start and thinning out: fire crackle,
// grit and flying debris.
Signal Crackle(Rng& rng, double seconds, int count, double lowHz, double highHz, double tauLow,
               double tauHigh) {
  Signal out = Silence(seconds);
  for (int n = 0; n < count; ++n) {
    const double at = seconds * std::pow(rng.Uniform(), 1.8);
    const double tau = rng.Range(tauLow, tauHigh);
    const Signal grain = Burst(rng, rng.Range(lowHz, highHz), rng.Range(2, 6), 0.0003, tau, 6 * tau);
    Mix(out, grain, rng.Range(0.3, 1) * (1 - at / seconds), at);
  }
  return out;
}

// A bubble: a sine chirping upward as it nears the surface.
Signal Bubble(double hz, double seconds) {
  return Shape(Tone(kSine, Glide(hz, 2 * hz, seconds), seconds), Hit(0.002, seconds / 3));
}

// Water: a wet burst of short noise grains (dense at the hit, then droplets), followed by
// bubbles rising.
Signal Water(Rng& rng, int grains, double spray, int bubbles, double seconds) {
  Signal out = Silence(seconds);
  for (int n = 0; n < grains; ++n) {
    const double at = spray * std::pow(rng.Uniform(), 2.2);
    const double tau = rng.Range(0.004, 0.02);
    const Signal grain = Burst(rng, rng.Range(700, 5000), rng.Range(1.2, 4), 0.001, tau, 6 * tau);
    Mix(out, grain, rng.Range(0.4, 1) * std::pow(1 - at / spray, 1.5), at);
  }
  // The whump of water pushed aside.
  Mix(out, Burst(rng, Glide(900, 250, spray), 0.7, 0.004, spray / 3, spray * 2), 1.5);
  for (int n = 0; n < bubbles; ++n) {
    const double at = rng.Range(0.3 * spray, seconds - 0.05);
    Mix(out, Bubble(rng.Range(600, 1600), rng.Range(0.015, 0.035)), rng.Range(0.04, 0.1), at);
  }
  return out;
}

// An explosion: a falling sine punch under a roar of noise whose brightness closes as it
// dies, with debris crackling through it, saturated and given a little room.
struct Blast {
  double thumpHz, thumpTau;  // the low punch, falling to a third of its pitch
  double flashHz, roarTau;   // the roar opens at flashHz and darkens
  int debris;
  double drive, room, seconds;
};

Signal Explode(Rng& rng, const Blast& b) {
  const Signal thump = Thud(b.thumpHz, b.thumpHz * 0.35, 0.15, b.thumpTau, b.seconds);
  const Signal body = Burst(rng, Glide(700, 140, b.seconds * 0.5), 0.8, 0.002, b.roarTau * 1.2, b.seconds);
  const Signal roar =
      Shape(ResonantLowPass(Noise(rng, b.seconds), Glide(b.flashHz, 160, b.seconds * 0.7), 0.8),
            Hit(0.002, b.roarTau));
  const Signal debris = Crackle(rng, b.seconds * 0.6, b.debris, 900, 4500, 0.002, 0.008);
  const Signal mix = Layer({{thump, 0.8}, {body, 4}, {roar, 2}, {debris, 1}});
  return Room(Saturate(mix, b.drive), 0.8, b.room, 0.25);
}

// A bomb bursting on a creature: a tighter punch and a wet, crunchy splat in the middle.
Signal Splat(Rng& rng, double thumpHz, double splatHz) {
  const Signal thump = Thud(thumpHz, thumpHz * 0.35, 0.1, 0.07, 0.5);
  const Signal splat = Burst(rng, Glide(splatHz, splatHz * 0.3, 0.2), 1.3, 0.001, 0.06, 0.5);
  const Signal roar = Shape(ResonantLowPass(Noise(rng, 0.5), Glide(4500, 200, 0.3), 0.8), Hit(0.002, 0.09));
  const Signal gore = Water(rng, 25, 0.12, 0, 0.3);
  const Signal mix = Layer({{thump, 0.8}, {splat, 4}, {roar, 1.5}, {gore, 1.5}});
  return Room(Saturate(mix, 3), 0.6, 0.15, 0.15);
}

// A metallic body, struck: inharmonic partials dying at their own rates.
Signal Clank(double hz, double seconds) {
  return Struck(hz, {{1, 1, 0.06}, {2.32, 0.6, 0.045}, {3.87, 0.4, 0.03}, {5.61, 0.25, 0.02}}, seconds);
}

// A small bell: the partials of a church bell (hum, prime, tierce, quint, nominal).
Signal Bell(double hz, double seconds) {
  return Struck(hz,
                {{0.5, 0.25, 0.5},
                 {1, 1, 0.45},
                 {1.19, 0.35, 0.3},
                 {1.5, 0.3, 0.25},
                 {2, 0.45, 0.2},
                 {2.74, 0.15, 0.1}},
                seconds);
}

// ---- The sounds ----

// The balloon's burner, restarted every frame while Up is held, so only its first 40 ms is
// heard continuously: a steady roar, already at full level at sample 0 (the filters are run
// in on a stretch that is then cut away), dying away once the player lets go.
Signal Hiss(Rng& rng) {
  constexpr double kRunIn = 0.1, kHold = 0.08, kLength = 0.32;
  const Signal noise = Noise(rng, kRunIn + kLength);
  const Signal roar = ResonantLowPass(noise, 900, 0.9);
  const Signal rumble = BandPass(noise, 170, 1.2);
  const Signal gas = HighPass(BandPass(Noise(rng, kRunIn + kLength), 3800, 0.8), 1500);
  Signal burner = Layer({{roar, 1}, {rumble, 0.8}, {gas, 0.3}});
  // Start after the run-in on a zero crossing whose first 2 ms is as loud as the roar as a
  // whole, so the first sample is quiet but the roar is in full swing.
  const size_t window = Frames(0.002), runIn = Frames(kRunIn);
  auto rms = [&](size_t from, size_t count) {
    double sum = 0;
    for (size_t i = from; i < from + count; ++i) sum += burner[i] * burner[i];
    return std::sqrt(sum / count);
  };
  const double steady = rms(runIn, Frames(kHold));
  size_t start = runIn;
  while (start + window < 2 * runIn && ((burner[start] < 0) == (burner[start + 1] < 0) ||
                                        std::abs(rms(start, window) / steady - 1) > 0.1)) {
    ++start;
  }
  if (std::abs(burner[start + 1]) < std::abs(burner[start])) ++start;  // the side nearer zero
  burner.erase(burner.begin(), burner.begin() + static_cast<long>(start));
  burner.resize(Frames(kLength));
  return Shape(burner, [=](double t) { return t < kHold ? 1.0 : std::exp(-(t - kHold) / 0.05); });
}

// Menu cursor and umbrella caught: a dry woodblock tock. Heard constantly, so short and mellow.
Signal Catch(Rng& rng) {
  const Signal body = Struck(1250, {{1, 1, 0.016}, {2.76, 0.3, 0.006}, {5.4, 0.08, 0.003}}, 0.08);
  const Signal click = Burst(rng, 3800, 1.2, 0.0004, 0.0012, 0.008);
  return Layer({{body, 1}, {click, 0.35}});
}

// Menu confirm, a magic balloon popped: a soft bubble pop, a sine flicking upward and gone
// before it can settle into a beep.
Signal Pop(Rng& rng) {
  const Signal tone = Shape(Tone(kSine, Glide(340, 1500, 0.05), 0.1), Hit(0.002, 0.018));
  const Signal puff = Shape(LowPass(Noise(rng, 0.04), 1600), Hit(0.001, 0.006));
  return Layer({{tone, 1}, {puff, 0.4}});
}

// Campaign zone scroll, editor mode change: two quick soft ticks stepping up, with a swish.
Signal Select(Rng& rng) {
  const Signal low = Shape(Tone(kTriangle, 660, 0.06), Hit(0.001, 0.014));
  const Signal high = Shape(Tone(kTriangle, 990, 0.07), Hit(0.001, 0.018));
  const Signal swish = Burst(rng, Glide(1500, 3500, 0.07), 1.5, 0.02, 0.02, 0.09);
  Signal out = Layer({{low, 1}, {swish, 0.25}});
  Mix(out, high, 0.9, 0.035);
  return out;
}

// Bomb thrown, character typed: a short falling tuk with a flick of air.
Signal Drop(Rng& rng) {
  const Signal tone = Shape(Tone(kSine, Glide(720, 300, 0.045), 0.09), Hit(0.001, 0.02));
  const Signal flick = Burst(rng, Glide(1500, 3200, 0.05), 1.5, 0.004, 0.015, 0.07);
  return Layer({{tone, 1}, {flick, 0.3}});
}

// A portal opening: noise rushing upward with a rising, slowly beating shimmer.
Signal Portal1(Rng& rng) {
  constexpr double kLength = 0.5;
  const Signal whoosh =
      Shape(BandPass(Noise(rng, kLength), Glide(350, 2600, 0.4), 2.5), Swell(0.18, kLength, 0.3));
  Signal shimmer;
  for (double ratio : {1.0, 1.5, 2.01}) {
    Mix(shimmer, Tone(kSine, Wobble(Glide(300 * ratio, 640 * ratio, 0.4), 6, 0.015), kLength), 1 / ratio);
  }
  shimmer = Shape(shimmer, Swell(0.15, kLength, 0.3));
  return Room(Layer({{whoosh, 1}, {shimmer, 0.12}}), 0.6, 0.2, 0.15);
}

// A portal closing, leaving a menu: the opening whoosh in reverse, short, as it is the sound
// heard most of all.
Signal Portal2(Rng& rng) {
  constexpr double kLength = 0.28;
  const Signal whoosh =
      Shape(BandPass(Noise(rng, kLength), Glide(2400, 420, 0.24), 2.5), Swell(0.03, kLength, 0.22));
  Signal shimmer;
  for (double ratio : {1.0, 1.5}) {
    Mix(shimmer, Tone(kSine, Glide(640 * ratio, 280 * ratio, 0.24), kLength), 1 / ratio);
  }
  shimmer = Shape(shimmer, Swell(0.02, kLength, 0.22));
  return Room(Layer({{whoosh, 1}, {shimmer, 0.1}}), 0.4, 0.15, 0.1);
}

// An enemy shot: a dark spit of magic, a buzz falling fast through a closing filter.
Signal Shot(Rng& rng, double fromHz, double toHz, double tau) {
  const Signal tone =
      Shape(ResonantLowPass(Tone(kSquare, Glide(fromHz, toHz, 0.09), 0.16), Glide(3000, 600, 0.12), 2),
            Hit(0.002, tau));
  const Signal puff = Burst(rng, Glide(2500, 800, 0.08), 1, 0.001, 0.02, 0.1);
  return Layer({{tone, 1}, {puff, 0.5}});
}
Signal Shot1(Rng& rng) { return Shot(rng, 820, 260, 0.045); }
Signal Shot2(Rng& rng) { return Shot(rng, 700, 230, 0.05); }

// The umbrella hitting a creature: a thwack, a low punch and a snap.
Signal Thwack(Rng& rng, double thumpHz, double snapHz) {
  const Signal thump = Thud(thumpHz, thumpHz * 0.4, 0.06, 0.05, 0.2);
  const Signal snap = Burst(rng, snapHz, 1, 0.0005, 0.012, 0.06);
  return Saturate(Layer({{thump, 1}, {snap, 3}}), 2);
}
Signal Hit1(Rng& rng) { return Thwack(rng, 190, 1600); }
Signal Hit2(Rng& rng) { return Thwack(rng, 165, 1250); }

// An enemy shot bursting: a fizzing pop with a falling zap.
Signal Fizzle(Rng& rng, double fromHz, double toHz) {
  const Signal burst = Burst(rng, Glide(fromHz, toHz, 0.15), 1.8, 0.001, 0.05, 0.25);
  const Signal zap = Shape(Tone(kTriangle, Glide(1100, 180, 0.08), 0.12), Hit(0.001, 0.03));
  const Signal sizzle = Crackle(rng, 0.15, 14, 2000, 6000, 0.001, 0.004);
  return Layer({{burst, 1}, {zap, 0.5}, {sizzle, 0.4}});
}
Signal Impact1(Rng& rng) { return Fizzle(rng, 2200, 500); }
Signal Impact2(Rng& rng) { return Fizzle(rng, 1800, 420); }

// The thrown umbrella striking a wall: a light metallic clank of its ribs.
Signal Rebound(Rng& rng) {
  const Signal click = Burst(rng, 3000, 1, 0.0003, 0.002, 0.01);
  const Signal knock = Thud(300, 150, 0.02, 0.015, 0.06);
  return Layer({{Clank(520, 0.25), 1}, {click, 0.5}, {knock, 0.6}});
}

// The balloon knocked off a wall: a rubbery bwomp that stretches up and sags back.
Signal Bounce(Rng& rng, double hz) {
  const Curve pitch = Keys({{0, hz * 0.8}, {0.015, hz * 1.25}, {0.16, hz * 0.7}});
  const Signal body = Shape(Tone(kSine, pitch, 0.2), Hit(0.002, 0.06));
  const Signal skin = Shape(LowPass(Tone(kTriangle, Times(pitch, 2), 0.2), 1500), Hit(0.002, 0.04));
  const Signal thud = Shape(LowPass(Noise(rng, 0.05), 900), Hit(0.001, 0.012));
  return Layer({{body, 1}, {skin, 0.6}, {thud, 0.8}});
}
Signal Bounce1(Rng& rng) { return Bounce(rng, 210); }
Signal Bounce2(Rng& rng) { return Bounce(rng, 245); }

// The balloon bumping a ceiling: a spring's boing, its wobble settling as the pitch climbs.
Signal Boing(Rng&) {
  const Curve pitch = [](double t) {
    return 150 * (1 + 0.7 * t) * (1 + 0.22 * std::exp(-t / 0.15) * std::sin(2 * std::numbers::pi * 15 * t));
  };
  const Signal twang = ResonantLowPass(Tone(kSaw, pitch, 0.45), Times(pitch, 4), 4);
  return Shape(twang, Hit(0.003, 0.13));
}

// The walker jumps: a quick rising hup.
Signal Jump(Rng& rng) {
  const Signal tone =
      Shape(ResonantLowPass(Tone(kSquare, Glide(220, 520, 0.09), 0.15), 1800, 1), Hit(0.004, 0.05));
  const Signal air = Burst(rng, Glide(800, 2000, 0.1), 1.5, 0.01, 0.04, 0.15);
  return Layer({{tone, 1}, {air, 0.3}});
}

// The balloon's basket setting down: a soft thud with a creak of wicker.
Signal Land(Rng& rng) {
  const Signal thud = Thud(150, 60, 0.08, 0.08, 0.3);
  const Signal body = Burst(rng, Glide(500, 200, 0.08), 0.9, 0.002, 0.05, 0.3);
  const Signal rustle = Shape(LowPass(Noise(rng, 0.12), 1500), Hit(0.002, 0.03));
  const Signal creak = Struck(340, {{1, 0.3, 0.05}, {2.1, 0.2, 0.03}}, 0.2);
  return Layer({{thud, 0.8}, {body, 3}, {rustle, 0.8}, {creak, 0.4}});
}

// The walker landing after a fall: a footfall thud and a scuff of grit.
Signal Land2(Rng& rng) {
  const Signal thud = Thud(130, 55, 0.06, 0.05, 0.2);
  const Signal body = Burst(rng, Glide(400, 180, 0.05), 0.9, 0.001, 0.03, 0.2);
  const Signal scuff = Burst(rng, 1200, 0.8, 0.002, 0.03, 0.14);
  const Signal grit = Crackle(rng, 0.08, 10, 1500, 5000, 0.001, 0.003);
  return Layer({{thud, 0.8}, {body, 3}, {scuff, 1.5}, {grit, 0.8}});
}

// The umbrella flung upward: a whoosh rising as the canopy snaps open.
Signal Umbrella(Rng& rng) {
  const Signal whoosh =
      Shape(BandPass(Noise(rng, 0.32), Glide(500, 2200, 0.25), 1.8), Swell(0.04, 0.32, 0.22));
  const Signal snap = Shape(LowPass(Noise(rng, 0.08), 800), Times(Hit(0.002, 0.03), Wobble(1, 40, 0.6)));
  Signal out = Layer({{whoosh, 1}});
  Mix(out, snap, 0.8, 0.05);
  return out;
}

// The balloon losing a heart: two drooping notes a tritone apart over a heartbeat.
Signal Heart(Rng&) {
  auto note = [](double hz, double length) {
    const Signal buzz =
        ResonantLowPass(Tone(kSaw, Glide(hz, hz * 0.95, length), length), Glide(2500, 800, length), 1.5);
    return Shape(buzz, Adsr(0.005, 0.06, 0.5, length - 0.06, 0.06));
  };
  Signal out = note(494, 0.15);
  Mix(out, note(349, 0.28), 1, 0.14);
  Mix(out, Thud(90, 45, 0.05, 0.05, 0.15), 0.8);
  Mix(out, Thud(90, 45, 0.05, 0.05, 0.15), 0.8, 0.14);
  return out;
}

// Air running out: a dull, beating buzzer.
Signal Buzzer(Rng&) {
  constexpr double kLength = 0.38;
  const Signal buzz = Layer(
      {{Tone(kSaw, 98, kLength), 1}, {Tone(kSaw, 104, kLength), 1}, {Tone(kSquare, 196, kLength), 0.3}});
  return Shape(ResonantLowPass(buzz, 1300, 1.2), Adsr(0.005, 0.05, 0.8, kLength - 0.05, 0.05));
}

// The walker's head breaking the surface: a gasp, breath through an open mouth.
Signal Breathe(Rng& rng) {
  constexpr double kLength = 0.45;
  const Signal breath = Formants(
      HighPass(Noise(rng, kLength), 300),
      {{Keys({{0, 500}, {0.3, 750}}), 1, 4}, {Keys({{0, 1500}, {0.3, 1250}}), 0.8, 5}, {2600, 0.5, 6}});
  return Shape(breath, Keys({{0, 0}, {0.05, 0.7}, {0.14, 1}, {0.25, 0.6}, {kLength, 0}}));
}

// A walker's death: a pained cry, "aaargh", by formant synthesis. The pitch leaps, cracks and
// sinks into a growl while the mouth closes from "a" through "r".
Signal Argh(Rng& rng) {
  constexpr double kLength = 0.62;
  const Curve pitch = Keys({{0, 190}, {0.04, 290}, {0.22, 270}, {0.42, 200}, {kLength, 115}});
  const Curve roughness = Keys({{0, 0.03}, {0.3, 0.05}, {kLength, 0.25}});
  const Signal glottis = Voice(rng, Wobble(pitch, 7, 0.02), kLength, roughness);
  const Signal breath = Gain(HighPass(Noise(rng, kLength), 900), 0.2);
  const Signal source = Layer({{glottis, 1}, {breath, 1}});
  const Curve f1 = Keys({{0, 650}, {0.08, 800}, {0.3, 760}, {0.45, 560}, {kLength, 450}});
  const Curve f2 = Keys({{0, 1150}, {0.08, 1250}, {0.3, 1200}, {0.45, 1150}, {kLength, 1000}});
  const Curve f3 = Keys({{0, 2500}, {0.3, 2450}, {0.45, 1700}, {kLength, 1650}});
  const Signal voice = Formants(source, {{f1, 1, 8}, {f2, 0.8, 12}, {f3, 0.7, 16}, {3500, 0.4, 14}});
  // Strain: a pained voice is pushed into roughness.
  return Saturate(Shape(voice, Adsr(0.015, 0.1, 0.8, 0.4, 0.22)), 2.5);
}

// The Skull Ambusher waking: a growl swelling upward under a dissonant, climbing shriek.
Signal Hunter(Rng& rng) {
  constexpr double kLength = 0.8;
  const Signal throat = Voice(rng, Keys({{0, 70}, {0.5, 110}, {kLength, 90}}), kLength, 0.12);
  const Signal growl = Formants(
      throat,
      {{Keys({{0, 400}, {0.5, 700}}), 1, 5}, {Keys({{0, 800}, {0.5, 1100}}), 0.6, 6}, {2600, 0.2, 8}});
  const Signal shriek = ResonantLowPass(
      Layer({{Tone(kSaw, Glide(440, 880, 0.5), kLength), 1}, {Tone(kSaw, Glide(466, 932, 0.5), kLength), 1}}),
      2000, 1.5);
  const Signal mix =
      Layer({{Shape(growl, Swell(0.1, kLength, 0.3)), 1}, {Shape(shriek, Swell(0.3, kLength, 0.3)), 0.25}});
  return Room(mix, 0.9, 0.3, 0.2);
}

// A small enemy killed: a poof of smoke, a falling chirp and a glint.
Signal Kill1(Rng& rng) {
  const Signal poof = Burst(rng, Glide(1800, 500, 0.15), 1.2, 0.002, 0.06, 0.3);
  const Signal chirp = Shape(LowPass(Tone(kSquare, Glide(900, 200, 0.12), 0.15), 2000), Hit(0.001, 0.05));
  Signal out = Layer({{poof, 1}, {chirp, 0.5}});
  Mix(out, Bell(2093, 0.25), 0.12, 0.03);
  return out;
}

// A big enemy destroyed: a deep boom, a long falling wail and glints scattering.
Signal Kill2(Rng& rng) {
  Signal out = Explode(rng, {.thumpHz = 110,
                             .thumpTau = 0.12,
                             .flashHz = 4000,
                             .roarTau = 0.12,
                             .debris = 30,
                             .drive = 2,
                             .room = 0.2,
                             .seconds = 0.6});
  const Signal wail =
      Shape(ResonantLowPass(Tone(kSaw, Wobble(Glide(520, 110, 0.6), 6, 0.03), 0.7), Glide(2400, 400, 0.6), 2),
            Swell(0.03, 0.7, 0.4));
  Mix(out, wail, 0.25);
  for (int n = 0; n < 3; ++n) Mix(out, Bell(1568 * (1 + 0.26 * n), 0.3), 0.06, 0.08 + 0.07 * n);
  return out;
}

// A bomb bursting against a wall.
Signal B1(Rng& rng) {
  return Explode(rng, {.thumpHz = 120,
                       .thumpTau = 0.12,
                       .flashHz = 6000,
                       .roarTau = 0.16,
                       .debris = 40,
                       .drive = 2.5,
                       .room = 0.25,
                       .seconds = 0.7});
}
Signal B2(Rng& rng) {
  return Explode(rng, {.thumpHz = 105,
                       .thumpTau = 0.14,
                       .flashHz = 5000,
                       .roarTau = 0.18,
                       .debris = 34,
                       .drive = 2.5,
                       .room = 0.25,
                       .seconds = 0.75});
}
// A bomb bursting on a creature.
Signal B3(Rng& rng) { return Splat(rng, 150, 1500); }
Signal B4(Rng& rng) { return Splat(rng, 135, 1250); }

// An Explosive tile going off; often many at once, so short and sharp.
Signal Explosive(Rng& rng) {
  return Explode(rng, {.thumpHz = 95,
                       .thumpTau = 0.07,
                       .flashHz = 4000,
                       .roarTau = 0.08,
                       .debris = 45,
                       .drive = 3,
                       .room = 0.1,
                       .seconds = 0.45});
}

// A tile crumbling: a dull knock and stone chips clattering down.
Signal Break(Rng& rng) {
  const Signal knock = Thud(160, 70, 0.05, 0.05, 0.2);
  Signal chips = Silence(0.4);
  for (int n = 0; n < 28; ++n) {
    const double at = 0.35 * std::pow(rng.Uniform(), 1.6);
    const double tau = rng.Range(0.004, 0.015);
    Mix(chips, Burst(rng, rng.Range(700, 3500), rng.Range(3, 6), 0.0005, tau, 6 * tau),
        rng.Range(0.4, 1) * (1 - at / 0.4), at);
  }
  const Signal gravel = Shape(LowPass(Noise(rng, 0.3), 1500), Hit(0.002, 0.07));
  return Layer({{knock, 0.8}, {chips, 2.5}, {gravel, 1}});
}

// The balloon destroyed: it bursts with a crack and a blast, then its wail falls away.
Signal Death(Rng& rng) {
  Signal out = Explode(rng, {.thumpHz = 100,
                             .thumpTau = 0.14,
                             .flashHz = 6000,
                             .roarTau = 0.15,
                             .debris = 35,
                             .drive = 2.5,
                             .room = 0.3,
                             .seconds = 0.8});
  Mix(out, Burst(rng, 2500, 0.7, 0.0003, 0.006, 0.03), 1.5);
  const Curve pitch = Wobble(Glide(700, 90, 0.8), 6, 0.04);
  const Signal wail = ResonantLowPass(Tone(kSaw, pitch, 0.9), Glide(2000, 400, 0.8), 2);
  Mix(out, Shape(wail, Swell(0.05, 0.9, 0.35)), 0.3, 0.05);
  return out;
}

// The Rocket balloon firing: an ignition whoosh, crackling, with a rising whistle.
Signal Rocket(Rng& rng) {
  constexpr double kLength = 0.55;
  const Curve envelope = Adsr(0.01, 0.15, 0.5, 0.3, 0.25);
  // Bright at ignition, darker as the rocket draws away.
  const Signal ignite = Shape(
      ResonantLowPass(Noise(rng, kLength), Keys({{0, 600}, {0.1, 6000}, {kLength, 1200}}), 0.7), envelope);
  const Signal roar = Shape(BandPass(Noise(rng, kLength), Glide(200, 900, 0.4), 1.5), envelope);
  const Signal whistle = Shape(Tone(kSine, Glide(400, 1600, 0.4), kLength), envelope);
  const Signal crackle = Crackle(rng, 0.4, 25, 1000, 5000, 0.001, 0.004);
  return Saturate(Layer({{ignite, 0.8}, {roar, 1}, {whistle, 0.08}, {crackle, 0.4}}), 1.5);
}

// Falling into liquid: a wet burst, droplets and bubbles.
Signal Splash(Rng& rng) { return Water(rng, 70, 0.25, 12, 0.6); }
// A bomb plopping into liquid: the same, smaller.
Signal Splish(Rng& rng) { return Water(rng, 22, 0.1, 4, 0.3); }

// A Cruciform taken: a rising arpeggio of small bells ringing out.
Signal Cruciform(Rng&) {
  Signal out;
  constexpr std::array<double, 4> kNotes = {784, 1047, 1319, 1568};
  for (size_t n = 0; n < kNotes.size(); ++n) Mix(out, Bell(kNotes[n], 1.1), 1, 0.07 * n);
  const Signal pad =
      Shape(Layer({{Tone(kSine, 523, 1.2), 1}, {Tone(kSine, 784, 1.2), 0.7}}), Swell(0.2, 1.2, 0.6));
  Mix(out, pad, 0.15);
  return Room(out, 1.2, 0.3, 0.3);
}

// Applause and cheering: a crowd of clappers, each with their own hands and tempo, starting
// together and stopping one by one, under a few voices whooping.
Signal Applause(Rng& rng) {
  constexpr double kLength = 2.0;
  Signal out = Silence(kLength);
  for (int clapper = 0; clapper < 40; ++clapper) {
    const double period = rng.Range(0.16, 0.28);
    const double hz = rng.Range(800, 2600), q = rng.Range(1.2, 3), tau = rng.Range(0.005, 0.01);
    const double loudness = rng.Range(0.4, 1);
    const double stop = rng.Range(1.1, 1.8);
    for (double t = rng.Range(0, period); t < stop; t += period * rng.Range(0.85, 1.15)) {
      const double fade = t < stop - 0.4 ? 1 : (stop - t) / 0.4;
      Mix(out, Burst(rng, hz, q, 0.0008, tau, 0.05), loudness * fade * rng.Range(0.7, 1), t);
    }
  }
  for (int voice = 0; voice < 10; ++voice) {
    const double at = rng.Range(0, 0.5), length = rng.Range(0.4, 1.0);
    const double hz = rng.Range(180, 440);
    const Curve pitch =
        Wobble(Keys({{0, hz}, {length * 0.3, hz * 1.4}, {length, hz * 1.1}}), rng.Range(5, 7), 0.03);
    const Signal throat = Voice(rng, pitch, length, 0.05);
    const Signal yeah = Formants(throat, {{Keys({{0, 400}, {length * 0.4, 750}}), 1, 6},
                                          {Keys({{0, 2200}, {length * 0.4, 1700}}), 0.5, 10},
                                          {2800, 0.25, 12}});
    Mix(out, Shape(yeah, Swell(0.05, length, length * 0.6)), 0.12, at);
  }
  const Signal murmur = Shape(BandPass(Noise(rng, kLength), 1100, 0.8), Swell(0.08, kLength, 1.0));
  Mix(out, murmur, 0.05);
  return Room(out, 0.9, 0.25, 0.3);
}

constexpr auto kRecipes = std::to_array<Recipe>({
    {"applause", Level::kMedium, Applause},
    {"argh", Level::kMedium, Argh},
    {"b1", Level::kLoud, B1},
    {"b2", Level::kLoud, B2},
    {"b3", Level::kLoud, B3},
    {"b4", Level::kLoud, B4},
    {"boing", Level::kMedium, Boing},
    {"bounce1", Level::kMedium, Bounce1},
    {"bounce2", Level::kMedium, Bounce2},
    {"break", Level::kMedium, Break},
    {"breathe", Level::kSoft, Breathe},
    {"buzzer", Level::kMedium, Buzzer},
    {"catch", Level::kSoft, Catch},
    {"cruciform", Level::kMedium, Cruciform},
    {"death", Level::kLoud, Death},
    {"drop", Level::kSoft, Drop},
    {"explosive", Level::kSoft, Explosive},  // often many at once: they add up
    {"heart", Level::kMedium, Heart},
    {"hiss", Level::kSoft, Hiss, false},
    {"hit1", Level::kMedium, Hit1},
    {"hit2", Level::kMedium, Hit2},
    {"hunter", Level::kMedium, Hunter},
    {"impact1", Level::kMedium, Impact1},
    {"impact2", Level::kMedium, Impact2},
    {"jump", Level::kMedium, Jump},
    {"kill1", Level::kMedium, Kill1},
    {"kill2", Level::kLoud, Kill2},
    {"land", Level::kMedium, Land},
    {"land2", Level::kMedium, Land2},
    {"pop", Level::kMedium, Pop},
    {"portal1", Level::kMedium, Portal1},
    {"portal2", Level::kMedium, Portal2},
    {"rebound", Level::kSoft, Rebound},
    {"rocket", Level::kMedium, Rocket},
    {"select", Level::kSoft, Select},
    {"shot1", Level::kMedium, Shot1},
    {"shot2", Level::kMedium, Shot2},
    {"splash", Level::kMedium, Splash},
    {"splish", Level::kMedium, Splish},
    {"umbrella", Level::kMedium, Umbrella},
});

}  // namespace

std::span<const Recipe> Recipes() { return kRecipes; }

uint64_t SeedFor(std::string_view name) {
  uint64_t hash = 0xCBF29CE484222325ull;  // FNV-1a
  for (char c : name) hash = (hash ^ static_cast<uint8_t>(c)) * 0x100000001B3ull;
  return hash;
}

}  // namespace nw::sfxgen
