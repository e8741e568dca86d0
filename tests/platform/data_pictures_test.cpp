// Checks the data folder the build generates: every picture the game loads must be there,
// readable, big enough for the frames the game cuts out of it, with exact masks and
// tileset markers. A failure here would otherwise be a fatal error in the middle of a game.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "draw/sheets.h"
#include "enemies/enemy_art_sizes.h"
#include "platform/files.h"
#include "platform/picture_file.h"

namespace nw {
namespace {

std::optional<Picture> ReadData(const std::string& relative) {
  const GamePaths paths{NW_ADAT_DIR, {}};
  return ReadPicture(DataFile(paths, relative));
}

std::string Frm(std::string_view file) { return "pxl/frm/" + std::string(file) + ".dat"; }
std::string Numbered(std::string_view folder, int n, std::string_view suffix = "") {
  return "pxl/" + std::string(folder) + "/" + std::to_string(n) + std::string(suffix) + ".dat";
}

constexpr int kBalloonStyles = 10, kBackdrops = 22, kTilesets = 11;

TEST(DataPictures, ShippedSheetsHaveTheirExactSize) {
  struct Expected {
    std::string file;
    int width, height;
  };
  std::vector<Expected> expected;
  for (const FontSheet& f : kFontSheets)
    expected.push_back({Frm(f.file), FontSheetWidth(f), FontSheetHeight(f)});
  for (const ShippedSheet& s : kShippedSheets) expected.push_back({Frm(s.file), s.width, s.height});

  for (const Expected& e : expected) {
    const std::optional<Picture> p = ReadData(e.file);
    if (!p) {
      ADD_FAILURE() << e.file << " is missing or unreadable";
      continue;
    }
    EXPECT_EQ(p->Width(), e.width) << e.file;
    EXPECT_EQ(p->Height(), e.height) << e.file;
  }
}

TEST(DataPictures, LoadedPicturesAreAtLeastTheSizeTheGameCutsFrom) {
  struct Minimum {
    std::string file;
    int width, height;
  };
  std::vector<Minimum> minimums;
  for (int n = 1; n <= kBalloonStyles; ++n) minimums.push_back({Numbered("bln", n), 124, 122});
  for (const GhostKind& e : kGhostKinds)
    minimums.push_back({Numbered("gst", e.kind), EnemySheetMinWidth(e), EnemySheetMinHeight(e)});
  for (int n = 0; n < kBackdrops; ++n) minimums.push_back({Numbered("bgi", n), 960, 720});
  for (int n = 0; n < kTilesets; ++n) {
    minimums.push_back({Numbered("til", n, "a"), 40, 41});
    minimums.push_back({Numbered("til", n, "b"), 80, 321});
  }

  for (const Minimum& m : minimums) {
    const std::optional<Picture> p = ReadData(m.file);
    if (!p) {
      ADD_FAILURE() << m.file << " is missing or unreadable";
      continue;
    }
    EXPECT_GE(p->Width(), m.width) << m.file;
    EXPECT_GE(p->Height(), m.height) << m.file;
  }
}

// A row of mask cells: `count` cells of w x h, the first at (x, y), `pitch` apart.
struct MaskCells {
  std::string file;
  int x, y, w, h, pitch, count;
};

std::vector<MaskCells> AllMaskCells() {
  std::vector<MaskCells> cells = {
      {Frm("logo"), 0, 181, 540, 180, 0, 1},
      {Frm("quorvik"), 0, 160, 240, 160, 0, 1},
      {Frm("clouds"), 0, 51, 120, 50, 121, 2},
      {Frm("menucross"), 0, 20, 10, 20, 0, 1},
      // Every column's mask, and the heart's white-on-black shape, which is ORed.
      {Frm("icons"), 0, 12, 9, 11, 10, 10},
      {Frm("playballoons"), 0, 0, 10, 20, 0, 1},
      {Frm("magicballoons"), 0, 0, 16, 38, 0, 1},
      {Frm("barnaby"), 0, 22, 20, 20, 22, 24},
      {Frm("umbrella"), 0, 22, 20, 20, 22, 2},
      {Frm("umbrella"), 0, 66, 20, 20, 22, 2},
      {Frm("bomb"), 0, 16, 14, 14, 16, 2},
      {Frm("rocket"), 40, 0, 18, 40, 0, 1},
      {Frm("blast"), 0, 42, 40, 40, 42, 5},
      {Frm("boing"), 0, 42, 60, 40, 62, 5},
      {Frm("puff"), 0, 22, 40, 20, 42, 5},
      {Frm("keystone"), 0, 62, 58, 60, 60, 2},
      {Frm("crux"), 0, 0, 20, 40, 0, 1},
      {Frm("runes"), 0, 21, 20, 20, 21, 10},
      {Frm("pointer"), 0, 21, 15, 20, 0, 1},
      {Frm("cursor"), 0, 17, 16, 16, 0, 1},
  };
  for (int n = 1; n <= kBalloonStyles; ++n) cells.push_back({Numbered("bln", n), 0, 62, 40, 60, 42, 3});
  for (const GhostKind& e : kGhostKinds)
    cells.push_back({Numbered("gst", e.kind), 0, EnemyMaskY(e), EnemyFrameWidth(e), EnemyFrameHeight(e),
                     EnemyFramePitch(e), e.frames});
  // Sheet B: beside every tile's column of 8 frames, the column of their masks.
  for (int n = 0; n < kTilesets; ++n) {
    const std::string file = Numbered("til", n, "b");
    const std::optional<Picture> p = ReadData(file);
    cells.push_back({file, 40, 0, 40, 320, 80, p ? p->Width() / 80 : 1});
  }
  return cells;
}

TEST(DataPictures, MasksAreStrictlyBlackOrWhite) {
  for (const MaskCells& c : AllMaskCells()) {
    const std::optional<Picture> p = ReadData(c.file);
    if (!p) {
      ADD_FAILURE() << c.file << " is missing or unreadable";
      continue;
    }
    int bad = 0, firstX = -1, firstY = -1;
    for (int i = 0; i < c.count; ++i)
      for (int y = c.y; y < c.y + c.h; ++y)
        for (int x = c.x + i * c.pitch; x < c.x + i * c.pitch + c.w; ++x) {
          const Colour v = p->GetPixel(x, y);
          if (v == kBlack || v == kWhite) continue;
          if (bad++ == 0) firstX = x, firstY = y;
        }
    EXPECT_EQ(bad, 0) << c.file << ": mask pixels neither black nor white, the first at (" << firstX << ", "
                      << firstY << ")";
  }
}

// Tile t's property k: black at x offset 2(k - 1) in the marker row under the tile.
enum Property { kBreakable = 1, kIncorporeal = 3, kSlippery = 4, kTrigger = 5, kExplosive = 6 };
constexpr int kProperties = 10;

struct Tileset {
  Picture a, b;

  bool Has(int tile, int k) const {
    if (tile <= 20) return a.GetPixel(40 * (tile - 1) + 2 * (k - 1), 40) == kBlack;
    return b.GetPixel(80 * (tile - 21) + 2 * (k - 1), 320) == kBlack;
  }
  int Tiles() const { return a.Width() / 40 + b.Width() / 80; }
  int TileNumber(int i) const { return i < a.Width() / 40 ? i + 1 : 21 + i - a.Width() / 40; }
};

std::optional<Tileset> ReadTileset(int n) {
  std::optional<Picture> a = ReadData(Numbered("til", n, "a")), b = ReadData(Numbered("til", n, "b"));
  if (!a || !b) return std::nullopt;
  return Tileset{std::move(*a), std::move(*b)};
}

TEST(DataPictures, TilesetSheetsHoldWholeTilesAndExactMarkers) {
  for (int n = 0; n < kTilesets; ++n) {
    SCOPED_TRACE("tileset " + std::to_string(n));
    const std::optional<Tileset> t = ReadTileset(n);
    if (!t) {
      ADD_FAILURE() << "a sheet is missing or unreadable";
      continue;
    }
    // The editor offers width / 40 (sheet A) and width / 80 (sheet B) tiles, 20 at most.
    EXPECT_EQ(t->a.Width() % 40, 0);
    EXPECT_LE(t->a.Width(), 800);
    EXPECT_EQ(t->b.Width() % 80, 0);
    EXPECT_LE(t->b.Width(), 1600);
    // Only exactly black counts as set, so a marker saved a shade off black silently loses
    // its property.
    for (int i = 0; i < t->Tiles(); ++i) {
      const int tile = t->TileNumber(i);
      const Picture& sheet = tile <= 20 ? t->a : t->b;
      const int x0 = tile <= 20 ? 40 * (tile - 1) : 80 * (tile - 21), y = tile <= 20 ? 40 : 320;
      for (int k = 1; k <= kProperties; ++k) {
        const Colour c = sheet.GetPixel(x0 + 2 * (k - 1), y);
        const bool nearlyBlack = c != kBlack && RedOf(c) < 16 && GreenOf(c) < 16 && BlueOf(c) < 16;
        EXPECT_FALSE(nearlyBlack) << "tile " << tile << " property " << k;
      }
    }
  }
}

TEST(DataPictures, TilePropertiesAreUsable) {
  for (int n = 0; n < kTilesets; ++n) {
    SCOPED_TRACE("tileset " + std::to_string(n));
    const std::optional<Tileset> t = ReadTileset(n);
    if (!t) {
      ADD_FAILURE() << "a sheet is missing or unreadable";
      continue;
    }
    for (int i = 0; i < t->Tiles(); ++i) {
      const int tile = t->TileNumber(i);
      if (!t->Has(tile, kIncorporeal)) continue;
      // Shots and bombs burst only on solid tiles, and ice only acts underfoot.
      EXPECT_FALSE(t->Has(tile, kBreakable)) << "tile " << tile << " can never be broken";
      EXPECT_FALSE(t->Has(tile, kTrigger)) << "tile " << tile << " can never be triggered";
      EXPECT_FALSE(t->Has(tile, kSlippery)) << "tile " << tile << " is ice nobody can stand on";
    }
  }
  // The exit opens only once these objective tiles are gone, so they must be removable.
  struct Objective {
    int tileset, tile;
  };
  for (const Objective o : {Objective{4, 23}, Objective{4, 24}, Objective{4, 25}, Objective{5, 22}}) {
    const std::optional<Tileset> t = ReadTileset(o.tileset);
    if (!t) continue;  // reported above
    EXPECT_TRUE(t->Has(o.tile, kBreakable) || t->Has(o.tile, kExplosive))
        << "tileset " << o.tileset << " tile " << o.tile << " can never be removed";
  }
}

}  // namespace
}  // namespace nw
