// Things standing in a cell: the masked breakables (jars, barrels, crystals, the data core),
// the organ of the Inner Organ zone and its blister, and each zone's floor decoration.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>

#include "art_tilesets_parts.h"
#include "art_tilesets_sheets.h"
#include "art_tilesets_walls.h"

namespace nw::picgen::tiles {
namespace {

constexpr double kPi = std::numbers::pi;

// A turned vessel standing on the cell floor: `radius(v)` gives its half width at height v
// (0 at the foot, 1 at the lip) and `ramp(v)` its colours there (bands, hoops).
void Vessel(const Cell& c, int bottom, int height, const std::function<double(double)>& radius,
            const std::function<const Ramp&(double)>& ramp, int cutAt = -1, uint32_t seed = 0) {
  // The vessel is centred on the cell's middle: pixel columns 0..39 have centres 0.5..39.5, so
  // 19.5 splits them 20 and 20.
  const double cx = 19.5;
  for (int j = bottom - height; j <= bottom; ++j) {
    // v runs from 0 on the foot row to 1 on the top row; with bottom 39 and height 36 the top row
    // is 3 and row 21 gets v = 0.5.
    const double v = static_cast<double>(bottom - j) / height;
    const double rad = radius(v);
    // A radius of zero or less leaves the row empty, so a profile can narrow to nothing.
    if (rad <= 0) continue;
    // A broken vessel ends in a jagged rim.
    for (int i = 0; i < kTile; ++i) {
      // d is the pixel's offset from the axis as a fraction of this row's half width, from -1 at
      // the left edge to 1 at the right; anything beyond is outside the vessel.
      const double d = (i + 0.5 - cx) / rad;
      if (std::abs(d) > 1) continue;
      // Rows above the break are skipped. The jag adds 0..3 rows, hashed on i / 3, so the rim
      // steps in runs of three columns, and it is the same hash the inner rim uses below.
      if (cutAt >= 0 && j < cutAt + static_cast<int>(4 * Hash01(i / 3, 1, seed))) continue;
      const Ramp& r = ramp(v);
      // Lit left of centre, a bright streak, dark toward the right edge.
      Colour col;
      // The bands go darkest at the rim, brightest at d in [-0.55, -0.3), then fall off to the
      // right. Example: a pixel at d = -0.4 gets r[4], one at d = 0.7 gets r[1].
      if (d < -0.85)
        col = r[2];
      else if (d < -0.55)
        col = r[3];
      else if (d < -0.3)
        col = r[4];
      else if (d < 0.25)
        col = r[3];
      else if (d < 0.65)
        col = r[2];
      else if (d < 0.88)
        col = r[1];
      else
        col = r[0];
      c.Set(i, j, col);
    }
  }
  // The inside is drawn after the body, over its jagged top rows. The width comes from the row 3
  // below the nominal cut, and columns are pulled in 2 on the left and 1 on the right, so the
  // hollow sits inside the wall.
  if (cutAt >= 0) {
    // The dark inside showing through the break.
    const double rad = radius(static_cast<double>(bottom - cutAt - 3) / height);
    for (int i = static_cast<int>(cx - rad + 2); i < static_cast<int>(cx + rad - 1); ++i) {
      // Same jag formula as the skip above, so the inner shading lines up with the broken rim
      // column by column.
      const int top = cutAt + static_cast<int>(4 * Hash01(i / 3, 1, seed));
      c.Set(i, top, Mix(kOutline, ramp(0.5)[0], 0.4));
      c.Set(i, top + 1, Mix(kOutline, ramp(0.5)[0], 0.2));
    }
  }
}

// A jagged rock blob with a glowing hollow: the Lava Ruins geode.
void Geode(const Cell& c, int f, const TileColours& k, bool broken) {
  // The rock colour is fixed; only the glow comes from the zone's accent ramp.
  const Ramp rock = MakeRamp(Rgb(96, 74, 104));
  const Ramp& glow = k.accent;
  // One full sine period over the eight frames, so the core's pulse, 0..1, is the same at frame 0
  // as it would be at frame 8.
  const double pulse = 0.5 + 0.5 * std::sin(kTau * Phase(f));
  // The body is the union of a large disc, two shoulder discs and a flat foot block on rows
  // 30..38.
  Mask m;
  m.Disc(19.5, 23, 17, 15);
  m.Disc(14, 12, 9, 8);
  m.Disc(26, 14, 9, 9);
  m.Rect(4, 30, 35, 38);
  // Broken geodes lose a wedge from the top edge down to the hollow, with its point at row 30.
  if (broken) m.Triangle(19.5, 0, 28, 0, 19.5, 30, false);
  // A fixed seed gives every zone the same six facets.
  const Stones stones(6, 33);
  for (int j = 0; j < kTile; ++j)
    for (int i = 0; i < kTile; ++i) {
      if (!m.Get(i, j)) continue;
      const int own = stones.Owner(i, j);
      // Pixels within 0.8 of a facet border are joints; a pixel whose neighbour two up and two
      // left lies in another facet is on that facet's upper-left rim and gets the lit tone; the
      // rest is the face tone.
      Colour col = stones.Border(i, j) < 0.8           ? rock[0]
                   : stones.Owner(i - 2, j - 2) != own ? rock[3]
                                                       : rock[2];
      // Pixels on the shape's top or left edge are always lit, over any of the choices above.
      if (!m.Get(i - 1, j) || !m.Get(i, j - 1)) col = rock[4];
      c.Set(i, j, col);
    }
  // The hollow with crystals glowing in it.
  const double hx = 19.5, hy = 22, hr = broken ? 10 : 7;
  c.Disc(hx, hy, hr + 1, hr, Mix(kOutline, rock[0], 0.4));
  for (int s = 0; s < 7; ++s) {
    const double a = s * kTau / 7 + 0.3;
    // Each crystal has its base on a ring just inside the hollow and its tip near the centre. For
    // hr = 7 the bases sit 5 pixels out and the tips 0.8 out.
    const double px = hx + (hr - 2) * std::cos(a), py = hy + (hr - 2.5) * std::sin(a);
    c.Triangle(px - 1.5, py, px + 1.5, py, hx + (hr - 5) * std::cos(a) * 0.4,
               hy + (hr - 5) * std::sin(a) * 0.4, s % 2 ? glow[3] : glow[2]);
  }
  // The core breathes between radius 2 and 3 with the pulse.
  c.Disc(hx, hy, 2 + pulse, 2 + pulse, glow[4]);
  if (broken) {
    // The split runs down through the wedge into the hollow, a dark line with a lit line beside
    // it.
    c.Line(19, 2, 21, 29, Mix(kOutline, rock[0], 0.4));
    c.Line(20, 2, 22, 29, rock[4]);
  }
  // Outlining last frames the rock, the wedge and the split in kOutline.
  OutlineCell(c);
}

void IceCrystal(const Cell& c, int f, const TileColours& k, bool broken) {
  const Ramp& r = k.light;
  const Ramp& a = k.accent;
  struct Prism {
    double x, width, height, lean;
  };
  // Each prism is a base centre x, a base width, a height above the floor row 39 and a lean that
  // moves its tip sideways by lean × height. The shattered set keeps the bases and cuts the
  // heights.
  const Prism whole[3] = {{12, 12, 30, -0.15}, {26, 12, 26, 0.18}, {19.5, 14, 37, 0.0}};
  const Prism shattered[3] = {{12, 12, 17, -0.15}, {27, 12, 14, 0.18}, {19.5, 14, 22, 0.0}};
  const Prism* prisms = broken ? shattered : whole;
  for (int p = 0; p < 3; ++p) {
    const Prism& s = prisms[p];
    // Example: the middle whole prism (19.5, 14, 37, 0) has its tip at (19.5, 2).
    const double topX = s.x + s.lean * s.height, topY = 39 - s.height;
    Mask m;
    // Three triangles make the prism: two fill the body from the 14-wide base up to a shoulder six
    // rows under the tip, 0.6 × width across, and the third is the point.
    m.Triangle(s.x - s.width / 2, 39, s.x + s.width / 2, 39, topX + s.width * 0.3, topY + 6);
    m.Triangle(s.x - s.width / 2, 39, topX - s.width * 0.3, topY + 6, topX + s.width * 0.3, topY + 6);
    m.Triangle(topX - s.width * 0.3, topY + 6, topX + s.width * 0.3, topY + 6, topX, topY);
    // A broken prism loses everything down to three rows below its old tip, which removes the
    // point and leaves a flat top across the shoulder.
    if (broken) m.Rect(0, 0, 39, static_cast<int>(topY) + 3, false);
    for (int j = 0; j < kTile; ++j)
      for (int i = 0; i < kTile; ++i) {
        if (!m.Get(i, j)) continue;
        // t is how far up the prism this row lies, so the ridge slides from the base centre to the
        // tip's x as t goes 0 to 1.
        const double t = (39 - j) / s.height;
        const double ridge = s.x + (topX - s.x) * t;
        // Left of the ridge is the lit face, a 2-pixel strip at the ridge is the next tone, and
        // right of it is the accent ramp's middle tone.
        c.Set(i, j, i + 0.5 < ridge - 1.5 ? r[4] : i + 0.5 < ridge + 0.5 ? r[3] : a[2]);
      }
  }
  // Outlining before the cracks and sparkle keeps those two from getting their own black rims.
  OutlineCell(c);
  if (broken) {
    // Three short diagonal cracks step right by 10 and up by 1 each.
    for (int s = 0; s < 3; ++s) c.Line(8 + s * 10, 28 - s, 12 + s * 10, 33 - s, a[1]);
  }
  // A sparkle hopping from crystal to crystal.
  const Prism& lit = prisms[f % 3];
  // The sparkle sits 70% of the way up the prism's ridge line.
  const int sx = static_cast<int>(lit.x + lit.lean * lit.height * 0.7),
            sy = 39 - static_cast<int>(lit.height * 0.7);
  // Frames with f % 3 == 2 show no sparkle.
  if (f % 3 != 2) {
    c.Set(sx, sy, kWhite & 0xFEFEFE);
    c.Set(sx - 1, sy, r[4]);
    c.Set(sx + 1, sy, r[4]);
    c.Set(sx, sy - 1, r[4]);
    c.Set(sx, sy + 1, r[4]);
  }
}

void TargetCrate(const Cell& c, const TileColours& k, bool broken) {
  // The frame uses WoodRamp and the inner panel a darker ramp from a fixed colour.
  const Ramp wood = WoodRamp(), dark = MakeRamp(Rgb(140, 92, 50));
  for (int j = 4; j < kTile; ++j)
    for (int i = 2; i < 38; ++i) {
      // The frame is four pixels wide on each side of the crate, which covers columns 2..37 and
      // rows 4..39.
      const bool frame = i < 6 || i > 33 || j < 8 || j > 35;
      const Ramp& r = frame ? wood : dark;
      Colour col = r[2];
      // The frame's top and left edges are lit and its bottom and right edges dark, a simple
      // bevel.
      if (frame && (i == 2 || j == 4))
        col = r[4];
      else if (frame && (i == 37 || j == kTile - 1))
        col = r[0];
      else if (!frame && (i - 6) % 7 == 6)
        col = r[0];
      else if (!frame && (i - 6) % 7 == 0)
        col = r[3];
      c.Set(i, j, col);
    }
  // The bullseye.
  const Ramp red = DangerRamp();
  // The bullseye is four concentric discs drawn largest first, each covering the middle of the
  // last.
  c.Disc(20, 22, 10, 10, kWhite & 0xF0F0F0);
  c.Disc(20, 22, 8, 8, red[2]);
  c.Disc(20, 22, 5.5, 5.5, kWhite & 0xF0F0F0);
  c.Disc(20, 22, 3, 3, red[3]);
  c.Set(19, 21, red[4]);
  (void)k;
  if (broken) {
    // Split down the middle, boards sprung.
    Mask gone;
    // The cleared triangles are set to kBlack, which the cell treats as empty, so OutlineCell rims
    // the holes as well as the crate.
    gone.Triangle(17, 4, 26, 4, 21, 30);
    gone.Triangle(30, 4, 38, 4, 38, 16);
    for (int j = 0; j < kTile; ++j)
      for (int i = 0; i < kTile; ++i)
        if (gone.Get(i, j)) c.Set(i, j, kBlack);
    c.Line(16, 5, 20, 30, wood[4]);
    c.Line(27, 5, 22, 30, wood[0]);
    c.Line(8, 20, 14, 26, dark[0]);
  }
  OutlineCell(c);
}

void DataCore(const Cell& c, int f, const TileColours& k, bool broken) {
  const Ramp& cy = k.liquid;
  const Ramp& mg = k.accent;
  // A gem that turns: its width breathes with the frame.
  const double turn = std::cos(kTau * Phase(f));
  // The half width ranges over 8..14; at frame 0 it is 14, at frame 4 it is 8. A broken core is
  // shorter on top, with its widest row lower.
  const double w = 11 + 3 * turn, top = broken ? 10 : 3, bottom = 37, mid = broken ? 22 : 18;
  Mask gem;
  // Two triangles share the widest row at mid: a short upper cone to top and a long lower one to
  // row 37.
  gem.Triangle(19.5 - w, mid, 19.5 + w, mid, 19.5, top);
  gem.Triangle(19.5 - w, mid, 19.5 + w, mid, 19.5, bottom);
  for (int j = 0; j < kTile; ++j)
    for (int i = 0; i < kTile; ++i) {
      if (!gem.Get(i, j)) continue;
      // The facet's sign flips when turn changes sign, so the lit and shaded halves swap as the
      // gem turns.
      const double facet = (i + 0.5 - 19.5) * turn;
      const bool upper = j < mid;
      Colour col = upper ? (facet < 0 ? cy[4] : cy[3]) : (facet < 0 ? cy[2] : mg[2]);
      // The two centre columns (19 and 20) carry the ridge highlight.
      if (std::abs(i + 0.5 - 19.5) < 1) col = upper ? Mix(cy[4], kWhite, 0.5) : cy[3];
      c.Set(i, j, col);
    }
  // A ring of light orbiting it.
  for (int s = 0; s < 40; ++s) {
    // Forty points on an ellipse 17 across and 4 tall, rotated by the frame's phase, so the dotted
    // ring turns one full step of its loop over eight frames.
    const double a = s * kTau / 40 + kTau * Phase(f);
    const int x = static_cast<int>(19.5 + 17 * std::cos(a)), y = static_cast<int>(mid + 4 * std::sin(a));
    // Points with sin(a) > 0 are below mid, the near half, and are always drawn; the far half is
    // drawn only where the gem does not cover it, so the ring passes behind the gem.
    if (std::sin(a) > 0 || !gem.Get(x, y)) c.Set(x, y, s % 4 == 0 ? mg[4] : mg[3]);
  }
  // Glitches: rows torn sideways, different each frame (more when cracked).
  Rng rng(500 + f + (broken ? 50 : 0));
  const int tears = broken ? 6 : 2;
  for (int t = 0; t < tears; ++t) {
    const int j = rng.Range(2, 37), shift = rng.Range(-4, 4);
    Colour row[kTile];
    // The row is copied first so the shift reads the original pixels, not ones it has already
    // moved.
    for (int i = 0; i < kTile; ++i) row[i] = c.Get(i, j);
    for (int i = 0; i < kTile; ++i) {
      const int from = i - shift;
      // Pixels shifted in from beyond the cell edge become black, so the torn row leaves a gap
      // that the outline then rims.
      c.Set(i, j, from >= 0 && from < kTile ? row[from] : kBlack);
    }
  }
  if (broken) {
    c.Line(14, 14, 24, 31, kOutline);
    c.Line(24, 31, 20, 36, kOutline);
    c.Line(15, 14, 25, 31, mg[4]);
  }
  OutlineCell(c);
}

void Skull(const Cell& c, int x, int y, const Ramp& r, Colour eyes) {
  Mask m;
  // The skull is a 10 × 8 bitmap at scale 1: a rounded cranium and a row of teeth.
  m.Rows(x, y, 1,
         {"..XXXXXX..", ".XXXXXXXX.", "XXXXXXXXXX", "XXXXXXXXXX", "XXXXXXXXXX", ".XXXXXXXX.", "..XXXXXX..",
          "..X.XX.X.."});
  for (int j = 0; j < kTile; ++j)
    for (int i = 0; i < kTile; ++i)
      if (m.Get(i, j))
        c.Set(i, j, !m.Get(i - 1, j) || !m.Get(i, j - 1) ? r[4] : !m.Get(i + 1, j) ? r[1] : r[3]);
  c.Fill(x + 2, y + 3, x + 3, y + 4, eyes);
  c.Fill(x + 6, y + 3, x + 7, y + 4, eyes);
  // A single dark nose pixel between the eyes, one row below them.
  c.Set(x + 5, y + 5, r[0]);
}

}  // namespace

void MaskedBreakable(const Cell& c, int f, const TileColours& k, bool broken) {
  // The seed depends only on the zone, so a zone's broken and whole vessels share their jagged rim
  // and their barnacles.
  const uint32_t seed = 300u + k.zone;
  // These four zones have their own painters, which outline themselves; they return here and skip
  // the shards below.
  switch (k.zone) {
    case 0: return TargetCrate(c, k, broken);
    case 1: return Geode(c, f, k, broken);
    case 2: return IceCrystal(c, f, k, broken);
    case 5: return DataCore(c, f, k, broken);
    default: break;
  }
  // Vessels break at row 17 plus the rim's 0..3 jag; -1 keeps them whole.
  const int cut = broken ? 17 : -1;
  switch (k.zone) {
    case 3: {  // a rotten barrel with iron hoops
      const Ramp wood = MakeRamp(Rgb(120, 110, 60)), hoop = MakeRamp(Rgb(90, 96, 100));
      // The barrel's half width is 13 at both ends and 17 at mid height. Its hoops are the rows
      // whose v lies within 0.05 of 0.15 or of 0.85.
      Vessel(
          c, 39, 36, [](double v) { return 13 + 4 * std::sin(kPi * v); },
          [&](double v) -> const Ramp& {
            return (std::abs(v - 0.15) < 0.05 || std::abs(v - 0.85) < 0.05) ? hoop : wood;
          },
          cut, seed);
      for (int x : {9, 15, 21, 27}) {
        for (int j = broken ? 22 : 6; j < 38; ++j)
          if (c.Get(x, j) != kBlack && c.Get(x, j) != hoop[2] && c.Get(x, j) != hoop[3]) c.Set(x, j, wood[0]);
      }
      // Slime oozing from the top.
      const Ramp slime = MakeRamp(kZonePalettes[3].accent);
      for (int i = 10; i < 30; i += 3) {
        // Drip lengths come out 2..7 pixels; each starts one bright pixel on the lid row, or just
        // under the break when broken.
        const int len = 2 + static_cast<int>(Hash01(i, 3, seed) * 6);
        for (int j = 0; j < len; ++j) c.Set(i, (broken ? 19 : 4) + j, slime[j == 0 ? 4 : 2]);
      }
      break;
    }
    // Blister draws and outlines itself, and the shards below are skipped for this zone.
    case 4: return Blister(c, f, k);
    case 6: {  // an amphora crusted with barnacles
      const Ramp clay = MakeRamp(Rgb(196, 104, 64));
      Vessel(
          c, 39, 37,
          [](double v) {
            // The profile: a foot widening from 5 to 8.2, a body peaking at 16.5, a neck of 5 from
            // v = 0.75 and a lip of 7 above v = 0.93.
            if (v < 0.08) return 5 + 40 * v;
            if (v < 0.75) return 9 + 7.5 * std::sin(kPi * (v - 0.08) / 0.75);
            if (v < 0.93) return 5.0;
            return 7.0;
          },
          [&](double) -> const Ramp& { return clay; }, cut, seed);
      if (!broken) {
        // The two handles mirror each other: side flips the x offsets, and the lit inner line sits
        // one pixel further out.
        for (int side : {-1, 1}) {
          const int x = 20 + side * 8;
          c.Line(x, 8, x + side * 2, 12, clay[1]);
          c.Line(x + side * 2, 12, x + side, 18, clay[1]);
          c.Line(x + side * 2 + (side > 0 ? 1 : -1), 12, x + side + (side > 0 ? 1 : -1), 18, clay[3]);
        }
      }
      const Ramp b = MakeRamp(Rgb(214, 210, 190));
      for (int n = 0; n < 6; ++n) {
        // Barnacles land at hashed spots in columns 10..29 and rows 24..35; spots where nothing is
        // painted are skipped, so none float off the jar.
        const int x = 10 + static_cast<int>(Hash01(n, 1, seed) * 20),
                  y = 24 + static_cast<int>(Hash01(n, 2, seed) * 12);
        if (c.Get(x, y) == kBlack) continue;
        c.Set(x, y, b[4]);
        c.Set(x + 1, y, b[2]);
        c.Set(x, y + 1, b[1]);
      }
      break;
    }
    case 7:
    case 9: {  // an urn banded in gold, or a canopic jar
      const Ramp body = k.zone == 7 ? BoneRamp() : MakeRamp(Rgb(222, 206, 168)), gold = GoldRamp();
      const Ramp blue = MakeRamp(Rgb(50, 90, 170));
      if (k.zone == 7) {
        Vessel(
            c, 39, 36,
            [](double v) {
              // The urn has a foot of 8, a body peaking at 15, and a lip flaring from 10 at v =
              // 0.85 to 11.5 at the top; gold covers the foot, a middle band and the lip.
              if (v < 0.1) return 8.0;
              if (v < 0.85) return 9 + 6 * std::sin(kPi * (v - 0.1) / 0.75);
              return 10.0 + (v - 0.85) * 10;
            },
            [&](double v) -> const Ramp& {
              return (std::abs(v - 0.5) < 0.05 || v > 0.88 || v < 0.06) ? gold : body;
            },
            cut, seed);
      } else {
        // The canopic jar is 28 tall, so its body ends at row 11 and the lid has rows 0..11 to
        // itself; it carries a blue band at v = 0.75 and a gold one at 0.6.
        Vessel(
            c, 39, 28, [](double v) { return 9 + 3 * std::sin(kPi * v * 0.9); },
            [&](double v) -> const Ramp& {
              return std::abs(v - 0.75) < 0.06 ? blue : std::abs(v - 0.6) < 0.04 ? gold : body;
            },
            cut, seed);
        if (!broken) {
          // The lid: a jackal head with tall ears.
          Mask head;
          // The head is a disc with two ear triangles and a collar block, shaded lit on its top
          // and left edges.
          head.Disc(19.5, 9, 8, 5);
          head.Triangle(13, 8, 16, 8, 13, 0);
          head.Triangle(23, 8, 26, 8, 26, 0);
          head.Rect(12, 8, 27, 11);
          for (int j = 0; j < 12; ++j)
            for (int i = 0; i < kTile; ++i)
              if (head.Get(i, j))
                c.Set(i, j,
                      !head.Get(i - 1, j) || !head.Get(i, j - 1) ? MakeRamp(Rgb(70, 70, 90))[4]
                                                                 : MakeRamp(Rgb(50, 50, 66))[2]);
          c.Fill(16, 7, 17, 7, gold[4]);
          c.Fill(22, 7, 23, 7, gold[4]);
          c.Line(12, 11, 27, 11, gold[3]);
        }
      }
      break;
    }
    case 8: {  // a clay pot with a fern in it
      const Ramp clay = MakeRamp(Rgb(190, 110, 66));
      if (!broken) {
        const Ramp leaf = MakeRamp(Rgb(90, 160, 70));
        // The fern is drawn before the pot, so the pot covers the base of the fronds.
        const double sway = std::sin(kTau * Phase(f));
        for (int l = -2; l <= 2; ++l)
          for (int s = 0; s < 12; ++s) {
            // Five fronds fan out by l; each step s climbs one row less for the outer fronds, and
            // the sway moves points in proportion to s, so the tips swing and the roots stay put.
            const double x = 19.5 + l * s * 0.6 + sway * s * 0.08, y = 12 - s * (1 - std::abs(l) * 0.2);
            c.Set(static_cast<int>(x), static_cast<int>(y), leaf[s % 3 == 0 ? 4 : 2]);
            c.Set(static_cast<int>(x) + 1, static_cast<int>(y), leaf[1]);
          }
      }
      Vessel(
          c, 39, 28, [](double v) { return v > 0.86 ? 15.0 : 9 + 5 * std::sin(kPi * v * 0.7); },
          [&](double) -> const Ramp& { return clay; }, broken ? 22 : -1, seed);
      break;
    }
    default: {  // a steel drum with a hazard band
      const Ramp drum = MakeRamp(Rgb(60, 110, 170)), band = WarningRamp();
      // The drum ignores the shared cut and is never drawn broken off; breaking shows as punctures
      // instead.
      Vessel(
          c, 39, 36, [](double) { return 15.0; },
          [&](double v) -> const Ramp& { return std::abs(v - 0.5) < 0.1 ? band : drum; }, -1, seed);
      for (double v : {0.2, 0.8}) {
        // The rims land on rows 32 and 11 (39 - 7 and 39 - 28), each a lit row over a dark one.
        const int j = 39 - static_cast<int>(v * 36);
        for (int i = 5; i < 35; ++i) c.Set(i, j, drum[4]), c.Set(i, j + 1, drum[0]);
      }
      c.Fill(5, 3, 34, 4, drum[4]);
      if (broken) {
        // Punctured: dark holes, and oil running out of them.
        const Ramp oil = MakeRamp(Rgb(60, 50, 70));
        for (auto [x, y] : {std::pair{13, 14}, {25, 26}, {19, 31}}) {
          c.Disc(x, y, 2.2, 1.8, kOutline);
          c.Set(x - 1, y - 2, drum[4]);
          // The oil runs 0..7 pixels, growing two per frame and offset by the hole's x. Example: x
          // = 13 at frame 3 gives 19 % 8 = 3 pixels, the last one a lighter tone.
          const int len = (f * 2 + x) % 8;
          for (int j = 0; j < len; ++j) c.Set(x, y + 2 + j, oil[2 + (j == len - 1)]);
        }
      }
      break;
    }
  }
  if (broken) {
    // Shards lying about.
    const Ramp& r = k.zone == 3 ? k.trim : k.stone;
    c.Triangle(3, 39, 8, 39, 5, 35, r[3]);
    c.Triangle(31, 39, 37, 39, 35, 36, r[2]);
  }
  OutlineCell(c);
}

void Blister(const Cell& c, int f, const TileColours& k) {
  // The skin takes the zone's stone ramp; the pus colour is fixed.
  const Ramp flesh = k.stone, pus = MakeRamp(Rgb(236, 200, 150));
  // The blister swells between 0.95 and 1.05 of its size once per loop.
  const double swell = 1 + 0.05 * std::sin(kTau * Phase(f));
  Mask base;
  // A flat mound of flesh: the lower half of a wide disc plus rows 36..39 across the cell.
  base.Disc(19.5, 36, 19, 6);
  base.Rect(1, 36, 38, 39);
  FillMask(c, base, flesh[2]);
  for (int i = 0; i < kTile; ++i)
    for (int j = 28; j < kTile; ++j)
      if (base.Get(i, j) && !base.Get(i, j - 1)) c.Set(i, j, flesh[4]);
  // The centre is set so cy + ry = 39: the bubble's bottom stays on the floor row while its top
  // rises and falls.
  const double rx = 15 * swell, ry = 17 * swell, cx = 19.5, cy = 36 - ry + 3;
  for (int j = 0; j < kTile; ++j)
    for (int i = 0; i < kTile; ++i) {
      const double u = (i + 0.5 - cx) / rx, v = (j + 0.5 - cy) / ry;
      // Rows below 36 are skipped, leaving the flesh base in front of the bubble's foot.
      if (u * u + v * v > 1 || j > 36) continue;
      // Brightest toward the upper left and darker toward the rim, using tones 1..4. Example: the
      // centre, u = v = 0, gets 0.7.
      c.Set(i, j, DitherTone(pus, 0.7 - 0.35 * (u + v) - 0.3 * (u * u + v * v), i, j, 1, 4));
    }
  // Veins over the skin, and the shine.
  c.Line(10, 30, 14, 14, k.trim[2]);
  c.Line(14, 14, 18, 8, k.trim[2]);
  c.Line(28, 31, 26, 18, k.trim[2]);
  c.Disc(14, 12, 2.5, 3.5, kWhite & 0xFEFEFE);
  c.Set(18, 9, pus[4]);
  OutlineCell(c);
}

void Organ(const Cell& c, int f, const TileColours&, int stage) {
  const Ramp tissue = MakeRamp(Rgb(196, 50, 78)), vein = MakeRamp(Rgb(96, 70, 170));
  // The blood colour comes from the Inner Organ palette's liquid (palette 4), whatever zone the
  // tile is painted for.
  const Ramp bruise = MakeRamp(Rgb(120, 70, 130)), blood = MakeRamp(kZonePalettes[4].liquid);
  // Stage 0 is the remains; stages 1..3 index the beat table, so stage must be 0..3 and f 0..7.
  if (stage == 0) {
    // What is left: torn flaps in a pool of blood on the floor, still twitching.
    Mask m;
    m.Disc(19.5, 38, 18, 5);
    m.Disc(12, 33, 6, 4);
    // One flap lifts a pixel every fourth frame and the torn tip shifts a column every other
    // frame, the twitch.
    m.Disc(26, 32 + (f % 4 == 0 ? 1 : 0), 7, 4);
    m.Triangle(16, 34, 20, 34, 17 + (f % 2), 24);
    for (int j = 0; j < kTile; ++j)
      for (int i = 0; i < kTile; ++i)
        if (m.Get(i, j))
          c.Set(i, j, !m.Get(i, j - 1) ? tissue[4] : j > 37 ? blood[2] : DitherTone(tissue, 0.4, i, j, 1, 3));
    c.Line(6, 38, 33, 38, blood[3]);
    OutlineCell(c);
    return;
  }
  // A heartbeat: a quick double swell.
  constexpr double kBeat[3][kFrames] = {{1.0, 1.03, 1.0, 1.0, 1.0, 0.99, 1.0, 1.0},
                                        {1.0, 1.06, 0.99, 1.04, 1.0, 0.98, 0.98, 0.99},
                                        {1.0, 1.08, 0.98, 1.05, 1.0, 0.97, 0.97, 0.98}};
  // Higher stages beat harder: stage 3 swells to 1.08 and stage 1 only to 1.03.
  const double s = kBeat[stage - 1][f];
  struct Lobe {
    double x, y, rx, ry;
  };
  const Lobe lobes[3] = {{19.5, 24, 16, 14}, {12, 14, 9, 9}, {27, 13, 9, 9}};
  Mask m;
  // Scaling above 1 also lifts each lobe by (s - 1) × 10 pixels, so the organ rises as it swells.
  // Example: s = 1.08 raises it 0.8 pixel.
  for (const Lobe& l : lobes) m.Disc(l.x, l.y + (1 - s) * 10, l.rx * s, l.ry * s);
  // Vessels rising out of the top of the cell: an artery and a vein.
  for (int j = 0; j < 14; ++j) {
    for (int i = 13; i <= 18; ++i) c.Set(i, j, CylinderTone(tissue, i, 13, 18));
    for (int i = 23; i <= 27; ++i) c.Set(i, j, CylinderTone(vein, i, 23, 27));
  }
  for (int j = 0; j < kTile; ++j)
    for (int i = 0; i < kTile; ++i) {
      if (!m.Get(i, j)) continue;
      const double dx = (i + 0.5 - 19.5) / 18, dy = (j + 0.5 - 20) / 18;
      // Light falls from the upper left across the organ and drops off toward its edges; top and
      // left edges are raised and bottom and right edges lowered by 0.3 for a rounded rim.
      double light = 0.62 - 0.45 * (dx + dy) - 0.25 * (dx * dx + dy * dy);
      if (!m.Get(i - 1, j) || !m.Get(i, j - 1)) light += 0.3;
      if (!m.Get(i + 1, j) || !m.Get(i, j + 1)) light -= 0.3;
      c.Set(i, j, DitherTone(tissue, light, i, j, 0, 4));
    }
  // Veins.
  const int veins[4][4] = {{16, 12, 10, 26}, {16, 12, 20, 34}, {25, 10, 30, 24}, {25, 10, 22, 22}};
  for (const auto& v : veins) {
    c.Line(v[0], v[1], v[2], v[3], vein[2]);
    c.Line(v[0] + 1, v[1], v[2] + 1, v[3], vein[1]);
  }
  // Wet shine.
  c.Fill(9, 11, 11, 12, Rgb(255, 220, 226));
  c.Set(8, 13, tissue[4]);
  c.Fill(14, 20, 15, 21, tissue[4]);
  if (stage <= 2) {
    // Bruises and small cuts.
    for (auto [x, y, r] : {std::array{28, 24, 5}, {13, 28, 4}, {22, 16, 3}})
      for (int j = y - r; j <= y + r; ++j)
        for (int i = x - r; i <= x + r; ++i)
          if ((i - x) * (i - x) + (j - y) * (j - y) <= r * r && m.Get(i, j) && ((i + j) % 3 || r < 4))
            c.Set(i, j, bruise[(i + j) % 2 ? 2 : 1]);
    c.Line(25, 28, 31, 25, kOutline);
    c.Line(25, 29, 31, 26, blood[3]);
  }
  if (stage == 1) {
    // Torn open and bleeding.
    Mask gash;
    // The gash is a 3.2-wide line across the organ, clipped to it. Pixels whose upper neighbour is
    // also in the gash are dark; its top edge is bright blood.
    gash.Line(9, 19, 30, 31, 3.2);
    for (int j = 0; j < kTile; ++j)
      for (int i = 0; i < kTile; ++i)
        if (gash.Get(i, j) && m.Get(i, j))
          c.Set(i, j, gash.Get(i, j - 1) ? Mix(kOutline, blood[0], 0.3) : blood[4]);
    for (int d = 0; d < 2; ++d) {
      // Both drops fall four pixels a frame and wrap every four frames; d = 1 adds 16, which is 0
      // mod 16, so it falls in step five rows lower. Example: frame 3 puts the first drop at row
      // 35.
      const int x = 14 + d * 10, y = 23 + d * 5 + ((f * 4 + d * 16) % 16);
      c.Set(x, y, blood[3]);
      c.Set(x, y + 1, blood[2]);
    }
  }
  OutlineCell(c);
}

void FloorDecor(const Cell& c, int f, const TileColours& k) {
  // sway goes -1..1 once per loop; several branches below share it.
  const double sway = std::sin(kTau * Phase(f));
  switch (k.zone) {
    case 0: {  // the course flag, waving
      const Ramp steel = SteelRamp();
      for (int j = 3; j < kTile; ++j) c.Set(7, j, steel[3]), c.Set(8, j, steel[1]);
      c.Fill(5, 37, 10, 39, steel[2]);
      // The flag is 22 columns wide and 13 rows tall, hung from the pole at column 9.
      for (int i = 0; i < 22; ++i) {
        const int y0 =
            4 + static_cast<int>(std::lround(2 * std::sin(kTau * (i / 22.0 - Phase(f))) * i / 22.0));
        for (int j = 0; j < 13; ++j) {
          // Checks are 4 × 4 pixels, alternating between accent and light tones, with the top row
          // a brighter edge.
          const bool check = ((i / 4) + (j / 4)) % 2 == 0;
          const Colour col = check ? k.accent[3] : k.light[4];
          c.Set(9 + i, y0 + j, j == 0 ? (check ? k.accent[4] : kWhite & 0xFEFEFE) : col);
        }
      }
      break;
    }
    case 1:
    case 7:
    case 9: {  // skulls (and bones)
      const Ramp bone = BoneRamp();
      const double glow = 0.5 + 0.5 * std::sin(kTau * Phase(f));
      // Only zone 1 gets eyes that glow with the accent ramp in time with the loop; the others get
      // dark sockets.
      const Colour eyes = k.zone == 1 ? Mix(k.accent[1], k.accent[4], glow) : Mix(kOutline, bone[0], 0.4);
      if (k.zone != 9) {
        c.Line(3, 38, 16, 33, bone[3]);
        c.Line(3, 39, 16, 34, bone[1]);
        c.Disc(3, 38, 1.5, 1.5, bone[4]);
        c.Disc(16, 33, 1.5, 1.5, bone[3]);
        c.Line(22, 39, 37, 36, bone[3]);
        c.Line(22, 38, 37, 35, bone[4]);
      }
      Skull(c, 6, 31, bone, eyes);
      Skull(c, 24, 31, bone, eyes);
      // Zone 9 gets a floor strip instead of the third skull; the strip covers rows 38 and 39, the
      // skulls' teeth row.
      if (k.zone != 9)
        Skull(c, 15, 24, bone, eyes);
      else
        c.Fill(0, 38, 39, 39, k.stone[3]);
      break;
    }
    case 2: {  // rocks with snow on them and a crystal
      const Ramp rock = MakeRamp(Rgb(110, 124, 150));
      c.Disc(12, 35, 10, 6, rock[2]);
      c.Disc(28, 36, 9, 5, rock[1]);
      // Snow caps are smaller discs on the upper part of each rock.
      c.Disc(11, 33, 7, 3, k.light[4]);
      c.Disc(28, 34, 6, 2.5, k.light[3]);
      c.Triangle(18, 32, 24, 32, 21, 17, k.accent[3]);
      // The second triangle covers the crystal's left half in the light tone, leaving the accent
      // on its right.
      c.Triangle(18, 32, 21, 32, 21, 17, k.light[4]);
      // The crystal twinkles on frames 0, 1, 4 and 5.
      if (f % 4 < 2) c.Set(21, 19, kWhite & 0xFEFEFE);
      break;
    }
    case 3:
    case 8: {  // glowing mushrooms, or flowers
      const bool shrooms = k.zone == 3;
      const Ramp stem = shrooms ? MakeRamp(Rgb(200, 210, 170)) : MakeRamp(Rgb(80, 150, 60));
      const Ramp cap = shrooms ? MakeRamp(kZonePalettes[3].accent) : MakeRamp(Rgb(220, 110, 170));
      const double glow = 0.5 + 0.5 * std::sin(kTau * Phase(f));
      const int xs[4] = {7, 16, 25, 33}, hs[4] = {10, 16, 12, 8};
      for (int m = 0; m < 4; ++m) {
        const int top = kTile - hs[m];
        // Neighbouring stems lean opposite ways; flowers lean much further than mushrooms.
        const double lean = sway * (shrooms ? 0.4 : 1.5) * (m % 2 ? 1 : -1);
        for (int j = top; j < kTile; ++j) {
          // The offset grows with the height above the floor, so each stem bends from a fixed
          // root.
          const int x = xs[m] + static_cast<int>(std::lround(lean * (kTile - j) / hs[m]));
          c.Set(x, j, stem[3]);
          c.Set(x + 1, j, stem[1]);
        }
        const int cx = xs[m] + static_cast<int>(std::lround(lean));
        if (shrooms) {
          // The cap's tone follows the glow: cap[1] at its lowest, cap[3] at its peak.
          c.Disc(cx + 0.5, top, 4.5, 3, cap[static_cast<int>(1 + glow * 2)]);
          c.Fill(cx - 2, top - 2, cx - 1, top - 2, cap[4]);
        } else {
          for (int p = 0; p < 5; ++p) {
            // Five petals on a ring of radius 2.5 around the flower's head, alternating two tones.
            const double a = p * kTau / 5;
            c.Disc(cx + 0.5 + 2.5 * std::cos(a), top + 2.5 * std::sin(a), 1.8, 1.8, cap[p % 2 ? 3 : 2]);
          }
          c.Disc(cx + 0.5, top, 1.2, 1.2, WarningRamp()[3]);
        }
      }
      break;
    }
    case 4: {  // polyps swaying
      const Ramp p = MakeRamp(Rgb(240, 150, 170));
      for (int m = 0; m < 4; ++m) {
        // Polyps stand at columns 6, 15, 24 and 33, alternately 14 and 22 tall.
        const int x0 = 6 + m * 9, h = 14 + (m % 2) * 8;
        double x = x0;
        // x is kept after the loop: it ends at the top row's position, where the head disc goes.
        for (int j = kTile - 1; j > kTile - h; --j) {
          x = x0 + sway * 2 * (m % 2 ? 1 : -1) * (kTile - j) / h;
          c.Set(static_cast<int>(x), j, p[2]);
          c.Set(static_cast<int>(x) + 1, j, p[1]);
        }
        c.Disc(x + 1, kTile - h, 3, 3, p[3]);
        c.Set(static_cast<int>(x), kTile - h - 1, p[4]);
        c.Set(static_cast<int>(x) + 1, kTile - h, Mix(kOutline, p[0], 0.4));
      }
      break;
    }
    case 5: {  // glyphs floating up and down
      const char* glyphs[3][5] = {{"XXX", "X.X", "XXX", "..X", "XXX"},
                                  {"X.X", "X.X", ".X.", "X.X", "X.X"},
                                  {".X.", "XXX", ".X.", ".X.", "XX."}};
      for (int g = 0; g < 3; ++g) {
        const int x = 4 + g * 12,
                  y = 10 + g * 7 + static_cast<int>(std::lround(3 * std::sin(kTau * Phase(f) + g * 2)));
        const Ramp& r = g == 1 ? k.accent : k.liquid;
        for (int j = 0; j < 5; ++j)
          for (int i = 0; i < 3; ++i)
            if (glyphs[g][j][i] == 'X')
              c.Fill(x + i * 2, y + j * 2, x + i * 2 + 1, y + j * 2 + 1, r[j == 0 ? 4 : 3]);
      }
      break;
    }
    case 6: {  // coral and shells
      const Ramp coral = MakeRamp(Rgb(240, 120, 110)), shell = MakeRamp(Rgb(236, 210, 180));
      // The branch calls itself through the self argument, since a lambda cannot name itself.
      auto branch = [&](double x, double y, double a, double len, int depth, auto&& self) -> void {
        // The sway shift grows as depth falls, from 0.4 on the trunk to 1.6 on the tips, so the
        // ends wave most.
        const double ex = x + len * std::cos(a) + sway * (4 - depth) * 0.4, ey = y + len * std::sin(a);
        c.Line(static_cast<int>(x), static_cast<int>(y), static_cast<int>(ex), static_cast<int>(ey),
               coral[3]);
        c.Line(static_cast<int>(x) + 1, static_cast<int>(y), static_cast<int>(ex) + 1, static_cast<int>(ey),
               coral[2]);
        if (depth > 0) {
          // Each fork shortens to 0.7 and splits left and right; depth 3 draws 15 segments in all.
          self(ex, ey, a - 0.5, len * 0.7, depth - 1, self);
          self(ex, ey, a + 0.45, len * 0.7, depth - 1, self);
        } else {
          c.Set(static_cast<int>(ex), static_cast<int>(ey), coral[4]);
        }
      };
      branch(13, 39, -kPi / 2, 9, 3, branch);
      c.Disc(28, 36, 5, 3.5, shell[2]);
      // The shell's ribs fan out from its hinge at the bottom, alternating dark and light.
      for (int r = -2; r <= 2; ++r) c.Line(28, 39, 28 + r * 2, 33, shell[r % 2 ? 1 : 4]);
      c.Disc(35, 38, 2.5, 2, shell[3]);
      break;
    }
    default: {  // a pressure gauge on a pipe, its needle trembling
      const Ramp steel = SteelRamp();
      for (int j = 22; j < kTile; ++j)
        c.Fill(17, j, 22, j, CylinderTone(steel, 17, 17, 22)), c.Set(18, j, steel[4]), c.Set(21, j, steel[1]);
      c.Disc(19.5, 14, 11, 11, steel[1]);
      c.Disc(19, 13.5, 10, 10, steel[3]);
      c.Disc(19.5, 14, 8, 8, Rgb(236, 232, 220));
      for (int t = 0; t < 7; ++t) {
        // Seven ticks from 0.8π to about 2.2π; the last two are red.
        const double a = kPi * (0.8 + t * 0.233);
        c.Set(static_cast<int>(19.5 + 6.5 * std::cos(a)), static_cast<int>(14 + 6.5 * std::sin(a)),
              t > 4 ? DangerRamp()[2] : kOutline);
      }
      const double a =
          kPi * (1.6 + 0.12 * std::sin(kTau * Phase(f) * 2) + 0.05 * std::sin(kTau * Phase(f) * 3));
      c.Line(19, 14, static_cast<int>(19.5 + 6 * std::cos(a)), static_cast<int>(14 + 6 * std::sin(a)),
             DangerRamp()[2]);
      c.Fill(19, 13, 20, 14, kOutline);
      c.Set(14, 9, kWhite & 0xFEFEFE);
      break;
    }
  }
  // Every zone's decoration is outlined here at the end, after whichever branch drew it.
  OutlineCell(c);
}

}  // namespace nw::picgen::tiles
