#include <algorithm>

#include "play/play_field.h"

namespace nw {

// The view is 320 x 240 units, so its top-left corner can go no further than (320, 240).
constexpr int kMaxCameraX = kWorldWidth - 320;
constexpr int kMaxCameraY = kWorldHeight - 240;

void PlaceCamera(Game& game) {
  PlayState& p = game.Play;
  // The hero is centred in the view (the walker is the smaller, hence the different offsets).
  // A hero who has left play is still followed.
  if (p.OnFoot) {
    p.CameraX = p.Walker.X - 155;
    p.CameraY = p.Walker.Y - 115;
  } else {
    p.CameraX = p.Balloon.X - 150;
    p.CameraY = p.Balloon.Y - 105;
  }
  p.CameraX = std::clamp(p.CameraX, 0, kMaxCameraX);
  p.CameraY = std::clamp(p.CameraY, 0, kMaxCameraY);
}

}  // namespace nw
