#pragma once
// The pen-drawn capitals of the two logos. Each letter is a skeleton of strokes on a
// 100-unit cap height; the title adds wedge serifs to it, the maker's logo keeps it plain.
#include <string_view>
#include <vector>

#include "art_menu_kit.h"

namespace nw::picgen::menu_art {

struct Pen {
  double along, across, angleDegrees;  // see ShapeCanvas::Stroke
};

struct LetterStyle {
  double capHeight;  // pixels
  double squeeze;    // letter widths times this: below 1 condenses
  double tracking;   // pixels between letters
  bool serifs;
  Pen pen;
};

// Where each letter of a word went: its left edge and width in pixels.
struct PlacedLetter {
  char letter;
  double x, width;
};

// The width in pixels of `word` set in `style`.
double WordWidth(std::string_view word, const LetterStyle& style);
// Draws `word` onto the canvas with its baseline at `baseline` and its left edge at x.
std::vector<PlacedLetter> DrawWord(ShapeCanvas& canvas, std::string_view word, const LetterStyle& style,
                                   double x, double baseline);

}  // namespace nw::picgen::menu_art
