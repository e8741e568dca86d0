#pragma once
// What the campaign screen's middle panel shows, read back from a saved page.
#include "draw/picture.h"

namespace nw::test {

// How many pixels of the selected panel's picture box differ from the zone's realm picture.
inline int PixelsUnlikeZonePicture(const Picture& page, const Picture& realms, int zone) {
  constexpr int kBoxX = 239, kBoxY = 91, kWidth = 161, kHeight = 120, kPitch = 121;
  int differing = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      differing += page.GetPixel(kBoxX + x, kBoxY + y) != realms.GetPixel(x, kPitch * (zone + 1) + y);
  return differing;
}

}  // namespace nw::test
