/*
 * Shared enemy rules that all draw on the game's single dice stream, so how many rolls each helper
 * makes, and in what order, shapes every later roll. The hero queries prefer the walker over the
 * balloon. The steering helpers nudge an enemy's DX and DY. BoxBlocked tests eight box points
 * against the tile map for both the outer and inner checks.
 */
#include "enemies/ghost_helpers.h"

#include "base/dice.h"
#include "data/game_numbers.h"
#include "world/tile_map.h"

namespace nw {

// A die with fewer than one side rolls nothing, so the dice stream is left untouched.
int GhostRoll(Game& game, int sides) { return sides < 1 ? 0 : RollDice(game.dice, sides, 1); }

int RandomSign(Game& game, int value) { return GhostRoll(game, 2) == 1 ? -value : value; }

// The size is rolled before the sign, because the argument is evaluated before RandomSign makes
// its own roll.
int SignedRoll(Game& game, int sides) { return RandomSign(game, GhostRoll(game, sides)); }

bool HeroWalks(const Game& game) { return game.Play.Walker.InPlay != 0; }

bool HeroPresent(const Game& game) { return HeroWalks(game) || game.Play.Balloon.InPlay != 0; }

bool HeroHidden(const Game& game) { return game.Play.ChosenBalloon == kStealth && !HeroWalks(game); }

TargetSpot TargetPoint(const Game& game) {
  const PlayState& p = game.Play;
  if (HeroWalks(game)) return {p.Walker.X, p.Walker.Y};
  // Without a walker, this offset point is used whether or not the balloon is in play.
  return {p.Balloon.X + 10, p.Balloon.Y + 15};
}

// With pos 100 and reach 20, t 130 gives forward, t 90 gives backward and t 110 gives centre. On
// the edges, t 100 or t 120 gives kept.
int AimAxis(int pos, int t, int reach, int forward, int backward, int centre, int kept) {
  if (pos + reach < t) return forward;
  if (t < pos) return backward;
  if (pos < t && t < pos + reach) return centre;
  return kept;
}

// Rolls of 5 and 6 change nothing, and the guards keep each speed within -4..4.
void Wander(Game& game, Ghost& g) {
  switch (GhostRoll(game, 6)) {
    case 1:
      if (g.DX < 4) ++g.DX;
      break;
    case 2:
      if (g.DY < 4) ++g.DY;
      break;
    case 3:
      if (g.DX >= -3) --g.DX;
      break;
    case 4:
      if (g.DY >= -3) --g.DY;
      break;
    default: break;
  }
}

void Roam(Game& game, Ghost& g) {
  // Because of the short-circuit, the roll(3) is taken only for an enemy standing still. One such
  // roll in three then sets speed 2 along a single axis.
  if (g.DX != 0 || g.DY != 0 || GhostRoll(game, 3) != 2) return;
  switch (GhostRoll(game, 4)) {
    case 1: g.DY = 2; break;
    case 2: g.DX = 2; break;
    case 3: g.DY = -2; break;
    default: g.DX = -2; break;
  }
}

void Cycle(Ghost& g, int n) {
  // With n = 8, the frames run 0..7.
  if (++g.Frame >= n) g.Frame = 0;
}

bool PassableAt(const Game& game, int x, int y) { return TileHas(game, x, y, kIncorporeal); }

namespace {

// The eight box points with the right and bottom edges `inset` in from X + Width and
// Y + Height. A half that ends in .5 lies in the same tile as the whole number below it.
bool BoxBlocked(const Game& game, const Ghost& g, int inset) {
  const int x = g.X, y = g.Y, w = g.Width, h = g.Height;
  // A negative width is halved downwards, so -3 gives -2.
  const int midX = x + (w >= 0 ? w / 2 : -((-w + 1) / 2));
  const int midY = y + (h >= 0 ? h / 2 : -((-h + 1) / 2));
  const int right = x + w - inset, bottom = y + h - inset;
  const int xs[8] = {x, right, right, x, x, right, midX, midX};
  const int ys[8] = {y, y, bottom, bottom, midY, midY, bottom, y};
  for (int k = 0; k < 8; ++k)
    if (!PassableAt(game, xs[k], ys[k])) return true;
  return false;
}

}  // namespace

bool OuterBoxBlocked(const Game& game, const Ghost& g) { return BoxBlocked(game, g, 0); }

bool InnerBoxBlocked(const Game& game, const Ghost& g) { return BoxBlocked(game, g, 1); }

}  // namespace nw
