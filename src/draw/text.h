#pragma once
#include <cstdint>
#include <string_view>

#include "draw/canvas.h"

namespace nw {

// All of the game's text comes from its two bitmap fonts (sheets FontBMP(0) and (1)),
// drawn glyph by glyph with a mask pass and a glyph pass. Text may carry mark-up tags
// {KEY:VALUE} (BOLD, FONT, WIDTH, HEIGHT, RESCALE, MASKMETHOD, FONTMETHOD) that change
// the drawing from that point on. Measuring is drawing with both methods 0.

// Draws one line at (x, y) (the top left of the first cell) and returns the width drawn.
// width / height 0 mean the font's cell size; destination nullptr means GFXPage.
int DrawText(Canvas& m, std::string_view text, int font, int x, int y, uint32_t glyphMethod,
             uint32_t maskMethod, Picture* destination = nullptr, bool bold = false, int width = 0,
             int height = 0);

// Draws one line centred between left and right (-13: the page width).
void DrawTextCentred(Canvas& m, std::string_view text, int font, int y, uint32_t glyphMethod,
                     uint32_t maskMethod, int left = 0, int right = -13, Picture* destination = nullptr,
                     bool bold = false, int width = 0, int height = 0);

// Lays a paragraph out in lines no wider than maxWidth (a single longer word stays whole),
// carrying the mark-up state from line to line, and draws lines firstLine..lastLine
// (lastLine 0: to the end). Returns lastLine - firstLine when lastLine is positive, else
// the number of lines of the paragraph; 0 when it stopped below the screen.
int DrawTextWrapped(Canvas& m, std::string_view text, int x, int y, int maxWidth, int font, bool centre,
                    bool bold, uint32_t glyphMethod, uint32_t maskMethod, Picture* destination = nullptr,
                    bool keepGoing = false, float spacing = 1.0f, int firstLine = 0, int lastLine = 0,
                    int width = 0, int height = 0);

}  // namespace nw
