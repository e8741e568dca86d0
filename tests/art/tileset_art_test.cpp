// Checks the generated tilesets against their property table: sheet sizes, marker rows that
// decode to exactly the table, sheet B's eight masked frames per tile, and the property
// rules that make the tiles playable (breakable things can be hit, liquids entered, the
// objectives of the organ and the data core destroyed, milestone walls present).
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "../../tools/picgen/tileset_table.h"
#include "platform/picture_file.h"

namespace nw {
namespace {

using picgen::kTilesets;

constexpr int kTile = 40, kFrames = 8, kSheetATiles = 20, kSheetBTiles = 20;
constexpr int kProperties = 10;

struct Sheets {
  Picture a, b;
};

// Each tileset read once for the whole test program.
const std::optional<Sheets>& Tileset(int n) {
  static std::array<std::optional<Sheets>, kTilesets> sheets;
  static std::array<bool, kTilesets> read{};
  if (!read[n]) {
    read[n] = true;
    const std::filesystem::path folder = std::filesystem::path(NW_ADAT_DIR) / "pxl" / "til";
    std::optional<Picture> a = ReadPicture(folder / (std::to_string(n) + "a.dat"));
    std::optional<Picture> b = ReadPicture(folder / (std::to_string(n) + "b.dat"));
    if (a && b) sheets[n] = Sheets{std::move(*a), std::move(*b)};
  }
  return sheets[n];
}

// The marker pixel of tile t, property k, as the game reads it.
Colour Marker(const Sheets& s, int t, int k) {
  if (t <= 20) return s.a.GetPixel(kTile * (t - 1) + 2 * (k - 1), kTile);
  return s.b.GetPixel(2 * kTile * (t - 21) + 2 * (k - 1), kFrames * kTile);
}
bool Has(const Sheets& s, int t, int k) { return Marker(s, t, k) == kBlack; }

class TilesetArt : public testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    if (!Tileset(GetParam())) GTEST_SKIP() << "tileset " << GetParam() << " is missing or unreadable";
  }
  const Sheets& sheets() const { return *Tileset(GetParam()); }
};

TEST_P(TilesetArt, SheetsHoldAllTwentyTilesEachAndTheirMarkerRows) {
  EXPECT_EQ(sheets().a.Width(), kSheetATiles * kTile);
  EXPECT_EQ(sheets().a.Height(), kTile + 1);
  EXPECT_EQ(sheets().b.Width(), kSheetBTiles * 2 * kTile);
  EXPECT_EQ(sheets().b.Height(), kFrames * kTile + 1);
}

TEST_P(TilesetArt, MarkerRowsDecodeToThePropertyTable) {
  const int n = GetParam();
  for (int t = 1; t <= picgen::kTilesPerTileset; ++t) {
    const int bits = picgen::TilePropertyBits(picgen::TilesetTile(n, t).properties);
    for (int k = 1; k <= kProperties; ++k)
      EXPECT_EQ(Has(sheets(), t, k), ((bits >> (k - 1)) & 1) != 0) << "tile " << t << " property " << k;
  }
  // Everything else in the marker rows is white: nothing nearly black that a different
  // reader might take for a marker, and no stray black between the markers.
  auto checkRow = [](const Picture& p, int y, int pitch, int firstTile, int n) {
    for (int x = 0; x < p.Width(); ++x) {
      const int t = firstTile + x / pitch, offset = x % pitch;
      const bool markerSpot = offset < 2 * kProperties && offset % 2 == 0;
      if (markerSpot && picgen::TileHas(n, t, static_cast<TileProperty>(offset / 2 + 1))) continue;
      EXPECT_EQ(p.GetPixel(x, y), kWhite) << "marker row at x " << x << " (tile " << t << ")";
    }
  };
  checkRow(sheets().a, kTile, kTile, 1, n);
  checkRow(sheets().b, kFrames * kTile, 2 * kTile, 21, n);
}

TEST_P(TilesetArt, SheetATilesAreDrawnEdgeToEdge) {
  // Sheet A is copied opaque: a black pixel would be a hole in the wall.
  int holes = 0;
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < sheets().a.Width(); ++x) holes += sheets().a.GetPixel(x, y) == kBlack;
  EXPECT_EQ(holes, 0);
}

TEST_P(TilesetArt, SheetBHasEightDrawnFramesPerTileWithExactMasks) {
  const Picture& b = sheets().b;
  for (int t = 21; t <= 40; ++t) {
    const int x0 = 2 * kTile * (t - 21);
    for (int f = 0; f < kFrames; ++f) {
      int drawn = 0, wrong = 0;
      for (int y = f * kTile; y < (f + 1) * kTile; ++y)
        for (int x = x0; x < x0 + kTile; ++x) {
          const bool sprite = b.GetPixel(x, y) != kBlack;
          drawn += sprite;
          // The mask is black exactly under the picture and white everywhere else.
          wrong += b.GetPixel(x + kTile, y) != (sprite ? kBlack : kWhite);
        }
      EXPECT_GT(drawn, 0) << "tile " << t << " frame " << f << " is empty";
      EXPECT_EQ(wrong, 0) << "tile " << t << " frame " << f << ": mask pixels off";
    }
  }
}

TEST_P(TilesetArt, LiquidSurfacesMoveAndCurtainsHideWhatIsBehind) {
  const Picture& b = sheets().b;
  auto frame = [&](int t, int f) {
    std::vector<Colour> pixels;
    for (int y = f * kTile; y < (f + 1) * kTile; ++y)
      for (int x = 2 * kTile * (t - 21); x < 2 * kTile * (t - 21) + kTile; ++x)
        pixels.push_back(b.GetPixel(x, y));
    return pixels;
  };
  // The surface tile ripples: its frames are not one picture repeated.
  bool moves = false;
  for (int f = 1; f < kFrames; ++f) moves |= frame(26, f) != frame(26, 0);
  EXPECT_TRUE(moves) << "the liquid surface stands still";
  // The curtain of a secret passage covers its whole cell in every frame.
  for (int f = 0; f < kFrames; ++f)
    for (Colour c : frame(32, f)) ASSERT_NE(c, kBlack) << "the curtain has a gap in frame " << f;
}

TEST_P(TilesetArt, PropertiesCombineIntoTilesThatWork) {
  bool deadly = false, liquid = false, breakable = false;
  for (int t = 1; t <= 40; ++t) {
    auto has = [&](TileProperty k) { return Has(sheets(), t, k); };
    SCOPED_TRACE("tile " + std::to_string(t));
    if (has(kIncorporeal)) {
      // Shots and bombs only burst on solid tiles, and ice only acts underfoot.
      EXPECT_FALSE(has(kBreakable));
      EXPECT_FALSE(has(kTrigger));
      EXPECT_FALSE(has(kSlippery));
    }
    if (has(kLiquid)) {
      EXPECT_TRUE(has(kIncorporeal)) << "a liquid nobody can enter";
    }
    // A breakable tile steps down to 0 or to the next tile of its sequence; only remains
    // that are passable may end one.
    if (has(kBreakable) && t != 1 && t != 21) {
      EXPECT_TRUE(Has(sheets(), t - 1, kBreakable) || Has(sheets(), t - 1, kIncorporeal))
          << "breaks into tile " << t - 1;
    }
    deadly |= has(kDeadly);
    liquid |= has(kLiquid);
    breakable |= has(kBreakable);
  }
  EXPECT_TRUE(deadly && liquid && breakable)
      << "deadly " << deadly << ", liquid " << liquid << ", breakable " << breakable;
  // The Blockhead's building blocks stand solid and stay put until the Constructor dies.
  for (int t : {15, 16}) {
    EXPECT_FALSE(Has(sheets(), t, kIncorporeal)) << t;
    EXPECT_FALSE(Has(sheets(), t, kBreakable)) << t;
    EXPECT_FALSE(Has(sheets(), t, kConcealment)) << t;
  }
}

INSTANTIATE_TEST_SUITE_P(AllTilesets, TilesetArt, testing::Range(0, kTilesets));

// Follows hits on tile t until the cell stops changing: the value it ends at.
int AfterBreaking(const Sheets& s, int t) {
  while (t > 0 && Has(s, t, kBreakable)) t = t == 21 ? 0 : t - 1;
  return t;
}

TEST(TilesetRules, ObjectiveTilesCanBeDestroyed) {
  // The exit opens only once no cell holds an objective tile.
  struct Objective {
    int tileset, first, last;
  };
  for (const Objective o : {Objective{4, 23, 25}, Objective{5, 22, 22}}) {
    const std::optional<Sheets>& s = Tileset(o.tileset);
    ASSERT_TRUE(s) << "tileset " << o.tileset;
    for (int t = o.first; t <= o.last; ++t) {
      const int end = AfterBreaking(*s, t);
      EXPECT_TRUE(end < o.first || end > o.last || Has(*s, t, kExplosive))
          << "tileset " << o.tileset << " tile " << t << " can never be removed";
    }
  }
}

TEST(TilesetRules, MilestoneWallsStandWhereTheMilestonesPromiseThem) {
  struct Milestone {
    int tileset;
    TileProperty property;
  };
  for (const Milestone m :
       {Milestone{3, kCompletedMilestone}, Milestone{9, kPerfectedMilestone}}) {
    const std::optional<Sheets>& s = Tileset(m.tileset);
    ASSERT_TRUE(s) << "tileset " << m.tileset;
    int walls = 0;
    for (int t = 1; t <= 40; ++t)
      if (Has(*s, t, m.property)) {
        ++walls;
        EXPECT_FALSE(Has(*s, t, kIncorporeal))
            << "tileset " << m.tileset << " tile " << t << " hides nothing";
      }
    EXPECT_GT(walls, 0) << "tileset " << m.tileset;
  }
}

TEST(TilesetRules, BuildingBlocksLookTheSameInEveryTileset) {
  // One Blockhead sprite lands in every zone, so its tiles may not change with the zone.
  const std::optional<Sheets>& first = Tileset(0);
  ASSERT_TRUE(first);
  for (int n = 1; n < kTilesets; ++n) {
    const std::optional<Sheets>& s = Tileset(n);
    if (!s) continue;  // reported by the tileset's own tests
    int differ = 0;
    for (int y = 0; y < kTile; ++y)
      for (int x = 14 * kTile; x < 16 * kTile; ++x) differ += s->a.GetPixel(x, y) != first->a.GetPixel(x, y);
    EXPECT_EQ(differ, 0) << "tileset " << n;
  }
}

}  // namespace
}  // namespace nw
