// The camera, the ambience particles and the head-up display.
#include "play/play_field.h"

#include <gtest/gtest.h>

#include <string>

#include "data/ghost_kinds.h"
#include "enemies/enemies.h"
#include "platform/picture_file.h"
#include "platform/sheet_loading.h"
#include "support.h"

namespace nw {
namespace {

// Scans the inclusive rectangle and returns at the first pixel that is not black.
bool HasInk(const Picture& page, int x1, int y1, int x2, int y2) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (page.GetPixel(x, y) != kBlack) return true;
  return false;
}

TEST(Camera, FollowsTheHeroWithinTheWorld) {
  struct Case {
    bool onFoot;
    int x, y;  // of the one followed; the other form stays at (300, 200)
    int cameraX, cameraY;
  };
  // From the table, the balloon is kept 150 pixels from the left and 105 from the top, and the
  // walker 155 and 115. Both are clamped to 0..320 across and 0..240 down. For example, a balloon
  // at (160, 400) gives 10 and 295, which is clamped to 240.
  const Case cases[] = {
      {false, 0, 0, 0, 0},        {false, 630, 470, 320, 240}, {false, 300, 200, 150, 95},
      {false, 160, 400, 10, 240}, {true, 0, 0, 0, 0},          {true, 635, 475, 320, 240},
      {true, 300, 200, 145, 85},
  };
  for (const Case& c : cases) {
    test::HeadlessGame h;
    PlayState& p = h.game.Play;
    p.OnFoot = c.onFoot;
    // Both forms start at (300, 200), so a camera that read the wrong record would fail the
    // off-centre rows.
    p.Balloon.X = p.Walker.X = 300;
    p.Balloon.Y = p.Walker.Y = 200;
    // The camera follows the record whether or not the hero is still in play.
    p.Balloon.InPlay = p.Walker.InPlay = 0;
    (c.onFoot ? p.Walker.X : p.Balloon.X) = static_cast<int16_t>(c.x);
    (c.onFoot ? p.Walker.Y : p.Balloon.Y) = static_cast<int16_t>(c.y);
    PlaceCamera(h.game);
    EXPECT_EQ(p.CameraX, c.cameraX) << "on foot " << c.onFoot << " at " << c.x << ", " << c.y;
    EXPECT_EQ(p.CameraY, c.cameraY) << "on foot " << c.onFoot << " at " << c.x << ", " << c.y;
  }
}

TEST(Ambience, ShownInAboutHalfTheActsWithTheZonesTypesAndSpeeds) {
  test::HeadlessGame h;
  PlayState& p = h.game.Play;
  const int zones[] = {0, 1, 2, 3, 5, 8, 12};
  int shown = 0, runs = 0, secondVariant = 0;
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    h.game.dice.Seed(seed);
    // The zone follows the seed, so each of the seven zones gets about 43 of the 300 runs.
    p.zone = zones[seed % std::size(zones)];
    PlaceAmbience(h.game);
    ++runs;
    shown += p.AmbientShown;
    secondVariant += p.AmbientVariant == 2;
    ASSERT_TRUE(p.AmbientVariant == 1 || p.AmbientVariant == 2);
    ASSERT_TRUE(p.StreakSide == 1 || p.StreakSide == 2);
    for (const Ambient& a : p.Ambience) {
      // Particle types are the zone number, or ten times it for the second variant.
      ASSERT_EQ(a.Type, p.zone * (p.AmbientVariant == 2 ? 10 : 1)) << "zone " << p.zone;
      ASSERT_TRUE(a.X >= 1 && a.X <= 640 && a.Y >= 1 && a.Y <= 480);
      if (p.zone == 1 || p.zone == 2)
        ASSERT_TRUE(a.Speed >= 1 && a.Speed <= 3);
      else if (p.zone == 8)
        ASSERT_EQ(a.Speed, p.StreakSide);
      else
        ASSERT_EQ(a.Speed, 0);
    }
  }
  // Each count must fall within 37 of 150.
  EXPECT_NEAR(shown, runs / 2, runs / 8);
  EXPECT_NEAR(secondVariant, runs / 2, runs / 8);
}

TEST(Ambience, ParticlesMoveByTheirTypeAndStartAgainOffTheWorld) {
  struct Case {
    const char* what;
    int slot, type, x, y, speed;
    int toY, toSpeed;  // -1: rolled
    int xStep;         // exact change of X, or 99 when X is rolled or jitters
  };
  // The expected movements are as follows. Type 8 falls 8. Type 80 falls 8 and drifts 4 right at
  // speed 1 or 4 left at speed 2. Drips of type 3 or 6 fall by their speed and speed up by 1, up
  // to 10, but only in slots that are multiples of 10. Second-variant drips move only in slots
  // that are multiples of 20. Ash and snow leaving the world wrap to the other edge with a new
  // speed of 1 to 3.
  const Case cases[] = {
      {"rain falls 8", 5, 8, 100, 100, 1, 108, 1, 0},
      {"slanting rain to the right", 5, 80, 100, 100, 1, 108, 1, 4},
      {"slanting rain to the left", 5, 80, 100, 100, 2, 108, 2, -4},
      {"a drip in a tenth slot speeds up", 10, 3, 100, 100, 4, 104, 5, 0},
      {"drips stop speeding up at 10", 30, 6, 100, 100, 10, 110, 10, 0},
      {"other drips stay put", 7, 4, 100, 100, 4, 100, 4, 0},
      {"second-variant drips only every twentieth slot", 10, 40, 100, 100, 4, 100, 4, 0},
      {"second-variant drip in a twentieth slot", 20, 60, 100, 100, 4, 104, 5, 0},
      {"the charm turns", 5, 5, 100, 100, 324, -1, 0, 99},
      {"ash rising off the top starts again at the bottom", 1, 1, 100, 2, 3, 480, -1, 99},
      {"snow falling off the bottom starts again at the top", 1, 2, 100, 479, 3, 0, -1, 99},
      {"a drip off the bottom starts again still", 10, 3, 100, 475, 8, 0, 0, 99},
      {"nothing for the training courses", 1, 0, 100, 100, 0, 100, 0, 0},
  };
  for (const Case& c : cases) {
    test::HeadlessGame h;
    PlayState& p = h.game.Play;
    // Every slot is made inert with type -1 so that only the case's slot moves.
    for (Ambient& a : p.Ambience) a = Ambient{0, 100, 0, 0, -1};  // inert
    Ambient& a = p.Ambience[c.slot];
    a = Ambient{static_cast<int16_t>(c.x), static_cast<int16_t>(c.y), static_cast<int16_t>(c.speed), 0,
                static_cast<int16_t>(c.type)};
    DrawAmbience(h.game);
    if (c.toY >= 0) {
      EXPECT_EQ(a.Y, c.toY) << c.what;
    }
    if (c.toSpeed >= 0) {
      EXPECT_EQ(a.Speed, c.toSpeed) << c.what;
    } else {
      EXPECT_TRUE(a.Speed >= 1 && a.Speed <= 3) << c.what;
    }
    if (c.xStep != 99) {
      EXPECT_EQ(a.X - c.x, c.xStep) << c.what;
    }
  }
}

// Slots 1 to 50 drift left at speed 2 and the rest drift right at speed 1, all at the bottom edge.
// After one frame, each must restart at y 0 with its speed kept and an X reaching up to 480 beyond
// the side it drifts from.
TEST(Ambience, SlantingRainComesBackFromBeyondTheSideItDriftsFrom) {
  test::HeadlessGame h;
  PlayState& p = h.game.Play;
  for (Ambient& a : p.Ambience) a = Ambient{0, 479, 1, 0, 80};
  for (int i = 1; i <= 50; ++i) p.Ambience[i].Speed = 2;
  DrawAmbience(h.game);
  for (int i = 1; i <= kAmbience; ++i) {
    const Ambient& a = p.Ambience[i];
    EXPECT_EQ(a.Y, 0);
    EXPECT_EQ(a.Speed, i <= 50 ? 2 : 1) << "kept";
    if (i <= 50) {
      EXPECT_TRUE(a.X >= 1 && a.X <= 1120) << a.X;
    } else {
      EXPECT_TRUE(a.X >= -479 && a.X <= 640) << a.X;
    }
  }
}

TEST(GhostDrawing, OnlyLiveEnemiesOfKindsAndFramesTheirSheetsHave) {
  struct Case {
    int16_t active, kind, frame;
    bool drawn;
  };
  // Skulls have 8 frames; a player-made Act may hold any kind and frame.
  const Case cases[] = {{kTrue, 12, 7, true},   {0, 12, 0, false},     {kTrue, 12, 8, false},
                        {kTrue, 12, -1, false}, {kTrue, 61, 0, false}, {kTrue, -5, 0, false}};
  test::HeadlessGame h;
  // Only kind 12's sheet is loaded, from the shipped data folder.
  h.game.Main.sheets.GhostPics[12] = LoadPicture(std::string(NW_ADAT_DIR) + "/pxl/gst/12.dat");
  for (const Case& c : cases) {
    // Slot 3 is reset each case so no field carries over from the case before.
    h.game.Act.Ghosts[3] = Ghost{};
    Ghost& g = h.game.Act.Ghosts[3];
    g.X = g.Y = 100;
    g.Active = c.active;
    g.Kind = c.kind;
    g.Frame = c.frame;
    h.game.Main.GFXPage.Fill(kBlack);
    DrawGhosts(h.game);
    EXPECT_EQ(HasInk(h.game.Main.GFXPage, 0, 0, 639, 479), c.drawn)
        << "kind " << c.kind << " frame " << c.frame;
    if (c.drawn) {
      EXPECT_FALSE(HasInk(h.game.Main.GFXPage, 218, 0, 639, 479)) << "drawn 18 pixels wide at x 200";
    }
  }
}

// A HUD over a black page with the shipped icons and fonts.
class HudTest : public ::testing::Test {
 protected:
  HudTest() {
    // The shipped sheets give the HUD its real icons and fonts to draw with.
    LoadShippedSheets(h.main());
    g.Play.AllItemsTaken = false;  // no perfect mark unless a test asks for it
    g.Play.difficulty = 1;
  }
  Picture& page() { return g.Main.GFXPage; }
  void Draw() {
    page().Fill(kBlack);
    DrawHud(g);
  }
  // Which of the left column's first three rows show something.
  std::string LeftRows() {
    std::string rows;
    for (int r = 0; r < 3; ++r) rows += HasInk(page(), 0, 28 * r, 150, 28 * r + 27) ? 'x' : '.';
    return rows;
  }

  test::HeadlessGame h;
  Game& g = h.game;
};

TEST_F(HudTest, LeftColumnStacksManaComboAndPerfectWithNoManaInTraining) {
  struct Case {
    int zone, bestCombo;
    bool perfect;
    const char* rows;
  };
  // Shown entries fill the rows from the top. Mana shows in every zone but 0, the combo shows only
  // above 1, and the perfect mark shows only with AllItemsTaken. So training with combo 3 puts the
  // combo in the first row.
  const Case cases[] = {
      {0, 0, false, "..."}, {1, 0, false, "x.."}, {0, 3, false, "x.."}, {0, 3, true, "xx."},
      {4, 3, true, "xxx"},  {4, 1, true, "xx."},  {0, 0, true, "x.."},
  };
  for (const Case& c : cases) {
    g.Play.zone = c.zone;
    g.Play.ActBestCombo = c.bestCombo;
    g.Play.AllItemsTaken = c.perfect;
    g.Play.WasHurt = false;
    Draw();
    EXPECT_EQ(LeftRows(), c.rows) << "zone " << c.zone << " combo " << c.bestCombo << " perfect "
                                  << c.perfect;
  }
  g.Play.zone = 4;
  g.Play.ActBestCombo = 0;
  g.Play.WasHurt = true;
  Draw();
  EXPECT_EQ(LeftRows(), "x..") << "a hurt hero has no perfect mark";
}

TEST_F(HudTest, HealthBarIsAsWideAsTheNameAndFilledByHitPoints) {
  struct Case {
    int kind, difficulty, hitPoints;
    int fillRight;  // -1: no fill
    Colour fill;
  };
  // Grey Ballrog: 4 hit points, 6 on Normal; Wraith Puppetmaster: 20, 40 on Hard; Skull: 1.
  const Case cases[] = {
      {kGreyBallrog, 2, 6, 629, Rgb(15, 240, 0)},
      {kGreyBallrog, 2, 3, 559, Rgb(135, 120, 0)},
      {kWraithPuppetmaster, 3, 10, 472, Rgb(195, 60, 0)},
      {kSkull, 1, 1, 629, Rgb(15, 240, 0)},
      {kSkull, 1, 0, -1, 0},
  };
  g.Play.zone = 0;
  g.Play.CurrentGhost = 7;
  // The hit was 2 seconds before the clock, which is inside the time the bar stays up.
  g.Play.LastHitTime = 3.0f;
  g.Play.ActClock = 5.0f;
  for (const Case& c : cases) {
    g.Play.difficulty = c.difficulty;
    g.Act.Ghosts[7] = GhostTemplate(c.kind);
    g.Act.Ghosts[7].HitPoints = static_cast<int16_t>(c.hitPoints);
    Draw();
    const int w = (static_cast<int>(GhostName(c.kind).size()) + 2) * 10;
    const std::string what = "kind " + std::to_string(c.kind) + " hp " + std::to_string(c.hitPoints);
    EXPECT_EQ(page().GetPixel(630 - w, 471), kWhite) << what;
    EXPECT_EQ(page().GetPixel(630, 471), kWhite) << what;
    EXPECT_EQ(page().GetPixel(628 - w, 460), kWhite) << what << ": the left edge";
    EXPECT_EQ(page().GetPixel(627 - w, 460), kBlack) << what;
    EXPECT_EQ(page().GetPixel(630 - w / 2, 460), kWhite) << what << ": the middle mark";
    EXPECT_TRUE(HasInk(page(), 630 - w, 432, 630, 441)) << what << ": the name";
    if (c.fillRight < 0) {
      EXPECT_EQ(page().GetPixel(630 - w + 3, 460), kBlack) << what;
    } else {
      EXPECT_EQ(page().GetPixel(c.fillRight, 455), c.fill) << what;
      EXPECT_EQ(page().GetPixel(630 - w + 3, 470), c.fill) << what;
      EXPECT_NE(page().GetPixel(c.fillRight + 1, 455), c.fill) << what << ": the fill's right end";
    }
  }
}

TEST_F(HudTest, HealthBarOnlyForAWhileAfterAHitOnAKnownEnemy) {
  struct Case {
    int currentGhost, kind;
    float hit, now;
    bool shown;
  };
  // The bar shows for up to 2.5 seconds after the hit: it is shown at 5.5 and gone at 5.6. Slot 0
  // and the unknown kind 99 show nothing.
  const Case cases[] = {
      {1, 0, 3.0f, 3.0f, true},  {1, 0, 3.0f, 5.5f, true},   {1, 0, 3.0f, 5.6f, false},
      {0, 0, 3.0f, 4.0f, false}, {1, 99, 3.0f, 4.0f, false}, {50, 0, 3.0f, 4.0f, true},
  };
  for (const Case& c : cases) {
    g.Play.CurrentGhost = c.currentGhost;
    g.Play.LastHitTime = c.hit;
    g.Play.ActClock = c.now;
    // The slot-0 case writes into slot 1 instead so the index stays in range.
    g.Act.Ghosts[c.currentGhost < 1 ? 1 : c.currentGhost].Kind = static_cast<int16_t>(c.kind);
    g.Act.Ghosts[c.currentGhost < 1 ? 1 : c.currentGhost].HitPoints = 1;
    Draw();
    EXPECT_EQ(HasInk(page(), 300, 430, 639, 479), c.shown)
        << "slot " << c.currentGhost << " kind " << c.kind << " at " << c.now;
  }
}

TEST_F(HudTest, HeartsBlinkWhileInvulnerable) {
  const Picture& icons = g.Main.sheets.IconPics;
  // The middle of the heart icon: its silhouette (ORed) and its colours (ANDed over it).
  const Colour silhouette = icons.GetPixel(74, 12 + 5), colours = icons.GetPixel(74, 5);
  ASSERT_NE(silhouette & colours, silhouette) << "the art must tell the two passes apart";
  struct Case {
    bool invulnerable;
    int animTick;
    bool blinkedOut;
  };
  // While invulnerable, the hearts show at tick 4 and are blinked out at ticks 5 and 15.
  const Case cases[] = {{false, 3, false}, {true, 4, false}, {true, 5, true}, {true, 15, true}};
  g.Play.Balloon.InPlay = kTrue;
  g.Play.Hearts = 3;
  for (const Case& c : cases) {
    g.Play.Invulnerable = c.invulnerable;
    g.Play.AnimTick = c.animTick;
    Draw();
    // Heart i is drawn at x 30i - 20, and its middle is checked 8 pixels across and 10 down.
    for (int i = 1; i <= 3; ++i)
      EXPECT_EQ(page().GetPixel(30 * i - 20 + 8, 450 + 10), c.blinkedOut ? silhouette : silhouette & colours)
          << "heart " << i << " invulnerable " << c.invulnerable << " tick " << c.animTick;
    EXPECT_FALSE(HasInk(page(), 100, 450, 125, 471)) << "no fourth heart";
  }
  // With the balloon out of play, the hero is on foot and no hearts are drawn.
  g.Play.Balloon.InPlay = 0;
  Draw();
  EXPECT_FALSE(HasInk(page(), 0, 440, 200, 479)) << "no hearts on foot";
}

}  // namespace
}  // namespace nw
