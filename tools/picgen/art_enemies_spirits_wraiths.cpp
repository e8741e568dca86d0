// Wraiths: hooded, tattered robes with a dark face and glowing eyes, drifting on ragged
// strands that never hang still. The attackers stop, gather power in their claws and let it
// go at frame 13: fire for the Grey Wraith, the Djin and the Puppetmaster, a Skull for the
// Black Wraith.
#include <algorithm>
#include <cmath>

#include "art_enemies.h"
#include "art_enemies_spirits.h"
#include "art_enemies_spirits_kit.h"

namespace nw::picgen {
namespace {

using namespace spirits;

constexpr Colour kVoid = Rgb(30, 16, 40);
constexpr Colour kBone = Rgb(226, 216, 190);
constexpr Colour kGold = Rgb(240, 190, 60);
constexpr Colour kWhiteHot = Rgb(255, 252, 236);

enum class Style {
  kPlain,      // wanders, never attacks
  kShooter,    // fire gathered between both claws, shots from (7, 10)
  kConjurer,   // a Skull conjured below its claws at (6, 10)
  kDjin,       // fire raised in one hand, shots from (6, 6); a smoky tail for legs
  kPuppeteer,  // an ivory mask and puppet strings; shots from (7, 10); frame 16 hides it
};

struct WraithLook {
  int kind;
  Colour robe;
  Colour eye;
  Colour power;  // what its attack glows with
  Style style;
};

constexpr WraithLook kWraiths[] = {
    {kRedWraith, Rgb(176, 44, 48), Rgb(255, 214, 70), Rgb(255, 150, 40), Style::kPlain},
    {kGreenWraith, Rgb(62, 142, 66), Rgb(200, 255, 90), Rgb(160, 255, 90), Style::kPlain},
    {kWhiteWraith, Rgb(214, 222, 240), Rgb(90, 220, 255), Rgb(150, 230, 255), Style::kPlain},
    {kGreyWraith, Rgb(150, 150, 170), Rgb(255, 64, 50), Rgb(255, 120, 40), Style::kShooter},
    {kBlackWraith, Rgb(74, 62, 94), Rgb(120, 255, 130), Rgb(110, 255, 140), Style::kConjurer},
    {kWraithDjin, Rgb(70, 72, 176), Rgb(255, 224, 90), Rgb(255, 110, 230), Style::kDjin},
    {kWraithPuppetmaster, Rgb(124, 36, 82), Rgb(255, 60, 60), Rgb(255, 70, 90), Style::kPuppeteer},
};

constexpr int kAttackFrame = 8;    // attacks run from here to 15
constexpr int kReleaseFrame = 13;  // the shot, the Skull or the teleport
constexpr int kHiddenFrame = 16;   // the Puppetmaster waiting unseen

struct Point {
  double x, y;
};

// Everything that changes from frame to frame.
struct Pose {
  double t;        // drift phase 0..1 (strands, sway)
  double top;      // hood peak
  Point hand[2];   // claw positions, left and right
  Point elbow[2];  // how far each sleeve bends out from the straight line
  double charge;   // 0..1 power gathered
  int burst;       // 0 none, 1 the release, 2 and 3 fading sparks
};

Point Lerp(Point a, Point b, double f) { return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f}; }

// Where the power gathers, in canvas pixels (shot origins are world units, doubled).
Point PowerPoint(const WraithLook& look) {
  switch (look.style) {
    case Style::kDjin: return {12.0, 12.0};
    case Style::kConjurer: return {21.0, 30.0};
    default: return {14.0, 20.0};
  }
}

Pose PoseOf(const WraithLook& look, int frame, double cx) {
  Pose p{};
  const bool attack = frame >= kAttackFrame && frame < kHiddenFrame;
  const int drift = attack ? 0 : frame % 8;
  p.t = drift / 8.0;
  const int bob = static_cast<int>(std::lround(1.2 * std::sin(kTau * p.t)));
  p.top = 2.0 + bob;
  for (int side = 0; side < 2; ++side) {
    const double s = side == 0 ? -1.0 : 1.0;
    const double sway = 1.2 * std::sin(kTau * p.t + side * kTau / 2);
    p.hand[side] = {cx + s * 14.0, p.top + 24.0 + sway};
    p.elbow[side] = {s * 2.0, -1.0};
  }
  if (!attack) return p;

  // The attack: claws rise to the power point over frames 8-12, fly apart at the release
  // and settle back to the drifting pose by frame 15, which leads into frame 0.
  const int a = frame - kAttackFrame;
  constexpr double kLift[] = {0.25, 0.5, 0.75, 0.92, 1.0, 1.0, 0.5, 0.15};
  constexpr double kCharge[] = {0.15, 0.35, 0.55, 0.8, 1.0, 1.0, 0.0, 0.0};
  constexpr double kRise[] = {0, -1, -1, -2, -2, 0, 0, 0};
  p.top = 2.0 + kRise[a];
  p.charge = kCharge[a];
  p.burst = a < 5 ? 0 : a - 4;
  const Point power = PowerPoint(look);
  Point target[2];
  switch (look.style) {
    case Style::kDjin:
      // One claw raised beside the hood, the elbow thrown out; the other on guard.
      target[0] = {power.x - 3.0, power.y + 3.5};
      target[1] = {cx + 14.0, p.top + 19.0};
      break;
    case Style::kConjurer:
      target[0] = {power.x - 7.0, power.y - 5.0};
      target[1] = {power.x + 7.0, power.y - 5.0};
      break;
    default:
      target[0] = {power.x - 5.0, power.y + 2.0};
      target[1] = {power.x + 6.0, power.y + 1.0};
      break;
  }
  for (int side = 0; side < 2; ++side) {
    const double s = side == 0 ? -1.0 : 1.0;
    const Point rest{cx + s * 14.0, p.top + 24.0};
    const Point flung{cx + s * 17.0, p.top + 16.0};
    if (look.style == Style::kDjin && side == 0 && a <= 5) {
      p.hand[side] = Lerp(rest, target[side], kLift[a]);
      p.elbow[side] = Lerp({-2.0, -1.0}, {-9.0, 6.0}, kLift[a]);
    } else if (a == 5)
      p.hand[side] = flung;
    else if (a > 5)
      p.hand[side] = Lerp(rest, flung, kLift[a]);
    else
      p.hand[side] = Lerp(rest, target[side], kLift[a]);
  }
  return p;
}

// The robe's half-width at s pixels below the hood peak.
double RobeHalfWidth(double s) {
  if (s < 12) return 10.2 * std::pow(std::max(0.0, s) / 12.0, 0.72);
  if (s < 22) return 10.2 + 2.0 * (s - 12) / 10.0;
  return 12.2 + 1.2 * (s - 22) / 12.0;
}

double RobeSway(const Pose& p, double s) {
  return s < 14 ? 0.0 : 1.3 * std::sin(kTau * p.t - s * 0.15) * ((s - 14) / 20.0);
}

// The ragged hem: strands of changing length hang below the robe.
double HemDrop(const Pose& p, double x, double cx) {
  constexpr double kBase[] = {1.0, 5.0, 2.0, 6.0, 4.5, 1.5, 5.5, 2.5};
  constexpr double kWidth[] = {2.0, 2.4, 1.8, 2.6, 2.2, 1.8, 2.5, 2.0};
  double drop = 0;
  for (int i = 0; i < 8; ++i) {
    const double centre = cx - 13.0 + 3.25 * (i + 0.5);
    const double len =
        3.5 + kBase[i] + 1.8 * std::sin(kTau * p.t + i * 2.4) + 0.9 * std::sin(2 * kTau * p.t + i * 1.3);
    drop = std::max(drop, len * (1.0 - std::fabs(x - centre) / kWidth[i]));
  }
  return drop;
}

bool InRobe(const WraithLook& look, const Pose& p, double x, double y, double cx, bool whole) {
  const double s = y - p.top;
  if (s < 0) return false;
  const double px = x - RobeSway(p, s);
  if (look.style == Style::kDjin) {
    // No legs: the body narrows into a smoky tail that wags from side to side, puffing as
    // it goes.
    if (s > 35) return false;
    double hw = RobeHalfWidth(std::min(s, 18.0));
    double centre = cx;
    if (s > 16) {
      const double f = (s - 16) / 19.0;
      hw *= std::pow(1.0 - f, 0.8);
      hw += whole ? 0.0 : 1.4 * std::sin(s * 0.9 - kTau * p.t * 2) * std::sqrt(1.0 - f);
      centre += 3.5 * std::sin(kTau * p.t - s * 0.2) * f;
    }
    return std::fabs(x - centre) <= std::max(0.6, hw);
  }
  if (std::fabs(px - cx) > RobeHalfWidth(s)) return false;
  const double hemBase = 22.0 - 2.0 * std::pow(std::fabs(px - cx) / 13.4, 2);
  if (s <= hemBase) return true;
  if (whole) return s <= 33.0;  // shade the robe as if it hung down whole
  return s <= hemBase + HemDrop(p, px, cx) && y < 36.0;
}

// A bony claw at the end of a sleeve: a knuckle and three hooked fingers.
void PaintClaw(Picture& frame, Point h, double dirX, double dirY, Colour tint) {
  Picture claw(frame.Width(), frame.Height());
  const Ramp bone = MakeRamp(Mix(kBone, tint, 0.12));
  FillEllipse(claw, h.x, h.y, 1.8, 1.6, bone[2]);
  claw.SetPixel(static_cast<int>(std::floor(h.x - 0.5)), static_cast<int>(std::floor(h.y - 0.5)), bone[3]);
  for (int f = -1; f <= 1; ++f) {
    const double fx = h.x + dirX * 2.2 + f * 1.3 * -dirY, fy = h.y + dirY * 2.2 + f * 1.3 * dirX;
    claw.SetPixel(static_cast<int>(std::floor(fx)), static_cast<int>(std::floor(fy)), bone[f == -1 ? 3 : 2]);
    claw.SetPixel(static_cast<int>(std::floor(fx + dirX)), static_cast<int>(std::floor(fy + dirY)), bone[1]);
  }
  Stack(frame, claw);
}

// A gathering ball of power with flickering sparks; at the release it bursts into rays.
void PaintPower(Picture& canvas, const WraithLook& look, const Pose& p, int frame, Rng& rng) {
  const Point c = PowerPoint(look);
  const Ramp power = MakeRamp(look.power);
  if (p.charge > 0 && p.burst == 0) {
    const double r = 1.2 + 3.6 * p.charge;
    Glow(canvas, c.x, c.y, r, kWhiteHot, power[3], power[2]);
    // Motes drawn inwards from around the ball.
    for (int k = 0; k < 5; ++k) {
      const double angle = kTau * (k / 5.0 + frame * 0.09);
      const double dist = r + 2.0 + 3.0 * (1.0 - p.charge) + rng.Uniform() * 1.5;
      canvas.SetPixel(static_cast<int>(c.x + std::cos(angle) * dist),
                      static_cast<int>(c.y + std::sin(angle) * dist), k % 2 ? power[4] : power[3]);
    }
  }
  if (p.burst == 1) {
    // The release: a white-hot flash with rays.
    for (int k = 0; k < 8; ++k) {
      const double angle = kTau * k / 8.0 + 0.2;
      const double len = k % 2 ? 6.0 : 9.0;
      Line(canvas, c.x + std::cos(angle) * 3, c.y + std::sin(angle) * 3, c.x + std::cos(angle) * len,
           c.y + std::sin(angle) * len, k % 2 ? power[3] : power[4]);
    }
    Glow(canvas, c.x, c.y, 5.0, kWhiteHot, power[4], power[3]);
  }
  if (p.burst >= 2) {
    // Sparks flying off and dimming.
    const double spread = p.burst == 2 ? 6.0 : 9.0;
    for (int k = 0; k < 6; ++k) {
      const double angle = kTau * k / 6.0 + 0.5;
      const int x = static_cast<int>(c.x + std::cos(angle) * spread),
                y = static_cast<int>(c.y + std::sin(angle) * spread);
      canvas.SetPixel(x, y, p.burst == 2 ? power[4] : power[2]);
      if (p.burst == 2) canvas.SetPixel(x + 1, y, power[2]);
    }
    if (p.burst == 2) Glow(canvas, c.x, c.y, 2.0, power[4], power[3], power[2]);
  }
}

// The Black Wraith's conjuring: a ring of ghostfire below its claws in which a Skull takes
// shape and bursts free at the release.
void PaintConjuring(Picture& canvas, const WraithLook& look, const Pose& p, int frame) {
  const Point c = PowerPoint(look);
  const Ramp fire = MakeRamp(look.power);
  const double r = 2.0 + 4.5 * (p.burst ? 1.0 : p.charge);
  if (p.burst >= 2) {
    for (int k = 0; k < 7; ++k) {
      const double angle = kTau * k / 7.0 + frame;
      const double dist = p.burst == 2 ? 6.0 : 8.5;
      canvas.SetPixel(static_cast<int>(c.x + std::cos(angle) * dist),
                      static_cast<int>(c.y + std::sin(angle) * dist * 0.6), p.burst == 2 ? fire[4] : fire[2]);
    }
    return;
  }
  if (p.charge <= 0) return;
  // A spinning ring, flattened as if lying on the ground below the claws.
  for (int k = 0; k < 28; ++k) {
    const double angle = kTau * k / 28.0 + frame * 0.7;
    const double wobble = (k % 4 == 0) ? 1.0 : 0.0;
    const int x = static_cast<int>(std::floor(c.x + std::cos(angle) * (r + wobble)));
    const int y = static_cast<int>(std::floor(c.y + std::sin(angle) * (r + wobble) * 0.55));
    canvas.SetPixel(x, y, k % 3 == 0 ? fire[4] : fire[3]);
  }
  // The Skull forming in the ring, ghostly at first, solid and blazing at the release.
  const double grown = p.burst ? 1.0 : std::max(0.0, (p.charge - 0.4) / 0.6);
  if (grown <= 0) return;
  const Ramp skull = MakeRamp(Mix(fire[2], kBone, grown));
  const double sy = c.y - 3.0 * grown;
  FillEllipse(canvas, c.x, sy - 1.0, 3.6, 3.2, skull[p.burst ? 3 : 2]);
  FillEllipse(canvas, c.x, sy + 2.0, 2.4, 1.6, skull[p.burst ? 3 : 2]);
  canvas.SetPixel(static_cast<int>(c.x) - 2, static_cast<int>(sy) - 1, kOutline);
  canvas.SetPixel(static_cast<int>(c.x) + 1, static_cast<int>(sy) - 1, kOutline);
  canvas.SetPixel(static_cast<int>(c.x) - 2, static_cast<int>(sy), p.burst ? Rgb(255, 60, 40) : kOutline);
  canvas.SetPixel(static_cast<int>(c.x) + 1, static_cast<int>(sy), p.burst ? Rgb(255, 60, 40) : kOutline);
  canvas.SetPixel(static_cast<int>(c.x) - 1, static_cast<int>(sy) + 2, kOutline);
  canvas.SetPixel(static_cast<int>(c.x) + 1, static_cast<int>(sy) + 2, kOutline);
  if (p.burst) {
    for (int k = 0; k < 8; ++k) {
      const double angle = kTau * k / 8.0;
      Line(canvas, c.x + std::cos(angle) * 5, sy + std::sin(angle) * 5, c.x + std::cos(angle) * 8,
           sy + std::sin(angle) * 7, k % 2 ? fire[3] : fire[4]);
    }
  }
}

void PaintWraith(Picture& c, const WraithLook& look, int frame, Rng& rng) {
  const int w = c.Width(), h = c.Height();
  const double cx = w / 2.0;
  const Ramp robe = MakeRamp(look.robe);
  const Ramp eye = MakeRamp(look.eye);

  if (frame == kHiddenFrame) {
    // Hidden: only a glint of the mask's eyes in the dark.
    for (int side = -1; side <= 1; side += 2) {
      const int x = static_cast<int>(cx) + (side < 0 ? -4 : 2);
      c.SetPixel(x, 12, Scale(look.eye, 0.45));
      c.SetPixel(x + 1, 12, Scale(look.eye, 0.35));
    }
    OutlineBlock(c, 0, 0, w, h);
    return;
  }

  const Pose p = PoseOf(look, frame, cx);
  const Shape body = Shape::Of(w, h, [&](double x, double y) { return InRobe(look, p, x, y, cx, false); });
  const Shape form = Shape::Of(w, h, [&](double x, double y) { return InRobe(look, p, x, y, cx, true); });
  Picture robeLayer(w, h);
  Shade(
      robeLayer, body, robe, {.depth = 6.0, .gradient = 0.7, .bias = 0.15},
      [&](int x, int y) {
        const double s = y + 0.5 - p.top;
        // The hem fades into shadow; the Djin's smoke thins out paler.
        double off = look.style == Style::kDjin ? 0.4 * SmoothStep(18, 30, s) : -1.1 * SmoothStep(20, 34, s);
        if (look.style == Style::kDjin && s > 17) {
          // Swirling bands run down the smoke.
          const double swirl = std::sin(s * 0.75 + (x + 0.5 - cx) * 0.55 - kTau * p.t);
          return off + (swirl > 0.55 ? 1.0 : swirl < -0.6 ? -0.7 : 0.0);
        }
        if (s > 13) {
          // Long folds falling from the shoulders.
          const double fold = std::sin((x + 0.5 - cx - RobeSway(p, s)) * 1.15 + 0.4);
          if (fold < -0.55) off -= 0.8;
          if (fold > 0.8) off += 0.4;
        }
        return off;
      },
      &form);

  if (look.style == Style::kConjurer) {
    // Ghostfire licks the top-left edges, or the black robe would vanish in the dark.
    const Colour rim = Mix(look.robe, look.eye, 0.55);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (!body(x, y))
          continue;
        else if ((!body(x - 1, y) || !body(x, y - 1)) && y + 0.5 - p.top < 26)
          robeLayer.SetPixel(x, y, rim);
        else if (!body(x, y + 1) && y + 0.5 - p.top > 24)
          robeLayer.SetPixel(x, y, rim);  // glowing tatters
  }

  // The hood's opening: a dark hollow (or the Puppetmaster's mask) under a lit rim.
  const double fy = p.top + 10.5;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double dx = (x + 0.5 - cx) / 5.4, dy = (y + 0.5 - fy) / 4.9;
      const double d = dx * dx + dy * dy;
      if (d <= 1.0)
        robeLayer.SetPixel(x, y, y + 0.5 < fy - 2.0 ? kOutline : kVoid);
      else if (d <= 1.45 && y + 0.5 < fy + 2.0)
        robeLayer.SetPixel(
            x, y,
            look.style == Style::kPuppeteer ? Mix(kGold, robe[3], 0.25 * (x > cx)) : robe[x < cx ? 4 : 3]);
    }
  if (look.style == Style::kPuppeteer) {
    // An ivory theatre mask with slanted slits and a painted grin.
    const Ramp mask = MakeRamp(Rgb(240, 232, 214));
    const Shape face = Shape::Of(w, h, [&](double x, double y) {
      const double dx = (x - cx) / 4.3, dy = (y - fy - 0.5) / 4.6;
      return dx * dx + dy * dy <= 1.0;
    });
    Picture maskLayer(w, h);
    Shade(maskLayer, face, mask, {.depth = 2.5, .gradient = 0.5, .bias = 0.5, .minTone = 1, .maxTone = 4});
    const int ey = static_cast<int>(std::floor(fy - 1.0));
    const int mx = static_cast<int>(cx);
    const Colour pupil = eye[p.charge > 0.5 ? 4 : 3];
    for (int side = -1; side <= 1; side += 2) {
      // Eye holes slanting down to the nose, each with a red spark deep inside.
      const int outer = side < 0 ? mx - 4 : mx + 3, inner = side < 0 ? mx - 2 : mx + 1;
      maskLayer.SetPixel(outer, ey, kVoid);
      maskLayer.SetPixel(outer - side, ey, kVoid);
      maskLayer.SetPixel(outer - side, ey + 1, pupil);
      maskLayer.SetPixel(inner, ey + 1, kVoid);
    }
    // The painted grin, curling up at the corners.
    const Colour lip = Rgb(160, 28, 52);
    maskLayer.SetPixel(mx - 3, ey + 3, lip);
    maskLayer.SetPixel(mx + 2, ey + 3, lip);
    for (int i = -2; i <= 1; ++i) maskLayer.SetPixel(mx + i, ey + 4, lip);
    Outline(maskLayer);
    Overlay(robeLayer, maskLayer);
  } else {
    // Glowing eyes, slanted to a glare, brighter as the power gathers.
    const int ey = static_cast<int>(std::floor(fy - 0.2));
    const double flicker = 0.5 + 0.5 * std::sin(kTau * p.t * 3 + frame);
    const Colour core = Mix(eye[3], kWhiteHot, std::max(p.charge, 0.3 * flicker));
    for (int side = -1; side <= 1; side += 2) {
      const int outer = static_cast<int>(cx) + (side < 0 ? -5 : 4), mid = outer - side, inner = mid - side;
      robeLayer.SetPixel(outer, ey, eye[2]);
      robeLayer.SetPixel(mid, ey, core);
      robeLayer.SetPixel(inner, ey, core);
      robeLayer.SetPixel(mid, ey + 1, eye[1]);
      robeLayer.SetPixel(inner, ey + 1, eye[3]);
    }
    if (look.style == Style::kDjin) {
      // A jewel on the brow.
      FillEllipse(robeLayer, cx, p.top + 4.0, 1.3, 1.3, kGold);
      robeLayer.SetPixel(static_cast<int>(cx) - 1, static_cast<int>(p.top + 3.0), kWhiteHot);
      robeLayer.SetPixel(static_cast<int>(cx), static_cast<int>(p.top + 4.0), Rgb(230, 60, 150));
    }
  }
  Stack(c, robeLayer);

  // Drifting wisps under the hem flicker in and out.
  if (look.style != Style::kDjin)
    for (int k = 0; k < 3; ++k) {
      const double phase = std::fmod(p.t + k / 3.0, 1.0);
      const int x = static_cast<int>(cx - 9 + k * 9 + 2 * std::sin(kTau * phase));
      const int y = static_cast<int>(p.top + 31 + 4 * phase);
      if (y < h - 1 && c.GetPixel(x, y) == kBlack && c.GetPixel(x, y - 1) == kBlack) {
        c.SetPixel(x, y, robe[phase < 0.5 ? 2 : 1]);
        if (c.GetPixel(x, y + 1) == kBlack) c.SetPixel(x, y + 1, kOutline);
      }
    }

  // The conjured Skull forms below the claws, behind the sleeves.
  if (look.style == Style::kConjurer) PaintConjuring(c, look, p, frame);

  // Sleeves from the shoulders to the claws.
  for (int side = 0; side < 2; ++side) {
    const double s = side == 0 ? -1.0 : 1.0;
    const Point shoulder{cx + s * 8.5, p.top + 14.0};
    const Point hand = p.hand[side];
    const double dx = hand.x - shoulder.x, dy = hand.y - shoulder.y;
    const double len = std::max(1.0, std::sqrt(dx * dx + dy * dy));
    const Point cuff{hand.x - dx / len * 2.2, hand.y - dy / len * 2.2};
    Shape sleeve(w, h);
    AddCurve(sleeve, shoulder.x, shoulder.y, (shoulder.x + cuff.x) / 2 + p.elbow[side].x,
             (shoulder.y + cuff.y) / 2 + p.elbow[side].y, cuff.x, cuff.y, 1.8, 3.4);
    Picture part(w, h);
    Shade(part, sleeve, robe, {.depth = 2.5, .gradient = 0.4, .bias = 0.0});
    FillEllipse(part, cuff.x + dx / len * 1.2, cuff.y + dy / len * 1.2, 1.6, 1.6, kVoid);
    if (look.style == Style::kDjin)  // golden bracers
      for (int k = -2; k <= 2; ++k)
        part.SetPixel(static_cast<int>(std::floor(cuff.x - dx / len * 1.6 - dy / len * k * 0.9)),
                      static_cast<int>(std::floor(cuff.y - dy / len * 1.6 + dx / len * k * 0.9)),
                      k < 0 ? kWhiteHot : kGold);
    Stack(c, part);
    PaintClaw(c, hand, dx / len, dy / len, look.robe);
    if (look.style == Style::kPuppeteer) {
      // Each claw holds a puppet's control bar; its strings sway below, fading out where
      // the puppet would hang. They glow when the Puppetmaster gathers power.
      const double swing = 1.5 * std::sin(kTau * p.t + side * 2.0);
      const Ramp thread = MakeRamp(p.charge > 0 ? look.power : Rgb(200, 190, 226));
      Picture bar(w, h);
      const int bx = static_cast<int>(std::floor(hand.x)), by = static_cast<int>(std::floor(hand.y)) + 2;
      for (int k = -3; k <= 2; ++k) bar.SetPixel(bx + k, by, k < 0 ? Rgb(186, 128, 74) : Rgb(140, 90, 52));
      Stack(c, bar);
      for (int k = -3; k <= 2; k += 5) {
        const double x0 = bx + k + 0.5, y0 = by + 2.0;
        for (int j = 0; j < 8 && y0 + j < h - 1; ++j) {
          const double f = j / 7.0;
          c.SetPixel(static_cast<int>(std::floor(x0 + swing * f * f)), static_cast<int>(y0) + j,
                     thread[j < 3   ? 4
                            : j < 6 ? 3
                                    : 1]);
        }
      }
    }
  }

  if (look.style == Style::kShooter || look.style == Style::kDjin || look.style == Style::kPuppeteer)
    PaintPower(c, look, p, frame, rng);
}

}  // namespace

void DrawWraiths(const std::filesystem::path& adat) {
  for (const WraithLook& look : kWraiths)
    SaveEnemySheet(adat, look.kind, [&](Picture& c, int frame, Rng& rng) {
      PaintWraith(c, look, frame, rng);
      ClosePinholes(c);
    });
}

}  // namespace nw::picgen
