/*
 * Paints one frame of the play field into GFXPage. Each drawer turns world points into page pixels
 * through S (two pixels per unit, measured from the camera), and DrawPlayField calls them in a
 * fixed order, so later layers cover earlier ones. Several drawers also move animation on by a
 * step (bomb, shot and portal frames, AnimTick), so they must run once per frame. The glitter and
 * the portal's shiver roll game.dice while drawing.
 */
#include "play/play_field.h"

#include "base/dice.h"
#include "data/game_numbers.h"
#include "draw/raster.h"
#include "draw/sprites.h"
#include "enemies/enemies.h"
#include "play/effect_drawing.h"
#include "play/tile_layers.h"
#include "world/effects.h"
#include "world/tile_map.h"

namespace nw {
namespace {

struct ScreenPoint {
  int x, y;
};

// Where world point (x, y) lands on the page: one unit is two pixels, relative to the camera.
ScreenPoint S(const PlayState& p, int x, int y) { return {(x - p.CameraX) * 2, (y - p.CameraY) * 2}; }

void DrawRelic(Game& game) {
  const PlayState& p = game.Play;
  const Item& relic = game.Act.Relic;
  const Sheets& sheets = game.Main.sheets;
  Picture& page = game.Main.GFXPage;
  auto roll = [&](int n) { return RollDice(game.dice, n); };
  const ScreenPoint at = S(p, relic.X, relic.Y);
  // A Keystone's column is 60 times Restored(): an unrestored one shows column 0, a restored one
  // column 60, with its mask 62 rows lower.
  if (relic.RelicKind() != kCruciform) {
    const int column = 60 * relic.Restored();
    DrawMasked(page, at.x, at.y, sheets.KeystonePics, column, 0, column, 62, 58, 60);
    if (relic.Restored() == 0) return;
    // The restored Keystone glitters: dots and little crosses of light.
    for (int i = 0; i < 4; ++i) {
      // When roll(2) gives 1 only the centre pixel is lit; otherwise its four neighbours are lit
      // too, making a small cross.
      const bool dot = roll(2) == 1;
      const int x = at.x + roll(60), y = at.y + roll(60);
      page.SetPixel(x, y, kWhite);
      if (dot) continue;
      page.SetPixel(x - 1, y, kWhite);
      page.SetPixel(x + 1, y, kWhite);
      page.SetPixel(x, y - 1, kWhite);
      page.SetPixel(x, y + 1, kWhite);
    }
  } else {
    DrawMasked(page, at.x, at.y, sheets.CruxPics, 20, 0, 0, 0, 20, 40);
    // The Cruciform's sparkle is four single white pixels scattered over its 20 by 40 picture.
    for (int i = 0; i < 4; ++i) {
      const int x = at.x + roll(20);
      page.SetPixel(x, at.y + roll(40), kWhite);
    }
  }
}

void DrawMagicBalloons(Game& game) {
  const PlayState& p = game.Play;
  for (const Item& item : game.Act.Items) {
    if (!item.Shown) continue;
    // Bob shifts the balloon up or down in the world, and Colour picks a 16-pixel column of the
    // sheet.
    const ScreenPoint at = S(p, item.X, item.Y + item.Bob);
    DrawMasked(game.Main.GFXPage, at.x, at.y, game.Main.sheets.MagicBalloonPics, 16 * item.Colour, 0, 0, 0,
               16, 38);
  }
}

void DrawBombs(Game& game) {
  PlayState& p = game.Play;
  for (Bomb& b : p.Bombs) {
    if (!b.Live) continue;
    const ScreenPoint at = S(p, b.X, b.Y);
    // Frame counts from 1, so frame 1 reads column 0 and frame 2 column 16; the line after it
    // swaps between these two on every draw.
    const int column = 16 * (b.Frame - 1);
    DrawMasked(game.Main.GFXPage, at.x, at.y, game.Main.sheets.BombPics, column, 0, column, 16, 14, 14);
    b.Frame = static_cast<int16_t>(b.Frame >= 2 ? 1 : b.Frame + 1);
  }
}

void DrawRocket(Game& game) {
  const PlayState& p = game.Play;
  const RocketRecord& r = p.Rocket;
  if (!r.Flying) return;
  const ScreenPoint at = S(p, r.X, r.Y);
  // Flame 1 reads column 0 and Flame 2 column 20; MoveRocket rolls it afresh on each move.
  DrawMasked(game.Main.GFXPage, at.x, at.y, game.Main.sheets.RocketPics, 20 * (r.Flame - 1), 0, 40, 0, 18,
             40);
}

void DrawShots(Game& game) {
  PlayState& p = game.Play;
  for (Bomb& s : p.Shots) {
    if (!s.Live) continue;
    const ScreenPoint at = S(p, s.X, s.Y);
    // Shots are painted without a mask and step through frames 1 to 4, columns 0 to 48.
    Blit(game.Main.GFXPage, at.x, at.y, 14, 14, game.Main.sheets.ShotPics, 16 * (s.Frame - 1), 0, kSrcPaint);
    s.Frame = static_cast<int16_t>(s.Frame >= 4 ? 1 : s.Frame + 1);
  }
}

void DrawUmbrella(Game& game) {
  const PlayState& p = game.Play;
  const UmbrellaRecord& u = p.Umbrella;
  if (!u.Thrown) return;
  const Sheets& sheets = game.Main.sheets;
  Picture& page = game.Main.GFXPage;
  const ScreenPoint at = S(p, u.X, u.Y);
  const int column = u.DY < 1 ? 22 : 0;  // shut while rising, open while falling
  const int row = p.ChosenBalloon == kPinkLace ? 44 : 0;
  DrawMasked(page, at.x, at.y, sheets.UmbrellaPics, column, row, column, row + 22, 20, 20);
  // The kills of the combo so far trail behind it as little mana icons.
  if (u.DY != 0 && p.ComboKills > 1)
    for (int n = 1; n <= p.ComboKills - 1; ++n)
      Blit(page, at.x + 5 - 6 * n * u.DX, at.y - 6 * n * u.DY, 9, 11, sheets.IconPics, 60, 0, kSrcPaint);
}

void DrawWalker(Game& game) {
  const PlayState& p = game.Play;
  const WalkerRecord& w = p.Walker;
  if (!w.InPlay) return;
  const ScreenPoint at = S(p, w.X, w.Y);
  // Walker frames sit 22 pixels apart on the sheet, starting at Frame 1.
  const int column = 22 * (w.Frame - 1);
  DrawMasked(game.Main.GFXPage, at.x, at.y, game.Main.sheets.BarnabyPics, column, 0, column, 22, 20, 20);
}

void DrawBalloon(Game& game) {
  const PlayState& p = game.Play;
  const BalloonRecord& b = p.Balloon;
  if (!b.InPlay) return;
  if (p.Invulnerable && p.AnimTick % 2 != 0) return;  // it blinks while it cannot be hurt
  const ScreenPoint at = S(p, b.X, b.Y);
  // Flame picks a 42-pixel column, so Flame 0 reads the first picture.
  const int column = 42 * b.Flame;
  DrawMasked(game.Main.GFXPage, at.x, at.y, game.Main.sheets.BalloonPics, column, 0, column, 62, 40, 60);
}

// The open portal is a dark vortex drawn twice, the second copy jittered so that it shivers.
void DrawExitPortal(Game& game) {
  PlayState& p = game.Play;
  // The portal shows only once the way out is open and the hero is in play in either form.
  if (!p.Cleared || !(p.Balloon.InPlay || p.Walker.InPlay)) return;
  auto roll = [&](int n) { return RollDice(game.dice, n); };
  const ScreenPoint at = S(p, game.Act.ExitX[p.difficulty], game.Act.ExitY[p.difficulty]);
  const Picture& sheet = game.Main.sheets.ExitPics;
  const int column = 60 * (p.ExitFrame - 1);
  Blit(game.Main.GFXPage, at.x, at.y, 60, 60, sheet, column, 0, kSrcAnd);
  // The second copy is moved by a random offset on each axis, which makes the vortex shiver.
  const int dx = roll(10) - 6;
  const int dy = roll(10) - 6;
  Blit(game.Main.GFXPage, at.x + dx, at.y + dy, 60, 60, sheet, column, 0, kSrcAnd);
  // ExitFrame cycles 1 to 8, reading columns 0 to 420.
  p.ExitFrame = p.ExitFrame >= 8 ? 1 : p.ExitFrame + 1;
}

}  // namespace

void DrawPlayField(Game& game) {
  PlayState& p = game.Play;
  // The backdrop is half again as large as the view, so it scrolls at half the field's speed.
  Blit(game.Main.GFXPage, 0, 0, kPageWidth, kPageHeight, game.Main.sheets.BGBox, p.CameraX, p.CameraY,
       kSrcCopy);
  if (p.AmbientShown) DrawAmbience(game);
  DrawTileLayer(game, TileLayer::kBack);
  if (game.Act.Relic.Shown) DrawRelic(game);
  DrawMagicBalloons(game);
  DrawBombs(game);
  DrawRocket(game);
  DrawGhosts(game);
  DrawShots(game);
  DrawEffects(game, EffectPass::kUnderHero);
  DrawTileLayer(game, TileLayer::kSolid);
  DrawUmbrella(game);
  DrawWalker(game);
  DrawBalloon(game);
  DrawEffects(game, EffectPass::kOverHero);
  DrawTileLayer(game, TileLayer::kFront);
  // AnimTick moves on only after the balloon is drawn, so this frame's blink test used the old
  // value. It runs 0 to 15, eight odd and eight even ticks.
  p.AnimTick = p.AnimTick >= 15 ? 0 : p.AnimTick + 1;
  // Boing effects are drawn after the front tiles, so only the portal can cover them.
  DrawEffects(game, EffectPass::kBoing);
  // The portal comes last and is ANDed over everything, darkening whatever lies beneath it.
  DrawExitPortal(game);
}

}  // namespace nw
