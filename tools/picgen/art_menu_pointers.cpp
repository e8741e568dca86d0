// The two pointers, both with their tip (the hot spot) at the top-left pixel: the window's
// mouse pointer, an ivory arrow (16 x 16, mask at y 17), and the Act editor's cursor, a
// quill with a gold nib (15 x 20, mask at y 21), lighter on its lit upper-left side.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "art_kit.h"
#include "art_menu.h"
#include "art_menu_kit.h"
#include "draw/primitives.h"

namespace nw::picgen::menu_art {
namespace {

// clang-format off
constexpr std::string_view kArrow[] = {
    "o               ",
    "oo              ",
    "o5o             ",
    "o54o            ",
    "o544o           ",
    "o5443o          ",
    "o54433o         ",
    "o544333o        ",
    "o5443332o       ",
    "o5443ooooo      ",
    "o54o43o         ",
    "o5o o43o        ",
    "oo  o43o        ",
    "     o32o       ",
    "     o32o       ",
    "      oo        ",
};
// clang-format on

constexpr Ink kArrowInks[] = {{'o', kOutline},
                              {'5', Rgb(255, 255, 250)},
                              {'4', Rgb(240, 234, 220)},
                              {'3', Rgb(210, 200, 196)},
                              {'2', Rgb(164, 150, 170)}};

// The quill lies along a line from its tip down to the lower right.
constexpr int kQuillWidth = 15, kQuillHeight = 20, kQuillMaskY = 21;

void DrawQuill(Picture& p) {
  const double length = std::hypot(13.0, 19.0), ax = 13.0 / length, ay = 19.0 / length;
  const Ramp nib = MakeRamp(Rgb(236, 176, 52));
  const Ramp vane = MakeRamp(Rgb(226, 222, 240));
  const Colour shaft = Rgb(246, 232, 200);
  constexpr double kNibEnd = 5.0, kFeatherEnd = 21.0;
  for (int y = 0; y < kQuillHeight; ++y)
    for (int x = 0; x < kQuillWidth; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      const double u = px * ax + py * ay;  // along the quill from the tip
      const double v = px * ay - py * ax;  // across it: negative is the upper-left side
      if (u < kNibEnd) {
        if (std::abs(v) > u * 0.32 + 0.2) continue;
        p.SetPixel(x, y, v < 0 ? nib[4] : v < 0.7 ? nib[2] : nib[1]);
        continue;
      }
      if (u > kFeatherEnd) continue;
      const double t = (u - kNibEnd) / (kFeatherEnd - kNibEnd);
      const double swell = std::sin(std::pow(t, 0.8) * 3.14159);
      const double reachUpper = 0.6 + 3.4 * swell, reachLower = 0.6 + 2.4 * swell;
      if (v < -reachUpper || v > reachLower) continue;
      Colour c;
      if (std::abs(v) < 0.55) {
        c = shaft;
      } else {
        // The barbs: every other step along the quill a little darker, towards the edge.
        const bool barb = static_cast<int>(std::floor(u - std::abs(v) * 0.8)) % 2 == 0;
        const int tone = v < 0 ? (barb ? 4 : 3) : (barb ? 2 : 1);
        c = vane[tone];
      }
      p.SetPixel(x, y, c);
    }
  p.SetPixel(0, 0, nib[4]);  // the tip itself is the hot spot
  OutlineBlock(p, 0, 0, kQuillWidth, kQuillHeight);
}

}  // namespace

Picture DrawCursor() {
  Picture p(16, 33, kBlack);
  FillBox(p, 0, 17, 15, 32, kWhite, kPenCopy);
  DrawRows(p, 0, 0, kArrow, kArrowInks);
  MaskFromImage(p, 0, 0, 16, 16, 0, 17);
  return p;
}

Picture DrawEditorPointer() {
  Picture p(kQuillWidth, kQuillMaskY + kQuillHeight, kBlack);
  FillBox(p, 0, kQuillMaskY, kQuillWidth - 1, p.Height() - 1, kWhite, kPenCopy);
  DrawQuill(p);
  MaskFromImage(p, 0, 0, kQuillWidth, kQuillHeight, 0, kQuillMaskY);
  return p;
}

}  // namespace nw::picgen::menu_art
