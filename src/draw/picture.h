#pragma once
#include <cstddef>
#include <vector>

#include "draw/colour.h"

namespace nw {

// Pen modes for lines, boxes and circles: how the pen colour combines with the picture.
enum PenMode : int {
  kPenKeep = 0,    // keep the picture's current mode
  kPenMask = 9,    // AND
  kPenCopy = 13,   // the normal, opaque pen
  kPenMerge = 15,  // OR
  kPenXor = 7,
};

// A picture of 24-bit colour values (see Colour), origin at the top left. Sprite sheets,
// the back buffer and every loaded image are pictures. Pixels outside are clipped away.
class Picture {
 public:
  Picture() = default;
  Picture(int width, int height, Colour fill = kBlack);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  Colour* Row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
  const Colour* Row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }
  Colour* Pixels() { return pixels_.data(); }
  const Colour* Pixels() const { return pixels_.data(); }

  Colour GetPixel(int x, int y) const { return Contains(x, y) ? Row(y)[x] : kInvalidColour; }
  void SetPixel(int x, int y, Colour c) {
    if (Contains(x, y)) Row(y)[x] = c & 0xFFFFFF;
  }
  void Fill(Colour c);
  void Reset(int width, int height, Colour fill = kBlack);

  // The pen mode that lines, boxes and circles use when they are given kPenKeep.
  int penMode = kPenCopy;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Colour> pixels_;
};

}  // namespace nw
