// The tile map in play (look-ups, bursts, layers) and the effects (slots, passes, ends).
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "draw/primitives.h"
#include "platform/sound.h"
#include "play/effect_drawing.h"
#include "play/tile_layers.h"
#include "support.h"
#include "world/effects.h"
#include "world/tile_map.h"

namespace nw {
namespace {

// A game with an empty map whose tile 0 is passable, as every tileset has it.
class TilesEffectsTest : public ::testing::Test {
 protected:
  TilesEffectsTest() {
    StartAudio(h.main());
    g.TileProps(0, kIncorporeal) = kTrue;
  }

  void Give(int tile, std::initializer_list<int> properties) {
    for (int k : properties) g.TileProps(tile, k) = kTrue;
  }
  int SoundsPlayed(std::string_view name) {
    const std::string file = "/sfx/" + std::string(name) + ".dat";
    int count = 0;
    for (const AudioCall& c : h.platform.Sound().Calls())
      if (c.op == AudioCall::Op::StartSound && c.file.ends_with(file)) ++count;
    return count;
  }
  int LiveEffects(int type) {
    int count = 0;
    for (const Effect& e : g.Play.Effects) count += e.Live && e.Type == type;
    return count;
  }
  // Every live effect of a type lies within five units of the top-left corner of the cell.
  void ExpectAroundCell(int type, int column, int row) {
    for (const Effect& e : g.Play.Effects) {
      if (!e.Live || e.Type != type) continue;
      EXPECT_GE(e.X, 20 * (column - 1) - 4);
      EXPECT_LE(e.X, 20 * (column - 1) + 5);
      EXPECT_GE(e.Y, 20 * (row - 1) - 4);
      EXPECT_LE(e.Y, 20 * (row - 1) + 5);
    }
  }

  test::HeadlessGame h;
  Game& g = h.game;
};

TEST_F(TilesEffectsTest, TriggerSetsOffEveryExplosiveTileOnceWithoutChainReaction) {
  Give(30, {kTrigger});
  Give(31, {kExplosive});
  Give(32, {kExplosive, kTrigger});
  ActRecord& act = g.Act;
  act.Tile(10, 10) = 30;  // the hit trigger
  act.Tile(20, 5) = 30;   // another trigger, not explosive: stays
  act.Tile(4, 2) = 31;
  act.Tile(3, 20) = 32;  // first in the column-by-column scan despite its row

  BurstOnTile(g, 10, 10);

  EXPECT_EQ(act.Tile(4, 2), 0);
  EXPECT_EQ(act.Tile(3, 20), 0);
  EXPECT_EQ(act.Tile(20, 5), 30);
  EXPECT_EQ(act.Tile(10, 10), 30);
  EXPECT_EQ(LiveEffects(kFireball), 4);
  EXPECT_EQ(SoundsPlayed("explosive"), 2);
  EXPECT_EQ(SoundsPlayed("break"), 0);
  // Slots 1 and 2 belong to the cell scanned first.
  EXPECT_NEAR(g.Play.Effects[1].X, 40, 5);
  EXPECT_NEAR(g.Play.Effects[2].Y, 380, 5);
  EXPECT_NEAR(g.Play.Effects[3].X, 60, 5);
  EXPECT_NEAR(g.Play.Effects[4].Y, 20, 5);
}

TEST_F(TilesEffectsTest, BreakingStepsDownTheSequenceAndMarksAnEmptiedCell) {
  struct Case {
    int tile;
    bool breakable;
    int after, blasts;
  };
  constexpr Case kCases[] = {
      {21, true, 0, 6},  // the first animated tile breaks to nothing
      {5, true, 4, 0},  {1, true, 0, 6}, {22, true, 21, 0}, {7, false, 7, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.tile);
    g.Play = PlayState{};
    g.TileProps = TilePropertyTable{};
    h.platform.Sound().ClearCalls();
    if (c.breakable) Give(c.tile, {kBreakable});
    g.Act.Tile(7, 9) = static_cast<int16_t>(c.tile);

    BurstOnTile(g, 7, 9);

    EXPECT_EQ(g.Act.Tile(7, 9), c.after);
    EXPECT_EQ(LiveEffects(kBlast), c.blasts);
    ExpectAroundCell(kBlast, 7, 9);
    EXPECT_EQ(SoundsPlayed("break"), c.blasts > 0 ? 1 : 0);
  }
}

TEST_F(TilesEffectsTest, BreakableTriggerFiresFirstThenStepsDown) {
  Give(12, {kTrigger, kBreakable});
  Give(11, {kBreakable});
  Give(35, {kExplosive});
  g.Act.Tile(1, 1) = 12;
  g.Act.Tile(32, 24) = 35;

  BurstOnTile(g, 1, 1);

  EXPECT_EQ(g.Act.Tile(1, 1), 11);
  EXPECT_EQ(g.Act.Tile(32, 24), 0);
  EXPECT_EQ(LiveEffects(kFireball), 2);
  ExpectAroundCell(kFireball, 32, 24);
  EXPECT_EQ(LiveEffects(kBlast), 0);
  EXPECT_EQ(SoundsPlayed("explosive"), 1);
}

TEST_F(TilesEffectsTest, PointsOutsideTheWorldReadTheNearestEdgeCell) {
  g.Act.Tile(1, 1) = 1;
  g.Act.Tile(2, 1) = 2;
  g.Act.Tile(32, 1) = 3;
  g.Act.Tile(1, 24) = 4;
  g.Act.Tile(32, 24) = 5;
  g.Act.Tile(1, 2) = 6;
  struct Probe {
    int x, y, tile;
  };
  constexpr Probe kProbes[] = {
      {0, 0, 1},     {19, 19, 1},   {20, 0, 2},    {0, 20, 6},      {639, 0, 3},
      {639, 479, 5}, {-1, -1, 1},   {-5000, 5, 1}, {700, -30, 3},   {640, 480, 5},
      {-3, 479, 4},  {10, 9000, 4}, {32767, 0, 3}, {-32768, 30, 6},
  };
  for (const Probe& p : kProbes) EXPECT_EQ(TileAt(g, p.x, p.y), p.tile) << p.x << ", " << p.y;

  Give(4, {kBreakable});
  EXPECT_TRUE(TileHas(g, -40, 500, kBreakable));
  EXPECT_TRUE(IsSolidAt(g, 1000, 1000));
  EXPECT_FALSE(IsSolidAt(g, 50, 50));

  // A burst reported just outside the map works on the edge cell beside it.
  BurstOnTile(g, 0, 25);
  EXPECT_EQ(g.Act.Tile(1, 24), 3);
}

TEST_F(TilesEffectsTest, FullTableDropsEverythingButTheHerosDeath) {
  for (int i = 1; i <= kEffects; ++i) AddEffect(g, i, 2 * i, kBlast);
  EXPECT_EQ(g.Play.Effects[kEffects].X, kEffects);

  // A freed slot is the first one taken again.
  g.Play.Effects[7].Live = 0;
  AddEffect(g, 500, 400, kSparkle);
  EXPECT_EQ(g.Play.Effects[7], (Effect{500, 400, 1, kTrue, kSparkle}));

  const auto before = g.Play.Effects;
  for (int type : {kDust, kSparkle, kBlast, kEnemyDeath, kExitFlash, kPortalBurst, kFireball, kSplash})
    AddEffect(g, 1, 1, type);
  EXPECT_EQ(g.Play.Effects, before);

  AddEffect(g, 300, 200, kHeroDeath);
  EXPECT_EQ(g.Play.Effects[kEffects], (Effect{300, 200, 1, kTrue, kHeroDeath}));
  EXPECT_EQ(g.Play.Effects[kEffects - 1], before[kEffects - 1]);
}

TEST_F(TilesEffectsTest, SecondBoingRestartsAtTheNewPlace) {
  AddEffect(g, 100, 50, kBoingEffect);
  DrawEffects(g, EffectPass::kBoing);
  DrawEffects(g, EffectPass::kBoing);
  EXPECT_EQ(g.Play.Boing.Step, 3);

  AddEffect(g, 220, 80, kBoingEffect);
  EXPECT_EQ(g.Play.Boing, (Effect{220, 80, 1, kTrue, kBoingEffect}));
  EXPECT_EQ(LiveEffects(kBoingEffect), 0);  // the table is never used for it
}

// Each type is advanced by its own pass only and lasts its number of drawn frames.
TEST_F(TilesEffectsTest, EachTypeLivesInItsPassForItsSteps) {
  struct Case {
    int type;
    EffectPass pass;
    int frames;
  };
  constexpr Case kCases[] = {
      {kDust, EffectPass::kOverHero, 5},       {kSparkle, EffectPass::kOverHero, 5},
      {kBoingEffect, EffectPass::kBoing, 5},   {kBlast, EffectPass::kUnderHero, 5},
      {kHeroDeath, EffectPass::kUnderHero, 5}, {kEnemyDeath, EffectPass::kUnderHero, 15},
      {kExitFlash, EffectPass::kOverHero, 7},  {kPortalBurst, EffectPass::kOverHero, 15},
      {kFireball, EffectPass::kUnderHero, 15}, {kSplash, EffectPass::kOverHero, 5},
  };
  constexpr EffectPass kPasses[] = {EffectPass::kUnderHero, EffectPass::kOverHero, EffectPass::kBoing};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.type);
    g.Play = PlayState{};
    g.Play.Walker.InPlay = kTrue;
    AddEffect(g, 320, 240, c.type);
    const Effect& e = c.type == kBoingEffect ? g.Play.Boing : g.Play.Effects[1];
    for (EffectPass other : kPasses)
      if (other != c.pass) DrawEffects(g, other);
    EXPECT_EQ(e.Step, 1);
    int frames = 0;
    while (e.Live && frames < 100) {
      DrawEffects(g, c.pass);
      ++frames;
    }
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(e.Step, c.frames + 1);
  }
}

TEST_F(TilesEffectsTest, ExitFlashTakesTheHeroAtStepFourAndDecidesAtEight) {
  PlayState& p = g.Play;
  p.difficulty = 2;
  p.Balloon.InPlay = kTrue;
  p.Walker.InPlay = kTrue;
  p.AllItemsTaken = true;
  AddEffect(g, 100, 100, kExitFlash);
  AddEffect(g, 300, 100, kExitFlash);  // the balloon's exit starts two, ending together

  for (int frame = 1; frame <= 7; ++frame) {
    SCOPED_TRACE(frame);
    DrawEffects(g, EffectPass::kOverHero);
    const bool gone = frame >= 3;  // the third frame drawn brings step 4
    EXPECT_EQ(p.Balloon.InPlay, gone ? 0 : kTrue);
    EXPECT_EQ(p.Walker.InPlay, gone ? 0 : kTrue);
    EXPECT_EQ(p.Outcome, frame == 7 ? kPerfect : kRunning);
  }
  EXPECT_FALSE(p.Effects[1].Live);
  EXPECT_FALSE(p.Effects[2].Live);
}

TEST_F(TilesEffectsTest, HerosDeathFailsOnlyWithoutAWalkerInPlay) {
  for (int16_t walker : {int16_t{0}, kTrue}) {
    SCOPED_TRACE(walker);
    g.Play = PlayState{};
    g.Play.Walker.InPlay = walker;
    AddEffect(g, 200, 200, kHeroDeath);
    for (int frame = 1; frame <= 4; ++frame) DrawEffects(g, EffectPass::kUnderHero);
    EXPECT_EQ(g.Play.Outcome, kRunning);
    DrawEffects(g, EffectPass::kUnderHero);
    EXPECT_FALSE(g.Play.Effects[1].Live);
    EXPECT_EQ(g.Play.Outcome, walker ? kRunning : kFailure);
  }
}

// Synthetic tileset sheets: sheet A's tile t is a flat colour; sheet B's tile t shows frame f
// in its own colour, with a mask that keeps the page around a 10-pixel inner square.
class TileDrawingTest : public TilesEffectsTest {
 protected:
  static constexpr Colour kPage = Rgb(1, 2, 3);
  static Colour SheetAColour(int t) { return Rgb(10 * t, 100, 0); }
  static Colour SheetBColour(int t, int f) { return Rgb(0, 5 * t, 30 * f + 16); }

  TileDrawingTest() {
    Picture& a = g.Main.sheets.TilePics[0];
    a.Reset(800, 42);
    for (int t = 1; t <= 20; ++t)
      for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) a.SetPixel(40 * (t - 1) + x, y, SheetAColour(t));
    Picture& b = g.Main.sheets.TilePics[1];
    b.Reset(1600, 322);
    for (int t = 21; t <= 40; ++t)
      for (int f = 0; f < 8; ++f)
        for (int y = 0; y < 40; ++y)
          for (int x = 0; x < 40; ++x) {
            const bool hole = x >= 15 && x < 25 && y >= 15 && y < 25;
            b.SetPixel(80 * (t - 21) + x, 40 * f + y, hole ? kBlack : SheetBColour(t, f));
            b.SetPixel(80 * (t - 21) + 40 + x, 40 * f + y, hole ? kWhite : kBlack);
          }
    g.Main.GFXPage.Fill(kPage);
  }
};

TEST_F(TileDrawingTest, LayersSplitByPassableAndConcealmentAtTheCameraOffset) {
  Give(3, {kIncorporeal});
  Give(4, {kIncorporeal, kConcealment});
  Give(5, {kConcealment});
  Give(26, {kIncorporeal});
  g.Act.Tile(2, 1) = 3;   // back
  g.Act.Tile(3, 1) = 4;   // front
  g.Act.Tile(4, 1) = 5;   // front
  g.Act.Tile(5, 1) = 7;   // solid
  g.Act.Tile(6, 2) = 26;  // back, animated
  g.Play.CameraX = 30;    // the window starts at column 1 (30 \ 20 = 1): half of column 2 shows
  g.Play.CameraY = 10;
  g.Play.AnimTick = 13;  // frame 6

  // Screen x of column c is 40(c - 1) - 60; probe each cell's centre (y 10 for row 1).
  struct Case {
    TileLayer layer;
    Colour col2, col3, col4, col5, animated;
  };
  const Case kCases[] = {
      {TileLayer::kBack, SheetAColour(3), kPage, kPage, kPage, SheetBColour(26, 6)},
      {TileLayer::kSolid, kPage, kPage, kPage, SheetAColour(7), kPage},
      {TileLayer::kFront, kPage, SheetAColour(4), SheetAColour(5), kPage, kPage},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.layer));
    g.Main.GFXPage.Fill(kPage);
    DrawTileLayer(g, c.layer);
    const Picture& page = g.Main.GFXPage;
    EXPECT_EQ(page.GetPixel(0, 10), c.col2);
    EXPECT_EQ(page.GetPixel(19, 0), c.col2);
    EXPECT_EQ(page.GetPixel(40, 10), c.col3);
    EXPECT_EQ(page.GetPixel(80, 10), c.col4);
    EXPECT_EQ(page.GetPixel(120, 10), c.col5);
    EXPECT_EQ(page.GetPixel(142, 32), c.animated);       // column 6 at x 140, row 2 at y 20
    EXPECT_EQ(page.GetPixel(140 + 20, 20 + 20), kPage);  // the mask's hole keeps the page
  }
}

TEST_F(TileDrawingTest, OnlyCellsOfTheWindowAreDrawnAndNeverOutsideTheMap) {
  for (int c = 1; c <= kMapColumns; ++c)
    for (int r = 1; r <= kMapRows; ++r) g.Act.Tile(c, r) = 9;
  g.Play.CameraX = 320;  // right and bottom edge: the window ends at the map's last cell
  g.Play.CameraY = 240;
  EXPECT_NO_THROW(DrawTileLayer(g, TileLayer::kSolid));
  EXPECT_EQ(g.Main.GFXPage.GetPixel(639, 479), SheetAColour(9));

  // A camera past the map (a player-made Act can set anything) draws nothing and reads nothing.
  g.Main.GFXPage.Fill(kPage);
  g.Play.CameraX = 2000;
  EXPECT_NO_THROW(DrawTileLayer(g, TileLayer::kSolid));
  EXPECT_EQ(g.Main.GFXPage.GetPixel(320, 240), kPage);
}

TEST_F(TilesEffectsTest, PicturesAndCirclesAreDrawnAtTwiceTheScaleFromTheCamera) {
  Picture& blast = g.Main.sheets.BlastPics;
  blast.Reset(208, 82);
  FillBox(blast, 0, 42, 207, 81, kWhite);  // masks white: the page shows through
  for (int y = 0; y < 40; ++y) blast.SetPixel(42 + 5, y, Rgb(200, 0, 0));  // frame 2, one column
  g.Main.GFXPage.Fill(kBlack);
  g.Play.CameraX = 100;
  g.Play.CameraY = 50;
  AddEffect(g, 150, 90, kBlast, 2);
  AddEffect(g, 110, 60, kFireball);
  DrawEffects(g, EffectPass::kUnderHero);

  const Picture& page = g.Main.GFXPage;
  EXPECT_EQ(page.GetPixel(100 + 5, 80 + 10), Rgb(200, 0, 0));
  EXPECT_EQ(page.GetPixel(100 + 6, 80 + 10), kBlack);
  // The fireball at step 1: a hot core of radius 21 inside a glow of radius 24, merged.
  EXPECT_EQ(page.GetPixel(20 + 20, 20), Rgb(255, 255, 221));
  EXPECT_EQ(page.GetPixel(20 + 23, 20), Rgb(255, 238, 68));
  EXPECT_EQ(page.GetPixel(20 + 26, 20), kBlack);
}

}  // namespace
}  // namespace nw
