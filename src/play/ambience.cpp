#include <cmath>

#include "base/dice.h"
#include "base/rounding.h"
#include "draw/colour.h"
#include "draw/primitives.h"
#include "play/play_field.h"

namespace nw {
namespace {

constexpr Colour kAsh = Rgb(58, 58, 58);
constexpr Colour kCharm = Rgb(144, 0, 144);
constexpr Colour kRain = Rgb(0, 102, 221);

// The colour of a drip by its zone: acid, blood or water.
Colour DripColour(int type) {
  switch (type) {
    case 3:
    case 30: return Rgb(0, 204, 136);
    case 4:
    case 40: return Rgb(204, 0, 0);
    default: return Rgb(0, 85, 204);
  }
}

void Block2(Picture& page, int x, int y, Colour colour) {
  FillBox(page, x, y, x + 1, y + 1, colour, kPenCopy);
}

// The charm is a square turning about its centre. The angle is converted with 22/7 for pi, the
// way the charms have always turned.
void DrawCharm(Picture& page, int cx, int cy, int degrees) {
  constexpr double kRadius = 26;
  int xs[4], ys[4];
  for (int i = 0; i < 4; ++i) {
    const double radians = (degrees + 90.0 * i) / 180.0 * 22.0 / 7.0;
    xs[i] = static_cast<int>(RoundHalfEven(cx + kRadius * std::cos(radians)));
    ys[i] = static_cast<int>(RoundHalfEven(cy + kRadius * std::sin(radians)));
  }
  for (int i = 0; i < 4; ++i)
    DrawLine(page, xs[i], ys[i], xs[(i + 1) % 4], ys[(i + 1) % 4], kCharm, kPenCopy);
}

bool Rises(int type) { return type == 1 || type == 5 || type == 10; }

}  // namespace

void PlaceAmbience(Game& game) {
  PlayState& p = game.Play;
  auto roll = [&](int n) { return RollDice(game.dice, n); };
  p.AmbientShown = roll(2) == 1;
  p.AmbientVariant = roll(2);
  p.StreakSide = roll(2);
  for (Ambient& a : p.Ambience) {
    a.X = static_cast<int16_t>(roll(640));
    a.Y = static_cast<int16_t>(roll(480));
    a.Type = static_cast<int16_t>(p.zone);
    // Ash and snow drift at their own pace; the rain of zone 8 slants to one side for the Act.
    if (p.zone == 1 || p.zone == 2)
      a.Speed = static_cast<int16_t>(roll(3));
    else if (p.zone == 8)
      a.Speed = static_cast<int16_t>(p.StreakSide);
    else
      a.Speed = 0;
    if (p.AmbientVariant == 2) a.Type = static_cast<int16_t>(a.Type * 10);
  }
}

void DrawAmbience(Game& game) {
  PlayState& p = game.Play;
  Picture& page = game.Main.GFXPage;
  auto roll = [&](int n) { return RollDice(game.dice, n); };
  for (int slot = 1; slot <= kAmbience; ++slot) {
    Ambient& a = p.Ambience[slot];
    const int px = (a.X - p.CameraX) * 2, py = (a.Y - p.CameraY) * 2;
    switch (a.Type) {
      case 1:
      case 10:
        Block2(page, px, py, kAsh);
        a.Y = static_cast<int16_t>(a.Y - a.Speed);
        a.X = static_cast<int16_t>(a.X + roll(3) - 2);
        break;
      case 2:
        Block2(page, px - 2, py, kWhite);
        Block2(page, px + 2, py, kWhite);
        Block2(page, px, py - 2, kWhite);
        Block2(page, px, py + 2, kWhite);
        a.Y = static_cast<int16_t>(a.Y + a.Speed);
        a.X = static_cast<int16_t>(a.X + roll(3) - 2);
        break;
      case 20:
        Block2(page, px, py, kWhite);
        a.Y = static_cast<int16_t>(a.Y + a.Speed);
        a.X = static_cast<int16_t>(a.X + roll(3) - 2);
        break;
      case 3:
      case 4:
      case 6:
      case 30:
      case 40:
      case 60: {
        // Drips are sparse: one slot in ten, or in twenty for the second variant.
        if (slot % (a.Type < 10 ? 10 : 20) != 0) break;
        DrawBox(page, px, py, px + 1, py + 2, DripColour(a.Type), kPenCopy);
        a.Y = static_cast<int16_t>(a.Y + a.Speed);
        if (a.Speed < 10) ++a.Speed;
        break;
      }
      case 5:
        DrawCharm(page, px, py, a.Speed);
        a.Y = static_cast<int16_t>(a.Y - roll(5));
        a.X = static_cast<int16_t>(a.X + roll(7) - 4);
        a.Speed = static_cast<int16_t>(a.Speed + 36);
        if (a.Speed >= 360) a.Speed = 0;
        break;
      case 50:
        DrawCircle(page, px, py, 2 * a.Speed, kCharm, 1.0, kPenCopy);
        a.Y = static_cast<int16_t>(a.Y + roll(5));
        a.X = static_cast<int16_t>(a.X + roll(7) - 4);
        a.Speed = static_cast<int16_t>(roll(3) + 11);
        break;
      case 8:
        page.SetPixel(px, py, kRain);
        page.SetPixel(px, py - 1, kRain);
        a.Y = static_cast<int16_t>(a.Y + 8);
        break;
      case 80:
        page.SetPixel(px, py, kRain);
        page.SetPixel(a.Speed == 1 ? px - 1 : px + 1, py - 1, kRain);
        a.Y = static_cast<int16_t>(a.Y + 8);
        a.X = static_cast<int16_t>(a.X + (a.Speed == 1 ? 4 : -4));
        break;
      default: break;
    }

    // Off the world: start again at the edge it comes in from.
    if (a.Y > kWorldHeight || (Rises(a.Type) && a.Y < 0)) {
      a.Y = static_cast<int16_t>(Rises(a.Type) ? kWorldHeight : 0);
      a.X = static_cast<int16_t>(roll(640));
      if (a.Type < 1)
        a.Speed = 0;
      else if (a.Type == 1 || a.Type == 2 || a.Type == 10 || a.Type == 20)
        a.Speed = static_cast<int16_t>(roll(3));
      else if (a.Type == 80)
        // Slanting rain enters from beyond the side it drifts away from.
        a.X = static_cast<int16_t>(a.Speed == 1 ? roll(1120) - 480 : roll(1120));
      else
        a.Speed = 0;
    }
  }
}

}  // namespace nw
