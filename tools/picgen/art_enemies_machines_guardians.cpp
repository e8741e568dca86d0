// Guardians: armoured twin-gun turrets that crawl along walls on four clamp legs. They crawl
// in every orientation, so the body is a front-facing disc: a glaring eye on top and the two
// gun muzzles facing the viewer, where the shots leave (6, 11) and (17, 11).
#include <cmath>
#include <numbers>

#include "art_enemies_machines_kit.h"
#include "art_enemies_machines_parts.h"
#include "data/ghost_kinds.h"

namespace nw::picgen::machines {
namespace {

constexpr int kSize = 60;
constexpr double kMid = 30.0;
// The shot leaves its 14-pixel picture's top left at (12, 22) and (34, 22): the muzzles' middles.
constexpr double kGunY = 29.0, kGunX[2] = {19.0, 41.0};

enum class Dress { kPlain, kBandaged, kCircuits };

struct GuardianLook {
  Material shell, legs, gun;
  Colour eye, muzzle, accent;
  Dress dress;
};

GuardianLook LookOf(int kind) {
  switch (kind) {
    case kMummifiedGuardian:  // Desert tomb: linen wraps over old bronze, a cursed green eye.
      return {MakeMaterial(Rgb(206, 188, 146), Finish::kMatte, 0.05, 4601),
              MakeMaterial(Rgb(196, 176, 134), Finish::kMatte, 0.05, 4602),
              MakeMaterial(Rgb(176, 128, 60), Finish::kMetal, 0.04, 4603),
              Rgb(120, 255, 110),
              Rgb(150, 255, 120),
              Rgb(250, 205, 60),
              Dress::kBandaged};
    case kCyborgGuardian:  // Chrome and neon.
      return {MakeMaterial(Rgb(156, 176, 212), Finish::kChrome, 0.03, 5001),
              MakeMaterial(Rgb(70, 64, 100), Finish::kMetal, 0.05, 5002),
              MakeMaterial(Rgb(150, 168, 200), Finish::kChrome, 0.02, 5003),
              Rgb(60, 240, 255),
              Rgb(255, 80, 230),
              Rgb(255, 70, 220),
              Dress::kCircuits};
    default:  // Blued gun steel with hazard-yellow trim, a red eye.
      return {MakeMaterial(Rgb(74, 112, 150), Finish::kMetal, 0.05, 3601),
              MakeMaterial(kGunmetal, Finish::kMetal, 0.05, 3602),
              MakeMaterial(kSteel, Finish::kMetal, 0.04, 3603),
              Rgb(255, 60, 40),
              Rgb(255, 150, 40),
              kHazard,
              Dress::kPlain};
  }
}

Shape Octagon(double cx, double cy, double r) {
  Shape s(kSize, kSize);
  const double a = std::numbers::pi / 8;
  auto v = [&](int k) { return Point{cx + r * std::cos(a + k * 2 * a), cy + r * std::sin(a + k * 2 * a)}; };
  s.Polygon({v(0), v(1), v(2), v(3), v(4), v(5), v(6), v(7)});
  return s;
}

Shape Ring(double cx, double cy, double r, double width = 1.0) {
  Shape s(kSize, kSize);
  s.Circle(cx, cy, r).Circle(cx, cy, r - width, false);
  return s;
}

// Four jointed legs to the corners, each ending in a clamp that grips the wall.
void PaintLegs(Picture& p, const GuardianLook& look) {
  for (int sy : {-1, 1})
    for (int sx : {-1, 1}) {
      const Point hip{kMid + 12 * sx, kMid + 10 * sy}, knee{kMid + 25 * sx, kMid + 15 * sy},
          foot{kMid + 22 * sx, kMid + 22 * sy};
      Shape thigh(kSize, kSize);
      thigh.Capsule(hip, knee, 7);
      PaintBarrelX(p, thigh, look.legs, knee.y, 3.5);
      Shape shin(kSize, kSize);
      shin.Capsule(knee, foot, 5);
      PaintBarrelY(p, shin, look.legs, knee.x - sx * 1.0, 3.0);
      // The clamp: two hooked toes biting into the wall.
      Shape toes(kSize, kSize);
      toes.Capsule(foot, {foot.x + 4.5 * sx, foot.y + 3 * sy}, 4)
          .Capsule({foot.x + 4.5 * sx, foot.y + 3 * sy}, {foot.x + 5 * sx, foot.y + 5.5 * sy}, 2.5);
      toes.Capsule(foot, {foot.x - 3.5 * sx, foot.y + 3.5 * sy}, 4)
          .Capsule({foot.x - 3.5 * sx, foot.y + 3.5 * sy}, {foot.x - 3 * sx, foot.y + 5.5 * sy}, 2.5);
      PaintPlate(p, toes, look.gun, 1);
      Shape ankle(kSize, kSize);
      ankle.Circle(foot.x, foot.y, 2.6);
      PaintDome(p, ankle, look.legs, foot.x, foot.y, 2.6, 2.6);
      Shape knob(kSize, kSize);
      knob.Circle(knee.x, knee.y, 3.6);
      PaintDome(p, knob, look.gun, knee.x, knee.y, 3.6, 3.6);
      if (look.dress == Dress::kCircuits) Lamp(p, knee.x, knee.y, 1.4, look.accent);
      if (look.dress == Dress::kPlain) {
        Shape band(kSize, kSize);
        band.Capsule({hip.x + 4 * sx, hip.y + 2 * sy}, {knee.x - 3 * sx, knee.y - 1 * sy}, 4);
        band.Intersect(thigh);
        HazardStripes(p, band, 4, sx > 0 ? 0 : 1);
      }
    }
}

// Linen strips wound round the shell at a slant, with a few loose ends and gaps.
void Bandage(Picture& p, const Shape& s, const Ramp& linen, double slant, uint32_t seed) {
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      if (!s.At(x, y)) continue;
      const double u = y + slant * x + 1.6 * std::sin(x * 0.21 + seed);
      const int strip = static_cast<int>(std::floor(u / 5.0));
      const double along = u - strip * 5.0;
      const Colour here = p.GetPixel(x, y);
      // Keep the dome's light: a strip's tone follows what was painted, one step apart per strip.
      int t = 0;
      for (int k = 0; k < 5; ++k)
        if (here == linen[k]) t = k;
      if (along < 1.0)
        t = std::max(0, t - 2);  // the tucked edge of the strip above
      else if (along < 2.0 && t < 4)
        t += 1;                             // the strip's lit upper edge
      if (strip % 3 == 0 && t > 0) t -= 1;  // older, dirtier strips
      p.SetPixel(x, y, linen[t]);
    }
}

void PaintGunPod(Picture& p, const GuardianLook& look, double cx) {
  Shape pod(kSize, kSize);
  pod.Circle(cx, kGunY, 8.5);
  PaintDome(p, pod, look.gun, cx, kGunY, 8.5, 8.5);
  // A heavy collar, then the dark bore with the charge glowing deep inside.
  Shape collar = Ring(cx, kGunY, 6.0, 1.5);
  PaintDome(p, collar, look.legs, cx - 1, kGunY - 1, 6.5, 6.5, false);
  Shape bore(kSize, kSize);
  bore.Circle(cx, kGunY, 4.5);
  PaintFlat(p, bore, Mix(kOutline, look.legs.ramp[0], 0.4));
  Shape lip = Ring(cx, kGunY, 4.5, 1.0);
  Shape lowerLip(kSize, kSize);
  lowerLip.Box(0, static_cast<int>(kGunY), kSize - 1, kSize - 1);
  lip.Intersect(lowerLip);
  PaintFlat(p, lip, look.gun.ramp[3]);
  Glow(p, cx + 0.5, kGunY + 0.5, 4.2, look.muzzle, 0.6);
  Lamp(p, cx, kGunY, 1.6, look.muzzle);
}

}  // namespace

void PaintGuardian(Picture& p, int kind) {
  const GuardianLook look = LookOf(kind);
  PaintLegs(p, look);

  const Shape body = Octagon(kMid, kMid + 1, 21.5);
  PaintDome(p, body, look.shell, kMid - 1, kMid - 1, 25, 25);
  if (look.dress == Dress::kBandaged) Bandage(p, body, look.shell.ramp, 0.45, 7);

  // The panel seam and bolts of the shell.
  if (look.dress != Dress::kBandaged) {
    const Shape seam = Ring(kMid, kMid + 1, 16.5);
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x)
        if (seam.At(x, y) && y < 22) p.SetPixel(x, y, look.shell.ramp[0]);
    for (int k = 0; k < 8; ++k) {
      const double a = std::numbers::pi / 8 + k * std::numbers::pi / 4;
      const int rx = static_cast<int>(kMid + 18.5 * std::cos(a)),
                ry = static_cast<int>(kMid + 1 + 18.5 * std::sin(a));
      if (ry < 40) Rivet(p, rx - 1, ry - 1, look.gun.ramp);
    }
  }

  // The eye under a brow, glaring down at whatever it guards.
  Shape socket(kSize, kSize);
  socket.RoundBox(22, 9, 37, 21, 4);
  PaintFlat(p, socket, Mix(kOutline, look.legs.ramp[0], 0.5));
  SeparateFrom(p, socket);
  if (look.dress == Dress::kCircuits) {
    // A neon visor bar instead of a round eye.
    Shape visor(kSize, kSize);
    visor.Box(23, 14, 36, 16);
    PaintFlat(p, visor, look.eye);
    Glow(p, kMid, 15.5, 10, look.eye, 0.5);
    Line(p, 24, 15, 35, 15, Mix(look.eye, Rgb(255, 255, 255), 0.7));
  } else {
    Lamp(p, kMid, 15.5, 3.8, look.eye);
  }
  Shape brow(kSize, kSize);
  brow.Polygon({{18, 5}, {kMid, 10}, {42, 5}, {42, 8}, {kMid, 13}, {18, 8}});
  PaintPlate(p, brow, look.dress == Dress::kBandaged ? look.gun : look.legs, 1);
  if (look.dress == Dress::kPlain) HazardStripes(p, brow, 6, 1);

  for (double gx : kGunX) PaintGunPod(p, look, gx);

  // The chin: a vent for the Plain and Cyborg kinds, a gold scarab for the tomb one.
  if (look.dress == Dress::kBandaged) {
    Shape scarab(kSize, kSize);
    scarab.Ellipse(kMid, 44, 5, 4).Ellipse(kMid, 39.5, 3, 2);
    const Material gold = MakeMaterial(look.accent, Finish::kMetal, 0.02, 4604);
    PaintDome(p, scarab, gold, kMid, 43, 6, 6);
    Line(p, kMid - 0.5, 41, kMid - 0.5, 47, gold.ramp[0]);
    Lamp(p, kMid, 44, 1.2, Rgb(80, 170, 255));
    // Loose bandage ends trailing from the shell.
    Shape ends(kSize, kSize);
    ends.Capsule({12, 44}, {7, 51}, 3).Capsule({7, 51}, {5, 57}, 2.5).Capsule({47, 16}, {54, 13}, 3);
    ends.Capsule({54, 13}, {57, 8}, 2.5);
    PaintPlate(p, ends, look.shell, 1);
  } else {
    Shape vent(kSize, kSize);
    vent.RoundBox(23, 40, 36, 48, 2);
    PaintPlate(p, vent, look.legs, 1);
    for (int y = 42; y <= 46; y += 2) Line(p, 25, y, 34, y, Mix(kOutline, look.legs.ramp[0], 0.5));
    if (look.dress == Dress::kCircuits) {
      // Circuit traces glowing in the chrome.
      const Colour neon = look.accent, hot = Mix(look.accent, Rgb(255, 255, 255), 0.5);
      auto trace = [&](std::initializer_list<Point> pts) {
        const Point* prev = nullptr;
        for (const Point& q : pts) {
          if (prev) Line(p, prev->x, prev->y, q.x, q.y, neon);
          prev = &q;
        }
        p.SetPixel(static_cast<int>(prev->x), static_cast<int>(prev->y), hot);
      };
      trace({{12, 20}, {15, 17}, {20, 17}});
      trace({{47, 20}, {44, 17}, {39, 17}});
      trace({{14, 40}, {19, 45}, {22, 45}});
      trace({{45, 40}, {40, 45}, {37, 45}});
      trace({{30, 49}, {30, 51}});
      Glow(p, 30, 50, 4, neon, 0.4);
    }
  }
  Finalize(p);
}

}  // namespace nw::picgen::machines
