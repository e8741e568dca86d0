/*
 * Runs each enemy's turn and the rules around it. RunGhosts goes through the slots in order. For
 * each, it runs the kind's step on a copy through UpdateGhost and writes the copy back, then
 * checks contact with the hero, damage from bombs, the rocket and the umbrella, and death, whose
 * hook may add enemies through SpawnGhost. MoveGhost moves a copy one axis at a time, bouncing off
 * other enemies, the world's edges and solid tiles. Play.CurrentGhost is shared: Hit sets it to
 * the slot being hurt, SpawnGhost never fills that slot, and StartGhosts clears it.
 */
#include "enemies/ghost_rules.h"

#include <algorithm>
#include <array>

#include "base/rounding.h"
#include "data/game_numbers.h"
#include "data/ghost_kinds.h"
#include "enemies/ghost_catalogue.h"
#include "enemies/ghost_helpers.h"
#include "platform/sound.h"
#include "world/effects.h"
#include "world/hero_contact.h"
#include "world/launches.h"
#include "world/tile_map.h"

namespace nw {

namespace {

constexpr int kWorldRight = kWorldWidth - 1, kWorldBottom = kWorldHeight - 1;

// This takes one roll, so even picking a sound moves the dice stream on.
void PlayRandom(Game& game, const char* first, const char* second) {
  PlaySound(game.Main, GhostRoll(game, 2) == 1 ? first : second);
}

void AddMana(PlayState& p, int amount) { p.ActMana = std::clamp(p.ActMana + amount, 0, kMaxMana); }

// The busts shrug off every blow unless they are awake and turned.
bool Shielded(const Ghost& g) { return HasTrait(g.Kind, kShieldedUnlessAwake) && g.Mode != 2; }

void Hit(Game& game, Ghost& g, int slot, int loss) {
  // A shielded enemy loses nothing, yet it still becomes the current ghost and has its hit time
  // recorded.
  if (!Shielded(g)) g.HitPoints = Clamp16(g.HitPoints - loss);
  game.Play.CurrentGhost = slot;
  game.Play.LastHitTime = game.Play.ActClock;
}

bool TouchesHero(const Ghost& g) {
  if (HasTrait(g.Kind, kNeverTouchesHero)) return false;
  return !(HasTrait(g.Kind, kHarmlessAtRest) && g.Mode == 0);
}

bool OverlapsBox(const Ghost& g, int left, int top, int right, int bottom) {
  return Overlaps(g.X, g.Y, g.X + g.Width - 1, g.Y + g.Height - 1, left, top, right, bottom);
}

// The reach box spans 4..16 across and 0..30 down from the balloon's corner, edges included.
bool InBalloonReach(const Game& game, const Ghost& g) {
  const BalloonRecord& b = game.Play.Balloon;
  return OverlapsBox(g, b.X + 4, b.Y, b.X + 16, b.Y + 30);
}

void TouchHero(Game& game, Ghost& g, int slot) {
  PlayState& p = game.Play;
  if (!TouchesHero(g)) return;
  // Balloon contact is handled first. The Impact balloon takes one point and earns one mana for a
  // kill. Any balloon contact kills a Blockhead. GhostTouchesBalloon runs for every balloon kind.
  if (p.Balloon.InPlay && InBalloonReach(game, g)) {
    if (p.ChosenBalloon == kImpact) {
      Hit(game, g, slot, 1);
      PlayRandom(game, "hit1", "hit2");
      if (g.HitPoints < 1) AddMana(p, 1);
    }
    if (g.Kind == kBlockhead) g.HitPoints = 0;
    GhostTouchesBalloon(game);
  }
  const WalkerRecord& w = p.Walker;
  // The walker's box is 10 by 10 units, and a riding walker is never touched.
  if (w.InPlay && !w.Riding && OverlapsBox(g, w.X, w.Y, w.X + 9, w.Y + 9)) KillWalker(game);
}

void TakeDamage(Game& game, Ghost& g, int slot) {
  PlayState& p = game.Play;
  // Every live bomb inside the box is used up. The Heavy Metal balloon doubles the loss only while
  // the balloon is in play.
  for (int i = 1; i <= kBombs; ++i) {
    Bomb& bomb = p.Bombs[i];
    if (!bomb.Live || !OverlapsBox(g, bomb.X, bomb.Y + 2, bomb.X + 6, bomb.Y + 6)) continue;
    AddEffect(game, bomb.X - 6, bomb.Y - 6, kBlast);
    bomb.Live = 0;
    PlayRandom(game, "b3", "b4");
    Hit(game, g, slot, p.ChosenBalloon == kHeavyMetal && p.Balloon.InPlay ? 2 : 1);
  }

  RocketRecord& r = p.Rocket;
  // The rocket hits through the single point (X + 4, Y). The bombs it scatters are added after the
  // bomb loop, so they cannot hurt this enemy within this call.
  if (r.Flying && OverlapsBox(g, r.X + 4, r.Y, r.X + 4, r.Y)) {
    Hit(game, g, slot, 2);
    PlaySound(game.Main, "break");
    // The rocket's own burst, without the sound just played.
    AddEffect(game, r.X + 5, r.Y + 10, kFireball);
    r.Flying = 0;
    for (int k = 0; k < 5; ++k) {
      const int dx = GhostRoll(game, 11) - 6;
      AddBomb(game, r.X + 1, r.Y + 10, dx, GhostRoll(game, 7) - 1, false);
    }
  }

  const UmbrellaRecord& u = p.Umbrella;
  // A thrown umbrella hurts only while moving up or down, except against a Blockhead. Each combo
  // kill adds one to the loss.
  if (u.Thrown && (u.DY != 0 || g.Kind == kBlockhead) && UmbrellaHitsBox(game, g.X, g.Y, g.Width, g.Height)) {
    Hit(game, g, slot, 1 + p.ComboKills);
    PlayRandom(game, "hit1", "hit2");
    AddEffect(game, u.X + 5, u.Y + 5, kSparkle);
    DeflectUmbrella(game);
    if (g.HitPoints < 1) UmbrellaKill(game, g.Kind);
  }
}

void Die(Game& game, Ghost& g, int difficulty) {
  g.Active = 0;
  AddEffect(game, g.X + g.Width / 2, g.Y + g.Height / 2, kEnemyDeath);
  // Both sides must exceed 30, so a 40 by 20 enemy dies small unless its kind has kDiesLarge.
  const bool large = (g.Width > 30 && g.Height > 30) || HasTrait(g.Kind, kDiesLarge);
  for (int k = 0; k < 5; ++k) {
    const int x = g.X + GhostRoll(game, g.Width) - 10;
    AddEffect(game, x, g.Y + GhostRoll(game, g.Height) - 10, large ? kFireball : kBlast);
  }
  PlaySound(game.Main, large ? "kill2" : "kill1");
  const Ghost dead = g;  // a child may be spawned into this very slot
  if (const GhostDeath death = BehaviourOf(dead.Kind).death) death(game, dead, difficulty);
}

// One axis of MoveGhost: pos/speed/size along the axis; the other enemies' edges along it.
struct Axis {
  // Pointers to members let a single MoveAlong serve both axes.
  int16_t Ghost::*pos;
  int16_t Ghost::*speed;
  int16_t Ghost::*size;
  int limit;  // the world's last unit on this axis
};
constexpr Axis kAlongX{&Ghost::X, &Ghost::DX, &Ghost::Width, kWorldRight};
constexpr Axis kAlongY{&Ghost::Y, &Ghost::DY, &Ghost::Height, kWorldBottom};

// Cells are 20 units and count from 1: 0..19 give 1 and 20..39 give 2.
int CellOf(int v) { return DivTrunc(v, 20) + 1; }

// Whether a solid tile lies in cells column c0..c1 by row r0..r1 (columns outer); with
// `firstColumnOnly` the scan ends after its first column.
bool SolidInCells(const Game& game, int c0, int c1, int r0, int r1, bool firstColumnOnly) {
  // Clamping makes cells beyond the map read as the edge cells.
  c0 = std::clamp(c0, 1, kMapColumns), c1 = std::clamp(c1, 1, kMapColumns);
  r0 = std::clamp(r0, 1, kMapRows), r1 = std::clamp(r1, 1, kMapRows);
  for (int c = c0; c <= c1; ++c) {
    for (int r = r0; r <= r1; ++r)
      if (IsSolidAt(game, (c - 1) * 20, (r - 1) * 20)) return true;
    if (firstColumnOnly) break;
  }
  return false;
}

void MoveAlong(const Game& game, Ghost& g, int slot, const Axis& a, const std::array<bool, 51>& noted) {
  int pos = g.*a.pos + g.*a.speed;
  const int speed = g.*a.speed, size = g.*a.size;
  g.*a.pos = Clamp16(pos);
  bool blocked = false;
  for (int i = 1; i <= kActGhosts; ++i) {
    const Ghost& o = game.Act.Ghosts[i];
    // Enemies that already overlapped this one before the move are ignored, so a tangled pair can
    // separate instead of locking together.
    if (noted[static_cast<size_t>(i)] || i == slot || !o.Active || !BoxesOverlap(g, o)) continue;
    if (HasTrait(o.Kind, kPassableWhileCircling) && o.Mode > 0) continue;
    // A still enemy keeps its place, but it is still marked blocked.
    if (speed < 0) pos = o.*a.pos + o.*a.size;
    if (speed > 0) pos = o.*a.pos - size;
    g.*a.pos = Clamp16(pos);
    blocked = true;
  }
  if (pos + size - 1 > a.limit || pos < 0) {
    pos = speed < 0 ? 0 : a.limit + 1 - size;
    g.*a.pos = Clamp16(pos);
    blocked = true;
  }
  const bool alongX = a.pos == &Ghost::X;
  const int c0 = CellOf(g.X), c1 = CellOf(g.X + g.Width - 1);
  const int r0 = CellOf(g.Y), r1 = CellOf(g.Y + g.Height - 1);
  // Once something has blocked the move, only the first covered column is scanned.
  if (SolidInCells(game, c0, c1, r0, r1, blocked)) {
    const int first = alongX ? c0 : r0, last = alongX ? c1 : r1;
    // Moving left from X 35 (cell 2) onto a solid tile gives 40, the start of cell 3. Moving right
    // with Width 10 and right edge 45 (cell 3) gives 30, so the box ends at 39.
    if (speed < 0) pos = (first - 1) * 20 + 20;
    if (speed > 0) pos = (last - 1) * 20 - size;
    g.*a.pos = Clamp16(pos);
    blocked = true;
  }
  // Any block reverses the speed, which makes enemies bounce. Clamp16 keeps the negation of -32768
  // in range.
  if (blocked) g.*a.speed = Clamp16(-speed);
}

}  // namespace

Ghost MoveGhost(const Game& game, Ghost g, int slot) {
  // Index 0 is unused. The marks come from positions before either axis moves and serve both
  // passes.
  std::array<bool, 51> noted{};
  for (int i = 1; i <= kActGhosts; ++i) {
    const Ghost& o = game.Act.Ghosts[i];
    noted[static_cast<size_t>(i)] = o.Active == kTrue && BoxesOverlap(g, o);
  }
  // X moves first, so the Y pass and its tile scan use the new X.
  MoveAlong(game, g, slot, kAlongX, noted);
  MoveAlong(game, g, slot, kAlongY, noted);
  return g;
}

Ghost UpdateGhost(Game& game, Ghost g, int difficulty, int slot) {
  // The step writes only into this copy; nothing reaches the slot until the caller stores it.
  if (const GhostStep step = BehaviourOf(g.Kind).step) step(game, g, difficulty, slot);
  return g;
}

void SpawnGhost(Game& game, int kind, int x, int y, int difficulty, int mode, int dx, int dy) {
  int slot = 1;
  while (slot <= kActGhosts && (game.Act.Ghosts[slot].Active || slot == game.Play.CurrentGhost)) ++slot;
  if (slot > kActGhosts) return;
  Ghost& g = game.Act.Ghosts[slot];
  g = GhostTemplate(kind);
  const int w = g.Width, h = g.Height;
  if (x > 639 - w || x < 1 || y < 1 || y > 480 - h) return;
  // The right points lie at x + w, one unit past the box, while the bottom uses y + h - 1.
  const int midY = y + (h - 1) / 2, bottom = y + h - 1;
  const int xs[8] = {x, x + w, x + w, x, x, x + w, x + w / 2, x + w / 2};
  const int ys[8] = {y, y, bottom, bottom, midY, midY, bottom, y};
  for (int k = 0; k < 8; ++k)
    if (!PassableAt(game, xs[k], ys[k])) return;
  g.Active = kTrue;
  g.X = Clamp16(x);
  g.Y = Clamp16(y);
  g.Mode = Clamp16(mode);
  g.DX = Clamp16(dx);
  g.DY = Clamp16(dy);
  // Difficulty 1 keeps the template's points, 2 adds half again (5 becomes 7), and 3 doubles them.
  if (difficulty < 4) g.HitPoints = Clamp16(g.HitPoints * (difficulty + 1) / 2);
  AddEffect(game, x + w / 2, y + h / 2, kPortalBurst);
  PlaySound(game.Main, "portal1");
}

bool StartGhosts(Game& game) {
  const int difficulty = game.Play.difficulty;
  bool any = false;
  for (Ghost& g : game.Act.Ghosts) {
    // Only placed records marked for the current difficulty (1..4) take part; every other record
    // is switched off.
    const bool here = difficulty >= 1 && difficulty <= 4 && g.OnDifficulty[difficulty] == kTrue;
    if (!here || g.Placed != kTrue) {
      g.Active = 0;
      continue;
    }
    const Ghost t = GhostTemplate(g.Kind);
    g.Width = t.Width;
    g.Height = t.Height;
    g.Active = kTrue;
    g.DX = g.DY = g.Mode = g.Frame = 0;
    g.HitPoints = Clamp16(MaxHitPoints(g.Kind, difficulty));
    if (const GhostStart start = BehaviourOf(g.Kind).start) start(game, g, difficulty);
    any = true;
  }
  // After this, no slot is held back from SpawnGhost.
  game.Play.CurrentGhost = 0;
  return any;
}

void RunGhosts(Game& game) {
  PlayState& p = game.Play;
  const int difficulty = p.difficulty;
  // This ends true if any slot was active when its turn came, even if that enemy then died.
  p.GhostsAlive = false;
  for (int i = 1; i <= kActGhosts; ++i) {
    if (game.Act.Ghosts[i].Active != kTrue) continue;
    p.GhostsAlive = true;
    // An enemy spawned into a later slot during this loop gets its first turn this same frame; one
    // spawned into an earlier slot waits until the next.
    game.Act.Ghosts[i] = UpdateGhost(game, game.Act.Ghosts[i], difficulty, i);
    Ghost& g = game.Act.Ghosts[i];
    if (!g.Active) continue;  // gone by its own doing (a mine), not killed
    TouchHero(game, g, i);
    TakeDamage(game, g, i);
    // Death is checked after both contact and damage, so a Blockhead that touches the balloon dies
    // in that same turn.
    if (g.HitPoints < 1) Die(game, g, difficulty);
  }
}

bool BalloonOverlapsGhost(const Game& game) {
  for (const Ghost& g : game.Act.Ghosts)
    if (g.Active && TouchesHero(g) && InBalloonReach(game, g)) return true;
  return false;
}

}  // namespace nw
