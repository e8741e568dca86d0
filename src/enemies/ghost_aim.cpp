/*
 * Turns each shooting kind's row of kShotAims into the two speeds of one shot. AimOf finds the
 * row, AimedSpeed either draws both speeds from the row's stealth dice or aims each axis on its
 * own through AimAlong, and FireAimedShot adds the shot with those speeds. Every draw takes a
 * GhostRoll, dx before dy, so reordering the draws changes every later roll of the frame.
 */
#include "enemies/ghost_aim.h"

#include <iterator>

#include "world/launches.h"

namespace nw {
namespace {

constexpr DiceSpeed Plus(int sides, int offset = 0) { return {1, sides, offset}; }
constexpr DiceSpeed Minus(int sides, int offset = 0) { return {-1, sides, offset}; }
// Sides 0, so AimAlong never draws this case and falls through to the kept speed.
constexpr DiceSpeed kNone{};

// Both axes alike, measured from the enemy's own X and Y.
constexpr ShotAim Alike(GhostKindId kind, int reach, DiceSpeed forward, DiceSpeed backward, DiceSpeed centre,
                        DiceSpeed stealth) {
  const AxisAim axis{0, reach, forward, backward, centre};
  return {kind, axis, axis, stealth};
}

// AimOf searches by kind, so row order does not matter; a kind with no row never aims, and with
// two rows the first wins.
constexpr ShotAim kShotAims[] = {
    // The Snowman's reach is its own width across and height down.
    {kSnowman,
     {0, kGhostKinds[kSnowman].Width, Plus(8), Minus(8), Plus(3, -2)},
     {0, kGhostKinds[kSnowman].Height, Plus(8), Minus(8), Plus(3, -2)},
     Plus(17, -9)},
    Alike(kGreyBullSpook, 0, Plus(8), Minus(8), kNone, Plus(17, -9)),
    // Slimes spit upward hard and drop their shots gently.
    {kGreenSlime, {0, 15, Plus(8), Minus(8), Minus(3, 2)}, {0, 0, Minus(3, 2), Minus(7, -2), kNone},
     Plus(17, -9)},
    {kRedSlime, {0, 15, Plus(8), Minus(8), Minus(3, 2)}, {0, 0, Minus(3, 2), Minus(7, -2), kNone},
     Plus(17, -9)},
    Alike(kGreenBullSpook, 20, Plus(6), Minus(6), Minus(3, 2), Plus(13, -7)),
    Alike(kCyclops, 20, Plus(7, 1), Minus(7, -1), Plus(3, -2), Plus(15, -8)),
    Alike(kGuardian, 30, Plus(7, 2), Minus(7, -2), Minus(3, 2), Plus(15, -8)),
    // The Puppetmaster aims from its middle.
    {kWraithPuppetmaster, {10, 0, Plus(7, 1), Minus(7, -1), kNone}, {10, 0, Plus(7, 1), Minus(7, -1), kNone},
     Plus(17, -9)},
    Alike(kRisingGraveFlower, 20, Plus(6), Minus(6), Minus(3, 2), Plus(13, -7)),
    Alike(kMummifiedGuardian, 30, Plus(7, 2), Minus(7, -2), Minus(3, 2), Plus(19, -11)),
    Alike(kWraithDjin, 20, Plus(7, 2), Minus(7, -2), Minus(3, 2), Plus(19, -11)),
    Alike(kCyborgGuardian, 30, Plus(7, 2), Minus(7, -2), Minus(3, 2), Plus(19, -11)),
};

// Plus(17, -9) is roll(17) - 9; Minus(3, 2) is 2 - roll(3).
int Draw(Game& game, const DiceSpeed& s) { return s.sign * GhostRoll(game, s.sides) + s.offset; }

// Only the case that applies is drawn from the dice.
int AimAlong(Game& game, const AxisAim& a, int position, int target, int kept) {
  const int from = position + a.offset;
  if (from + a.reach < target) return Draw(game, a.forward);
  if (target < from) return Draw(game, a.backward);
  // Example, Guardian (reach 30) at X 100: target 150 lies past 130 and takes `forward`; target 90
  // takes `backward`; target 110 takes `centre`, 2 - roll(3). Targets exactly at 100 or 130 match
  // no case and keep `kept`, as does every in-between target when `centre` is kNone.
  if (a.centre.sides > 0 && from < target && target < from + a.reach) return Draw(game, a.centre);
  return kept;
}

}  // namespace

// A linear scan over a dozen rows, returning the first row whose kind matches.
const ShotAim* AimOf(int kind) {
  for (const ShotAim& aim : kShotAims)
    if (aim.kind == kind) return &aim;
  return nullptr;
}

ShotSpeed AimedSpeed(Game& game, const Ghost& g, TargetSpot t, ShotSpeed kept, bool random) {
  const ShotAim* aim = AimOf(g.Kind);
  // No dice are rolled for a kind without a row, so the roll sequence is left untouched.
  if (aim == nullptr) return kept;
  if (random) {
    const int dx = Draw(game, aim->stealth);
    return {dx, Draw(game, aim->stealth)};
  }
  const int dx = AimAlong(game, aim->across, g.X, t.x, kept.dx);
  return {dx, AimAlong(game, aim->down, g.Y, t.y, kept.dy)};
}

ShotSpeed FireAimedShot(Game& game, const Ghost& g, int x, int y, TargetSpot t, ShotSpeed kept, bool random) {
  const ShotSpeed s = AimedSpeed(game, g, t, kept, random);
  AddShot(game, x, y, s.dx, s.dy);
  return s;
}

}  // namespace nw
