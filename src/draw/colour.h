#pragma once
#include <cstdint>

namespace nw {

// A 24-bit colour value with red in the low byte (0x00BBGGRR), the way every drawing call
// of the game takes it. Pictures store their pixels in the same form.
using Colour = uint32_t;

constexpr Colour Rgb(int r, int g, int b) {
  return static_cast<Colour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RedOf(Colour c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }

constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;
// What reading a pixel outside a picture gives: never a real colour, so never "black".
constexpr Colour kInvalidColour = 0xFFFFFFFF;

}  // namespace nw
