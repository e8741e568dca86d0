/*
 * Sizes and refills a Picture's pixel store; each stored value is masked to its low 24 bits, and
 * negative sizes become an empty picture.
 */
#include "draw/picture.h"

#include <algorithm>

namespace nw {

Picture::Picture(int width, int height, Colour fill) { Reset(width, height, fill); }

void Picture::Fill(Colour c) { std::fill(pixels_.begin(), pixels_.end(), c & 0xFFFFFF); }

void Picture::Reset(int width, int height, Colour fill) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  // Width times height is multiplied as size_t, so large sizes cannot overflow int.
  pixels_.assign(static_cast<size_t>(width_) * height_, fill & 0xFFFFFF);
}

}  // namespace nw
