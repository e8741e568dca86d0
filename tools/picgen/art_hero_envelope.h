#pragma once
// The balloon envelope: a dome on top, tapering to the mouth below, lit from the top left.
// The hero's balloons and the magic balloons share it, so a style's pattern reads the same
// at both sizes.
#include "art_kit.h"
#include "draw/picture.h"

namespace nw::picgen {

struct EnvelopeShape {
  double cx, cy, radius;     // the dome, a circle round (cx, cy)
  double mouthY, mouthHalf;  // the bottom of the taper and its half-width there
  double fullness;           // how long the lower part keeps its width (1 = straight cone)
  // Half the envelope's width at height y (pixel coordinates), or -1 outside it.
  double HalfWidth(double y) const;
};

// What a style's paint sees of one pixel of the envelope.
struct EnvelopeSample {
  int x, y;          // the pixel
  double s;          // -1 at the left edge .. 1 at the right edge, at this height
  double u;          // angle round the envelope, -pi/2 .. pi/2 across the visible side
  double v;          // 0 at the top .. 1 at the mouth
  double across;     // (x - cx) / radius
  double down;       // (y - cy) / radius: negative on the dome, positive below the equator
  double light;      // the light on it, -1 .. 1
  double shine;      // 0 .. 1, the specular spot at the top left
  int tone;          // the light in ramp tones, 0 (dark) .. 4
  double radius;     // the envelope's radius in pixels, to size motifs
  double halfWidth;  // half the envelope's width at this height, in pixels
};
using EnvelopePaint = Colour (*)(const EnvelopeSample&);

// Fills the envelope's pixels of the layer with the paint's colours (no outline).
void PaintEnvelope(Picture& layer, const EnvelopeShape& shape, EnvelopePaint paint);

// The light (-1..1) on a surface facing (nx, ny, nz), a unit vector with y down and z
// towards the viewer; the light comes from the top left and a little in front.
double LightOn(double nx, double ny, double nz);
// The ramp tone (0..4) for a light value -1..1.
int LightTone(double light);
// The usual shading of a material: tone of its ramp, shifted, plus a glint where it shines.
Colour Shade(Colour base, const EnvelopeSample& s, int shift = 0, double gloss = 1.0);
// The gore (vertical panel) a pixel is on, with `gores` panels round the whole envelope.
int GoreOf(const EnvelopeSample& s, int gores, double offset = 0.5);
// True on the seam pixels between gores.
bool OnGoreSeam(const EnvelopeSample& s, int gores, double offset = 0.5);

}  // namespace nw::picgen
