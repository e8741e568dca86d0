#include "draw/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

#include "base/errors.h"
#include "base/rounding.h"
#include "draw/raster.h"
#include "draw/sheets.h"

namespace nw {
namespace {

// Tags come from outside too (players name their own Acts), so their numbers are kept to a
// range no text needs to leave: nothing can overflow the pen or stretch a glyph absurdly.
constexpr double kTagLimit = 4096.0;
constexpr char kCarriageReturn = '\r';
constexpr unsigned char kAtSign = '@';
constexpr int kFirstGlyphCode = 32;

// Everything a tag can change while a line is drawn.
struct Style {
  int font;
  int width, height;
  bool bold;
  uint32_t glyphMethod, maskMethod;
};

const FontSheet& FontOf(int font) { return kFontSheets[font - 1]; }

// The style a call starts with; a font the game does not have is a fault of the caller.
Style StartStyle(int font, bool bold, uint32_t glyphMethod, uint32_t maskMethod, int width, int height) {
  if (font < 1 || font > static_cast<int>(std::size(kFontSheets)))
    throw FatalError(kErrOutOfRange, "There is no font " + std::to_string(font) + ".");
  const FontSheet& f = FontOf(font);
  return Style{
      font,      width != 0 ? width : f.cellWidth, height != 0 ? height : f.cellHeight, bold, glyphMethod,
      maskMethod};
}

bool HasTags(std::string_view text) {
  return text.find('{') != std::string_view::npos && text.find('}') != std::string_view::npos;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Keys and values are matched without regard to case.
bool SameText(std::string_view a, std::string_view upperB) {
  if (a.size() != upperB.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Upper(a[i]) != upperB[i]) return false;
  return true;
}

// The leading number of a tag value ("12px" reads 12, "1.5" 1.5, "abc" 0), with an optional
// sign, decimals and exponent. Far too large numbers come back huge, never infinite.
double LeadingNumber(std::string_view value) {
  size_t i = 0;
  while (i < value.size() && (value[i] == ' ' || value[i] == '\t')) ++i;
  bool negative = false;
  if (i < value.size() && (value[i] == '+' || value[i] == '-')) negative = value[i++] == '-';
  const size_t start = i;
  size_t digits = 0;
  while (i < value.size() && IsDigit(value[i])) ++i, ++digits;
  if (i < value.size() && value[i] == '.') {
    ++i;
    while (i < value.size() && IsDigit(value[i])) ++i, ++digits;
  }
  if (digits == 0) return 0.0;
  bool negativeExponent = false;
  if (i < value.size() && (value[i] == 'e' || value[i] == 'E')) {
    size_t j = i + 1;
    if (j < value.size() && (value[j] == '+' || value[j] == '-')) negativeExponent = value[j++] == '-';
    if (j < value.size() && IsDigit(value[j])) {
      i = j;
      while (i < value.size() && IsDigit(value[i])) ++i;
    } else {
      negativeExponent = false;
    }
  }
  double number = 0.0;
  auto [end, ec] = std::from_chars(value.data() + start, value.data() + i, number);
  (void)end;
  if (ec == std::errc::result_out_of_range) number = negativeExponent ? 0.0 : 1e300;
  return negative ? -number : number;
}

// Rounds halves to even, within lo..hi.
int RoundWithin(double v, double lo, double hi) {
  return static_cast<int>(RoundHalfEven(std::clamp(v, lo, hi)));
}

// Applies one tag (the text between the braces) to the style; unknown tags change nothing.
void ApplyTag(std::string_view tag, Style& style) {
  const size_t colon = tag.find(':');
  if (colon == std::string_view::npos) return;
  const std::string_view key = tag.substr(0, colon);
  const std::string_view value = tag.substr(colon + 1);

  if (SameText(key, "BOLD")) {
    if (SameText(value, "TRUE"))
      style.bold = true;
    else if (SameText(value, "FALSE"))
      style.bold = false;
    return;
  }
  const double number = LeadingNumber(value);
  // Raster codes run to millions, so methods only have to fit 32 bits.
  constexpr double kMethodLow = std::numeric_limits<int32_t>::min();
  constexpr double kMethodHigh = std::numeric_limits<int32_t>::max();
  if (SameText(key, "FONT")) {
    const int font = RoundWithin(number, -kTagLimit, kTagLimit);
    // Only the fonts that exist; a level name asking for another keeps the current one.
    if (font >= 1 && font <= static_cast<int>(std::size(kFontSheets))) style.font = font;
  } else if (SameText(key, "WIDTH")) {
    style.width = RoundWithin(number, -kTagLimit, kTagLimit);
  } else if (SameText(key, "HEIGHT")) {
    style.height = RoundWithin(number, -kTagLimit, kTagLimit);
  } else if (SameText(key, "RESCALE")) {
    const double scale = std::clamp(number, -kTagLimit, kTagLimit);
    style.width = RoundWithin(FontOf(style.font).cellWidth * scale, -kTagLimit, kTagLimit);
    style.height = RoundWithin(FontOf(style.font).cellHeight * scale, -kTagLimit, kTagLimit);
  } else if (SameText(key, "MASKMETHOD")) {
    style.maskMethod = static_cast<uint32_t>(RoundWithin(number, kMethodLow, kMethodHigh));
  } else if (SameText(key, "FONTMETHOD")) {
    style.glyphMethod = static_cast<uint32_t>(RoundWithin(number, kMethodLow, kMethodHigh));
  }
}

bool FitsInt(int64_t v) {
  return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

// One pass (mask or glyph) of one character: the cell at (sx, sy), plus the bold copy.
void DrawCell(Picture& dst, int64_t pen, int y, const Style& style, const Picture& sheet, int sx, int sy,
              uint32_t method) {
  const FontSheet& f = FontOf(style.font);
  const bool cellSize = style.width == f.cellWidth && style.height == f.cellHeight;
  for (int copy = 0; copy < (style.bold ? 2 : 1); ++copy) {
    const int64_t x = pen + copy;
    if (!FitsInt(x)) continue;  // far off any picture
    if (cellSize) {
      Blit(dst, static_cast<int>(x), y, f.cellWidth, f.cellHeight, sheet, sx, sy, method);
    } else {
      StretchBlit(dst, static_cast<int>(x), y, style.width, style.height, sheet, sx, sy, f.cellWidth,
                  f.cellHeight, method);
    }
  }
}

void DrawCharacter(Canvas& m, Picture& dst, unsigned char code, int64_t pen, int y, const Style& style) {
  if (code == kAtSign) return;
  const FontSheet& f = FontOf(style.font);
  const int cell = static_cast<int>(code) - kFirstGlyphCode;
  if (cell < 0 || cell >= f.glyphs) return;
  const Picture& sheet = m.sheets.FontBMP[style.font - 1];
  const int sx = cell * (f.cellWidth + 1);
  // Mask before glyph, so the bold copies of one character look solid.
  if (style.maskMethod != kNoPass)
    DrawCell(dst, pen, y, style, sheet, sx, f.cellHeight + 1, style.maskMethod);
  if (style.glyphMethod != kNoPass) DrawCell(dst, pen, y, style, sheet, sx, 0, style.glyphMethod);
}

int ClampToInt(int64_t v) {
  return static_cast<int>(
      std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string_view TrimBlanks(std::string_view s) {
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

int DrawText(Canvas& m, std::string_view text, int font, int x, int y, uint32_t glyphMethod,
             uint32_t maskMethod, Picture* destination, bool bold, int width, int height) {
  Style style = StartStyle(font, bold, glyphMethod, maskMethod, width, height);
  Picture& dst = destination ? *destination : m.GFXPage;
  const bool tags = HasTags(text);
  int lineHeight = 0;
  int64_t pen = x;

  for (size_t i = 0; i < text.size(); ++i) {
    if (tags && text[i] == '{') {
      const size_t close = text.find('}', i + 1);
      if (close == std::string_view::npos) break;  // an unfinished tag ends the line
      ApplyTag(text.substr(i + 1, close - i - 1), style);
      i = close;
      continue;
    }
    // Only rows that can show: y within -height .. the bottom of the display mode.
    if (static_cast<int64_t>(y) >= -static_cast<int64_t>(style.height) && y <= m.ModeHeight)
      DrawCharacter(m, dst, static_cast<unsigned char>(text[i]), pen, y, style);
    lineHeight = std::max(lineHeight, style.height);
    pen += style.width;
  }

  m.text = TextState{style.font,        style.width,      style.height, style.bold,
                     style.glyphMethod, style.maskMethod, lineHeight};
  return ClampToInt(pen - x);
}

void DrawTextCentred(Canvas& m, std::string_view text, int font, int y, uint32_t glyphMethod,
                     uint32_t maskMethod, int left, int right, Picture* destination, bool bold, int width,
                     int height) {
  if (right == -13) right = m.PageWidth;
  // Measured exactly as it will be drawn, tags included.
  const int w = DrawText(m, text, font, 13, 13, kNoPass, kNoPass, &m.GFXPage, false, width, height);
  const double x = std::floor((static_cast<double>(right) - left) / 2.0 + left - w / 2.0);
  const int drawX = static_cast<int>(
      std::clamp<double>(x, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  DrawText(m, text, font, drawX, y, glyphMethod, maskMethod, destination, bold, width, height);
}

int DrawTextWrapped(Canvas& m, std::string_view text, int x, int y, int maxWidth, int font, bool centre,
                    bool bold, uint32_t glyphMethod, uint32_t maskMethod, Picture* destination,
                    bool keepGoing, float spacing, int firstLine, int lastLine, int width, int height) {
  Style style = StartStyle(font, bold, glyphMethod, maskMethod, width, height);
  m.text.lineHeight = style.height;
  if (text.empty()) return 0;

  const bool tags = HasTags(text);
  // Where the line's pieces start: single characters, or whole tags when tags are active.
  std::vector<size_t> pieces;
  auto isBreak = [](char c) { return c == ' ' || c == kCarriageReturn; };
  auto isTag = [&](size_t piece) { return tags && text[piece] == '{'; };
  auto pieceEnd = [&](size_t piece) {  // a tag without its closing brace runs to the end
    if (!isTag(piece)) return piece + 1;
    const size_t close = text.find('}', piece + 1);
    return close == std::string_view::npos ? text.size() : close + 1;
  };

  int64_t penY = y;
  int line = 0;
  size_t pos = 0;  // the front of the text not yet laid out
  while (true) {
    const size_t lineStart = pos;
    pieces.clear();
    bool tooLong = false;
    // Take pieces until the line is too long, ends with a carriage return, or the text runs out.
    while (pos < text.size()) {
      pieces.push_back(pos);
      pos = pieceEnd(pos);
      const std::string_view sofar = text.substr(lineStart, pos - lineStart);
      if (tags) {
        tooLong = maxWidth < DrawText(m, sofar, style.font, 0, 0, kNoPass, kNoPass, &m.GFXPage, false,
                                      style.width, style.height);
      } else {
        tooLong = maxWidth < static_cast<int64_t>(style.width) * static_cast<int64_t>(sofar.size());
      }
      if (tooLong || sofar.back() == kCarriageReturn) break;
    }
    size_t lineEnd = pos;

    if (tooLong) {
      bool breakable = false;
      for (size_t p : pieces) breakable = breakable || (!isTag(p) && isBreak(text[p]));
      if (breakable) {
        // Back to the last blank or carriage return (dropped), or to just after a hyphen.
        while (!pieces.empty()) {
          const size_t p = pieces.back();
          pieces.pop_back();
          lineEnd = p;
          pos = p;
          if (!isTag(p) && isBreak(text[p])) {
            pos = p + 1;
            break;
          }
          if (!pieces.empty() && !isTag(pieces.back()) && text[pieces.back()] == '-') break;
        }
      } else {
        // A single word wider than the line stays whole: it runs on to its end, and the
        // blank or carriage return after it ends the line as a break would.
        while (pos < text.size() && !isBreak(text[pos])) pos = pieceEnd(pos);
        lineEnd = pos;
        if (pos < text.size()) {
          if (text[pos] == kCarriageReturn) lineEnd = pos + 1;
          ++pos;
        }
      }
    }

    if (line >= firstLine) {
      if (penY <= m.ModeHeight) {
        const std::string_view body = text.substr(lineStart, lineEnd - lineStart);
        if (!body.empty()) {
          const std::string_view shown = TrimBlanks(body);
          const int lineY = static_cast<int>(penY);
          if (centre) {
            const int right = ClampToInt(static_cast<int64_t>(x) + maxWidth);
            DrawTextCentred(m, shown, style.font, lineY, style.glyphMethod, style.maskMethod, x, right,
                            destination, style.bold, style.width, style.height);
          } else {
            DrawText(m, shown, style.font, x, lineY, style.glyphMethod, style.maskMethod, destination,
                     style.bold, style.width, style.height);
          }
          style = Style{m.text.font, m.text.width,       m.text.height,
                        m.text.bold, m.text.glyphMethod, m.text.maskMethod};
        }
        double step = static_cast<double>(spacing) * m.text.lineHeight;
        if (std::isnan(step)) step = 0.0;
        penY = std::clamp<int64_t>(penY + RoundHalfEven(std::clamp(step, -1e15, 1e15)),
                                   std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
      } else if (!keepGoing) {
        return 0;
      }
    }

    ++line;
    if (pos >= text.size() || (lastLine > 0 && line > lastLine))
      return lastLine > 0 ? lastLine - firstLine : line;
  }
}

}  // namespace nw
