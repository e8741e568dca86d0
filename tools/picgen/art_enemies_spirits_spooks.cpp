// Spooks: round ghosts with a scalloped tail that ripples as they float. Colour and face tell
// the kinds apart; the Bull Spooks add horns and a fanged mouth where their shots leave, and
// the Spook Puppy is a pocket-sized spook with floppy ears.
#include <algorithm>
#include <cmath>

#include "art_enemies.h"
#include "art_enemies_spirits.h"
#include "art_enemies_spirits_kit.h"

namespace nw::picgen {
namespace {

using namespace spirits;

// Colours outside any spook's ramp: a dark one for sockets and mouths, a near-white for glints,
// and ivory for fangs.
constexpr Colour kSocket = Rgb(44, 22, 54);
constexpr Colour kGlint = Rgb(255, 255, 250);
constexpr Colour kFang = Rgb(250, 244, 226);

// Picks the eye and mouth drawing in PaintEyes and PaintMouth; kBrood also adds the belly pockets,
// and kGrin the curl on the crown.
enum class Face { kWail, kAngry, kCute, kBrood, kGrin };

struct SpookLook {
  int kind;
  Colour body;
  Colour eye;
  Face face;
  double pose;  // loop phase of single-frame kinds
};

// One entry per plain spook kind; DrawSpooks gives each the frame count that kGhostKinds holds for
// its kind.
constexpr SpookLook kSpooks[] = {
    {kGreySpook, Rgb(178, 184, 204), Rgb(110, 235, 255), Face::kWail, 0},
    {kRedSpook, Rgb(222, 62, 58), Rgb(255, 226, 70), Face::kAngry, 0},
    {kPinkSpook, Rgb(244, 128, 206), Rgb(70, 30, 90), Face::kCute, 0},
    {kGreenSpook, Rgb(104, 198, 84), Rgb(255, 236, 90), Face::kBrood, 0.3},
    {kBlueSpook, Rgb(78, 150, 244), Rgb(210, 255, 255), Face::kGrin, 0.6},
};

// The common spook body: a round head, a body that widens a little and a scalloped hem
// whose lobes travel one lobe per loop, so the last frame leads back into the first.
struct SpookBody {
  double cx, cy, r;  // head
  double hemTop;     // hem valleys, from cy
  double hemDepth;   // lobe length
  double lobes;      // lobes across the body
  double sway;       // tail swing in pixels
  double t;          // loop phase 0..1
};

// With `whole` the hem is left uncut: the form the body is shaded over.
bool InSpook(const SpookBody& b, double x, double y, bool whole = false) {
  // Above cy the test is the head disc alone; below it, the body hangs down, swings and ends in
  // lobes.
  const double dy = y - b.cy;
  if (dy < 0) return (x - b.cx) * (x - b.cx) + dy * dy <= b.r * b.r;
  const double down = std::min(1.0, dy / (b.hemTop + b.hemDepth));
  // The swing grows with depth as down^1.5, so the neck hardly moves while the hem sways up to
  // sway pixels; the −0.12 · dy term makes lower rows lag, so the motion travels down the tail.
  const double swing = b.sway * std::sin(kTau * b.t - dy * 0.12) * std::pow(down, 1.5);
  const double px = x - swing;
  // The body widens linearly, from r at cy to r + 1.6 at 12 pixels down.
  const double half = b.r + 1.6 * std::min(1.0, dy / 12.0);
  if (std::fabs(px - b.cx) > half) return false;
  // Lobes sit between notches at both edges; each stretches and shrinks in turn, so a wave
  // runs through the tail.
  const double u = (px - (b.cx - half)) / (2 * half) * b.lobes;
  // u runs 0..lobes across the body, and |sin(πu)| is 0 at each whole u, which makes the notches.
  // With 3 lobes, u = 1.5 lies mid-lobe; each lobe's stretch swings between 0.5 and 1 over a loop,
  // 2.1 radians behind the lobe before it.
  const double stretch = 0.75 + 0.25 * std::sin(kTau * b.t - 2.1 * std::floor(u));
  const double lobe = std::pow(std::fabs(std::sin(kTau / 2 * u)), 0.85) * stretch;
  // For PaintSpook's body, a fully stretched lobe reaches dy = 9 + 11 = 20 and a notch only 9;
  // whole always uses the full 20, giving the smooth outline that Shade lights.
  return dy <= b.hemTop + b.hemDepth * (whole ? 1.0 : lobe);
}

// Eyes of every spook face; (x, y) is the left eye's centre.
void PaintEyes(Picture& c, const SpookLook& look, const Ramp& ramp, double cx, double y, double apart,
               bool blink) {
  // Each eye is centred at cx + side · apart, with side −1 for the left eye; blink swaps the eye
  // for a short line, kOutline on cute faces and kSocket on the rest.
  for (int side = -1; side <= 1; side += 2) {
    const double ex = cx + side * apart;
    switch (look.face) {
      case Face::kCute: {
        // The blush is drawn before the blink test, so it stays on frames where the eyes shut.
        FillEllipse(c, ex, y + 4.6, 2.0, 1.0, Mix(ramp[3], Rgb(255, 70, 120), 0.5));  // blush
        if (blink) {
          Line(c, ex - 2, y + 1, ex + 1.5, y + 1, kOutline);
          break;
        }
        // Outline, white and iris are laid down largest first; the iris and glint shift 0.4 toward
        // the middle.
        FillEllipse(c, ex, y, 2.7, 3.4, kOutline);
        FillEllipse(c, ex, y, 2.2, 2.9, Rgb(250, 246, 255));
        FillEllipse(c, ex - side * 0.4, y + 0.8, 1.6, 2.1, look.eye);
        c.SetPixel(static_cast<int>(ex - side * 0.4 - 1), static_cast<int>(y - 0.4), kGlint);
        break;
      }
      default: {
        if (blink) {
          Line(c, ex - 2, y + 1, ex + 1.5, y + 1, kSocket);
          break;
        }
        const bool frown = look.face == Face::kAngry || look.face == Face::kGrin;
        const double ry = look.face == Face::kAngry ? 3.8 : 3.3;
        for (int i = -3; i <= 3; ++i) {
          // Angry and grinning spooks frown: the top of each eye slopes down to the nose,
          // under a dark brow.
          const double slant = (look.face == Face::kAngry ? 0.9 : 0.6) * (-side * (i + 0.5)) - 1.2;
          bool browDone = false;
          for (int j = -4; j <= 4; ++j) {
            const double dx = (i + 0.5) / 2.5, dy = (j + 0.5) / ry;
            // On an angry face's left eye, column i = 2 gets slant 0.9 · 2.5 − 1.2 = 1.05, so its
            // rows up to 1 are skipped, while columns away from the nose lose only their top rows.
            if (dx * dx + dy * dy > 1.0 || (frown && j < slant)) continue;
            const int x = static_cast<int>(std::floor(ex)) + i, yy = static_cast<int>(std::floor(y)) + j;
            // The first socket pixel of each column also gets a ramp[0] brow one row above it, and
            // only on angry faces, so the brow follows the slanted top.
            if (frown && !browDone && look.face == Face::kAngry) c.SetPixel(x, yy - 1, ramp[0]);
            browDone = true;
            c.SetPixel(x, yy, kSocket);
          }
        }
        // The pupils are a 2×2 block pulled toward the middle, with the lower row darkened to 0.75
        // and a glint one row above.
        const int px = static_cast<int>(std::floor(ex)) + (side < 0 ? 0 : -1);
        const int py = static_cast<int>(std::floor(y)) + 1;
        c.SetPixel(px, py, look.eye);
        c.SetPixel(px + 1, py, look.eye);
        c.SetPixel(px, py + 1, Scale(look.eye, 0.75));
        c.SetPixel(px + 1, py + 1, Scale(look.eye, 0.75));
        c.SetPixel(px + (side < 0 ? 0 : 1), py - 1, Mix(look.eye, kGlint, 0.7));
        break;
      }
    }
  }
}

void PaintMouth(Picture& c, const SpookLook& look, double cx, double y, double t) {
  // open runs from 0 to 1 over a loop, peaking a quarter of the way through.
  const double open = 0.5 + 0.5 * std::sin(kTau * t);
  switch (look.face) {
    case Face::kWail:
    // These mouths grow from a 1.6 × 1.2 oval when shut to 2.0 × 2.3 at full open.
    case Face::kBrood: FillEllipse(c, cx, y, 1.6 + 0.4 * open, 1.2 + 1.1 * open, kSocket); break;
    case Face::kAngry: {
      // A jagged snarl with two fangs.
      for (int i = -5; i < 5; ++i) {
        const double curve = 0.12 * (i + 0.5) * (i + 0.5);
        const int top = static_cast<int>(std::floor(y - curve * 0.3));
        // Columns deepen toward the middle and as the mouth opens: at open 1 the centre column
        // gets 1 + lround(1.26 + 0.8) = 3 pixels and the outermost 1 + lround(0.14 + 0.8) = 2.
        const int depth = 1 + static_cast<int>(std::lround(1.4 * (1 - std::fabs(i + 0.5) / 5) + open * 0.8));
        for (int j = 0; j < depth; ++j)
          c.SetPixel(static_cast<int>(cx) + i, top + j - static_cast<int>(curve * 0.3), kSocket);
      }
      for (int side = -1; side <= 1; side += 2) {
        // The fangs sit at cx − 3 and cx + 2, two pixels tall, drawn after the snarl so they show
        // over it.
        const int fx = static_cast<int>(cx) + (side < 0 ? -3 : 2);
        c.SetPixel(fx, static_cast<int>(y) - 1, kFang);
        c.SetPixel(fx, static_cast<int>(y), kFang);
      }
      break;
    }
    case Face::kCute:
      // A small smile with a tongue.
      Line(c, cx - 2, y, cx + 1, y, kOutline);
      c.SetPixel(static_cast<int>(cx) - 3, static_cast<int>(y) - 1, kOutline);
      c.SetPixel(static_cast<int>(cx) + 2, static_cast<int>(y) - 1, kOutline);
      c.SetPixel(static_cast<int>(cx) - 1, static_cast<int>(y) + 1, Rgb(230, 60, 90));
      c.SetPixel(static_cast<int>(cx), static_cast<int>(y) + 1, Rgb(250, 110, 130));
      break;
    case Face::kGrin:
      // A wide crescent grin full of teeth.
      for (int i = -6; i < 6; ++i) {
        // u runs ±11/12 across the 12 columns; the top lifts by 2u² toward the corners and the
        // bottom drops by up to 2.6 in the middle, which makes the crescent.
        const double u = (i + 0.5) / 6.0;
        const int top = static_cast<int>(std::floor(y - 2.0 * u * u));
        const int bottom = static_cast<int>(std::floor(y + 2.6 * (1 - u * u) - 0.2));
        for (int j = top; j <= bottom; ++j) c.SetPixel(static_cast<int>(cx) + i, j, kSocket);
        // Teeth go on the top row of even columns with |u| < 0.85, so every other column shows
        // one.
        if (i % 2 == 0 && std::fabs(u) < 0.85) c.SetPixel(static_cast<int>(cx) + i, top, kFang);
      }
      break;
  }
}

void PaintSpook(Picture& c, const SpookLook& look, int frame, int frames) {
  // Animated kinds step t by 1 / frames, so a frame one past the last would equal frame 0;
  // single-frame kinds freeze at look.pose.
  const double t = frames > 1 ? static_cast<double>(frame) / frames : look.pose;
  // bob is −1, 0 or 1 pixel, rising and sinking once per loop.
  const int bob = static_cast<int>(std::lround(1.2 * std::sin(kTau * t)));
  const double cx = c.Width() / 2.0;
  const SpookBody body{cx, 13.0 + bob, 11.0, 9.0, 11.0, 3.0, 1.6, t};
  const Ramp ramp = MakeRamp(look.body);

  Picture layer(c.Width(), c.Height());
  const Shape shape =
      Shape::Of(c.Width(), c.Height(), [&](double x, double y) { return InSpook(body, x, y); });
  // shape has the lobed hem and form the uncut one, so the dome's light ignores the notches while
  // only shape's pixels are painted.
  const Shape form =
      Shape::Of(c.Width(), c.Height(), [&](double x, double y) { return InSpook(body, x, y, true); });
  // The offset darkens toward the tail: 0 above cy + 9, −1.2 below cy + 19, and −0.6 at cy + 14.
  Shade(
      layer, shape, ramp, {.depth = 7.0, .gradient = 0.7, .bias = 0.1},
      [&](int, int y) { return -1.2 * SmoothStep(body.cy + 9, body.cy + 19, y); }, &form);
  // A glossy spot on the crown.
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) {
      const double dx = x + 0.5 - (cx - 5.2), dy = y + 0.5 - (body.cy - 6.2);
      // An ellipse with radii of about 2.3 by 1.8 pixels, clipped to shape, in ramp[4], one tone
      // above Shade's default maxTone of 3.
      if (shape(x, y) && dx * dx * 0.6 + dy * dy <= 3.2) layer.SetPixel(x, y, ramp[4]);
    }
  if (look.face == Face::kBrood) {
    // Puppies waiting inside: little pockets with glowing eyes.
    constexpr double kPockets[][2] = {{-5.5, 13.5}, {5.5, 12.5}, {0.0, 17.0}};
    // Three pockets, each a dark oval holding a lighter one shifted up-left, with a highlight and
    // two 1×2 eyes.
    for (const auto& p : kPockets) {
      const double px = cx + p[0], py = body.cy + p[1];
      FillEllipse(layer, px, py, 3.0, 2.5, ramp[1]);
      FillEllipse(layer, px - 0.4, py - 0.4, 2.4, 1.9, ramp[3]);
      layer.SetPixel(static_cast<int>(px) - 2, static_cast<int>(py) - 2, ramp[4]);
      for (int eye = -1; eye <= 1; eye += 2) {
        layer.SetPixel(static_cast<int>(std::floor(px)) + (eye < 0 ? -2 : 1), static_cast<int>(py), kSocket);
        layer.SetPixel(static_cast<int>(std::floor(px)) + (eye < 0 ? -2 : 1), static_cast<int>(py) - 1,
                       kSocket);
      }
    }
  }
  if (look.face == Face::kGrin) {
    // A cheeky curl of mist on the crown.
    Shape curl(c.Width(), c.Height());
    // The curl runs from just above the crown and hooks back, 1.8 pixels thick tapering to 0.7; it
    // is overlaid without an outline of its own, so it merges with the head.
    AddCurve(curl, cx + 1, body.cy - 9.5, cx + 3, body.cy - 14, cx - 1.5, body.cy - 12.5, 1.8, 0.7);
    Picture tuft(c.Width(), c.Height());
    Shade(tuft, curl, ramp, {.depth = 2.0, .bias = 0.6});
    Overlay(layer, tuft);
  }
  // Only animated spooks blink, on frame 5 and never with an angry face; a kind with five frames
  // or fewer never blinks.
  const bool blink = frames > 1 && frame == 5 && look.face != Face::kAngry;
  PaintEyes(layer, look, ramp, cx, body.cy + 0.5, 4.6, blink);
  PaintMouth(layer, look, cx, body.cy + 7.0, t);
  // Face, pockets and curl share the body layer, so one outline goes around them all; the arms are
  // stacked later and sit in front.
  Stack(c, layer);

  // Stubby arms paddle in turn.
  for (int side = -1; side <= 1; side += 2) {
    // The right arm runs half a turn behind the left, so one rises while the other sinks, each by
    // up to 1.6 pixels.
    const double wave = 1.6 * std::sin(kTau * t + (side < 0 ? 0 : kTau / 2));
    const double ax = cx + side * 12.2, ay = body.cy + 7.5 + wave;
    const Shape arm = Shape::Of(c.Width(), c.Height(), [&](double x, double y) {
      const double dx = (x - ax) / 3.0, dy = (y - ay + side * 0.0) / 2.3;
      return dx * dx + dy * dy <= 1.0;
    });
    Picture part(c.Width(), c.Height());
    Shade(part, arm, ramp, {.depth = 2.0, .gradient = 0.2, .bias = 0.1});
    Stack(c, part);
  }
}

// Bull spooks: a heavier spook with horns, a pale muzzle and a fanged mouth whose left
// corner is where their shots leave.
struct BullLook {
  int kind;
  Colour body;
  Colour horn;
  Colour eye;
};

constexpr BullLook kBulls[] = {
    {kGreyBullSpook, Rgb(146, 146, 166), Rgb(236, 222, 186), Rgb(255, 70, 46)},
    {kGreenBullSpook, Rgb(72, 158, 74), Rgb(150, 112, 84), Rgb(255, 196, 40)},
};

void PaintBull(Picture& c, const BullLook& look, int frame, int frames) {
  // t is frame / frames, so frames must be nonzero; unlike spooks, bulls have no single-frame
  // pose.
  const double t = static_cast<double>(frame) / frames;
  const int bob = static_cast<int>(std::lround(1.2 * std::sin(kTau * t)));
  const double cx = c.Width() / 2.0;
  const SpookBody body{cx, 15.0 + bob, 11.5, 9.0, 10.0, 3.0, 1.4, t};
  const Ramp ramp = MakeRamp(look.body);
  const Ramp horn = MakeRamp(look.horn);
  const int w = c.Width(), h = c.Height();

  // Horns behind the head, curling up and out.
  Shape horns(w, h);
  // The horns are stacked before the head, so the head covers their roots; each runs from cx ± 8
  // out past cx ± 18 and curls back up to cx ± 16.5, 3.2 thick at the root and 0.8 at the tip.
  for (int side = -1; side <= 1; side += 2)
    AddCurve(horns, cx + side * 8.0, body.cy - 6.5, cx + side * 18.5, body.cy - 6.5, cx + side * 16.5,
             body.cy - 12.8, 3.2, 0.8);
  Picture hornLayer(w, h);
  // maxTone 4 lets the horns reach the ramp's lightest tone.
  Shade(hornLayer, horns, horn, {.depth = 2.5, .gradient = 0.3, .bias = 0.4, .maxTone = 4},
        [&](int x, int y) {
          // Growth rings along the horn.
          const double ring = std::fmod(std::fabs(x + 0.5 - cx) * 0.9 + (body.cy - y) * 0.6, 3.2);
          return ring < 0.9 ? -1.0 : 0.0;
        });
  Stack(c, hornLayer);

  Picture layer(w, h);
  const Shape shape = Shape::Of(w, h, [&](double x, double y) { return InSpook(body, x, y); });
  const Shape form = Shape::Of(w, h, [&](double x, double y) { return InSpook(body, x, y, true); });
  Shade(
      layer, shape, ramp, {.depth = 7.0, .gradient = 0.7, .bias = 0.1},
      [&](int, int y) { return -1.2 * SmoothStep(body.cy + 9, body.cy + 19, y); }, &form);
  // The same crown gloss as a plain spook, a little higher and smaller.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double dx = x + 0.5 - (cx - 5.5), dy = y + 0.5 - (body.cy - 7.0);
      if (shape(x, y) && dx * dx * 0.6 + dy * dy <= 3.0) layer.SetPixel(x, y, ramp[4]);
    }

  // The muzzle, pale and round, with flaring nostrils.
  const Ramp snout = MakeRamp(Mix(look.body, Rgb(236, 170, 170), 0.45));
  // The muzzle is an oval with radii 8.5 by 4.8, centred 5.5 below cy.
  const double my = body.cy + 5.5;
  const Shape muzzle = Shape::Of(w, h, [&](double x, double y) {
    const double dx = (x - cx) / 8.5, dy = (y - my) / 4.8;
    return dx * dx + dy * dy <= 1.0;
  });
  Picture muzzleLayer(w, h);
  // minTone 1 keeps the pale muzzle off the ramp's darkest tone.
  Shade(muzzleLayer, muzzle, snout, {.depth = 3.0, .gradient = 0.4, .bias = 0.4, .minTone = 1});
  // The muzzle is outlined on its own layer, then overlaid into the body layer, so its edge shows
  // on the face before Stack outlines the whole layer.
  Outline(muzzleLayer);
  Overlay(layer, muzzleLayer);
  // The nostrils widen from 0.9 to 1.3 pixels, one radian ahead of the mouth's phase.
  const double flare = 0.5 + 0.5 * std::sin(kTau * t + 1.0);
  for (int side = -1; side <= 1; side += 2)
    FillEllipse(layer, cx + side * 2.6, my - 2.2, 0.9 + 0.4 * flare, 0.8, kSocket);

  // The mouth: a snarl that opens and shuts, fangs down and tusks up.
  const double open = 0.5 + 0.5 * std::sin(kTau * t);
  const double mouthY = body.cy + 6.0;
  // Sixteen columns, with u = ±15/16 at the ends: the top dips by 1.2u² toward the corners, and
  // the bottom drops by up to 1 + 1.6 · open in the middle, about 2.9 below mouthY at full open.
  // Columns with |u| < 0.9 get a red bottom pixel.
  for (int i = -8; i < 8; ++i) {
    const double u = (i + 0.5) / 8.0;
    const int top = static_cast<int>(std::floor(mouthY - 1.0 + 1.2 * u * u));
    const int bottom = static_cast<int>(std::floor(mouthY + (1.0 + 1.6 * open) * (1 - u * u) + 0.3));
    for (int j = top; j <= bottom; ++j) layer.SetPixel(static_cast<int>(cx) + i, j, kSocket);
    if (std::fabs(u) < 0.9) layer.SetPixel(static_cast<int>(cx) + i, bottom, Rgb(170, 40, 60));
  }
  // The fangs hang from the top row at cx − 5 and cx + 4, using about that row's u² of 0.32; the
  // tusks rise from the bottom near cx − 7 and cx + 6, where 1 − 0.7 is close to those columns' 1
  // − u² of 0.34.
  for (int side = -1; side <= 1; side += 2) {
    const int fx = static_cast<int>(cx) + (side < 0 ? -5 : 4);
    const int top = static_cast<int>(std::floor(mouthY - 1.0 + 1.2 * 0.3));
    layer.SetPixel(fx, top, kFang);
    layer.SetPixel(fx, top + 1, kFang);
    layer.SetPixel(fx + (side < 0 ? 1 : 0), top, kFang);
    const int tx = static_cast<int>(cx) + (side < 0 ? -7 : 6);
    const int bottom = static_cast<int>(std::floor(mouthY + (1.0 + 1.6 * open) * (1 - 0.7) + 0.3));
    layer.SetPixel(tx, bottom, kFang);
    layer.SetPixel(tx, bottom - 1, kFang);
  }

  // Glaring eyes under a heavy brow.
  for (int side = -1; side <= 1; side += 2) {
    const double ex = cx + side * 5.0, ey = body.cy - 2.5;
    for (int i = -3; i <= 2; ++i)
      for (int j = -2; j <= 2; ++j) {
        // The same slanted cut as the spook sockets, 0.7 per column, with a brow line drawn over
        // it below.
        const double slant = 0.7 * (-side * (i + 0.5)) - 1.4;
        const double dx = (i + 0.5) / 2.8, dy = (j + 0.5) / 2.4;
        if (dx * dx + dy * dy > 1.0 || j < slant) continue;
        layer.SetPixel(static_cast<int>(std::floor(ex)) + i, static_cast<int>(std::floor(ey)) + j, kSocket);
      }
    const int px = static_cast<int>(std::floor(ex)) + (side < 0 ? 0 : -1);
    const int py = static_cast<int>(std::floor(ey));
    // pulse runs twice per loop, so the top-left pupil pixel mixes between 20 and 60 percent
    // toward kGlint.
    const double pulse = 0.5 + 0.5 * std::sin(kTau * t * 2);
    layer.SetPixel(px, py, Mix(look.eye, kGlint, 0.2 + 0.4 * pulse));
    layer.SetPixel(px + 1, py, look.eye);
    layer.SetPixel(px, py + 1, Scale(look.eye, 0.7));
    layer.SetPixel(px + 1, py + 1, Scale(look.eye, 0.7));
    // The brow runs from 3.5 pixels outside the eye and 3.6 above it, down to 1.5 inside and 1.6
    // above.
    Line(layer, ex - side * 3.5, ey - 3.6, ex + side * 1.5, ey - 1.6, ramp[0]);
  }
  Stack(c, layer);

  // Fists.
  for (int side = -1; side <= 1; side += 2) {
    // The fists sit at cx ± 14 and bob half a turn apart, each by up to 1.5 pixels.
    const double wave = 1.5 * std::sin(kTau * t + (side < 0 ? 0 : kTau / 2));
    const double ax = cx + side * 14.0, ay = body.cy + 9.0 + wave;
    const Shape arm = Shape::Of(w, h, [&](double x, double y) {
      const double dx = (x - ax) / 3.4, dy = (y - ay) / 2.9;
      return dx * dx + dy * dy <= 1.0;
    });
    Picture part(w, h);
    Shade(part, arm, ramp, {.depth = 2.0, .gradient = 0.2, .bias = 0.1});
    Stack(c, part);
  }
}

// The Spook Puppy: a pocket-sized Green Spook with big eyes, floppy ears and a wagging tail.
void PaintPuppy(Picture& c, int frame, int frames) {
  const double t = static_cast<double>(frame) / frames;
  // bob is a step: one pixel down on frames 1 and 2, otherwise none.
  const int bob = frame == 1 || frame == 2 ? 1 : 0;
  const double cx = c.Width() / 2.0;
  // A smaller body: head radius 6.2, hem valleys 3.5 below cy, lobes 5.5 long, two lobes across.
  const SpookBody body{cx, 7.5 + bob, 6.2, 3.5, 5.5, 2.0, 1.3, t};
  const Ramp ramp = MakeRamp(Rgb(120, 214, 96));
  const int w = c.Width(), h = c.Height();
  // Floppy ears behind the head, flapping in turn.
  for (int side = -1; side <= 1; side += 2) {
    // The ears flap half a turn apart; flop runs −1..1, shifting each ear by up to 0.3 sideways
    // and 0.9 up or down. They are stacked first, so the body covers their inner parts.
    const double flop = std::sin(kTau * t + (side < 0 ? 0 : kTau / 2));
    const double ax = cx + side * (7.0 + 0.3 * flop), ay = body.cy + 1.0 + 0.9 * flop;
    const Shape ear = Shape::Of(w, h, [&](double x, double y) {
      const double dx = (x - ax) / 2.0, dy = (y - ay) / 3.0;
      return dx * dx + dy * dy <= 1.0;
    });
    Picture part(w, h);
    Shade(part, ear, MakeRamp(Rgb(62, 140, 58)), {.depth = 1.5, .gradient = 0.3, .bias = 0.3});
    Stack(c, part);
  }
  Picture layer(w, h);
  const Shape shape = Shape::Of(w, h, [&](double x, double y) { return InSpook(body, x, y); });
  const Shape form = Shape::Of(w, h, [&](double x, double y) { return InSpook(body, x, y, true); });
  Shade(
      layer, shape, ramp, {.depth = 4.0, .gradient = 0.6, .bias = 0.3},
      [&](int, int y) { return -1.0 * SmoothStep(body.cy + 4, body.cy + 9, y); }, &form);
  // The eyes are 2×3 kSocket blocks at cx − 4 and cx + 2, starting at cy − 1, each with a kGlint
  // top-left pixel; the gloss sits three rows above them.
  const int ey = static_cast<int>(body.cy) - 1;
  layer.SetPixel(static_cast<int>(cx) - 4, ey - 3, ramp[4]);
  layer.SetPixel(static_cast<int>(cx) - 3, ey - 3, ramp[4]);
  for (int side = -1; side <= 1; side += 2) {
    const int ex = static_cast<int>(cx) + (side < 0 ? -4 : 2);
    for (int j = 0; j < 3; ++j) {
      layer.SetPixel(ex, ey + j, kSocket);
      layer.SetPixel(ex + 1, ey + j, kSocket);
    }
    layer.SetPixel(ex, ey, kGlint);
  }
  const int my = static_cast<int>(body.cy) + 3;
  layer.SetPixel(static_cast<int>(cx) - 1, my, kSocket);
  layer.SetPixel(static_cast<int>(cx), my, kSocket);
  // The tongue shows only on even frames, one pixel further left on frame 0.
  if (frame % 2 == 0) layer.SetPixel(static_cast<int>(cx) - (frame == 0 ? 1 : 0), my + 1, Rgb(250, 100, 130));
  Stack(c, layer);
}

}  // namespace

void DrawSpooks(const std::filesystem::path& adat) {
  for (const SpookLook& look : kSpooks) {
    // Each kind's frame count is read once from kGhostKinds and captured by reference with look;
    // every finished frame then goes through ClosePinholes with its default limit.
    const int frames = kGhostKinds[look.kind].frames;
    SaveEnemySheet(adat, look.kind, [&](Picture& c, int frame, Rng&) {
      PaintSpook(c, look, frame, frames);
      ClosePinholes(c);
    });
  }
  for (const BullLook& look : kBulls) {
    const int frames = kGhostKinds[look.kind].frames;
    SaveEnemySheet(adat, look.kind, [&](Picture& c, int frame, Rng&) {
      PaintBull(c, look, frame, frames);
      ClosePinholes(c);
    });
  }
  // This lambda captures nothing, so it reads the puppy's frame count from kGhostKinds itself.
  SaveEnemySheet(adat, kSpookPuppy, [](Picture& c, int frame, Rng&) {
    PaintPuppy(c, frame, kGhostKinds[kSpookPuppy].frames);
    ClosePinholes(c);
  });
}

}  // namespace nw::picgen
