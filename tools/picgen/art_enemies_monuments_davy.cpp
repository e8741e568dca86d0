// Davy Jones (38): a drowned captain in a tricorn and a barnacled coat, his face a nest of
// tentacles. He aims a flintlock from his right hand (the shot leaves its muzzle) and holds
// up a crab claw burning with the green ghost-fire he conjures his skulls from.
#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "art_enemies.h"
#include "art_enemies_monuments.h"
#include "art_enemies_monuments_kit.h"

namespace nw::picgen {
namespace {

using namespace monuments;

constexpr double kPi = 3.14159265358979;

struct DavyColours {
  Colour coat = Rgb(40, 74, 100);
  Colour trim = Rgb(222, 176, 72);
  Colour vest = Rgb(150, 44, 56);
  Colour skin = Rgb(92, 156, 126);
  Colour hat = Rgb(58, 48, 72);
  Colour boot = Rgb(96, 62, 44);
  Colour wood = Rgb(150, 104, 62);
  Colour steel = Rgb(160, 172, 184);
  Colour claw = Rgb(206, 96, 62);
  Colour eye = Rgb(170, 255, 236);
  Colour fire = Rgb(120, 255, 180);
  Colour barnacle = Rgb(200, 196, 176);
};

// The long coat: shoulders to a tattered hem that ripples.
Shape CoatShape(int w, int h, double phase) {
  Shape coat(w, h);
  std::vector<Pt> outline = {{27, 60}, {73, 60}, {80, 76}, {84, 100}, {88, 126}};
  for (int x = 88; x >= 12; x -= 4) {
    const double rag = ((x / 4) % 2 ? 3.5 : 0) + 2.2 * std::sin(x * 0.21 + phase);
    outline.push_back({static_cast<double>(x), 128 + rag});
  }
  outline.insert(outline.end(), {{12, 126}, {16, 100}, {20, 76}});
  coat.Polygon(outline);
  coat.Ellipse(50, 64, 26, 9);  // shoulders
  return coat;
}

void DrawTentacle(Picture& p, double rootX, double rootY, double length, double sway, double curl,
                  const Ramp& skin, const Ramp& sucker) {
  // A hanging tentacle that bends with `sway` and curls its tip toward `curl`.
  std::vector<TubePoint> pts = Curve({rootX, rootY}, {rootX - sway * 0.5, rootY + length * 0.45},
                                     {rootX + sway, rootY + length}, 3.8, 1.7, 12);
  const TubePoint tip = pts.back();
  pts.push_back({tip.x + curl * 2.0, tip.y + 2.4, 1.5});
  pts.push_back({tip.x + curl * 4.0, tip.y + 1.6, 1.3});
  pts.push_back({tip.x + curl * 4.6, tip.y - 0.8, 1.0});
  PaintTube(p, pts, skin, {.rim = 0});
  // Suckers down the tentacle's underside.
  for (size_t i = 2; i + 2 < pts.size(); i += 2) {
    const int sx = static_cast<int>(pts[i].x + (curl > 0 ? -1 : 1) * pts[i].r * 0.5);
    const int sy = static_cast<int>(pts[i].y);
    p.SetPixel(sx, sy, sucker[3]);
    p.SetPixel(sx, sy + 1, sucker[1]);
  }
}

void DrawGhostFire(Picture& p, double cx, double cy, int frame, const Colour fire) {
  // Tongues of fire rising from the claw, relit each frame.
  const Ramp flame = MakeRamp(fire);
  for (int k = 0; k < 5; ++k) {
    const double phase = frame * 2 * kPi / 8 + k * 1.7;
    const double x = cx + (k - 2) * 2.6 + std::sin(phase) * 1.5;
    const double height = 9 + 5 * (0.5 + 0.5 * std::sin(phase * 1.0 + k));
    const TubePoint tongue[] = {{x, cy + 2, 3.2 - std::abs(k - 2) * 0.5},
                                {x + std::sin(phase + 1) * 2, cy - height * 0.5, 2.0},
                                {x + std::sin(phase + 2) * 3, cy - height, 0.6}};
    PaintTube(p, tongue, flame, {.bias = 1.2, .shadeFloor = 0, .dither = false, .rim = 1});
  }
  Spark(p, cx, cy, 4.5, Rgb(245, 255, 245), fire);
}

void PaintDavy(Picture& p, int frame) {
  const DavyColours c;
  const int w = p.Width(), h = p.Height();
  const double phase = frame * 2 * kPi / 8;
  const double bob = std::round(std::sin(phase) * 0.8);
  const Ramp coat = MakeRamp(c.coat), trim = MakeRamp(c.trim), vest = MakeRamp(c.vest);
  const Ramp skin = MakeRamp(c.skin), hat = MakeRamp(c.hat), boot = MakeRamp(c.boot);
  const Ramp wood = MakeRamp(c.wood), steel = MakeRamp(c.steel), claw = MakeRamp(c.claw);
  const Ramp sucker = MakeRamp(Mix(c.skin, Rgb(240, 220, 200), 0.55));
  const Ramp barnacle = MakeRamp(c.barnacle);

  // Boot and peg leg under the coat.
  {
    Shape bootShape(w, h);
    bootShape.Rect(34, 118, 44, 134).Ellipse(36, 134, 8, 4);
    PaintShape(p, bootShape, boot, 3, {.rim = 0});
    const TubePoint peg[] = {{58, 116, 3.6}, {59, 132, 2.4}, {59, 136, 2.0}};
    PaintTube(p, peg, wood, {.rim = 0});
  }
  // Coat with its gold-trimmed front edges.
  const Shape coatShape = CoatShape(w, h, phase);
  PaintShape(p, coatShape, coat, 6, {.texture = 0.35, .grain = 3, .seed = 3801, .shadeFloor = 0.8});
  for (const double fx : {21.0, 29.0, 71.0, 79.0}) {  // folds that swing with the hem
    for (int y = 84; y < 126; ++y) {
      const double x = fx + (fx - 50) * (y - 84) / 160.0 + std::sin(phase + fx) * (y - 84) / 30.0;
      if (coatShape.At(static_cast<int>(x), y) && coatShape.At(static_cast<int>(x) + 1, y)) {
        p.SetPixel(static_cast<int>(x), y, coat[0]);
        p.SetPixel(static_cast<int>(x) + 1, y, coat[3]);
      }
    }
  }
  {
    Shape front(w, h);
    const Pt panel[] = {{38, 66}, {62, 66}, {58, 120}, {42, 120}};
    front.Polygon(panel);
    PaintShape(p, front, vest, 3, {.texture = 0.2, .seed = 3802});
    for (int k = 0; k < 4; ++k) PaintBall(p, 50, 74 + 10 * k, 1.8, 1.8, trim, {.rim = -1});
    Shape belt(w, h);
    belt.Rect(39, 103, 61, 108);
    PaintShape(p, belt, boot, 1.5, {.rim = 0});
    Shape buckle(w, h);
    buckle.Rect(47, 102, 53, 109).Rect(49, 104, 51, 107, false);
    PaintShape(p, buckle, trim, 1, {.rim = -1});
    // Lapels: trim along the coat's inner edges.
    for (const double side : {-1.0, 1.0}) {
      const TubePoint lapel[] = {
          {50 + side * 13, 62, 2.6}, {50 + side * 12, 90, 1.6}, {50 + side * 9, 128, 1.4}};
      PaintTube(p, lapel, trim, {.rim = 0});
    }
  }
  // Barnacles crusting the coat.
  const Pt shells[] = {{22, 110}, {26, 116}, {75, 96}, {79, 104}, {20, 90}, {70, 120}};
  for (const Pt s : shells) {
    PaintBall(p, s.x, s.y, 2.6, 2.2, barnacle, {.rim = 0});
    p.SetPixel(static_cast<int>(s.x), static_cast<int>(s.y), barnacle[0]);
  }
  // Epaulettes.
  for (const double side : {-1.0, 1.0}) {
    PaintBall(p, 50 + side * 23, 62, 8, 4.5, trim, {.texture = 0.3, .seed = 3803, .rim = 0});
    for (int k = -3; k <= 3; k += 2) {
      const TubePoint fringe[] = {{50 + side * 23 + k * 2, 65, 0.9}, {50 + side * 23 + k * 2.2, 70, 0.8}};
      PaintTube(p, fringe, trim, {.bias = -0.3, .rim = -1});
    }
  }
  // Head under the hat, tentacle beard over the chest.
  const double headY = 41 + bob;
  {
    Shape head(w, h);
    head.Ellipse(50, headY, 15, 16);
    PaintShape(p, head, skin, 9, {.texture = 0.35, .grain = 2.5, .seed = 3804});
    for (const double side : {-1.0, 1.0}) {  // deep sockets with slanted, glowing eyes
      const double ex = 50 + side * 6.5;
      PaintBall(p, ex, headY - 3, 4.6, 3.4, MakeRamp(Rgb(40, 50, 56)), {.bias = -1, .rim = -1});
      for (int k = -3; k <= 3; ++k) {
        const int x = static_cast<int>(ex + k), y = static_cast<int>(headY - 3 + k * side * -0.35 + 0.5);
        p.SetPixel(x, y, std::abs(k) <= 1 ? Rgb(250, 255, 250) : c.eye);
        if (std::abs(k) <= 2) p.SetPixel(x, y + 1, Mix(c.eye, Rgb(40, 50, 56), 0.4));
      }
      Glow(p, ex, headY - 3, 7, c.eye, 0.3 + 0.15 * std::cos(phase));
      // Heavy brows over them.
      for (int k = 0; k < 6; ++k)
        p.SetPixel(static_cast<int>(ex - side * 3 + side * k), static_cast<int>(headY - 7.5 + k * 0.45),
                   kOutline);
    }
    PaintBall(p, 39, headY + 4, 2.2, 1.8, barnacle, {.rim = 0});
  }
  const double roots[] = {38, 42, 46, 50, 54, 58, 62};
  const double lengths[] = {17, 30, 24, 38, 27, 32, 16};
  const Ramp skinDark = MakeRamp(Scale(c.skin, 0.85));
  for (int k : {0, 6, 2, 4, 1, 5, 3}) {  // outer ones behind
    const double sway = std::sin(phase + k * 1.3) * 5 + (k - 3) * 3.2;
    const double curl = k < 3 ? -1.3 : k > 3 ? 1.3 : std::sin(phase) * 1.3;
    DrawTentacle(p, roots[k], headY + 8 - std::abs(k - 3) * 0.8, lengths[k], sway, curl,
                 k % 2 ? skinDark : skin, sucker);
  }
  // Tricorn: the crown behind a brim turned up into a wide V, gold along its turned edge,
  // a skull badge on the front point.
  {
    Shape crown(w, h);
    crown.Ellipse(50, 15 + bob, 21, 13);
    PaintShape(p, crown, hat, 8, {.bias = -0.3, .texture = 0.3, .grain = 2, .seed = 3805});
    std::vector<Pt> band = {{7, 5},   {22, 12}, {38, 17}, {50, 19}, {62, 17}, {78, 12}, {93, 5},
                            {91, 14}, {81, 24}, {65, 31}, {50, 37}, {35, 31}, {19, 24}, {9, 14}};
    for (Pt& q : band) q.y += bob;
    Shape brim(w, h);
    brim.Polygon(band);
    PaintShape(p, brim, hat, 5, {.bias = 0.4, .texture = 0.3, .grain = 2, .seed = 3806});
    std::vector<TubePoint> edge;
    for (int k = 0; k < 7; ++k) edge.push_back({band[k].x, band[k].y + 1.2, 1.3});
    PaintTube(p, edge, trim, {.bias = 0.2, .rim = -1});
    const std::string_view badge[] = {".###.", "#####", "#.#.#", "#####", ".#.#.", "#...#"};
    const Key keys[] = {{'#', Rgb(236, 228, 200)}};
    DrawRows(p, 48, static_cast<int>(24 + bob), badge, keys);
  }
  // Gun arm: the hand holds up a blunderbuss with its bell mouth turned on the hero; the
  // shot leaves the bore.
  {
    const TubePoint sleeve[] = {{30, 64, 6}, {19, 80, 5.4}, {22, 79, 5}};
    PaintTube(p, sleeve, coat, {.texture = 0.25, .seed = 3807, .rim = 0});
    const TubePoint cuff[] = {{20, 80, 4.8}, {23, 77, 4.8}};
    PaintTube(p, cuff, trim, {.rim = 0});
    const TubePoint stock[] = {{27, 82, 2.8}, {24, 75, 3.0}, {22.5, 70, 3.2}};
    PaintTube(p, stock, wood, {.rim = 0});
    PaintBall(p, 24, 77, 3.8, 3.4, skin, {.rim = 0});
    PaintBall(p, 22, 66, 5.4, 5.2, steel, {.bias = 0.4, .shadeFloor = 0.8, .rim = 0});
    PaintBall(p, 22.4, 66.4, 3.0, 2.8, MakeRamp(Rgb(36, 30, 44)), {.bias = -1, .dither = false, .rim = 5});
    p.SetPixel(19, 63, Rgb(255, 255, 255));
    p.SetPixel(20, 62, steel[4]);
  }
  // Claw arm raised high, the ghost-fire between the pincers.
  {
    const TubePoint sleeve[] = {{69, 64, 6}, {83, 60, 5.2}, {86, 46, 4.6}};
    PaintTube(p, sleeve, coat, {.texture = 0.25, .seed = 3808, .rim = 0});
    const TubePoint cuff[] = {{86, 49, 4.6}, {86, 45, 4.6}};
    PaintTube(p, cuff, trim, {.rim = 0});
    const double open = 1 + std::sin(phase) * 1.2;
    // The fire burns between the pincers, which open and close round it.
    DrawGhostFire(p, 85, 32, frame, c.fire);
    PaintBall(p, 86, 42, 6.5, 5, claw, {.rim = 0});
    const auto lower = Curve({81, 41}, {73 - open, 36}, {77 - open, 24}, 4.0, 1.0, 10);
    const auto upper = Curve({90, 40}, {99 + open, 31}, {92 + open * 0.5, 18}, 5.0, 1.1, 10);
    PaintTube(p, lower, claw, {.rim = 0});
    PaintTube(p, upper, claw, {.rim = 0});
    for (const auto* pincer : {&lower, &upper})  // pale, serrated tips
      for (size_t k = 6; k < pincer->size(); k += 2)
        p.SetPixel(static_cast<int>((*pincer)[k].x), static_cast<int>((*pincer)[k].y),
                   MakeRamp(Rgb(250, 210, 170))[3]);
    Glow(p, 84, 30, 16, c.fire, 0.3 + 0.12 * std::sin(phase * 2));
  }
  FinishSprite(p);
}

}  // namespace

void DrawDavyJones(const std::filesystem::path& adat) {
  SaveEnemySheet(adat, kDavyJones, [](Picture& p, int frame, Rng&) { PaintDavy(p, frame); });
}

}  // namespace nw::picgen
