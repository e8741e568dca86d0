#include "placeholder_cells.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <iostream>

#include "platform/picture_file.h"
#include "platform/primitives.h"
#include "platform/raster.h"
#include "platform/text.h"

namespace nw::picgen {
namespace {

constexpr int kLabelFont = 1;
constexpr int kGlyphSize = 10;  // font 1's cell
// Narrower than this, squeezed glyphs stop being readable.
constexpr int kNarrowestGlyph = 8;

// Empty pieces are kept: "a\n\nb" gives three lines, "" gives one empty line, and a trailing '\n'
// adds an empty last line.
std::vector<std::string_view> LinesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

size_t Longest(const std::vector<std::string_view>& lines) {
  size_t longest = 0;
  for (std::string_view line : lines) longest = std::max(longest, line.size());
  return longest;
}

// Two lines of 20 with a gap of 2 give 2 * 20 + 1 * 2 = 42.
int BlockHeight(int lines, int glyphHeight, int gap) { return lines * glyphHeight + (lines - 1) * gap; }

void DrawLines(MainWindow& m, Picture& p, Box room, const std::vector<std::string_view>& lines,
               int glyphWidth, int glyphHeight, int gap) {
  // Labels go anywhere on a sheet, also below the rows a screen would show.
  const int modeHeight = m.ModeHeight;
  // The old ModeHeight is restored at the end, so nothing in between may return early.
  m.ModeHeight = INT_MAX;
  // Centres the block vertically: room.h 40 with two 10-pixel lines and gap 1 gives a 21-pixel
  // block starting 9 rows down.
  int y = room.y + (room.h - BlockHeight(static_cast<int>(lines.size()), glyphHeight, gap)) / 2;
  for (std::string_view line : lines) {
    DrawTextCentred(m, line, kLabelFont, y, kSrcPaint, kSrcAnd, room.x, room.x + room.w, &p, false,
                    glyphWidth, glyphHeight);
    y += glyphHeight + gap;
  }
  m.ModeHeight = modeHeight;
}

// Points outside the frame count as uncovered, so a shape pixel on the frame's own edge is always
// border.
bool Covered(const Shape& shape, int x, int y, int w, int h) {
  return x >= 0 && y >= 0 && x < w && y < h && shape(x, y, w, h);
}

}  // namespace

bool WholeCell(int, int, int, int) { return true; }

bool CrossShape(int x, int y, int w, int h) {
  // For w 20 and h 40, the thickness is 8, the upright spans columns 6..13 and the crossbar spans
  // rows 6..13.
  const int thickness = std::max(2, w * 2 / 5);
  const int barLeft = (w - thickness) / 2;
  const int crossTop = h / 4 - thickness / 2;
  const bool upright = x >= barLeft && x < barLeft + thickness;
  const bool crossbar = y >= crossTop && y < crossTop + thickness;
  return upright || crossbar;
}

Shape BalloonShape(int envelopeHeight) {
  return [envelopeHeight](int x, int y, int w, int) {
    // Below the envelope, only the two middle columns are covered, for example columns 4 and 5
    // when w is 10.
    if (y >= envelopeHeight) return x == w / 2 - 1 || x == w / 2;
    const double dx = (x + 0.5 - w / 2.0) / (w / 2.0);
    const double dy = (y + 0.5 - envelopeHeight / 2.0) / (envelopeHeight / 2.0);
    return dx * dx + dy * dy <= 1.0;
  };
}

Colour Mix(Colour a, Colour b, int num, int den) {
  // Integer weighted average that truncates: 100 and 255 at 1/2 give 177.
  auto channel = [&](int ca, int cb) { return (ca * (den - num) + cb * num) / den; };
  return Rgb(channel(RedOf(a), RedOf(b)), channel(GreenOf(a), GreenOf(b)), channel(BlueOf(a), BlueOf(b)));
}

Colour Lighter(Colour c) { return Mix(c, kWhite, 1, 2); }

// Example: "Boing\n1" in a 60 x 40 room fails at scale 3 (150 wide) and scale 2 (100 wide), then
// fits at scale 1 (50 x 21).
void DrawLabel(MainWindow& m, Picture& p, Box room, const Label& label, int maxScale) {
  for (const std::string& candidate : label) {
    const auto lines = LinesOf(candidate);
    const int n = static_cast<int>(lines.size());
    const int longest = static_cast<int>(Longest(lines));
    // Skips an all-empty candidate, which also keeps the division by longest at 345 from being by
    // zero.
    if (longest == 0) continue;
    for (int scale = maxScale; scale >= 1; --scale) {
      const int glyph = kGlyphSize * scale;
      const int width = longest * glyph, height = BlockHeight(n, glyph, scale);
      // Big letters only where they leave a good margin around them.
      const bool fits = scale == 1 ? width <= room.w && height <= room.h
                                   : width + 8 * scale <= room.w && height * 2 <= room.h;
      if (fits) return DrawLines(m, p, room, lines, glyph, glyph, scale);
    }
    // The room's width is shared among the longest line's glyphs: 8 characters in 70 pixels gives
    // 8-pixel glyphs, which is still allowed. The glyph height stays at 10.
    const int squeezed = room.w / longest;
    if (squeezed >= kNarrowestGlyph && BlockHeight(n, kGlyphSize, 1) <= room.h)
      return DrawLines(m, p, room, lines, squeezed, kGlyphSize, 1);
  }
}

void DrawFrame(MainWindow& m, Picture& p, Box frame, Colour fill, const Label& label, const Shape& shape) {
  const Colour edge = Lighter(fill);
  for (int y = 0; y < frame.h; ++y)
    for (int x = 0; x < frame.w; ++x) {
      if (!shape(x, y, frame.w, frame.h)) continue;
      const bool border =
          !Covered(shape, x - 1, y, frame.w, frame.h) || !Covered(shape, x + 1, y, frame.w, frame.h) ||
          !Covered(shape, x, y - 1, frame.w, frame.h) || !Covered(shape, x, y + 1, frame.w, frame.h);
      p.SetPixel(frame.x + x, frame.y + y, border ? edge : fill);
    }
  // The label's room is the whole frame box, so text can land outside a non-rectangular shape.
  DrawLabel(m, p, frame, label);
}

void DrawMask(Picture& p, Box frame, int maskX, int maskY, const Shape& shape) {
  // Resets the mask cell to white first, unlike AddToMask, so it suits a frame that owns its mask.
  FillBox(p, maskX, maskY, maskX + frame.w - 1, maskY + frame.h - 1, kWhite, kPenCopy);
  AddToMask(p, frame, maskX, maskY, shape);
}

// Any non-black pixel in the frame's box, including label text and pixels drawn earlier, blackens
// the mask, so it must run after the frame is drawn.
void AddToMask(Picture& p, Box frame, int maskX, int maskY, const Shape& shape) {
  for (int y = 0; y < frame.h; ++y)
    for (int x = 0; x < frame.w; ++x)
      if (shape(x, y, frame.w, frame.h) || p.GetPixel(frame.x + x, frame.y + y) != kBlack)
        p.SetPixel(maskX + x, maskY + y, kBlack);
}

// Rows may differ in length. A key missing from the palette stops the program through Fail.
void DrawPixelArt(Picture& p, int x, int y, PixelArt art, std::span<const Ink> palette) {
  for (int row = 0; row < static_cast<int>(art.size()); ++row)
    for (int col = 0; col < static_cast<int>(art[row].size()); ++col) {
      const char key = art[row][col];
      if (key == ' ') continue;
      const auto ink =
          std::find_if(palette.begin(), palette.end(), [key](const Ink& i) { return i.key == key; });
      if (ink == palette.end()) Fail(std::string("no colour for '") + key + "' in a pixel drawing");
      p.SetPixel(x + col, y + row, ink->colour);
    }
}

// Writes only as far as each row's own length, white for spaces and black for every other
// character.
void DrawPixelArtMask(Picture& p, int x, int y, PixelArt art) {
  for (int row = 0; row < static_cast<int>(art.size()); ++row)
    for (int col = 0; col < static_cast<int>(art[row].size()); ++col)
      p.SetPixel(x + col, y + row, art[row][col] == ' ' ? kWhite : kBlack);
}

void Save(const Picture& p, const std::filesystem::path& file) {
  if (!SavePicture(p, file)) Fail("cannot write " + file.string());
}

// Prints the message and exits with status 1; std::exit does not return, which matches the
// [[noreturn]] declaration.
void Fail(std::string_view what) {
  std::cerr << "nw-picgen: " << what << "\n";
  std::exit(1);
}

}  // namespace nw::picgen
