#pragma once
// The ten balloon styles: how each paints its envelope and what it adds around it. The
// hero's balloon sheets and the magic balloons both wear them.
#include <string_view>

#include "art_hero_envelope.h"
#include "draw/picture.h"

namespace nw::picgen {

enum class BasketKind { kWicker, kIron, kCrate, kDark, kCapsule, kRam };

struct BalloonStyle {
  std::string_view name;
  EnvelopePaint paint;
  Colour trim;  // the basket's rim, the magic balloon's knot
  BasketKind basket;
  // Extra parts on a 40 x 60 balloon frame (nullptr: none): behind the envelope, over it,
  // and on or beside the basket.
  void (*behind)(Picture& frame);
  void (*front)(Picture& frame);
  void (*onBasket)(Picture& frame);
};

constexpr int kBalloonStyleCount = 10;
// Style n (1..10) is kBalloonStyles[n - 1].
extern const BalloonStyle kBalloonStyles[kBalloonStyleCount];

// A small round bomb (about 5 x 5) with its top left at (x, y), as hung on bomb racks.
void DrawLittleBomb(Picture& p, int x, int y);

}  // namespace nw::picgen
