#pragma once
// The building blocks of the stand-in pictures: labelled frames, their masks, little pixel
// drawings, and saving.
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/main_window.h"

namespace nw::picgen {

// A rectangle of a sheet: one frame, one mask cell, or the room for a label.
struct Box {
  int x, y, w, h;
};

// Which pixels of a w x h frame a stand-in sprite covers, (x, y) relative to the frame.
using Shape = std::function<bool(int x, int y, int w, int h)>;
bool WholeCell(int x, int y, int w, int h);
// A Cruciform: a thick upright bar and a crossbar a quarter of the way down.
bool CrossShape(int x, int y, int w, int h);
// An oval envelope in the top envelopeHeight rows with a 2-pixel string hanging below it.
Shape BalloonShape(int envelopeHeight);

// The border colour of a fill: halfway to white.
Colour Lighter(Colour c);
// a * (den - num) / den + b * num / den, channel by channel.
Colour Mix(Colour a, Colour b, int num, int den);

// Candidate labels, most informative first, each with '\n' between its lines. The first
// one that fits is drawn in font 1: scaled up when there is plenty of room, squeezed a
// little when it is just too wide. When none fits, nothing is drawn.
using Label = std::vector<std::string>;
void DrawLabel(MainWindow& m, Picture& p, Box room, const Label& label, int maxScale = 3);

// One stand-in frame: the shape filled with `fill`, edged one pixel lighter, and labelled.
// Pixels outside the shape are left as they were.
void DrawFrame(MainWindow& m, Picture& p, Box frame, Colour fill, const Label& label,
               const Shape& shape = WholeCell);
// The mask of a frame, at (maskX, maskY): black under the shape and under every pixel the
// frame's picture does not leave black (label and all), white elsewhere.
void DrawMask(Picture& p, Box frame, int maskX, int maskY, const Shape& shape = WholeCell);
// As DrawMask, but only blackens: for a mask that several frames share.
void AddToMask(Picture& p, Box frame, int maskX, int maskY, const Shape& shape = WholeCell);

// A small drawing given as rows of characters: ' ' is see-through, every other character
// names a colour of the palette.
struct Ink {
  char key;
  Colour colour;
};
using PixelArt = std::span<const std::string_view>;
void DrawPixelArt(Picture& p, int x, int y, PixelArt art, std::span<const Ink> palette);
// Black under the drawing's pixels and white around them, over the drawing's whole box.
void DrawPixelArtMask(Picture& p, int x, int y, PixelArt art);

// Every stand-in goes through these: a picture that cannot be written stops the build.
void Save(const Picture& p, const std::filesystem::path& file);
[[noreturn]] void Fail(std::string_view what);

}  // namespace nw::picgen
