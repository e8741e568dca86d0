// Stone that is not laid in courses: cobbles, glossy tiles, slate beds, bare cave rock and
// a crusted lava flow.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art_backdrops_paint.h"

namespace nw::picgen::backdrops {
namespace {

constexpr float kPi = 3.14159265f;

}  // namespace

Canvas PaintAlgaeCobbles(const Setting& s) {
  const ZonePalette& z = s.zone;
  const Cells cells(15, 0.7f, s.seed, 0.8f);
  const Field grain = Noise(4, s.seed + 1, 2);
  const Field algaeNoise = Noise(36, s.seed + 2);
  const Field wet = Noise(90, s.seed + 3, 2);
  Surface surf;
  Field algae;
  const Rgbf stone = Dim(z.stone, 0.52f), stoneAlt = Dim(z.trim, 0.52f), muck = Dim(z.shadow, 1.8f);
  for (int y = 0; y < kGridH; ++y)
    for (int x = 0; x < kGridW; ++x) {
      const CellInfo ci = cells.At(static_cast<float>(x), static_cast<float>(y));
      const float g = grain(x, y) - 0.5f;
      const float edge = ci.edgeDistance - 0.8f - 1.2f * grain(x, y);
      if (edge <= 0) {
        surf.albedo(x, y) = muck * (0.8f + 0.6f * g);
        surf.height(x, y) = 0;
        algae(x, y) = 0.7f * Smoothstep(0.4f, 0.6f, algaeNoise(x, y));
        continue;
      }
      // A rounded top: r runs from 0 in the middle of the stone to 1 at its rim.
      const float r = ci.centreDistance / (ci.centreDistance + edge);
      const float dome = std::sqrt(Clamp01(1 - r * r));
      surf.height(x, y) = 0.2f + 0.8f * dome + 0.08f * g;
      const float tone = 0.8f + 0.4f * UnitHash(ci.id, 1);
      const float fleck = UnitHash(y * kGridW + x, 9);
      surf.albedo(x, y) =
          Lerp(stone, stoneAlt, UnitHash(ci.id, 2)) * (tone * (1 + 0.3f * g) * (fleck < 0.06f ? 0.8f : 1.f));
      // The coat is thickest on the upper side of each stone, where the water runs over it.
      const float upper = Clamp01(0.5f + (ci.cy - y) / 10.f);
      algae(x, y) = Smoothstep(0.42f, 0.58f, algaeNoise(x, y) + 0.2f * upper) * (0.6f + 0.4f * upper);
    }
  Tint(surf.albedo, algae, Dim(z.liquid, 0.4f), 0.85f);
  surf.height = Blur(surf.height, 1);
  Canvas c = Light(surf, 2.2f);
  // Wet, darker sweeps across the cobbles.
  Field damp;
  for (int y = 0; y < kGridH; ++y)
    for (int x = 0; x < kGridW; ++x) damp(x, y) = Smoothstep(0.45f, 0.75f, wet(x, y));
  Tint(c, damp, Dim(z.shadow, 0.8f), 0.35f);
  return c;
}

Canvas PaintBlackTiles(const Setting& s) {
  const ZonePalette& z = s.zone;
  const BlockWall wall = BlockWall::Squares(26, 26, 2, 9, 5, s.seed);
  const Field grain = Noise(6, s.seed + 1, 3);
  const Field wear = Noise(50, s.seed + 2, 3);
  Surface surf;
  const Rgbf black = Dim(z.shadow, 1.0f), grout = Dim(z.trim, 0.3f), gold = Dim(z.accent, 0.34f);
  for (int y = 0; y < kGridH; ++y)
    for (int x = 0; x < kGridW; ++x) {
      const int id = wall.IdAt(x, y);
      const float g = grain(x, y) - 0.5f;
      if (id < 0) {
        surf.albedo(x, y) = grout * (0.85f + 0.4f * g);
        surf.height(x, y) = 0;
        continue;
      }
      const Block& b = wall[id];
      const float d = static_cast<float>(wall.EdgeDistance(x, y));
      surf.height(x, y) = 0.5f + 0.5f * Smoothstep(0, 1.5f, d);
      // Polished: a long soft reflection runs diagonally over the wall, each tile catching
      // it a little differently because no two are laid quite flat.
      const float u = x + 0.55f * y + 14 * b.tone;
      const float band = std::exp(-std::pow((std::fmod(u + 2000, 260.f) - 130) / 38, 2.f));
      const float fine = std::exp(-std::pow((std::fmod(u + 2000, 260.f) - 172) / 6, 2.f));
      const float scuff = 0.2f * Smoothstep(0.55f, 0.85f, wear(x, y)) * (0.6f + g);
      surf.albedo(x, y) =
          black * (1 + 0.15f * b.tone) + Rgbf{24, 22, 26} * (0.9f * band + 0.5f * fine + scuff);
    }
  // Small gold diamonds are set into the grout at every third crossing.
  for (const Block& b : wall.blocks()) {
    const int col = (b.x0 + 9) / 26, row = (b.y0 + 5) / 26;
    if ((col + row) % 3 != 0) continue;
    const int cx = b.x0 - 1, cy = b.y0 - 1;
    for (int j = -3; j <= 3; ++j)
      for (int i = -3; i <= 3; ++i) {
        if (std::abs(i) + std::abs(j) > 3 || !surf.albedo.Inside(cx + i, cy + j)) continue;
        surf.albedo(cx + i, cy + j) = gold * (1.1f - 0.12f * (i + j));
        surf.height(cx + i, cy + j) = 0.6f;
      }
  }
  // Here and there a tile carries a ring of inlaid bone.
  const Rgbf bone = Dim(z.stone, 0.3f);
  for (int id = 0; id < static_cast<int>(wall.blocks().size()); ++id) {
    if (UnitHash(id, 7) > 0.06f) continue;
    const Block& b = wall[id];
    const float cx = (b.x0 + b.x1) / 2.f, cy = (b.y0 + b.y1) / 2.f;
    for (int y = b.y0; y <= b.y1; ++y)
      for (int x = b.x0; x <= b.x1; ++x) {
        const float r = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
        if (!surf.albedo.Inside(x, y) || !(std::fabs(r - 7) < 1 || r < 1.5f)) continue;
        surf.albedo(x, y) = bone * (1.1f - 0.03f * (x - cx + y - cy));
        surf.height(x, y) -= 0.15f;
      }
  }
  // A few tiles are cracked; the break shows pale on the black glaze.
  Field cracks;
  Rng rng(s.seed + 3);
  for (const Block& b : wall.blocks())
    if (rng.Chance(0.07))
      Crack(cracks, static_cast<float>(rng.Range(b.x0, b.x1)), static_cast<float>(rng.Range(b.y0, b.y1)),
            static_cast<float>(rng.Uniform() * 2 * kPi), 16, rng);
  for (int y = 0; y < kGridH; ++y)
    for (int x = 0; x < kGridW; ++x)
      if (cracks(x, y) > 0 && wall.IdAt(x, y) >= 0) surf.albedo(x, y) = Lerp(surf.albedo(x, y), grout, 0.6f);
  return Light(surf, 1.0f);
}

Canvas PaintErodedSlate(const Setting& s) {
  const ZonePalette& z = s.zone;
  Rng rng(s.seed);
  // Beds of slate, each split into plates by near-vertical joints, each plate standing out
  // or worn back by its own amount.
  struct Bed {
    float top;
    std::vector<float> breaks;  // x of each joint at the bed's top
    float slope;
  };
  std::vector<Bed> beds;
  for (float y = -6; y < kGridH + 6;) {
    Bed bed{y, {}, static_cast<float>(rng.Uniform() - 0.5) * 0.6f};
    for (float x = -20 - static_cast<float>(rng.Uniform() * 30); x < kGridW + 30;
         x += 14 + static_cast<float>(rng.Uniform() * 60))
      bed.breaks.push_back(x);
    beds.push_back(bed);
    y += 5 + static_cast<float>(rng.Uniform() * 14);
  }
  const Field wave = Noise(60, s.seed + 1, 2);
  const Field grain = StretchedNoise(14, 2, s.seed + 2, 3);
  const Field pits = Noise(8, s.seed + 3, 3);
  const Field mossNoise = Noise(30, s.seed + 4);
  Surface surf;
  Field moss;
  const Rgbf slate = Lerp(Dim(z.stone, 0.36f), Rgbf{34, 37, 46}, 0.7f), deep = Dim(z.shadow, 0.9f);
  std::vector<float> tops(beds.size());
  for (int x = 0; x < kGridW; ++x) {
    for (size_t i = 0; i < beds.size(); ++i)
      tops[i] = beds[i].top + 8 * (wave(x, std::clamp(static_cast<int>(beds[i].top), 0, kGridH - 1)) - 0.5f);
    size_t bed = 0;
    for (int y = 0; y < kGridH; ++y) {
      while (bed + 1 < beds.size() && y >= tops[bed + 1]) ++bed;
      const Bed& b = beds[bed];
      const float thick = (bed + 1 < beds.size() ? tops[bed + 1] : kGridH + 8.f) - tops[bed];
      const float fromTop = y - tops[bed];
      const float shifted = x - b.slope * fromTop;
      const auto it = std::upper_bound(b.breaks.begin(), b.breaks.end(), shifted);
      const int plate = static_cast<int>(it - b.breaks.begin());
      const float toBreak = std::min(shifted - (it == b.breaks.begin() ? -1e3f : *(it - 1)),
                                     (it == b.breaks.end() ? 1e3f : *it) - shifted);
      const int id = static_cast<int>(bed) * 131 + plate;
      const float stand = UnitHash(id, 3);
      // The upper edge of each bed is rounded off by weather, the lower undercut.
      const float edge = std::min({fromTop, thick - fromTop, toBreak}) - 2.5f * pits(x, y);
      // Weather has eaten holes into the face.
      const float hole = Smoothstep(0.7f, 0.8f, pits(x, y));
      const float body = Smoothstep(-0.5f, 3, edge);
      surf.height(x, y) = (0.3f + 0.7f * stand) * body + 0.08f * grain(x, y) - 0.3f * hole;
      const float tone = 0.75f + 0.5f * UnitHash(id, 4);
      surf.albedo(x, y) =
          Lerp(deep, slate * (tone * (0.85f + 0.3f * grain(x, y)) * (1 - 0.35f * hole)), 0.3f + 0.7f * body);
      // Moss lives in the worn-back beds and the cracks between.
      // Moss keeps to the ledge along the top of a bed and to the crevices.
      const float ledge = fromTop < 2.5f ? 1.f : 0.f;
      moss(x, y) =
          Smoothstep(0.55f, 0.7f, mossNoise(x, y)) * std::max(ledge * body, Smoothstep(0.4f, 0.1f, body));
    }
  }
  Tint(surf.albedo, moss, Dim(z.accent, 0.24f), 0.7f);
  Canvas c = Light(surf, 1.1f);
  // Rain has run down the face for years: darker wet streaks.
  Tint(c, Streaks(s.seed + 5, 70, 30, 160, 1.5f), Dim(z.shadow, 0.7f), 0.35f);
  return c;
}

Canvas PaintSubterranean(const Setting& s) {
  const ZonePalette& z = s.zone;
  // Broken rock: big angular chunks, each split again into smaller faces, every face a flat
  // plane tilted its own way; passages run back into the dark between them.
  const Cells chunks(44, 1.0f, s.seed, 0.75f);
  const Cells faces(14, 1.0f, s.seed + 1, 0.8f);
  const Field beds = StretchedNoise(160, 26, s.seed + 2, 3);
  const Field detail = Noise(5, s.seed + 3, 3);
  const Field recess = Noise(90, s.seed + 4, 3);
  Surface surf;
  const Rgbf rock = Dim(z.stone, 0.5f), earth = Lerp(Dim(z.trim, 0.55f), Rgbf{70, 58, 44}, 0.6f);
  const Rgbf hollow = Dim(z.shadow, 0.9f);
  for (int y = 0; y < kGridH; ++y)
    for (int x = 0; x < kGridW; ++x) {
      const CellInfo big = chunks.At(static_cast<float>(x), static_cast<float>(y));
      const CellInfo small = faces.At(static_cast<float>(x), static_cast<float>(y));
      const float a1 = UnitHash(big.id, 1) * 2 * kPi, a2 = UnitHash(small.id, 2) * 2 * kPi;
      const float tilt = ((x - big.cx) * std::cos(a1) + (y - big.cy) * std::sin(a1)) / 90 +
                         ((x - small.cx) * std::cos(a2) + (y - small.cy) * std::sin(a2)) / 60;
      const float far = Smoothstep(0.36f, 0.22f, recess(x, y));
      const Rgbf base = Lerp(rock, earth, Smoothstep(0.4f, 0.65f, beds(x, y)));
      float shade = 0.8f + tilt + 0.15f * (UnitHash(small.id, 3) - 0.5f);
      if (small.edgeDistance < 0.8f) shade *= 0.8f;
      Rgbf c = base * (shade * (0.8f + 0.4f * detail(x, y)));
      if (big.edgeDistance < 1.5f) c = hollow * 1.2f;  // the crevice between two chunks
      surf.albedo(x, y) = Lerp(c, hollow, 0.85f * far);
      surf.height(x, y) = Smoothstep(0, 4, big.edgeDistance) * 0.5f - 0.5f * far + 0.05f * detail(x, y);
    }
  Rng rng(s.seed + 4);
  Field cracks;
  for (int i = 0; i < 20; ++i)
    Crack(cracks, static_cast<float>(rng.Uniform() * kGridW), static_cast<float>(rng.Uniform() * kGridH),
          static_cast<float>(kPi / 2 + (rng.Uniform() - 0.5) * 0.8),
          static_cast<float>(10 + rng.Uniform() * 40), rng);
  Carve(surf, cracks, 0.15f, 0.4f);
  // Stalactites hang from the roof, and roots come down through it.
  for (int i = 0; i < 34; ++i) {
    const float x = static_cast<float>(rng.Uniform() * kGridW),
                length = static_cast<float>(8 + rng.Uniform() * rng.Uniform() * 60);
    const float width = static_cast<float>(2 + rng.Uniform() * 4);
    for (int j = 0; j < length; ++j) {
      const float half = width * (1 - j / length);
      for (int k = static_cast<int>(-half); k <= static_cast<int>(half); ++k) {
        const int px = static_cast<int>(x) + k;
        if (!surf.albedo.Inside(px, j)) continue;
        surf.albedo(px, j) =
            rock * (0.95f - 0.3f * (k + half) / (2 * half + 1)) * (0.8f + 0.3f * detail(px, j));
        surf.height(px, j) = 2;
      }
    }
  }
  Field roots;
  for (int i = 0; i < 12; ++i)
    Crack(roots, static_cast<float>(rng.Uniform() * kGridW), -1, kPi / 2,
          static_cast<float>(30 + rng.Uniform() * 80), rng);
  Canvas c = Light(surf, 1.0f);
  Tint(c, roots, Rgbf{44, 32, 24}, 0.9f);
  // Seeping water darkens the stone in long runs.
  Tint(c, Streaks(s.seed + 5, 40, 30, 120, 2), Dim(z.shadow, 1.0f), 0.35f);
  return c;
}

Canvas PaintLavaFlow(const Setting& s) {
  const ZonePalette& z = s.zone;
  // The flow runs down and to the right; the crust breaks into plates stretched along it,
  // and winding rivers of open lava run between the plates.
  const Field warpX = Noise(70, s.seed, 3), warpY = Noise(70, s.seed + 1, 3);
  const Field heat = Noise(110, s.seed + 2, 4);
  const Field grain = Noise(4, s.seed + 3, 3);
  const Field rivers = Noise(170, s.seed + 4, 3);
  const Cells plates(22, 0.9f, s.seed + 5, 0.6f);
  Surface surf;
  Field seams, open;
  Canvas channel;
  const Rgbf crust = Dim(z.shadow, 1.5f), crustAlt = Dim(z.stone, 0.3f);
  // Dimmer and redder than the lava the tiles show, so it never reads as a pool to avoid.
  const Rgbf deepLava = Dim(z.liquid, 0.3f),
             brightLava = Lerp(Dim(z.accent, 0.34f), Dim(z.liquid, 0.34f), 0.3f);
  const float c0 = std::cos(0.5f), s0 = std::sin(0.5f);
  for (int y = 0; y < kGridH; ++y)
    for (int x = 0; x < kGridW; ++x) {
      const float wx = x + 30 * (warpX(x, y) - 0.5f), wy = y + 30 * (warpY(x, y) - 0.5f);
      const float u = wx * c0 + wy * s0, v = -wx * s0 + wy * c0;  // along and across the flow
      const CellInfo ci = plates.At(v, u);
      const float hot = heat(x, y);
      const float width = 0.5f + 2.0f * Smoothstep(0.45f, 0.8f, hot);
      // One river passes where the editor's chooser looks.
      const float bias = 0.06f * std::exp(-(std::pow(x - 330.f, 2.f) + std::pow(y - 250.f, 2.f)) / 3000);
      const float river = 1 - std::fabs(rivers(x, y) - 0.5f) * 2 + bias;
      open(x, y) = Smoothstep(0.9f, 0.93f, river);
      seams(x, y) = (1 - Smoothstep(0, width, ci.edgeDistance)) * (0.3f + 0.7f * hot);
      const float plate = std::sqrt(Clamp01(ci.edgeDistance / 5));
      surf.height(x, y) = (1 - open(x, y)) * (0.2f + 0.8f * plate + 0.25f * grain(x, y));
      surf.albedo(x, y) = Lerp(crust, crustAlt, UnitHash(ci.id, 1)) * (0.75f + 0.5f * grain(x, y));
      // In the river: a cooling skin wrinkled across the flow in ropes, hottest mid-stream.
      const float rope = 0.5f + 0.5f * std::sin(u * 0.9f + 14 * warpY(x, y));
      const float mid = Smoothstep(0.92f, 1.0f, river);
      channel(x, y) =
          Lerp(deepLava * 0.7f, brightLava, Clamp01(0.3f * mid + 0.6f * rope * rope * (0.5f + grain(x, y))));
    }
  Canvas c = Light(surf, 1.6f);
  Tint(c, seams, deepLava, 0.9f);
  for (int y = 0; y < kGridH; ++y)
    for (int x = 0; x < kGridW; ++x) c(x, y) = Lerp(c(x, y), channel(x, y), open(x, y));
  Field glow;
  for (int y = 0; y < kGridH; ++y)
    for (int x = 0; x < kGridW; ++x) glow(x, y) = std::max(open(x, y), seams(x, y) * 0.6f);
  AddGlow(c, Blur(glow, 2), Dim(z.trim, 0.2f));
  return c;
}

}  // namespace nw::picgen::backdrops
