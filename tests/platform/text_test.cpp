#include "draw/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "draw/raster.h"
#include "draw/sheets.h"
#include "support.h"

namespace nw {
namespace {

// Hand-made font sheets: every glyph cell is filled with a colour that names its font and
// character, so a test can read back which cell went where. The blank is black, as in a
// real font. Masks are black on the left half of the cell (all white for the blank). One
// extra cell past the last glyph is painted with a trap colour that must never show.
constexpr Colour kTrap = Rgb(0xFF, 0xFF, 0x00);

Colour GlyphColour(int font, char c) {
  const int cell = static_cast<unsigned char>(c) - 32;
  return cell == 0 ? kBlack : Rgb(cell, font * 0x40, 0x10);
}

Picture MakeSheet(int font) {
  const FontSheet& f = kFontSheets[font - 1];
  Picture sheet((f.glyphs + 1) * (f.cellWidth + 1), FontSheetHeight(f), kBlack);
  for (int cell = 0; cell <= f.glyphs; ++cell) {
    const int x0 = cell * (f.cellWidth + 1);
    const Colour ink = cell == f.glyphs ? kTrap : GlyphColour(font, static_cast<char>(cell + 32));
    for (int y = 0; y < f.cellHeight; ++y)
      for (int x = 0; x < f.cellWidth; ++x) {
        sheet.SetPixel(x0 + x, y, ink);
        const bool covered = cell != 0 && x < f.cellWidth / 2;
        sheet.SetPixel(x0 + x, f.cellHeight + 1 + y, covered ? kBlack : kWhite);
      }
  }
  return sheet;
}

// The character whose glyph colour is at (x, y): ' ' for black, '?' for anything else.
char CharAt(const Picture& p, int x, int y, int font = 1) {
  const Colour c = p.GetPixel(x, y);
  if (c == kBlack) return ' ';
  for (int code = 33; code < 128; ++code)
    if (c == GlyphColour(font, static_cast<char>(code))) return static_cast<char>(code);
  return '?';
}

// Reads a line of cells back by the colour at each cell's centre, trailing blanks dropped.
std::string ReadCells(const Picture& p, int x, int y, int cellWidth = 10, int cellHeight = 10) {
  std::string s;
  for (int cx = x; cx + cellWidth <= p.Width(); cx += cellWidth)
    s += CharAt(p, cx + cellWidth / 2, y + cellHeight / 2);
  return s.substr(0, s.find_last_not_of(' ') + 1);
}

std::vector<std::string> ReadLines(const Picture& p, int count, int step = 10, int cellWidth = 10,
                                   int cellHeight = 10) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) lines.push_back(ReadCells(p, 0, i * step, cellWidth, cellHeight));
  return lines;
}

// The first and last column with anything but the background in row y.
std::pair<int, int> InkColumns(const Picture& p, int y, Colour background = kBlack) {
  int first = -1, last = -1;
  for (int x = 0; x < p.Width(); ++x)
    if (p.GetPixel(x, y) != background) {
      if (first < 0) first = x;
      last = x;
    }
  return {first, last};
}

class FontFixture : public ::testing::Test {
 protected:
  FontFixture() {
    m.sheets.FontBMP[0] = MakeSheet(1);
    m.sheets.FontBMP[1] = MakeSheet(2);
  }
  int Measure(std::string_view text, int font = 1) { return DrawText(m, text, font, 0, 0, kNoPass, kNoPass); }

  test::HeadlessGame game;
  MainWindow& m = game.main();
};

class TextMarkup : public FontFixture {};
class TextCentring : public FontFixture {};
class TextWrapping : public FontFixture {};

TEST_F(TextMarkup, EachGlyphComesFromItsCellMaskPassFirst) {
  m.GFXPage.Fill(kWhite);
  EXPECT_EQ(DrawText(m, "AB", 1, 3, 4, kSrcPaint, kSrcAnd), 20);
  EXPECT_EQ(m.GFXPage.GetPixel(4, 5), GlyphColour(1, 'A'));  // under the mask: the glyph alone
  EXPECT_EQ(m.GFXPage.GetPixel(14, 13), GlyphColour(1, 'B'));
  EXPECT_EQ(m.GFXPage.GetPixel(10, 5), kWhite);  // the mask's open half keeps the background
  EXPECT_EQ(m.GFXPage.GetPixel(2, 5), kWhite);
  EXPECT_EQ(m.GFXPage.GetPixel(4, 14), kWhite);
  EXPECT_EQ(m.GFXPage.GetPixel(23, 5), kWhite);
}

TEST_F(TextMarkup, BoldDrawsEachGlyphTwiceOnePixelApart) {
  const std::string_view text = "{BOLD:TRUE}ESC{BOLD:FALSE} TO CONTINUE";
  // Mask pass alone on white: each cell's black run is 5 wide, 6 when bold; the blank has none.
  m.GFXPage.Fill(kWhite);
  EXPECT_EQ(DrawText(m, text, 1, 0, 0, kNoPass, kSrcAnd), 150);
  const std::vector<int> expected = {6, 6, 6, 0, 5, 5, 0, 5, 5, 5, 5, 5, 5, 5, 5};
  std::vector<int> runs;
  for (int cell = 0; cell < 15; ++cell) {
    int run = 0;
    while (run < 10 && m.GFXPage.GetPixel(cell * 10 + run, 0) == kBlack) ++run;
    runs.push_back(run);
  }
  EXPECT_EQ(runs, expected);
  EXPECT_FALSE(m.text.bold);

  // Both passes of one character finish before the next starts: E's bold copy reaches into
  // S's first column, and S's mask then glyph leave S's colour there alone.
  m.GFXPage.Fill(kWhite);
  DrawText(m, text, 1, 0, 0, kSrcPaint, kSrcAnd);
  EXPECT_EQ(m.GFXPage.GetPixel(10, 3), GlyphColour(1, 'S'));
  EXPECT_EQ(m.GFXPage.GetPixel(5, 3), GlyphColour(1, 'E'));  // the bold copy's mask column
  EXPECT_EQ(m.GFXPage.GetPixel(45, 3), kWhite);              // T is not bold
}

TEST_F(TextMarkup, FontTagSwitchesTheSheetButNotTheCellSize) {
  EXPECT_EQ(DrawText(m, "A{FONT:2}B", 1, 0, 0, kSrcPaint, kNoPass), 20);
  EXPECT_EQ(m.GFXPage.GetPixel(5, 5), GlyphColour(1, 'A'));
  EXPECT_EQ(m.GFXPage.GetPixel(19, 9), GlyphColour(2, 'B'));  // font 2's B squeezed into 10 x 10
  EXPECT_EQ(m.GFXPage.GetPixel(20, 0), kBlack);
  EXPECT_EQ(m.GFXPage.GetPixel(10, 10), kBlack);
  EXPECT_EQ(m.text.font, 2);
  EXPECT_EQ(m.text.width, 10);

  // From font 2 at its own size to font 1: font 1's 10 x 10 cell is stretched to 20 x 20.
  m.GFXPage.Fill(kBlack);
  DrawText(m, "{FONT:1}A", 2, 0, 0, kSrcPaint, kNoPass);
  EXPECT_EQ(m.GFXPage.GetPixel(19, 19), GlyphColour(1, 'A'));
  EXPECT_EQ(m.GFXPage.GetPixel(20, 20), kBlack);

  // Fonts that do not exist are ignored: a player's level name cannot end the game.
  for (std::string_view text : {"{FONT:3}A", "{FONT:0}A", "{FONT:-1}A", "{FONT:x}A", "{FONT:99999999999}A"}) {
    m.GFXPage.Fill(kBlack);
    EXPECT_EQ(DrawText(m, text, 1, 0, 0, kSrcPaint, kNoPass), 10) << text;
    EXPECT_EQ(m.GFXPage.GetPixel(5, 5), GlyphColour(1, 'A')) << text;
    EXPECT_EQ(m.text.font, 1) << text;
  }
}

TEST_F(TextMarkup, RescaleStretchesTheCellAndThePen) {
  EXPECT_EQ(DrawText(m, "{RESCALE:1.5}X", 2, 0, 0, kSrcPaint, kNoPass), 30);
  EXPECT_EQ(m.GFXPage.GetPixel(0, 0), GlyphColour(2, 'X'));
  EXPECT_EQ(m.GFXPage.GetPixel(29, 29), GlyphColour(2, 'X'));
  EXPECT_EQ(m.GFXPage.GetPixel(30, 29), kBlack);
  EXPECT_EQ(m.GFXPage.GetPixel(29, 30), kBlack);
  EXPECT_EQ(m.text.width, 30);
  EXPECT_EQ(m.text.height, 30);
  EXPECT_EQ(m.text.lineHeight, 30);
}

TEST_F(TextMarkup, WhatIsDrawnAndWhereThePenEnds) {
  struct Case {
    std::string_view text;
    std::string_view cells;  // as read back from the page
    int width;
  };
  const Case cases[] = {
      {"50@", "50", 30},  // the at sign advances but never shows
      {"{", "{", 10},     // braces are plain without a closing one anywhere
      {"a{b", "a{b", 30},
      {"}A{B", "}A", 20},  // an open brace after the last closing one stops
      {"{BOLD:TRUE}AB{C", "AB", 20},
      {"{A}B{CD}E", "BE", 20},  // tags without a colon are skipped
      {"{NOPE:5}AB", "AB", 20},
      {std::string_view("\x01"
                        "A\x80"
                        "B\r",
                        5),
       " A B", 50},          // no glyph, no ink, a cell each
      {"\x7f", "\x7f", 10},  // font 1 has DEL, font 2 does not (below)
  };
  for (const Case& c : cases) {
    m.GFXPage.Fill(kBlack);
    EXPECT_EQ(DrawText(m, c.text, 1, 0, 0, kSrcPaint, kNoPass), c.width) << c.text;
    EXPECT_EQ(ReadCells(m.GFXPage, 0, 0), c.cells) << c.text;
  }
  // Font 2's DEL is past its last glyph: nothing from beyond the sheet shows.
  m.GFXPage.Fill(kBlack);
  EXPECT_EQ(DrawText(m, "\x7f", 2, 0, 0, kSrcPaint, kSrcAnd), 20);
  EXPECT_EQ(InkColumns(m.GFXPage, 5), std::make_pair(-1, -1));
}

TEST_F(TextMarkup, TagValuesAndWidths) {
  struct Case {
    std::string_view text;
    int font, width;
  };
  const Case cases[] = {
      {"", 1, 0},
      {"{WIDTH:7}AB", 1, 14},
      {"{width:7}ab", 1, 14},
      {"{Width:7.5}A", 1, 8},  // halves to even
      {"{WIDTH:6.5}A", 1, 6},
      {"{WIDTH:12px}A", 1, 12},  // the leading number of the value
      {"{WIDTH: 12}A", 1, 12},
      {"{WIDTH:2e1}A", 1, 20},
      {"{WIDTH:abc}AB", 1, 0},  // no number reads 0
      {"{WIDTH:-3}AB", 1, -6},
      {"{WIDTH}AB", 1, 20},
      {"A{}B", 1, 20},
      {"{WIDTH:5}{WIDTH:8}A", 1, 8},
      {"{RESCALE:2}A", 1, 20},
      {"{RESCALE:1.25}A", 1, 12},
      {"{RESCALE:1.75}A", 1, 18},
      {"{FONT:2}AB", 1, 20},
      {"{FONT:2}{RESCALE:1.5}A", 1, 30},  // rescaling goes by the current font's cell
      {"Quit", 2, 80},
      // Tags are outside input: their numbers stay within 4096 either way.
      {"{WIDTH:99999999999}AB", 1, 8192},
      {"{WIDTH:-1e400}A", 1, -4096},
      {"{RESCALE:1e300}A", 1, 4096},
  };
  for (const Case& c : cases) EXPECT_EQ(Measure(c.text, c.font), c.width) << c.text;

  // The pen never wraps around, however long the text.
  const std::string huge = "{WIDTH:4096}" + std::string(600000, 'A');
  EXPECT_EQ(DrawText(m, huge, 1, 0, 0, kSrcPaint, kSrcAnd), INT_MAX);
}

TEST_F(TextMarkup, LeavesTheStateInForceAtTheEnd) {
  m.GFXPage.Fill(kWhite);
  // Raster codes in decimal: SRCAND is 8913094 and SRCPAINT 15597702.
  DrawText(m, "{FONT:2}{WIDTH:7}{HEIGHT:30}{BOLD:true}{MASKMETHOD:8913094}{FONTMETHOD:15597702}A{HEIGHT:9}B",
           1, 0, 0, kNoPass, kNoPass);
  EXPECT_EQ(m.text.font, 2);
  EXPECT_EQ(m.text.width, 7);
  EXPECT_EQ(m.text.height, 9);
  EXPECT_TRUE(m.text.bold);
  EXPECT_EQ(m.text.maskMethod, kSrcAnd);
  EXPECT_EQ(m.text.glyphMethod, kSrcPaint);
  EXPECT_EQ(m.text.lineHeight, 30);
  EXPECT_EQ(m.GFXPage.GetPixel(1, 20), GlyphColour(2, 'A'));  // the methods from the tags drew

  Measure("");
  EXPECT_EQ(m.text.lineHeight, 0);
  EXPECT_EQ(m.text.width, 10);
}

TEST_F(TextMarkup, RowsBelowTheDisplayModeAreSkippedButStillMeasured) {
  EXPECT_EQ(DrawText(m, "ABCD", 1, 0, 481, kSrcPaint, kSrcAnd), 40);
  m.ModeHeight = 100;
  EXPECT_EQ(DrawText(m, "ABCD", 1, 0, 101, kSrcPaint, kNoPass), 40);
  EXPECT_EQ(InkColumns(m.GFXPage, 105), std::make_pair(-1, -1));
  DrawText(m, "ABCD", 1, 0, 100, kSrcPaint, kNoPass);
  EXPECT_EQ(ReadCells(m.GFXPage, 0, 100), "ABCD");
}

TEST_F(TextMarkup, AFontTheGameDoesNotHaveIsFatal) {
  for (int font : {0, 3, 10, -1}) {
    try {
      DrawText(m, "A", font, 0, 0, kSrcPaint, kNoPass);
      ADD_FAILURE() << font;
    } catch (const FatalError& e) {
      EXPECT_EQ(e.Number(), kErrOutOfRange);
    }
    EXPECT_THROW(DrawTextCentred(m, "A", font, 0, kSrcPaint, kNoPass), FatalError);
    EXPECT_THROW(DrawTextWrapped(m, "A", 0, 0, 100, font, false, false, kSrcPaint, kNoPass), FatalError);
  }
}

TEST_F(TextCentring, CentresByTheMeasuredWidthRoundingDown) {
  struct Case {
    std::string_view text;
    int font, left, right;
    bool bold;
    int x;
  };
  const Case cases[] = {
      {"Quit", 2, 0, -13, false, 280}, {"{WIDTH:20}AB", 1, 0, -13, false, 300},  // tags count in the measure
      {"A", 1, 0, 17, false, 3},                                                 // 3.5 rounds down ...
      {"A", 1, -5, 10, false, -3},                                               // ... and -2.5 too
      {"A", 1, 0, 17, true, 3},  // bold does not move the text
  };
  for (const Case& c : cases) {
    m.GFXPage.Fill(kBlack);
    DrawTextCentred(m, c.text, c.font, 50, kSrcPaint, kNoPass, c.left, c.right, nullptr, c.bold);
    const int w = Measure(c.text, c.font);
    EXPECT_EQ(InkColumns(m.GFXPage, 55), std::make_pair(std::max(c.x, 0), c.x + w - 1 + c.bold)) << c.text;
  }
  m.PageWidth = 320;
  m.GFXPage.Fill(kBlack);
  Picture elsewhere(640, 100, kBlack);
  DrawTextCentred(m, "Quit", 2, 0, kSrcPaint, kNoPass, 0, -13, &elsewhere);
  EXPECT_EQ(InkColumns(elsewhere, 5), std::make_pair(120, 199));
  EXPECT_EQ(InkColumns(m.GFXPage, 5), std::make_pair(-1, -1));  // measuring draws nothing
}

TEST_F(TextWrapping, BreaksAtTheLastBlankOrHyphenThatFits) {
  struct Case {
    std::string_view text;
    int maxWidth;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"THE QUICK BROWN FOX JUMPS", 100, {"THE QUICK", "BROWN FOX", "JUMPS"}},
      {"ABC DEF", 30, {"ABC", "DEF"}},
      {"A WELL-KNOWN FACT", 80, {"A WELL-", "KNOWN", "FACT"}},
      {"AB CD-EF GH", 90, {"AB CD-EF", "GH"}},
      {"AB CD-EFGH", 90, {"AB CD-", "EFGH"}},
      {"ABCDEFGHIJKL MN", 50, {"ABCDEFGHIJKL", "MN"}},  // a longer word stays whole
      {"ABCDEF\rGH", 30, {"ABCDEF", "GH"}},
      {"AB\rCDEFGH IJ", 30, {"AB", "CDEFGH", "IJ"}},
      {"  AB  ", 100, {"AB"}},
      {"AB\rCD", 100, {"AB", "CD"}},        // a carriage return ends its line
      {"AB\r\rCD", 100, {"AB", "", "CD"}},  // the second one makes an empty line
      {"ABC DE\r", 60, {"ABC DE"}},         // a return that does not fit is where the line breaks
      // Tags move with the following word, and a blank inside a tag is not a break.
      {"AB {BOLD:-}CD", 40, {"AB", "CD"}},
      {"{BOLD: X}ABCDEFGH", 30, {"ABCDEFGH"}},
  };
  for (const Case& c : cases) {
    m.GFXPage.Fill(kBlack);
    const int count = DrawTextWrapped(m, c.text, 0, 0, c.maxWidth, 1, false, false, kSrcPaint, kNoPass);
    EXPECT_EQ(count, static_cast<int>(c.lines.size())) << c.text;
    std::vector<std::string> expected = c.lines;
    expected.push_back("");  // and nothing below
    EXPECT_EQ(ReadLines(m.GFXPage, static_cast<int>(expected.size())), expected) << c.text;
  }
}

TEST_F(TextWrapping, CarriesTheMarkUpStateFromLineToLine) {
  EXPECT_EQ(DrawTextWrapped(m, "{WIDTH:20}{HEIGHT:20}AB CD", 0, 0, 50, 1, false, false, kSrcPaint, kNoPass),
            2);
  EXPECT_EQ(ReadLines(m.GFXPage, 3, 20, 20, 20), (std::vector<std::string>{"AB", "CD", ""}));

  // Centred lines carry it too; the carriage return still takes its cell in the centring.
  m.GFXPage.Fill(kBlack);
  DrawTextWrapped(m, "{BOLD:TRUE}AB\rC", 0, 0, 100, 1, true, false, kSrcPaint, kNoPass);
  EXPECT_EQ(InkColumns(m.GFXPage, 5), std::make_pair(35, 55));  // "AB\r" 30 wide, bold
  EXPECT_EQ(InkColumns(m.GFXPage, 15), std::make_pair(45, 55));

  // A carriage return that made its line too long is where it breaks, and is dropped.
  m.GFXPage.Fill(kBlack);
  DrawTextWrapped(m, "ABC DE\r", 0, 0, 60, 1, true, false, kSrcPaint, kNoPass);
  EXPECT_EQ(InkColumns(m.GFXPage, 5), std::make_pair(0, 59));
}

TEST_F(TextWrapping, DrawsOnlyTheWindowOfLinesAskedFor) {
  struct Case {
    int first, last;
    std::vector<std::string> lines;
    int result;
  };
  const Case cases[] = {
      {0, 0, {"L1", "L2", "L3", "L4", "L5"}, 5},
      {1, 3, {"L2", "L3", "L4"}, 2},
      {2, 0, {"L3", "L4", "L5"}, 5},
      {0, 1, {"L1", "L2"}, 1},
      {3, 2, {}, -1},
  };
  for (const Case& c : cases) {
    m.GFXPage.Fill(kBlack);
    EXPECT_EQ(DrawTextWrapped(m, "L1 L2 L3 L4 L5", 0, 0, 20, 1, false, false, kSrcPaint, kNoPass, nullptr,
                              false, 1.0f, c.first, c.last),
              c.result)
        << c.first << ".." << c.last;
    std::vector<std::string> expected = c.lines;
    expected.resize(6);
    EXPECT_EQ(ReadLines(m.GFXPage, 6), expected) << c.first << ".." << c.last;
  }
  EXPECT_EQ(DrawTextWrapped(m, "", 0, 0, 20, 1, false, false, kSrcPaint, kNoPass), 0);
}

TEST_F(TextWrapping, BelowTheScreenItStopsOrOnlyCounts) {
  m.ModeHeight = 25;
  for (bool keepGoing : {false, true}) {
    m.GFXPage.Fill(kBlack);
    const int result = DrawTextWrapped(m, "L1 L2 L3 L4 L5", 0, 5, 20, 1, false, false, kSrcPaint, kNoPass,
                                       nullptr, keepGoing);
    EXPECT_EQ(result, keepGoing ? 5 : 0);
    // Lines at 5, 15 and 25 (the bottom of the mode still counts) are drawn.
    EXPECT_EQ(ReadCells(m.GFXPage, 0, 25), "L3");
    EXPECT_EQ(ReadCells(m.GFXPage, 0, 35), "");
  }
}

TEST_F(TextWrapping, LineSpacingRoundsHalvesToEven) {
  struct Case {
    float spacing;
    int height, step;
  };
  const Case cases[] = {{1.5f, 10, 15}, {0.25f, 10, 2}, {0.75f, 10, 8}, {1.0f, 20, 20}};
  for (const Case& c : cases) {
    m.GFXPage.Fill(kBlack);
    DrawTextWrapped(m, "AB CD", 0, 0, 20, 1, false, false, kSrcPaint, kNoPass, nullptr, false, c.spacing, 0,
                    0, 0, c.height);
    int bottom = -1;
    for (int y = 0; y < 100; ++y)
      if (InkColumns(m.GFXPage, y).first >= 0) bottom = y;
    EXPECT_EQ(bottom, c.step + c.height - 1) << c.spacing;
  }
}

// A long paragraph of words with hyphens: every line is as full as it can be and no wider
// than the maximum, the words come back in order, and measuring agrees with drawing.
TEST_F(TextWrapping, AParagraphFillsEachLineGreedily) {
  std::string text;
  uint32_t seed = 12345;
  auto next = [&seed](int n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % n);
  };
  for (int word = 0; word < 160; ++word) {
    if (!text.empty()) text += ' ';
    const int length = 1 + next(12);
    const int hyphen = length >= 4 && next(2) == 0 ? 1 + next(length - 2) : -1;
    for (int i = 0; i < length; ++i) text += i == hyphen ? '-' : static_cast<char>('A' + next(26));
  }
  constexpr int kMaxCells = 56;
  const int count = DrawTextWrapped(m, text, 0, 0, kMaxCells * 10, 1, false, false, kSrcPaint, kNoPass);
  const std::vector<std::string> lines = ReadLines(m.GFXPage, count);
  ASSERT_GT(count, 10);

  int hyphenBreaks = 0;
  std::string joined;
  for (int i = 0; i < count; ++i) {
    const std::string& line = lines[i];
    ASSERT_FALSE(line.empty()) << i;
    EXPECT_TRUE(static_cast<int>(line.size()) <= kMaxCells || line.find(' ') == std::string::npos) << line;
    if (i + 1 < count) {
      // The next line's first piece (to a blank, or through a hyphen) would not have fitted.
      const std::string& following = lines[i + 1];
      const size_t cut = following.find_first_of(" -");
      const std::string piece =
          following.substr(0, cut == std::string::npos || following[cut] == ' ' ? cut : cut + 1);
      const size_t wanted = line.size() + (line.back() == '-' ? 0 : 1) + piece.size();
      EXPECT_GT(wanted, static_cast<size_t>(kMaxCells)) << line << " | " << following;
    }
    hyphenBreaks += line.back() == '-';
    if (!joined.empty() && joined.back() != '-') joined += ' ';
    joined += line;
  }
  EXPECT_EQ(joined, text);
  EXPECT_GT(hyphenBreaks, 0);  // the paragraph does break after hyphens
  EXPECT_EQ(DrawTextWrapped(m, text, 0, 0, kMaxCells * 10, 1, false, false, kNoPass, kNoPass, nullptr, true),
            count);
}

}  // namespace
}  // namespace nw
