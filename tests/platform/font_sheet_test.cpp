#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "../../tools/picgen/fonts.h"
#include "draw/raster.h"

namespace nw {
namespace {

struct FontCase {
  int font;
  int cellWidth, cellHeight, glyphs;
  int sheetWidth, sheetHeight;
};

constexpr FontCase kFonts[] = {
    {1, 10, 10, 96, 1056, 21},
    {2, 20, 20, 95, 1995, 41},
};

void PrintTo(const FontCase& f, std::ostream* os) { *os << "font " << f.font; }

std::string CharName(int code) { return "code " + std::to_string(code) + " '" + char(code) + "'"; }

// The glyph image of one character, at the sheet's size or stretched the way the game
// draws text at other cell sizes, as a flat list of pixels.
std::vector<Colour> Glyph(const Picture& sheet, const FontCase& f, int code, int width, int height) {
  Picture cell(width, height, kBlack);
  const int x = (code - 32) * (f.cellWidth + 1);
  StretchBlit(cell, 0, 0, width, height, sheet, x, 0, f.cellWidth, f.cellHeight, kSrcCopy);
  return {cell.Pixels(), cell.Pixels() + width * height};
}

bool HasInk(const std::vector<Colour>& glyph) {
  for (Colour c : glyph)
    if (c != kBlack) return true;
  return false;
}

// Every printable character the game can show: the at sign is never drawn.
std::vector<int> ShownCharacters() {
  std::vector<int> codes;
  for (int code = 33; code <= 126; ++code)
    if (code != '@') codes.push_back(code);
  return codes;
}

class FontSheetTest : public testing::TestWithParam<FontCase> {
 protected:
  const FontCase& f = GetParam();
  const Picture sheet = picgen::DrawFontSheet(f.font);
};

TEST_P(FontSheetTest, HasTheLayoutTheTextRoutineExpects) {
  EXPECT_EQ(sheet.Width(), f.sheetWidth);
  EXPECT_EQ(sheet.Height(), f.sheetHeight);
  EXPECT_EQ(f.glyphs * (f.cellWidth + 1), f.sheetWidth);
  // The same sheet every time the generator runs.
  const Picture again = picgen::DrawFontSheet(f.font);
  ASSERT_EQ(again.Width(), sheet.Width());
  ASSERT_EQ(again.Height(), sheet.Height());
  EXPECT_TRUE(std::equal(sheet.Pixels(), sheet.Pixels() + sheet.Width() * sheet.Height(), again.Pixels()));
}

// Text is drawn mask (AND) then glyph (OR): a grey mask pixel would tint the backdrop and a
// glyph pixel over white mask would mix with it instead of showing its own colour.
TEST_P(FontSheetTest, MasksArePureAndCoverEveryGlyphPixel) {
  for (int n = 0; n < f.glyphs; ++n) {
    const int x0 = n * (f.cellWidth + 1);
    int stray = 0, uncovered = 0;
    for (int y = 0; y < f.cellHeight; ++y) {
      for (int x = x0; x < x0 + f.cellWidth; ++x) {
        const Colour mask = sheet.GetPixel(x, f.cellHeight + 1 + y);
        if (mask != kBlack && mask != kWhite) ++stray;
        if (sheet.GetPixel(x, y) != kBlack && mask != kBlack) ++uncovered;
      }
    }
    EXPECT_EQ(stray, 0) << CharName(n + 32) << ": mask pixels that are neither black nor white";
    EXPECT_EQ(uncovered, 0) << CharName(n + 32) << ": glyph pixels outside the mask";
  }
}

TEST_P(FontSheetTest, BlankIsEmptyAndEveryShownCharacterHasInk) {
  EXPECT_FALSE(HasInk(Glyph(sheet, f, ' ', f.cellWidth, f.cellHeight)));
  for (int y = 0; y < f.cellHeight; ++y)
    for (int x = 0; x < f.cellWidth; ++x)
      ASSERT_EQ(sheet.GetPixel(x, f.cellHeight + 1 + y), kWhite) << "the blank's mask hides the backdrop";
  for (int code : ShownCharacters())
    EXPECT_TRUE(HasInk(Glyph(sheet, f, code, f.cellWidth, f.cellHeight))) << CharName(code);
}

// Act names and key names are read character by character, so no two may look alike;
// the large font must stay that way when wide menus halve it.
TEST_P(FontSheetTest, ShownCharactersAreDistinctAtEverySizeTheGameUses) {
  std::vector<std::pair<int, int>> sizes = {{f.cellWidth, f.cellHeight}};
  if (f.font == 2) sizes.push_back({10, 10});
  for (auto [width, height] : sizes) {
    std::map<std::vector<Colour>, int> seen;
    for (int code : ShownCharacters()) {
      const std::vector<Colour> glyph = Glyph(sheet, f, code, width, height);
      EXPECT_TRUE(HasInk(glyph)) << CharName(code) << " vanishes at " << width << " x " << height;
      const auto [it, fresh] = seen.emplace(glyph, code);
      EXPECT_TRUE(fresh) << CharName(code) << " looks like " << CharName(it->second) << " at " << width
                         << " x " << height;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Fonts, FontSheetTest, testing::ValuesIn(kFonts),
                         [](const testing::TestParamInfo<FontCase>& info) {
                           return info.param.font == 1 ? std::string("Small") : std::string("Large");
                         });

}  // namespace
}  // namespace nw
