#include "play/effect_drawing.h"

#include <iterator>

#include "base/dice.h"
#include "base/maths.h"
#include "base/rounding.h"
#include "draw/colour.h"
#include "draw/primitives.h"
#include "draw/sprites.h"
#include "play/goals.h"

namespace nw {
namespace {

bool IsLive(const Effect& e) { return e.Live != 0; }

// How each type is drawn, in which pass, and the step at which it is over.
enum class Look { kMasked, kAdditive, kSparkle, kDrops, kPortal, kFireball };
struct EffectKind {
  Look look;
  Picture Sheets::*sheet;  // the picture kinds only
  FrameLayout layout;
  EffectPass pass;
  int lastStep;  // the effect ends when its step becomes this
};
constexpr FrameLayout kNoFrames{0, 0, 0, 0};
// clang-format off
constexpr EffectKind kEffectKinds[] = {
    {Look::kMasked,   &Sheets::PuffPics,      GridLayout(40, 20, 2), EffectPass::kOverHero,  6},  // dust
    {Look::kSparkle,  nullptr,                kNoFrames,             EffectPass::kOverHero,  6},  // sparkle
    {Look::kMasked,   &Sheets::BoingPics,     GridLayout(60, 40, 2), EffectPass::kBoing,     6},  // boing
    {Look::kMasked,   &Sheets::BlastPics,     GridLayout(40, 40, 2), EffectPass::kUnderHero, 6},  // blast
    {Look::kDrops,    nullptr,                kNoFrames,             EffectPass::kUnderHero, 6},  // death
    {Look::kDrops,    nullptr,                kNoFrames,             EffectPass::kUnderHero, 16}, // enemy
    {Look::kAdditive, &Sheets::ExitFlashPics, {60, 60, 60, 0},       EffectPass::kOverHero,  8},  // exit
    {Look::kPortal,   nullptr,                kNoFrames,             EffectPass::kOverHero,  16}, // portal
    {Look::kFireball, nullptr,                kNoFrames,             EffectPass::kUnderHero, 16}, // fireball
    {Look::kAdditive, &Sheets::SplashPics,    {34, 22, 36, 0},       EffectPass::kOverHero,  6},  // splash
};
// clang-format on
constexpr int kEffectKindCount = static_cast<int>(std::size(kEffectKinds));

// The exit flash takes the hero out of the world when it is at its brightest.
constexpr int kExitFlashTakesHero = 4;

// Blood drops of a death, scattered within a square that grows two pixels a step.
void DrawDrops(Game& game, Picture& page, int sx, int sy, int step) {
  const int radius = 8 - DivTrunc(step, 2);
  for (int i = 0; i < 13; ++i) {
    const int x = PointOnCircle(sx, sy, 2 * step, Roll(game, 360)).x;
    const int y = PointOnCircle(sx, sy, 2 * step, Roll(game, 360)).y;
    FillCircle(page, x, y, radius, Rgb(34 * Roll(game, 5), 0, 0), 1.0, kPenCopy);
  }
}

// Cyan rings that widen every four steps, sprinkled with white sparks.
void DrawPortalBurst(Game& game, Picture& page, int sx, int sy, int step) {
  for (int i = DivTrunc(step, 4) + 1; i >= 1; --i) {
    const int shade = 34 * Roll(game, 6);
    FillCircle(page, sx, sy, 4 * i, Rgb(0, shade, shade), 1.0, kPenMerge);
  }
  const int sparkRadius = 4 - DivTrunc(step, 4);
  const int spreadY = static_cast<int>(RoundHalfEven(1.8 * step));
  for (int i = 0; i < 7; ++i) {
    const int x = PointOnCircle(sx, sy, step, Roll(game, 360)).x;
    const int y = PointOnCircle(sx, sy, spreadY, Roll(game, 360)).y;
    FillCircle(page, x, y, sparkRadius, kWhite, 1.0, kPenMerge);
  }
}

// A glowing ball with a hot core, both shrinking away long before the effect ends.
void DrawFireball(Picture& page, int sx, int sy, int step) {
  const int outer = 28 - 4 * step, core = 28 - 7 * step;
  if (outer > 0) FillCircle(page, sx, sy, outer, Rgb(255, 238, 68), 1.0, kPenMerge);
  if (core > 0) FillCircle(page, sx, sy, core, Rgb(255, 255, 221), 1.0, kPenMerge);
}

void DrawEffect(Game& game, const Effect& e, const EffectKind& kind) {
  Picture& page = game.Main.GFXPage;
  const int sx = 2 * (e.X - game.Play.CameraX);
  const int sy = 2 * (e.Y - game.Play.CameraY);
  const int step = e.Step;
  switch (kind.look) {
    case Look::kMasked:
      DrawMaskedFrame(page, sx, sy, game.Main.sheets.*kind.sheet, kind.layout, step - 1);
      break;
    case Look::kAdditive:
      DrawAdditiveFrame(page, sx, sy, game.Main.sheets.*kind.sheet, kind.layout, step - 1);
      break;
    case Look::kSparkle: FillCircle(page, sx, sy, 6 - step, kWhite, 1.0, kPenCopy); break;
    case Look::kDrops: DrawDrops(game, page, sx, sy, step); break;
    case Look::kPortal: DrawPortalBurst(game, page, sx, sy, step); break;
    case Look::kFireball: DrawFireball(page, sx, sy, step); break;
  }
}

// Draws one effect, moves it on a step and carries out what its end does to the game.
void DrawAndAdvance(Game& game, Effect& e) {
  if (e.Type < 0 || e.Type >= kEffectKindCount) return;  // no such effect: nothing to show
  const EffectKind& kind = kEffectKinds[e.Type];
  DrawEffect(game, e, kind);
  e.Step = static_cast<int16_t>(e.Step + 1);

  PlayState& play = game.Play;
  if (e.Type == kExitFlash && e.Step == kExitFlashTakesHero) {
    play.Balloon.InPlay = 0;
    play.Walker.InPlay = 0;
  }
  if (e.Step < kind.lastStep) return;
  e.Live = 0;
  if (e.Type == kExitFlash) {
    play.Outcome = OutcomeAtExit(game);
  } else if (e.Type == kHeroDeath && play.Walker.InPlay == 0) {
    // A balloon that bailed out leaves the walker in play, and the Act goes on.
    play.Outcome = kFailure;
  }
}

}  // namespace

void DrawEffects(Game& game, EffectPass pass) {
  PlayState& play = game.Play;
  // Blasts, splashes and the boing at their second step also knock a thrown umbrella about;
  // the umbrella's own step reads them from these records, so nothing is pushed from here.
  if (pass == EffectPass::kBoing) {
    if (IsLive(play.Boing)) DrawAndAdvance(game, play.Boing);
    return;
  }
  for (Effect& e : play.Effects) {
    if (!IsLive(e) || e.Type < 0 || e.Type >= kEffectKindCount) continue;
    if (kEffectKinds[e.Type].pass == pass) DrawAndAdvance(game, e);
  }
}

}  // namespace nw
