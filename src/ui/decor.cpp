/*
 * Draws the menu decoration into GFXPage, using the game's dice throughout. Clouds and menu stars
 * live in game.Decor and are changed in place: PlaceClouds and PlaceMenuStars give them starting
 * positions, and MoveAndDrawClouds and DrawMenuBackground then move and draw them each frame. The
 * falling stars work the same way on a span the caller passes in. The red band and version text
 * are drawn fresh on each call.
 */
#include "ui/decor.h"

#include <algorithm>

#include "base/text_utils.h"
#include "draw/primitives.h"
#include "draw/raster.h"
#include "draw/sprites.h"
#include "draw/text.h"

namespace nw {
namespace {

constexpr int kCloudWidth = 120, kCloudHeight = 50;
constexpr FrameLayout kCloudLayout = GridLayout(kCloudWidth, kCloudHeight, 1);
constexpr int kMenuStars = 40, kFallingMenuStars = 18;

// With Roll(game, 8) at 1 this gives 136 and at 8 it gives 255, in steps of 17. In DrawStar, 136
// is drawn as a square, 153 to 221 as crosses, and 238 or 255 as single pixels.
int StarLevel(Game& game) { return 119 + 17 * Roll(game, 8); }

}  // namespace

void DrawStar(Game& game, const Star& star, int x, int y) {
  Picture& page = game.Main.GFXPage;
  const int target = RedOf(star.target), level = RedOf(star.colour);
  if (target <= 136) {
    FillBox(page, x, y, x + 1, y + 1, star.colour, kPenCopy);
  } else if (target <= 221) {
    if (level <= 17) return;
    // Each arm of the cross is dimmed separately by 0, 17 or 34 and floored at 0, so the two arms
    // flicker apart. Stars at level 17 or below are skipped by the line above.
    auto twinkle = [&] { return Grey(std::max(0, level - 17 * (Roll(game, 3) - 1))); };
    DrawLine(page, x, y - 1, x, y + 2, twinkle(), kPenCopy);
    DrawLine(page, x - 1, y, x + 2, y, twinkle(), kPenCopy);
  } else {
    page.SetPixel(x, y, star.colour);
  }
}

void PlaceCloud(Game& game, Cloud& cloud) {
  if (Roll(game, 2) == 1) {
    // A cloud starts fully off screen: past 640 moving left, or left of -kCloudWidth moving right.
    // MoveAndDrawClouds re-places it only once it has passed the far side.
    cloud.x = 640 + Roll(game, 200);
    cloud.speed = -Roll(game, 3);
  } else {
    cloud.x = -kCloudWidth - Roll(game, 200);
    cloud.speed = Roll(game, 3);
  }
  cloud.y = Roll(game, 430);
  cloud.picture = Roll(game, 2);
}

void PlaceClouds(Game& game) {
  for (Cloud& c : game.Decor.clouds) PlaceCloud(game, c);
}

void MoveAndDrawClouds(Game& game, bool rise) {
  MainWindow& m = game.Main;
  for (Cloud& c : game.Decor.clouds) {
    c.x += c.speed;
    if ((c.speed < 0 && c.x < -kCloudWidth) || (c.speed > 0 && c.x > 640)) PlaceCloud(game, c);
    if (rise && Roll(game, 10) == 1) --c.y;
    DrawMaskedFrame(m.GFXPage, c.x, c.y, m.sheets.CloudPics, kCloudLayout, c.picture - 1);
  }
}

void PlaceMenuStars(Game& game) {
  auto& stars = game.Decor.stars;
  for (int i = 0; i < kMenuStars; ++i) {
    Star& s = stars[static_cast<size_t>(i)];
    if (i < kFallingMenuStars) {
      // The first kFallingMenuStars stars move; the rest stay put in the upper half. A falling
      // star's x runs up to 1001, wider than the screen, because it drifts left as it falls.
      s.x = Roll(game, 1001), s.y = Roll(game, 480), s.speed = Roll(game, 3);
    } else {
      s.x = Roll(game, 640), s.y = Roll(game, 240), s.speed = 0;
    }
    s.colour = s.target = Grey(StarLevel(game));
  }
  game.Decor.backgroundReady = true;
}

void DrawMenuBackground(Game& game) {
  MainWindow& m = game.Main;
  if (game.Unlocks.ZaradDone.StarryMenu) {
    m.GFXPage.Fill(kBlack);
    DrawScreen(m, 1, kSrcCopy, 0, 70);
    for (int i = 0; i < kMenuStars; ++i) {
      Star& s = game.Decor.stars[static_cast<size_t>(i)];
      if (i < kFallingMenuStars) {
        // The shooting stars slant down to the left and come back in along the top.
        s.y += s.speed, s.x -= s.speed;
        if (s.y > 480 || s.x < 0) s.y = 0, s.x = Roll(game, 1001), s.speed = Roll(game, 3);
      }
      DrawStar(game, s, s.x, s.y);
    }
  } else {
    DrawScreen(m, 2, kSrcCopy, 0, 0);
  }
  MoveAndDrawClouds(game, true);
}

void PlaceFallingStars(Game& game, std::span<Star> stars) {
  for (Star& s : stars) {
    s.x = Roll(game, 640);
    // The starting height may lie above the top (Roll 1 gives -100), so the stars do not all enter
    // at once.
    s.y = Roll(game, 581) - 101;
    s.colour = s.target = Grey(25 * Roll(game, 10) + 5);
    s.speed = Roll(game, 3);
  }
}

void DrawFallingStars(Game& game, std::span<Star> stars) {
  for (Star& s : stars) {
    game.Main.GFXPage.SetPixel(s.x, s.y, s.colour);
    s.y += s.speed;
    if (s.y > 480) s.y = -Roll(game, 101), s.speed = Roll(game, 3);
  }
}

void DrawRedBand(Game& game) {
  Picture& page = game.Main.GFXPage;
  // Rows 380 to 480 grow redder downwards. Each row gets a small random extra, which makes the
  // glow shimmer.
  for (int i = 1; i <= 101; ++i)
    DrawLine(page, 0, 379 + i, 639, 379 + i, Rgb(i + Roll(game, 2), 0, 0), kPenMerge);
}

void DrawVersionText(Game& game) {
  const std::string version = VersionText();
  // Right-aligned at 10 pixels per character: a 5-character version starts at x = 580.
  DrawText(game.Main, version, 1, 630 - 10 * static_cast<int>(version.size()), 460, kSrcPaint, kSrcAnd);
}

}  // namespace nw
