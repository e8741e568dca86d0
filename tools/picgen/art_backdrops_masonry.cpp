// Walls laid in courses: bricks and dressed stone blocks, each worn in its own way.
#include <algorithm>
#include <cmath>

#include "art_backdrops_paint.h"

namespace nw::picgen::backdrops {
namespace {

constexpr float kPi = 3.14159265f;

// Cracks scattered over a wall, mostly running across or diagonally.
Field ScatteredCracks(uint32_t seed, int count, float minLength, float maxLength) {
  Field f;
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    const float angle = static_cast<float>(rng.Uniform() * 2 * kPi);
    const float length = minLength + static_cast<float>(rng.Uniform()) * (maxLength - minLength);
    Crack(f, static_cast<float>(rng.Uniform() * kGridW), static_cast<float>(rng.Uniform() * kGridH), angle,
          length, rng);
  }
  return f;
}

// 1 in the joints and in a rim a `reach` wide around them, fading over it.
Field NearJoints(const BlockWall& wall, const Field& height, float reach) {
  Field f;
  for (int y = 0; y < kGridH; ++y)
    for (int x = 0; x < kGridW; ++x) {
      if (height(x, y) <= 0) {
        f(x, y) = 1;
        continue;
      }
      const int d = wall.EdgeDistance(x, y);
      f(x, y) = d < 0 ? 1 : 1 - Smoothstep(0, reach, static_cast<float>(d));
    }
  return f;
}

// Where noise n rises above `threshold`, fading in over `soft`: patches of moss, soot, rust.
Field Patches(const Field& n, float threshold, float soft) {
  Field f;
  for (int y = 0; y < kGridH; ++y)
    for (int x = 0; x < kGridW; ++x) f(x, y) = Smoothstep(threshold, threshold + soft, n(x, y));
  return f;
}

Field Product(const Field& a, const Field& b) {
  Field f;
  for (int y = 0; y < kGridH; ++y)
    for (int x = 0; x < kGridW; ++x) f(x, y) = a(x, y) * b(x, y);
  return f;
}

// Heavier towards the bottom of the wall (damp rises, soot and slime settle).
Field Rising(float from, float to) {
  Field f;
  for (int y = 0; y < kGridH; ++y)
    for (int x = 0; x < kGridW; ++x) f(x, y) = Smoothstep(from, to, static_cast<float>(y));
  return f;
}

}  // namespace

Canvas PaintDungeonBricks(const Setting& s) {
  const ZonePalette& z = s.zone;
  const BlockWall wall = BlockWall::Bond(12, 28, 3, 1, s.seed, 0.004f);
  const Rgbf grey = Dim(z.stone, 0.5f);
  const MasonryLook look{
      grey, Lerp(grey, Dim(z.trim, 0.4f), 0.25f), Dim(z.stone, 0.3f), grey * 0.3f, 0.16f, 0.3f, 5, 2, 2.5f};
  Surface surf = MasonrySurface(wall, look, s.seed);
  Carve(surf, ScatteredCracks(s.seed + 3, 16, 8, 30), 0.6f, 0.35f);
  // Moss creeps from the joints of the lower courses.
  const Field moss =
      Product(Product(NearJoints(wall, surf.height, 3), Patches(Noise(30, s.seed + 4), 0.5f, 0.12f)),
              Rising(120, 330));
  Tint(surf.albedo, moss, Dim(z.trim, 0.45f), 0.75f);
  Canvas c = Light(surf, 0.8f);
  // Damp: broad darker patches where water seeps through, and runs beneath them.
  Tint(c, Patches(Noise(90, s.seed + 6, 3), 0.55f, 0.2f), Dim(z.shadow, 0.9f), 0.35f);
  Tint(c, Streaks(s.seed + 5, 50, 20, 100, 2), Dim(z.shadow, 0.6f), 0.4f);
  return c;
}

Canvas PaintBloodstainedBricks(const Setting& s) {
  const ZonePalette& z = s.zone;
  const BlockWall wall = BlockWall::Bond(11, 26, 4, 1, s.seed, 0.006f);
  const MasonryLook look{Dim(z.stone, 0.5f), Dim(z.trim, 0.6f), Dim(z.shadow, 0.8f), Dim(z.shadow, 0.4f)};
  Surface surf = MasonrySurface(wall, look, s.seed);
  Carve(surf, ScatteredCracks(s.seed + 3, 14, 8, 26), 0.6f, 0.35f);
  Canvas c = Light(surf, 1.1f);

  // Old dried splashes, each with spatters round it and runs beneath; the blood has also
  // soaked into the joints below them.
  Field blood;
  Rng rng(s.seed + 6);
  const Field edge = Noise(5, s.seed + 7, 2);
  for (int i = 0; i < 11; ++i) {
    const float x = static_cast<float>(rng.Uniform() * kGridW),
                y = static_cast<float>(rng.Uniform() * kGridH);
    const float r = static_cast<float>(6 + rng.Uniform() * 9);
    Blot(blood, x, y, r, 0.9f);
    for (int k = 0; k < 12; ++k) {
      const float a = static_cast<float>(rng.Uniform() * 2 * kPi),
                  d = r * static_cast<float>(1 + rng.Uniform() * 1.4);
      Blot(blood, x + d * std::cos(a), y + d * std::sin(a) * 0.8f, static_cast<float>(1 + rng.Uniform() * 2),
           0.8f);
    }
    for (int k = rng.Range(2, 5); k > 0; --k)
      Drip(blood, x + static_cast<float>((rng.Uniform() - 0.5) * r * 1.4), y, 1.5f,
           static_cast<float>(20 + rng.Uniform() * 70), rng, 0.8f);
  }
  Field soaked = Product(Blur(blood, 6), NearJoints(wall, surf.height, 1));
  for (int y = 0; y < kGridH; ++y)
    for (int x = 0; x < kGridW; ++x) {
      blood(x, y) = Smoothstep(0.15f, 0.5f, blood(x, y) * (0.7f + 0.6f * edge(x, y)));
      soaked(x, y) = std::min(1.f, soaked(x, y) * 2.5f);
    }
  Tint(c, soaked, Rgbf{48, 14, 20}, 0.7f);
  Tint(c, blood, Rgbf{62, 12, 18}, 0.85f);
  return c;
}

Canvas PaintDamagedRedBricks(const Setting& s) {
  const ZonePalette& z = s.zone;
  BlockWall wall = BlockWall::Bond(9, 22, 3, 1, s.seed, 0.025f);
  // Holes blown through the wall, with cracks running out from them. One sits where the
  // editor's chooser looks.
  Field cracks = ScatteredCracks(s.seed + 3, 24, 10, 40);
  Rng rng(s.seed + 4);
  const float holes[][3] = {{320, 238, 15}, {90, 70, 20}, {400, 60, 12}, {150, 290, 17}, {250, 130, 9}};
  for (const auto& h : holes) {
    wall.KnockOut(h[0], h[1], h[2]);
    for (int k = 0; k < 6; ++k) {
      const float a = static_cast<float>(rng.Uniform() * 2 * kPi);
      Crack(cracks, h[0] + h[2] * std::cos(a), h[1] + h[2] * std::sin(a) * 0.8f, a, h[2] * 1.6f, rng);
    }
  }
  const MasonryLook look{Dim(z.trim, 0.5f),
                         Lerp(Dim(z.trim, 0.5f), Dim(z.stone, 0.55f), 0.6f),
                         Dim(z.shadow, 1.4f),
                         Dim(z.trim, 0.2f),
                         0.2f,
                         0.35f,
                         4,
                         2,
                         3.2f};
  Surface surf = MasonrySurface(wall, look, s.seed);
  Carve(surf, cracks, 0.7f, 0.45f);
  Canvas c = Light(surf, 0.85f);
  // Soot from old fires, heaviest low on the wall, and dust run down from the cracks.
  const Field soot = Product(Patches(Noise(60, s.seed + 8), 0.45f, 0.3f), Rising(60, 380));
  Tint(c, soot, Dim(z.shadow, 0.5f), 0.55f);
  Tint(c, Streaks(s.seed + 9, 30, 15, 60, 1.5f), Dim(z.shadow, 0.7f), 0.35f);
  return c;
}

Canvas PaintLavaRuinedBricks(const Setting& s) {
  const ZonePalette& z = s.zone;
  const BlockWall wall = BlockWall::Bond(10, 24, 4, 1, s.seed, 0.02f);
  const MasonryLook look{Dim(z.stone, 0.36f),
                         Dim(z.trim, 0.32f),
                         Dim(z.shadow, 0.8f),
                         Dim(z.shadow, 0.5f),
                         0.25f,
                         0.4f,
                         4,
                         2,
                         3};
  Surface surf = MasonrySurface(wall, look, s.seed);
  // Fissures where lava broke through, running down the wall and forking.
  Field fissures;
  Rng rng(s.seed + 3);
  const float starts[][2] = {{300, 150}, {60, -5}, {180, 40}, {420, 10}, {380, 200}, {120, 220}};
  for (const auto& p : starts)
    Crack(fissures, p[0], p[1], static_cast<float>(kPi / 2 + (rng.Uniform() - 0.5) * 0.9),
          static_cast<float>(90 + rng.Uniform() * 130), rng);
  // Widen the fissures where they run strongest.
  const Field spread = Blur(fissures, 1);
  for (int y = 0; y < kGridH; ++y)
    for (int x = 0; x < kGridW; ++x)
      fissures(x, y) = std::max(fissures(x, y), Smoothstep(0.25f, 0.5f, spread(x, y)));
  Carve(surf, fissures, 0.8f, 0.6f);
  Carve(surf, ScatteredCracks(s.seed + 4, 14, 10, 30), 0.6f, 0.4f);
  // Near the fissures the bricks are charred black, and lava has crept into the joints.
  const Field near = Blur(Blur(fissures, 8), 8);
  Field charred, seam;
  for (int y = 0; y < kGridH; ++y)
    for (int x = 0; x < kGridW; ++x) {
      const float heat = std::min(1.f, near(x, y) * 5);
      charred(x, y) = Smoothstep(0.05f, 0.6f, heat);
      const int id = wall.IdAt(x, y);
      const bool joint = surf.height(x, y) <= 0 && !(id >= 0 && wall[id].missing);
      seam(x, y) = std::max(fissures(x, y), joint ? Smoothstep(0.25f, 0.9f, heat) : 0.f);
    }
  Tint(surf.albedo, charred, Dim(z.shadow, 0.6f), 0.65f);
  Canvas c = Light(surf, 0.9f);
  // The lava itself: dim seams, a warm halo, and the brick faces next to it scorched red.
  const Field halo = Blur(Blur(seam, 3), 3);
  Field warm;
  for (int y = 0; y < kGridH; ++y)
    for (int x = 0; x < kGridW; ++x) warm(x, y) = std::min(1.f, halo(x, y) * 2.5f);
  Tint(c, warm, Dim(z.trim, 0.45f), 0.4f);
  AddGlow(c, warm, Dim(z.liquid, 0.1f));
  const Field core = Blur(seam, 1);
  Tint(c, seam, Dim(z.liquid, 0.45f), 0.95f);
  AddGlow(c, core, Dim(z.accent, 0.2f));
  return c;
}

Canvas PaintSlimeStainedBricks(const Setting& s) {
  const ZonePalette& z = s.zone;
  const BlockWall wall = BlockWall::Bond(10, 22, 3, 1, s.seed, 0.008f);
  const MasonryLook look{Dim(z.stone, 0.5f), Dim(z.trim, 0.5f), Dim(z.stone, 0.28f), Dim(z.shadow, 0.8f)};
  Surface surf = MasonrySurface(wall, look, s.seed);
  Carve(surf, ScatteredCracks(s.seed + 3, 14, 8, 26), 0.6f, 0.35f);

  // Slime oozes out of a few joints and runs down over the bricks below in thick, glossy
  // tongues; it is raised a little, so it catches the light on its upper-left edge.
  Field slime;
  Rng rng(s.seed + 12);
  const Field sources = Noise(50, s.seed + 13, 2);
  for (const Block& b : wall.blocks()) {
    const float cx = (b.x0 + b.x1) / 2.f, cy = (b.y0 + b.y1) / 2.f;
    if (!rng.Chance(0.25 * Smoothstep(0.45f, 0.7f,
                                      sources(std::clamp(static_cast<int>(cx), 0, kGridW - 1),
                                              std::clamp(static_cast<int>(cy), 0, kGridH - 1)))))
      continue;
    // A smear along the joint it comes out of, and the runs hanging from it.
    for (int x = b.x0; x <= b.x1; ++x)
      if (slime.Inside(x, b.y0 - 1)) slime(x, b.y0 - 1) = std::max(slime(x, b.y0 - 1), 0.8f);
    for (int k = rng.Range(1, 3); k > 0; --k)
      Drip(slime, static_cast<float>(rng.Range(b.x0 + 2, b.x1 - 2)), static_cast<float>(b.y0 - 1),
           static_cast<float>(1.5 + rng.Uniform() * 2.5), static_cast<float>(10 + rng.Uniform() * 60), rng,
           1);
  }
  for (int y = 0; y < kGridH; ++y)
    for (int x = 0; x < kGridW; ++x) {
      slime(x, y) = Smoothstep(0.3f, 0.5f, slime(x, y));
      surf.height(x, y) += 0.5f * slime(x, y);
    }
  // The slime stains the brick in a wider, darker halo.
  const Field stain = Blur(slime, 3);
  Tint(surf.albedo, stain, Dim(z.shadow, 1.6f), 0.6f);
  Tint(surf.albedo, slime, Dim(z.liquid, 0.48f), 0.9f);
  return Light(surf, 1.1f);
}

Canvas PaintStoneBlocks(const Setting& s) {
  const ZonePalette& z = s.zone;
  const BlockWall wall = BlockWall::Ashlar(20, 32, 28, 64, 2, s.seed);
  const Rgbf dry = Lerp(Dim(z.stone, 0.55f), Rgbf{58, 56, 50}, 0.4f);
  const MasonryLook look{
      dry, Lerp(dry, Dim(z.trim, 0.6f), 0.5f), Dim(z.stone, 0.25f), Dim(z.shadow, 0.6f), 0.16f, 0.3f, 7, 3.5f,
      3};
  Surface surf = MasonrySurface(wall, look, s.seed);
  Carve(surf, ScatteredCracks(s.seed + 3, 12, 12, 40), 0.6f, 0.35f);
  // The water once stood high here: below its line the stone is dark and wet, furred with
  // weed that thickens towards the floor; a pale crust of lime marks the line itself.
  const Field wavy = Noise(40, s.seed + 14, 2);
  const Field weedNoise = Noise(16, s.seed + 15);
  Field wet, weed, lime;
  for (int y = 0; y < kGridH; ++y)
    for (int x = 0; x < kGridW; ++x) {
      const float line = 150 + 16 * (wavy(x, y) - 0.5f);
      wet(x, y) = Smoothstep(line - 1, line + 10, static_cast<float>(y));
      lime(x, y) = Smoothstep(5, 0, std::fabs(y - line + 2)) * (0.6f + 0.4f * weedNoise(x, y));
      weed(x, y) =
          wet(x, y) *
          Smoothstep(0.55f, 0.7f, weedNoise(x, y) + 0.35f * Smoothstep(170, 360, static_cast<float>(y)));
    }
  Tint(surf.albedo, wet, Dim(z.shadow, 2.4f), 0.6f);
  Tint(surf.albedo, weed, Rgbf{34, 64, 44}, 0.75f);
  Tint(surf.albedo, lime, Dim(z.light, 0.38f), 0.6f);
  for (int y = 0; y < kGridH; ++y)
    for (int x = 0; x < kGridW; ++x) surf.height(x, y) += 0.3f * weed(x, y);
  Canvas c = Light(surf, 1.0f);
  // Water has run down from the line in long stains.
  Field runs;
  Rng rng(s.seed + 16);
  for (int i = 0; i < 60; ++i) {
    const float x = static_cast<float>(rng.Uniform() * kGridW);
    Drip(runs, x, 150 + 16 * (wavy(static_cast<int>(x), 150) - 0.5f), 2,
         static_cast<float>(20 + rng.Uniform() * 120), rng, 0.8f);
  }
  Tint(c, runs, Dim(z.shadow, 1.0f), 0.4f);
  return c;
}

Canvas PaintBrownStoneBlocks(const Setting& s) {
  const ZonePalette& z = s.zone;
  const BlockWall wall = BlockWall::Ashlar(22, 30, 34, 70, 2, s.seed);
  const MasonryLook look{Dim(z.trim, 0.48f),
                         Dim(z.stone, 0.4f),
                         Dim(z.shadow, 1.2f),
                         Dim(z.shadow, 0.6f),
                         0.15f,
                         0.25f,
                         6,
                         3.5f,
                         4};
  Surface surf = MasonrySurface(wall, look, s.seed);
  // Bedding lines in the sandstone.
  const Field strata = StretchedNoise(90, 3, s.seed + 17, 2);
  for (int y = 0; y < kGridH; ++y)
    for (int x = 0; x < kGridW; ++x) surf.albedo(x, y) = surf.albedo(x, y) * (0.88f + 0.24f * strata(x, y));
  // Worn glyphs carved into a few blocks: eyes, birds, wavy water, reeds.
  Field glyphs;
  Rng rng(s.seed + 18);
  for (const Block& b : wall.blocks()) {
    if (b.x1 - b.x0 < 30 || b.y1 - b.y0 < 18 || !rng.Chance(0.22)) continue;
    const float cx = (b.x0 + b.x1) / 2.f, cy = (b.y0 + b.y1) / 2.f;
    switch (rng.Range(0, 3)) {
      case 0:  // an eye
        for (float a = 0; a < 2 * kPi; a += 0.05f) {
          Blot(glyphs, cx + 9 * std::cos(a), cy + 4 * std::sin(a) * (std::sin(a) > 0 ? 1.f : 1.2f), 0.9f);
        }
        Blot(glyphs, cx, cy, 2.5f);
        Crack(glyphs, cx - 3, cy + 5, kPi / 2, 5, rng);
        break;
      case 1:  // water
        for (int row = -1; row <= 1; ++row)
          for (float t = -11; t <= 11; t += 0.5f)
            Blot(glyphs, cx + t, cy + row * 5 + 1.5f * std::sin(t * 0.9f), 0.8f);
        break;
      case 2:  // a bird
        for (float t = 0; t < 1; t += 0.03f) {
          Blot(glyphs, cx - 6 + 10 * t, cy - 4 + 3 * std::sin(t * kPi), 2.2f - t);
          Blot(glyphs, cx + 4 + 4 * t, cy - 6 + 2 * t, 0.9f);
        }
        for (float t = 0; t < 7; t += 0.5f) Blot(glyphs, cx - 2, cy - 2 + t, 0.8f);
        break;
      default:  // reeds
        for (int k = -2; k <= 2; ++k)
          for (float t = 0; t < 14; t += 0.5f) Blot(glyphs, cx + k * 4 + 0.1f * t * k, cy + 7 - t, 0.8f);
        break;
    }
  }
  for (int y = 0; y < kGridH; ++y)
    for (int x = 0; x < kGridW; ++x) glyphs(x, y) = Smoothstep(0.2f, 0.5f, glyphs(x, y));
  Carve(surf, glyphs, 0.35f, 0.18f);
  Carve(surf, ScatteredCracks(s.seed + 3, 10, 10, 30), 0.6f, 0.3f);
  // Sand has drifted against the foot of the wall: a bank rising in slow humps, its face
  // combed into wavy ripples by the wind, lit along its crest.
  const Field drift = Noise(90, s.seed + 19, 3);
  const Field wander = Noise(40, s.seed + 21, 2);
  const Rgbf sand = Lerp(Dim(z.stone, 0.46f), Dim(z.accent, 0.4f), 0.2f);
  for (int x = 0; x < kGridW; ++x) {
    const float top = 322 + 50 * (drift(x, 300) - 0.5f);
    for (int y = std::max(0, static_cast<int>(top)); y < kGridH; ++y) {
      const float depth = y - top;
      const float phase = y * 0.8f + 3 * std::sin(x * 0.045f) + 10 * wander(x, y);
      const float ripple = std::fmod(phase + 1000, 2 * kPi) / (2 * kPi);  // 0..1 across one ripple
      const float fleck = UnitHash(y * kGridW + x, 23);
      const float tone = (1.12f - 0.006f * depth) *
                         (ripple < 0.18f  ? 0.82f
                          : ripple < 0.3f ? 1.08f
                                          : 1.f) *
                         (fleck < 0.08f   ? 0.88f
                          : fleck > 0.95f ? 1.08f
                                          : 1.f) *
                         (depth < 1.5f ? 1.12f : 1.f);
      surf.height(x, y) = 1.5f;
      surf.albedo(x, y) = sand * tone;
    }
  }
  Canvas c = Light(surf, 0.85f);
  Tint(c, Streaks(s.seed + 20, 24, 20, 80, 2), Dim(z.shadow, 1.2f), 0.3f);
  return c;
}

}  // namespace nw::picgen::backdrops
