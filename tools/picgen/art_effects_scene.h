#pragma once
// Painting tools for the realm pictures: hard-edged shapes filled with a paint (a colour
// per pixel) on a float layer, and the last step that brings a scene into its zone's
// palette with ordered dithering, so every realm picture is pixel art in its zone's colours.
#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

#include "art_effects_paint.h"
#include "zone_palettes.h"

namespace nw::picgen::fx {

using Paint = std::function<Rgbf(int x, int y)>;

Paint Solid(Colour c);
// Two colours mixed by fractal noise of the given feature size.
Paint Mottled(Colour a, Colour b, double scale, uint32_t seed);
// A colour running from `top` at row y0 to `bottom` at row y1.
Paint Vertical(Colour top, Colour bottom, int y0, int y1);

void FillRect(Layer& l, int x0, int y0, int x1, int y1, const Paint& paint, double alpha = 1);
void FillPolygon(Layer& l, std::span<const Point> points, const Paint& paint, double alpha = 1);
inline void FillPolygon(Layer& l, std::initializer_list<Point> points, const Paint& paint, double alpha = 1) {
  FillPolygon(l, std::span<const Point>(points.begin(), points.size()), paint, alpha);
}
void FillEllipse(Layer& l, double cx, double cy, double rx, double ry, const Paint& paint, double alpha = 1);
void DrawSegment(Layer& l, Point a, Point b, double halfWidth, const Paint& paint, double alpha = 1);

// A round pillar from x0 to x1, rows y0..y1, shaded across its width with light from the
// left: highlight near the left edge, shadow on the right.
void Pillar(Layer& l, int x0, int x1, int y0, int y1, const Ramp& ramp);
// A box with a one-pixel light top and left edge and a dark bottom and right edge.
void Block(Layer& l, int x0, int y0, int x1, int y1, const Ramp& ramp, int face = 2);

// A stone arch round (cx, cy) between two radii, from angle `from` to `to` (degrees,
// counterclockwise from the right, 90 is the top), built of wedge stones. The end at `to`
// is broken off raggedly unless it reaches 0 or 180.
void Arch(Layer& l, double cx, double cy, double inner, double outer, double from, double to,
          const Ramp& ramp, double alpha = 1);

// The colours a zone's realm picture may use: the tone ramps of its six palette colours
// and their blends with the zone's shadow, plus any extra colours the scene needs.
std::vector<Colour> RealmColours(const ZonePalette& zone, std::span<const Colour> extra = {});
// Writes the layer into p at (x, y), every pixel the nearest palette colour after an
// ordered-dither nudge.
void Quantize(const Layer& l, Picture& p, int x, int y, std::span<const Colour> palette, double dither = 18);

}  // namespace nw::picgen::fx
