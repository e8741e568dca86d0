#include "art_hero_styles.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "art_hero_kit.h"
#include "draw/primitives.h"

namespace nw::picgen {
namespace {

constexpr double kPi = std::numbers::pi;

// Position of a sample in pixels from the envelope's dome centre.
double PixelX(const EnvelopeSample& s) { return s.across * s.radius; }
double PixelY(const EnvelopeSample& s) { return s.down * s.radius; }
// The top cap round the vent, on the big balloons only.
bool InCrown(const EnvelopeSample& s) { return s.radius > 10 && (s.down + 1) * s.radius < 2.6; }

double SegmentDistance(Vertex p, Vertex a, Vertex b, double* along = nullptr) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  if (along) *along = t;
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Distance in pixels from a sample to a polyline given in radii, and how far along it
// (0 .. 1) the nearest point lies.
double PolylineDistance(const EnvelopeSample& s, std::span<const Vertex> line, double* along) {
  const Vertex p{PixelX(s), PixelY(s)};
  double best = 1e9;
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    double t = 0;
    const Vertex a{line[i].x * s.radius, line[i].y * s.radius};
    const Vertex b{line[i + 1].x * s.radius, line[i + 1].y * s.radius};
    const double d = SegmentDistance(p, a, b, &t);
    if (d < best) {
      best = d;
      *along = (i + t) / static_cast<double>(line.size() - 1);
    }
  }
  return best;
}

// ---------------------------------------------------------------------------------------
// 1 Rainbow: six gores in the colours of the rainbow.

constexpr Colour kRainbow[6] = {Rgb(232, 52, 58), Rgb(250, 138, 36), Rgb(252, 214, 58),
                                Rgb(70, 186, 84), Rgb(52, 118, 228), Rgb(150, 74, 206)};

Colour PaintRainbow(const EnvelopeSample& s) {
  if (InCrown(s)) return Shade(Rgb(245, 240, 225), s);
  // Six gores show on the front: twelve round the whole envelope.
  const int gore = GoreOf(s, 12, 0.0) - 3;
  return Shade(kRainbow[std::clamp(gore, 0, 5)], s);
}

// ---------------------------------------------------------------------------------------
// 2 Autumn: rust, orange and gold bands under scattered maple leaves.

constexpr Colour kRust = Rgb(186, 62, 34), kPumpkin = Rgb(236, 124, 34), kGold = Rgb(238, 186, 58);
// clang-format off
constexpr std::string_view kMapleLeaf[] = {
    "...#...",
    ".#.#.#.",
    "#######",
    ".#####.",
    "..###..",
    ".#.#.#.",
    "...#...",
};
constexpr std::string_view kSmallLeaf[] = {
    ".#.",
    "###",
    ".#.",
};
// clang-format on
struct Leaf {
  double x, y;       // centre, in radii
  double minRadius;  // leaves that only fit on the big balloon
};
constexpr Leaf kLeaves[] = {
    {-0.05, -0.18, 0}, {-0.6, -0.42, 10}, {0.5, -0.58, 10}, {0.55, 0.22, 10}, {-0.42, 0.34, 10},
};

int AutumnBand(double v, double u) {
  const double band = v + 0.05 * std::sin(u * 5 + 1);
  return band < 0.36 ? 0 : band < 0.68 ? 1 : 2;
}

// The leaf covering pixel offset (px, py) from the dome centre, or -1.
int LeafAt(double px, double py, double radius) {
  const bool big = radius > 10;
  const int size = big ? 7 : 3;
  for (int n = 0; n < static_cast<int>(std::size(kLeaves)); ++n) {
    const Leaf& leaf = kLeaves[n];
    if (radius < leaf.minRadius) continue;
    const int i = static_cast<int>(std::floor(px - leaf.x * radius)) + size / 2;
    const int j = static_cast<int>(std::floor(py - leaf.y * radius)) + size / 2;
    if (i < 0 || j < 0 || i >= size || j >= size) continue;
    if ((big ? kMapleLeaf[j][i] : kSmallLeaf[j][i]) == '#') return n;
  }
  return -1;
}

Colour PaintAutumn(const EnvelopeSample& s) {
  constexpr Colour bands[3] = {kRust, kPumpkin, kGold};
  // A leaf stands out from the band under it: gold on rust, red on orange and gold.
  constexpr Colour leafOn[3] = {Rgb(252, 210, 74), Rgb(176, 28, 22), Rgb(190, 36, 22)};
  if (InCrown(s)) return Shade(Rgb(120, 70, 40), s);
  const double px = PixelX(s), py = PixelY(s);
  const int band = AutumnBand(s.v, s.u);
  if (const int n = LeafAt(px, py, s.radius); n >= 0) {
    // The band at the leaf's centre (v runs 0..1 over about 1.9 radii).
    const Leaf& leaf = kLeaves[n];
    const int under = AutumnBand((leaf.y + 1) / 1.9, std::asin(std::clamp(leaf.x, -1.0, 1.0)));
    return Shade(leafOn[under], s, 0, 0.5);
  }
  // A dark rim round each leaf on the big balloon keeps its shape crisp.
  if (s.radius > 10 && (LeafAt(px - 1, py, s.radius) >= 0 || LeafAt(px + 1, py, s.radius) >= 0 ||
                        LeafAt(px, py - 1, s.radius) >= 0 || LeafAt(px, py + 1, s.radius) >= 0))
    return Shade(bands[band], s, -2);
  return Shade(bands[band], s, OnGoreSeam(s, 12) ? -1 : 0);
}

// ---------------------------------------------------------------------------------------
// 3 Lightning: electric blue split by yellow bolts.

constexpr Vertex kBigBolt[] = {{-0.5, -0.8}, {-0.05, -0.28}, {-0.32, -0.18},
                               {0.12, 0.3},  {-0.12, 0.36},  {0.22, 0.74}};
constexpr Vertex kSmallBolt[] = {{0.62, -0.62}, {0.8, -0.25}, {0.6, -0.18}, {0.78, 0.25}};

Colour PaintLightning(const EnvelopeSample& s) {
  if (InCrown(s)) return Shade(Rgb(250, 220, 60), s);
  const double scale = s.radius / 16;
  double along = 0;
  double d = PolylineDistance(s, kBigBolt, &along);
  double width = (2.2 - 1.4 * along) * scale + 0.25;
  if (s.radius > 10) {
    double along2 = 0;
    const double d2 = PolylineDistance(s, kSmallBolt, &along2);
    const double width2 = (1.4 - 0.8 * along2) * scale + 0.2;
    if (d2 - width2 < d - width) d = d2, width = width2;
  }
  if (d < width) return Shade(Rgb(255, 222, 50), s, d < width * 0.45 ? 2 : 1, 0.5);
  const bool light = (GoreOf(s, 12) & 1) != 0;
  return Shade(light ? Rgb(62, 104, 238) : Rgb(46, 74, 196), s);
}

// ---------------------------------------------------------------------------------------
// 4 Heavy Metal: riveted iron plates.

// Riveted belts round the envelope, in radii below the dome's centre.
constexpr double kIronBelts[] = {-0.55, 0.05, 0.62};

Colour PaintHeavyMetal(const EnvelopeSample& s) {
  const Colour iron = Rgb(150, 156, 168);
  if (InCrown(s)) return Shade(Rgb(96, 100, 112), s, 0, 2.0);
  const double y = PixelY(s);
  const bool big = s.radius > 10;
  for (double belt : kIronBelts) {
    if (!big && belt != kIronBelts[1]) continue;
    const double d = y - belt * s.radius;
    if (d < -1.5 || d >= 1.5) continue;
    // A belt three pixels high: lit top, rivets along its middle, dark joint below.
    if (d < -0.5) return Shade(iron, s, 1, 2.0);
    if (d >= 0.5) return Shade(iron, s, -2);
    const int pitch = big ? 4 : 3;
    const int phase = ((s.x % pitch) + pitch) % pitch;
    return phase == 0 ? Shade(iron, s, 2, 2.0) : phase == 1 ? Shade(iron, s, -2) : Shade(iron, s, -1);
  }
  // Plate joints run down the gores.
  if (OnGoreSeam(s, 8)) return Shade(iron, s, -1);
  return Shade(iron, s, 0, 2.0);
}

// ---------------------------------------------------------------------------------------
// 5 Pink Lace: pink gores, a lace band round the middle and a lace skirt.

constexpr Colour kLace = Rgb(255, 236, 244);

// Lace: white, a straight top edge, a row of eyelets and a scalloped lower edge.
enum class LacePart { kNone, kLace, kEyelet };
LacePart LaceAt(const EnvelopeSample& s, double top, int rows) {
  const double y = PixelY(s) - top * s.radius, x = PixelX(s) + 40;
  const int pitch = s.radius > 10 ? 4 : 3;
  const double scallop = std::sqrt(std::max(0.0, 1 - std::pow(std::fmod(x, pitch) / pitch * 2 - 1, 2))) * 1.6;
  if (y < 0 || y >= rows + scallop) return LacePart::kNone;
  const bool eyelet = static_cast<int>(y) == rows / 2 && static_cast<int>(x) % pitch == pitch / 2;
  return eyelet ? LacePart::kEyelet : LacePart::kLace;
}

Colour PaintPinkLace(const EnvelopeSample& s) {
  if (InCrown(s)) return Shade(kLace, s);
  const bool big = s.radius > 10;
  LacePart lace = LaceAt(s, -0.15, big ? 4 : 2);
  if (lace == LacePart::kNone && big) lace = LaceAt(s, 0.5, 2);
  if (lace != LacePart::kNone)
    return lace == LacePart::kEyelet ? Shade(Rgb(226, 96, 160), s) : Shade(kLace, s, 0, 0.3);
  const bool pale = (GoreOf(s, 12) & 1) != 0;
  return Shade(pale ? Rgb(250, 160, 204) : Rgb(238, 110, 170), s);
}

// ---------------------------------------------------------------------------------------
// 6 Collateral: army camouflage with a star.

constexpr Colour kCamo[4] = {Rgb(58, 80, 40), Rgb(108, 124, 58), Rgb(168, 158, 100), Rgb(104, 78, 50)};

bool InStar(Vertex p, Vertex centre, double radius) {
  Vertex star[10];
  for (int i = 0; i < 10; ++i) {
    const double a = -kPi / 2 + i * kPi / 5, r = (i & 1) ? radius * 0.42 : radius;
    star[i] = {centre.x + r * std::cos(a), centre.y + r * std::sin(a)};
  }
  return InPolygon(p.x, p.y, star);
}

Colour PaintCollateral(const EnvelopeSample& s) {
  if (InCrown(s)) return Shade(kCamo[0], s);
  const Vertex p{s.across, s.down};
  const double dx = s.across - 0.02, dy = s.down + 0.22;
  const double circle = std::hypot(dx, dy) * s.radius;
  const double starRadius = 0.36 * s.radius;
  if (circle < starRadius + 0.8) {
    if (InStar({PixelX(s), PixelY(s)}, {0.02 * s.radius, -0.22 * s.radius}, starRadius))
      return Shade(Rgb(240, 236, 220), s, 0, 0.3);
    return Shade(Rgb(50, 64, 36), s, 0, 0.3);
  }
  const double n = FractalNoise(p.x * 16 + 40, p.y * 16 + 40, 7, 606, 3);
  const int patch = n < 0.4 ? 0 : n < 0.5 ? 1 : n < 0.6 ? 2 : 3;
  return Shade(kCamo[patch], s, 0, 0.3);
}

// ---------------------------------------------------------------------------------------
// 7 Stealth: dark matte facets with faint edges.

constexpr Colour kStealth = Rgb(54, 58, 72);
constexpr int kFacetColumns = 6;
constexpr double kFacetRows = 1.6;

Colour PaintStealth(const EnvelopeSample& s) {
  const int column = GoreOf(s, kFacetColumns);
  const double rowF = (s.down + 1) * kFacetRows;
  const int row = static_cast<int>(std::floor(rowF));
  // Each facet is flat: lit by the normal at its centre.
  const double uc = column * 2 * kPi / kFacetColumns - kPi;
  const double dc = std::clamp((row + 0.5) / kFacetRows - 1, -0.95, 0.7);
  const double hm = std::sqrt(1 - dc * dc);
  const int tone = std::clamp(LightTone(LightOn(std::sin(uc) * hm, dc, std::cos(uc) * hm)) - 1, 0, 3);
  const double rowEdge = std::abs(rowF - std::round(rowF)) * s.radius / kFacetRows;
  const bool edge = OnGoreSeam(s, kFacetColumns) || rowEdge < 0.5;
  // A faint cold rim on the lit side keeps the shape readable in the dark.
  const bool rim = std::abs(s.s) * s.halfWidth > s.halfWidth - 1.0 && s.across < 0.2 && s.down < 0.4;
  if (rim) return Rgb(104, 116, 140);
  return MakeRamp(kStealth)[tone + (edge ? 1 : 0)];
}

// ---------------------------------------------------------------------------------------
// 8 Rocket: red and white gores, a silver nose and a porthole.

Colour PaintRocket(const EnvelopeSample& s) {
  const Colour silver = Rgb(196, 202, 214);
  if (s.down < -0.72) return Shade(silver, s, 0, 2.0);
  if (s.down < -0.64) return Shade(Rgb(214, 36, 40), s, -1);
  const double px = PixelX(s) - 0.02 * s.radius, py = PixelY(s) + 0.12 * s.radius;
  const bool big = s.radius > 10;
  const double r = std::hypot(px, py), portRadius = big ? 0.3 * s.radius : 2.3;
  const double glassRadius = big ? portRadius - 1.3 : 1.2;
  if (r < glassRadius) {
    const bool glint = px < -glassRadius * 0.1 && py < -glassRadius * 0.1 && px + py > -glassRadius * 1.2;
    return glint ? Rgb(200, 235, 255)
                 : Mix(Rgb(50, 110, 200), Rgb(20, 40, 90),
                       std::clamp((px + py) / (2 * glassRadius) + 0.5, 0.0, 1.0));
  }
  if (r < portRadius) return Shade(silver, s, 0, 2.0);
  const bool white = (GoreOf(s, 12) & 1) != 0;
  return Shade(white ? Rgb(238, 236, 230) : Rgb(214, 36, 40), s);
}

// ---------------------------------------------------------------------------------------
// 9 Heart: red with a great pink heart on the front.

Colour PaintHeart(const EnvelopeSample& s) {
  if (InCrown(s)) return Shade(Rgb(250, 190, 205), s);
  const double edge = 1.2 / s.radius;
  if (InHeart(s.across, s.down, 0.0, -0.1, 0.66)) {
    if (!InHeart(s.across, s.down, 0.0, -0.1 + edge * 0.3, 0.66 - edge)) return Shade(Rgb(150, 20, 50), s, 0);
    return Shade(Rgb(255, 196, 214), s, 0);
  }
  // A row of little hearts round the skirt.
  if (s.radius > 10 && s.down > 0.62 && s.down < 0.86) {
    const double cell = std::fmod(PixelX(s) + 40.0, 6.0);
    if (InHeart(cell, PixelY(s), 3.0, 0.74 * s.radius, 2.2)) return Shade(Rgb(255, 180, 200), s, 0, 0.5);
  }
  const bool light = (GoreOf(s, 12) & 1) != 0;
  return Shade(light ? Rgb(232, 54, 84) : Rgb(206, 30, 58), s);
}

// ---------------------------------------------------------------------------------------
// 10 Impact: purple, a steel ram band studded with spikes, hazard stripes below.

constexpr Colour kSteel = Rgb(176, 182, 196);

Colour PaintImpact(const EnvelopeSample& s) {
  if (InCrown(s)) return Shade(kSteel, s, 0, 2.0);
  const double y = PixelY(s);
  const double bandHalf = s.radius > 10 ? 2.5 : 1.5;
  if (std::abs(y - 0.05 * s.radius) < bandHalf) {
    // Studs along the band: a lit point and its shadow.
    const int pitch = s.radius > 10 ? 5 : 4;
    const int phase = ((s.x % pitch) + pitch) % pitch;
    const bool mid = std::abs(y - 0.05 * s.radius) < 1.0;
    if (mid && phase == 1) return Rgb(250, 252, 255);
    if (mid && phase == 2) return Shade(kSteel, s, -2);
    return Shade(kSteel, s, 0, 2.0);
  }
  if (s.v > 0.72 && s.v < 0.87 && s.radius > 10) {
    const bool yellow = ((s.x + s.y) / 3) % 2 == 0;
    return Shade(yellow ? Rgb(250, 200, 40) : Rgb(60, 40, 70), s);
  }
  const bool light = (GoreOf(s, 12) & 1) != 0;
  return Shade(light ? Rgb(140, 70, 196) : Rgb(110, 48, 164), s);
}

// ---------------------------------------------------------------------------------------
// Extra parts of the big balloons (frame coordinates, 40 x 60).

void OutlinedOverlay(Picture& frame, Picture& part) {
  OutlineAll(part);
  Overlay(frame, 0, 0, part);
}

void PinkLaceFrills(Picture& frame) {
  // Ruffles of lace standing out at both ends of the band, and a bow tied on the front.
  Picture part(frame.Width(), frame.Height(), kBlack);
  // clang-format off
  static constexpr std::string_view kFrill[] = {
      ".LL",
      "LlL",
      ".LL",
      "LlL",
      ".LL",
  };
  static constexpr std::string_view kBow[] = {
      ".PP...PP.",
      "PqpP.PqpP",
      "PppPKPppP",
      ".PP.P.PP.",
      "...P.P...",
      "..Pp.pP..",
  };
  // clang-format on
  constexpr PixelKey keys[] = {{'L', kLace},
                               {'l', Rgb(236, 190, 212)},
                               {'P', Rgb(226, 60, 140)},
                               {'p', Rgb(170, 34, 100)},
                               {'q', Rgb(255, 150, 200)},
                               {'K', Rgb(255, 190, 225)}};
  DrawPixelRows(part, 1, 14, kFrill, keys);
  Picture right(3, 5, kBlack);
  DrawPixelRows(right, 0, 0, kFrill, keys);
  Overlay(part, 36, 14, Mirrored(right));
  OutlinedOverlay(frame, part);
  Picture bow(frame.Width(), frame.Height(), kBlack);
  DrawPixelRows(bow, 16, 14, kBow, keys);
  OutlinedOverlay(frame, bow);
}

void RocketFins(Picture& frame) {
  // Two swept fins behind the envelope's lower sides.
  constexpr Vertex kFin[] = {{7.5, 15.0}, {2.0, 25.0}, {1.0, 33.5}, {4.5, 33.5}, {13.0, 28.0}};
  Picture part(frame.Width(), frame.Height(), kBlack);
  const Colour red = Rgb(214, 36, 40);
  for (int y = 0; y < frame.Height(); ++y)
    for (int x = 0; x < frame.Width() / 2; ++x) {
      if (!InPolygon(x + 0.5, y + 0.5, kFin)) continue;
      const bool edge = !InPolygon(x + 1.5, y + 0.5, kFin) || !InPolygon(x - 0.5, y + 0.5, kFin);
      const bool stripe = y >= 29 && y <= 30;
      const Colour c = stripe ? Rgb(236, 236, 230) : red;
      part.SetPixel(x, y, Tone(c, edge ? 3 : 2));
      part.SetPixel(frame.Width() - 1 - x, y, Tone(c, 1));
    }
  OutlinedOverlay(frame, part);
}

void ImpactSpikes(Picture& frame) {
  Picture part(frame.Width(), frame.Height(), kBlack);
  // Steel spikes jutting out of the ram band at both sides.
  for (int i = 0; i < 4; ++i) {
    const int half = 2 - i / 2;
    for (int j = -half; j <= half; ++j) {
      const Colour c = Tone(kSteel, j < 0 ? 4 : j == 0 ? 3 : 1);
      part.SetPixel(3 - i, 18 + j, c);
      part.SetPixel(36 + i, 18 + j, c);
    }
  }
  OutlinedOverlay(frame, part);
}

void CollateralRacks(Picture& frame) {
  // Bomb racks hung on both sides of the basket.
  Picture part(frame.Width(), frame.Height(), kBlack);
  const Colour rail = Rgb(96, 104, 72);
  for (int side = 0; side < 2; ++side) {
    const int x = side == 0 ? 5 : 29;
    FillBox(part, x, 48, x + 5, 49, Tone(rail, 3), kPenCopy);
    DrawLine(part, x, 49, x + 5, 49, Tone(rail, 1), kPenCopy);
  }
  OutlinedOverlay(frame, part);
  for (int side = 0; side < 2; ++side) {
    const int x = side == 0 ? 5 : 29;
    Picture bombs(frame.Width(), frame.Height(), kBlack);
    DrawLittleBomb(bombs, x, 51);
    OutlinedOverlay(frame, bombs);
  }
}

void ImpactRam(Picture& frame) {
  // A spiked steel bumper round the basket.
  Picture part(frame.Width(), frame.Height(), kBlack);
  for (int side = 0; side < 2; ++side)
    for (int i = 0; i < 3; ++i)
      for (int j = -(2 - i); j <= 2 - i; ++j) {
        const Colour c = Tone(kSteel, j < 0 ? 4 : j == 0 ? 3 : 1);
        part.SetPixel(side == 0 ? 9 - i : 30 + i, 53 + j, c);
      }
  OutlinedOverlay(frame, part);
}

void HeartOnBasket(Picture& frame) {
  Picture part(frame.Width(), frame.Height(), kBlack);
  for (int y = 48; y < 58; ++y)
    for (int x = 14; x < 26; ++x)
      if (InHeart(x + 0.5, y + 0.5, 20.0, 52.5, 3.6))
        part.SetPixel(x, y, Tone(Rgb(232, 54, 84), y < 52 ? 3 : 2));
  Overlay(frame, 0, 0, part);
}

void StealthLamp(Picture& frame) {
  // A dim red running lamp, the only colour it shows.
  frame.SetPixel(27, 50, Rgb(170, 40, 50));
  frame.SetPixel(12, 50, Rgb(40, 140, 90));
}

}  // namespace

void DrawLittleBomb(Picture& p, int x, int y) {
  // clang-format off
  static constexpr std::string_view kBomb[] = {
      "..f..",
      ".cc..",
      "hIII.",
      "IiII.",
      "IIIs.",
      ".Is..",
  };
  // clang-format on
  constexpr PixelKey keys[] = {{'f', Rgb(250, 200, 80)},  {'c', Rgb(150, 150, 160)}, {'I', Rgb(66, 70, 88)},
                               {'i', Rgb(150, 160, 190)}, {'h', Rgb(110, 116, 140)}, {'s', Rgb(42, 40, 56)}};
  DrawPixelRows(p, x, y, kBomb, keys);
}

const BalloonStyle kBalloonStyles[kBalloonStyleCount] = {
    {"Rainbow", PaintRainbow, Rgb(232, 52, 58), BasketKind::kWicker, nullptr, nullptr, nullptr},
    {"Autumn", PaintAutumn, Rgb(186, 62, 34), BasketKind::kWicker, nullptr, nullptr, nullptr},
    {"Lightning", PaintLightning, Rgb(252, 214, 50), BasketKind::kWicker, nullptr, nullptr, nullptr},
    {"Heavy Metal", PaintHeavyMetal, Rgb(110, 116, 130), BasketKind::kIron, nullptr, nullptr, nullptr},
    {"Pink Lace", PaintPinkLace, Rgb(244, 130, 186), BasketKind::kWicker, nullptr, PinkLaceFrills, nullptr},
    {"Collateral", PaintCollateral, Rgb(96, 110, 58), BasketKind::kCrate, nullptr, nullptr, CollateralRacks},
    {"Stealth", PaintStealth, Rgb(70, 74, 90), BasketKind::kDark, nullptr, nullptr, StealthLamp},
    {"Rocket", PaintRocket, Rgb(214, 36, 40), BasketKind::kCapsule, RocketFins, nullptr, nullptr},
    {"Heart", PaintHeart, Rgb(232, 54, 84), BasketKind::kWicker, nullptr, nullptr, HeartOnBasket},
    {"Impact", PaintImpact, Rgb(176, 182, 196), BasketKind::kRam, nullptr, ImpactSpikes, ImpactRam},
};

}  // namespace nw::picgen
