/*
 * Draws a small hot-air balloon straight onto a picture. Two ShapeCanvas passes produce Coverage
 * masks for the envelope and the basket, and rope pixels are added to a third, combined mask. The
 * outline is painted first as the solid parts grown by one pixel. The per-pixel pass then paints
 * over the interior, so only a one-pixel ring of outline remains, and the ropes get no ring.
 */
#include "art_menu_balloon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art_kit.h"
#include "art_menu_kit.h"

namespace nw::picgen::menu_art {

const Colour kRainbowGores[7] = {Rgb(226, 52, 60),  Rgb(246, 140, 40), Rgb(250, 214, 60), Rgb(86, 188, 80),
                                 Rgb(60, 140, 226), Rgb(120, 80, 200), Rgb(214, 80, 170)};

void DrawMiniBalloon(Picture& p, const MiniBalloon& b) {
  const double r = b.radius;
  // The envelope: a sphere narrowing into a skirt.
  ShapeCanvas envelopeShape(p.Width(), p.Height());
  envelopeShape.FillEllipse({b.cx, b.cy}, r, r);
  const Point skirt[] = {{b.cx - r * 0.86, b.cy + r * 0.5},
                         {b.cx - r * 0.3, b.cy + r * 1.32},
                         {b.cx + r * 0.3, b.cy + r * 1.32},
                         {b.cx + r * 0.86, b.cy + r * 0.5}};
  envelopeShape.FillPolygon(skirt);
  const Coverage envelope = envelopeShape.Resolve();

  // Ropes and basket.
  const double ropeTop = b.cy + r * 1.3, basketTop = b.cy + r * 1.62, basketBottom = b.cy + r * 1.98;
  // The 1.5-pixel minimum keeps the basket visible on very small balloons.
  const double basketHalf = std::max(1.5, r * 0.3);
  ShapeCanvas rigShape(p.Width(), p.Height());
  const Point basket[] = {{b.cx - basketHalf, basketTop},
                          {b.cx + basketHalf, basketTop},
                          {b.cx + basketHalf * 0.8, basketBottom},
                          {b.cx - basketHalf * 0.8, basketBottom}};
  rigShape.FillPolygon(basket);
  const Coverage wicker = rigShape.Resolve();
  const Colour rope = Rgb(196, 170, 130);

  Coverage all = envelope;
  all.Add(wicker);
  const int ropeY0 = static_cast<int>(ropeTop), ropeY1 = static_cast<int>(basketTop);
  const int ropeXL0 = static_cast<int>(b.cx - r * 0.3), ropeXL1 = static_cast<int>(b.cx - basketHalf);
  // The right rope ends use ceil - 1 so they mirror the left ones, which truncate towards the
  // inside.
  const int ropeXR0 = static_cast<int>(std::ceil(b.cx + r * 0.3)) - 1;
  const int ropeXR1 = static_cast<int>(std::ceil(b.cx + basketHalf)) - 1;
  for (int y = ropeY0; y <= ropeY1; ++y) {
    // t runs from 0 at the skirt to 1 at the basket and moves each rope's x linearly. If both rows
    // are the same, t stays 0.
    const double t = ropeY1 > ropeY0 ? static_cast<double>(y - ropeY0) / (ropeY1 - ropeY0) : 0;
    all.Set(static_cast<int>(std::lround(ropeXL0 + (ropeXL1 - ropeXL0) * t)), y);
    all.Set(static_cast<int>(std::lround(ropeXR0 + (ropeXR1 - ropeXR0) * t)), y);
  }
  // The envelope and the basket are outlined; the ropes are too thin to need it.
  Coverage solid = envelope;
  solid.Add(wicker);
  // Grown(1) covers the whole 3 x 3 neighbourhood, because 1 + 1 ≤ 2 admits the diagonals.
  Paint(p, solid.Grown(1), kOutline);

  for (int y = 0; y < p.Height(); ++y)
    for (int x = 0; x < p.Width(); ++x) {
      if (envelope.Get(x, y)) {
        // Skirt pixels lie below the sphere (ny > 1). Clamping ny makes them shade like the
        // sphere's lower rim.
        const double nx = (x + 0.5 - b.cx) / r, ny = std::min((y + 0.5 - b.cy) / r, 0.99);
        const double nz = std::sqrt(std::max(0.0, 1 - nx * nx - ny * ny));
        // Normals facing left, up and out get the most light.
        const double light = std::clamp(-0.55 * nx - 0.6 * ny + 0.58 * nz, 0.0, 1.0);
        // Gores follow the curve of the sphere.
        const double across = std::clamp(nx / std::sqrt(std::max(0.05, 1 - ny * ny)), -0.999, 0.999);
        // asin/π + 0.5 maps -1..1 to 0..1. With goreCount 7, the centre (across 0) lands in gore
        // int(3.5) = 3. The 0.999 clamp keeps the index below goreCount.
        const int gore = static_cast<int>((std::asin(across) / std::numbers::pi + 0.5) * b.goreCount);
        const Ramp ramp = MakeRamp(b.gores[gore % b.gores.size()]);
        // Light 0 gives tone 1 and light 1 gives round(4.2) = 4, so the envelope uses tones 1 to
        // 4.
        p.SetPixel(x, y, ramp[static_cast<int>(std::lround(0.8 + light * 3.4))]);
      } else if (wicker.Get(x, y)) {
        const Ramp ramp = MakeRamp(Rgb(168, 110, 56));
        const bool weave = ((x + y) & 1) == 0;
        // The top row of the basket is a light rim. Below it the tones alternate in a checkerboard
        // to suggest weave.
        p.SetPixel(x, y, ramp[y < basketTop + 1 ? 3 : weave ? 2 : 1]);
      } else if (all.Get(x, y)) {
        // Only rope pixels reach this branch, because envelope and basket pixels were taken by the
        // earlier branches.
        p.SetPixel(x, y, rope);
      }
    }
}

}  // namespace nw::picgen::menu_art
