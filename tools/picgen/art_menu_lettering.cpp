/*
 * Sets words in the pen-drawn capitals: each letter is looked up in a fixed table of path strings,
 * parsed into strokes, squeezed sideways about the letter's left edge, and stamped onto a
 * ShapeCanvas with the style's pen. WordWidth and DrawWord step along a word with the same
 * advances, so a width measured first can centre the word drawn afterwards. A letter missing from
 * the table ends the program.
 */
#include "art_menu_lettering.h"

#include <cstdlib>
#include <iostream>

namespace nw::picgen::menu_art {
namespace {

// Paths in units: x from the letter's left edge, y from the cap line (0) to the baseline
// (100). Serif strokes are drawn only in the title's style. 'y' is the title's last letter:
// a Y whose stem sweeps back under the word.
struct Glyph {
  char letter;
  // Distance to the next letter in path units, before squeeze and tracking.
  double advance;
  std::string_view skeleton;
  // Empty for letters that get no serifs.
  std::string_view serifs;
};

// Searched in order for an exact character match, so 'Y' and 'y' are separate entries. The 'y'
// tail reaches x -300, far left of its own letter.
constexpr Glyph kGlyphs[] = {
    {'A', 74, "M2 100 L37 0 L72 100 M17 64 L57 64", "M-8 100 L12 100 M62 100 L82 100 M29 0 L45 0"},
    {'E', 58, "M6 0 L6 100 M6 0 L52 0 M6 48 L40 48 M6 100 L54 100",
     "M-4 0 L6 0 M-4 100 L6 100 M52 0 L54 12 M54 100 L56 86"},
    {'F', 54, "M6 0 L6 100 M6 0 L52 0 M6 48 L40 48", "M-4 0 L6 0 M-4 100 L18 100 M52 0 L54 12"},
    {'H', 72, "M6 0 L6 100 M66 0 L66 100 M6 50 L66 50",
     "M-4 0 L16 0 M-4 100 L16 100 M56 0 L76 0 M56 100 L76 100"},
    {'I', 16, "M8 0 L8 100", "M-2 0 L18 0 M-2 100 L18 100"},
    {'K', 64, "M6 0 L6 100 M60 0 L8 60 M26 40 L62 100",
     "M-4 0 L16 0 M-4 100 L16 100 M52 0 L70 0 M54 100 L72 100"},
    {'N', 72, "M6 0 L6 100 M6 0 L66 100 M66 0 L66 100", "M-4 100 L16 100 M56 0 L76 0 M-4 0 L6 0"},
    {'O', 78, "M39 0 C61 0 78 22 78 50 C78 78 61 100 39 100 C17 100 0 78 0 50 C0 22 17 0 39 0", ""},
    {'Q', 78, "M39 0 C61 0 78 22 78 50 C78 78 61 100 39 100 C17 100 0 78 0 50 C0 22 17 0 39 0 M46 70 L80 108",
     ""},
    {'R', 66, "M6 0 L6 100 M6 0 L34 0 C60 0 60 52 34 52 L6 52 M28 52 C42 58 48 84 64 100",
     "M-4 0 L6 0 M-4 100 L18 100"},
    {'S', 60,
     "M56 12 C50 2 40 0 31 0 C14 0 4 10 4 25 C4 43 20 47 31 50 "
     "C45 53 58 58 58 75 C58 92 46 100 29 100 C17 100 6 96 2 86",
     ""},
    {'T', 64, "M2 0 L62 0 M32 0 L32 100", "M2 0 L0 12 M62 0 L64 12 M20 100 L44 100"},
    {'U', 68, "M4 0 L4 64 C4 88 16 100 34 100 C52 100 64 88 64 64 L64 0", "M-6 0 L14 0 M54 0 L74 0"},
    {'V', 72, "M0 0 L36 100 L72 0", "M-8 0 L10 0 M62 0 L80 0"},
    {'W', 100, "M0 0 L24 100 L50 26 L76 100 L100 0", "M-8 0 L10 0 M90 0 L108 0"},
    {'Y', 70, "M0 0 L35 52 M70 0 L35 52 L35 100", "M-8 0 L10 0 M60 0 L78 0 M23 100 L47 100"},
    {'y', 70, "M0 0 L35 52 M70 0 L35 52 L35 100 C35 122 24 128 4 128 L-300 128 C-330 128 -338 112 -318 106",
     "M-8 0 L10 0 M60 0 L78 0"},
};

// Never returns for an unknown letter: it prints the letter and exits with status 1.
const Glyph& GlyphOf(char letter) {
  for (const Glyph& g : kGlyphs)
    if (g.letter == letter) return g;
  std::cerr << "nw-picgen: the logo lettering has no '" << letter << "'\n";
  std::exit(1);
}

}  // namespace

double WordWidth(std::string_view word, const LetterStyle& style) {
  // For the title style (capHeight 96, squeeze 0.70) this is 0.672 px per unit, so 'A' (advance
  // 74) is about 49.7 px wide.
  const double scale = style.capHeight / 100 * style.squeeze;
  double width = 0;
  for (size_t i = 0; i < word.size(); ++i)
    width += GlyphOf(word[i]).advance * scale + (i ? style.tracking : 0);
  return width;
}

std::vector<PlacedLetter> DrawWord(ShapeCanvas& canvas, std::string_view word, const LetterStyle& style,
                                   double x, double baseline) {
  // Vertical size uses the unsqueezed scale; the squeeze is applied to x after parsing.
  const double scale = style.capHeight / 100;
  const double xScale = scale * style.squeeze;
  std::vector<PlacedLetter> placed;
  for (char letter : word) {
    const Glyph& g = GlyphOf(letter);
    const Point at{x, baseline - style.capHeight};
    for (std::string_view path : {g.skeleton, style.serifs ? g.serifs : std::string_view()})
      for (auto stroke : ParsePath(path, scale, at)) {
        // ParsePath has already scaled x and offset it by at.x, so only the distance from the left
        // edge is squeezed. A point at unit 74 lands at at.x + 74 * scale * squeeze.
        for (Point& point : stroke) point.x = at.x + (point.x - at.x) * style.squeeze;
        canvas.Stroke(stroke, style.pen.along, style.pen.across, style.pen.angleDegrees);
      }
    // The recorded width leaves out the tracking.
    placed.push_back({letter, x, g.advance * xScale});
    x += g.advance * xScale + style.tracking;
  }
  return placed;
}

}  // namespace nw::picgen::menu_art
