// The two font sheets. Letter shapes come from the tables in font_*_glyphs.h; this file
// places them in their cells, colours them and derives the masks.
//
// Every mask covers its glyph grown by one pixel, and those extra pixels are black in the
// glyph image: text drawn mask-then-glyph gets a crisp dark edge over any backdrop, while
// text painted glyph-only over a dark panel shows no edge at all.
#include "fonts.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "draw/primitives.h"
#include "font_large_glyphs.h"
#include "font_small_glyphs.h"

namespace nw::picgen {
namespace {

// A shape table is only usable if no row overruns its box and it holds nothing but ink
// and background; checked at compile time so a slip in the tables cannot reach the sheet.
template <size_t kGlyphs, size_t kRows>
constexpr bool ShapesFit(const char* const (&table)[kGlyphs][kRows], int cols) {
  for (const auto& glyph : table) {
    for (const char* row : glyph) {
      if (row == nullptr) continue;
      const std::string_view text(row);
      if (static_cast<int>(text.size()) > cols) return false;
      for (char c : text)
        if (c != '#' && c != '.') return false;
    }
  }
  return true;
}
static_assert(ShapesFit(kSmallGlyphs, kSmallGlyphCols));
static_assert(ShapesFit(kLargeGlyphs, kLargeGlyphCols));

enum Ink : unsigned char { kNoInk, kLit, kShade };

// Cells are at most 20 x 20; one scratch grid serves both fonts.
constexpr int kMaxCell = 20;
using InkGrid = std::array<std::array<Ink, kMaxCell>, kMaxCell>;

struct FontLayout {
  int cellWidth, cellHeight, glyphs;
  // Where the shape table's box sits inside the cell.
  int boxX, boxY;
};

constexpr FontLayout kSmallLayout{10, 10, 96, 1, 1};
constexpr FontLayout kLargeLayout{20, 20, 95, 3, 1};

template <size_t kRows>
InkGrid PlaceShape(const char* const (&rows)[kRows], const FontLayout& layout) {
  InkGrid grid{};
  for (size_t r = 0; r < kRows; ++r) {
    if (rows[r] == nullptr) continue;
    const std::string_view text(rows[r]);
    for (size_t c = 0; c < text.size(); ++c) {
      const int x = layout.boxX + static_cast<int>(c), y = layout.boxY + static_cast<int>(r);
      if (text[c] == '#' && x < layout.cellWidth && y < layout.cellHeight) grid[y][x] = kLit;
    }
  }
  return grid;
}

// The large font stands out of the page: each stroke gets a one-pixel darker edge on its
// lower right, as if lit from the top left.
void AddShadeEdge(InkGrid& grid, const FontLayout& layout) {
  const InkGrid lit = grid;
  for (int y = 0; y < layout.cellHeight; ++y) {
    for (int x = 0; x < layout.cellWidth; ++x) {
      if (lit[y][x] != kNoInk) continue;
      const bool left = x > 0 && lit[y][x - 1] == kLit;
      const bool above = y > 0 && lit[y - 1][x] == kLit;
      const bool aboveLeft = x > 0 && y > 0 && lit[y - 1][x - 1] == kLit;
      if (left || above || aboveLeft) grid[y][x] = kShade;
    }
  }
}

Colour Mix(Colour a, Colour b, int num, int den) {
  auto channel = [&](int ca, int cb) { return ca + (cb - ca) * num / den; };
  return Rgb(channel(RedOf(a), RedOf(b)), channel(GreenOf(a), GreenOf(b)), channel(BlueOf(a), BlueOf(b)));
}

// Small font: plain white, the most legible over the game's dark panels.
Colour SmallColour(Ink ink, int /*y*/) { return ink == kLit ? kWhite : kBlack; }

// Large font: white at the top of the capitals warming to gold at the baseline and a
// deeper amber in the descenders; the shade edge is a dark bronze.
Colour LargeColour(Ink ink, int y) {
  constexpr Colour kTop = Rgb(255, 255, 250);
  constexpr Colour kMiddle = Rgb(255, 234, 160);
  constexpr Colour kBaseline = Rgb(244, 182, 72);
  constexpr Colour kBelow = Rgb(226, 150, 52);
  constexpr Colour kShadeTop = Rgb(150, 92, 40);
  constexpr Colour kShadeBottom = Rgb(104, 54, 24);
  const int row = y - kLargeLayout.boxY;  // 0 = top of the capitals, 12 = baseline
  if (ink == kShade) return Mix(kShadeTop, kShadeBottom, std::clamp(row, 0, 16), 16);
  if (ink != kLit) return kBlack;
  if (row <= 6) return Mix(kTop, kMiddle, std::max(row, 0), 6);
  if (row <= 12) return Mix(kMiddle, kBaseline, row - 6, 6);
  return Mix(kBaseline, kBelow, std::min(row - 12, 4), 4);
}

void DrawCell(Picture& sheet, int cell, const InkGrid& grid, const FontLayout& layout,
              Colour (*colour)(Ink, int)) {
  const int x0 = cell * (layout.cellWidth + 1);
  const int maskY0 = layout.cellHeight + 1;
  for (int y = 0; y < layout.cellHeight; ++y) {
    for (int x = 0; x < layout.cellWidth; ++x) {
      if (grid[y][x] != kNoInk) sheet.SetPixel(x0 + x, y, colour(grid[y][x], y));
      // The mask covers the ink and its eight neighbours: the outline.
      bool covered = false;
      for (int dy = -1; dy <= 1 && !covered; ++dy) {
        for (int dx = -1; dx <= 1 && !covered; ++dx) {
          const int nx = x + dx, ny = y + dy;
          covered =
              nx >= 0 && ny >= 0 && nx < layout.cellWidth && ny < layout.cellHeight && grid[ny][nx] != kNoInk;
        }
      }
      if (covered) sheet.SetPixel(x0 + x, maskY0 + y, kBlack);
    }
  }
}

}  // namespace

Picture DrawFontSheet(int font) {
  if (font != 1 && font != 2) return Picture();
  const FontLayout& layout = font == 1 ? kSmallLayout : kLargeLayout;
  const int width = layout.glyphs * (layout.cellWidth + 1);
  const int height = 2 * layout.cellHeight + 1;
  Picture sheet(width, height, kBlack);
  // Glyph row black, mask row white: a cell without a shape shows nothing either way.
  FillBox(sheet, 0, layout.cellHeight + 1, width - 1, height - 1, kWhite, kPenCopy);

  for (int cell = 0; cell < layout.glyphs; ++cell) {
    if (font == 1) {
      InkGrid grid = PlaceShape(kSmallGlyphs[cell], layout);
      DrawCell(sheet, cell, grid, layout, SmallColour);
    } else {
      InkGrid grid = PlaceShape(kLargeGlyphs[cell], layout);
      AddShadeEdge(grid, layout);
      DrawCell(sheet, cell, grid, layout, LargeColour);
    }
  }
  return sheet;
}

}  // namespace nw::picgen
