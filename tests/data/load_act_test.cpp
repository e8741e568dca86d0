/*
 * Tests LoadAct, which reads an Act's file and then its backdrop and tileset pictures from the
 * data folder, together with the writers WriteActFile and WriteExportedAct. The fixture points the
 * game's data folder at a temporary folder holding backdrop 0 and grey tileset sheets whose last
 * row is white. Tests set tile properties by blackening pixels in that row, and the sheets reach
 * disk only when SaveTileset runs. The Act file is written next, and LoadAct comes last because it
 * reads whatever those files hold. LoadAct looks in the user folder first and falls back to the
 * data folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "bytes.h"
#include "data/act_file.h"
#include "data/ghost_kinds.h"
#include "data/tile_props.h"
#include "base/errors.h"
#include "platform/picture_file.h"
#include "support.h"

namespace nw {
namespace {

namespace fs = std::filesystem;
using test::Bytes;

// A game whose data folder holds only what each test draws: backdrop 0 and tileset 0 with
// white marker rows, unless a test marks them.
struct LoadActTest : ::testing::Test {
  test::TempDir adatDir;
  test::HeadlessGame headless;
  Game& game = headless.game;
  // Sheet A is 800 wide (20 tile columns of 40 px) and sheet B is 1600 wide (20 columns of 80 px);
  // each keeps its markers in its last row.
  Picture sheetA{800, 41, Rgb(90, 90, 90)};
  Picture sheetB{1600, 321, Rgb(90, 90, 90)};

  LoadActTest() {
    game.Main.paths.adat = adatDir.path();
    // White means the property is not set; the tests below expect only exact black to set one.
    for (int x = 0; x < 800; ++x) sheetA.SetPixel(x, 40, kWhite);
    for (int x = 0; x < 1600; ++x) sheetB.SetPixel(x, 320, kWhite);
    // The 960 by 720 size is what the padding test expects a smaller backdrop to grow to.
    SaveBackdrop(0, Picture(960, 720, Rgb(1, 2, 3)));
  }
  fs::path Adat(const std::string& name) { return adatDir.path() / name; }
  fs::path User(const std::string& name) { return game.Main.paths.user / name; }
  void SaveBackdrop(int n, const Picture& p) {
    ASSERT_TRUE(SavePicture(p, Adat("pxl/bgi/" + std::to_string(n) + ".dat")));
  }
  void SaveTileset(int n) {
    ASSERT_TRUE(SavePicture(sheetA, Adat("pxl/til/" + std::to_string(n) + "a.dat")));
    ASSERT_TRUE(SavePicture(sheetB, Adat("pxl/til/" + std::to_string(n) + "b.dat")));
  }
  // Changes only the sheet in memory, so SaveTileset must run afterwards for LoadAct to see the
  // mark.
  void Mark(int tile, int property, Colour c = kBlack) {
    const MarkerPixel m = TilePropertyMarker(tile, property);
    (m.sheet == 0 ? sheetA : sheetB).SetPixel(m.x, m.y, c);
  }
  void SaveAct(const fs::path& file, const ActRecord& act) { test::WriteBytes(file, ActFileBytes(act)); }
};

TEST_F(LoadActTest, OnlyExactlyBlackMarkersSetProperties) {
  // Tile 3 gets one exactly black mark and two marks one step away from black, which must not
  // count.
  Mark(3, kDeadly);
  Mark(3, kSlippery, Rgb(1, 0, 0));  // nearly black
  Mark(3, kLiquid, Rgb(0, 0, 1));
  Mark(20, kCompletedMilestone);
  Mark(21, kLiquid);
  Mark(40, kPerfectedMilestone);
  Mark(40, kBreakable, Rgb(0, 1, 0));
  SaveTileset(0);
  ActRecord act;
  SaveAct(Adat("act/0.dat"), act);
  LoadAct(game, 0, true);

  TilePropertyTable expected;
  // Tile 0 is expected to be incorporeal without any mark.
  expected(0, kIncorporeal) = -1;
  expected(3, kDeadly) = -1;
  expected(20, kCompletedMilestone) = -1;
  expected(21, kLiquid) = -1;
  expected(40, kPerfectedMilestone) = -1;
  EXPECT_EQ(game.TileProps, expected);
  // The markers sit under each tile's picture column, two pixels apart.
  EXPECT_EQ(TilePropertyMarker(20, 10).x, 40 * 19 + 18);
  // With tile 20, property 10: 19 earlier columns of 40 px plus (10 - 1) * 2 gives 778. Tile 21 is
  // the first column of sheet B, so its property 1 sits at x 0, and tile 40 uses 80 px columns.
  EXPECT_EQ(TilePropertyMarker(21, 1).x, 0);
  EXPECT_EQ(TilePropertyMarker(40, 10).x, 80 * 19 + 18);
  EXPECT_EQ(TilePropertyMarker(40, 10).y, 320);
}

TEST_F(LoadActTest, TileZeroIsIncorporealOnlyAndMarkersOffANarrowSheetAreNotSet) {
  // Every marker black, on sheets too narrow for most tiles.
  sheetA = Picture(120, 41, kBlack);
  // At 120 px, sheet A holds tiles 1 to 3, and tile 4's column would start at x 120. At 160 px,
  // sheet B holds tiles 21 and 22, and tile 23 would start at x 160.
  sheetB = Picture(160, 321, kBlack);
  SaveTileset(0);
  SaveAct(Adat("act/0.dat"), ActRecord{});
  LoadAct(game, 0, true);
  for (int k = 1; k <= kTileProperties; ++k) {
    // Tile 0 ignores its all-black markers and keeps only the incorporeal property.
    EXPECT_EQ(game.TileProps(0, k), k == kIncorporeal ? -1 : 0) << k;
    EXPECT_EQ(game.TileProps(3, k), -1);
    EXPECT_EQ(game.TileProps(4, k), 0);  // off sheet A
    EXPECT_EQ(game.TileProps(22, k), -1);
    EXPECT_EQ(game.TileProps(23, k), 0);  // off sheet B
  }
}

TEST_F(LoadActTest, MilestoneWallsGoOnceEarnedUnlessEditing) {
  // Tile 5 carries property 9, 25 property 10, 6 both; 7 neither.
  Mark(5, kCompletedMilestone);
  Mark(25, kPerfectedMilestone);
  Mark(6, kCompletedMilestone);
  Mark(6, kPerfectedMilestone);
  SaveTileset(0);
  ActRecord act;
  act.Tile(1, 1) = 5;
  act.Tile(32, 1) = 25;
  act.Tile(1, 24) = 6;
  act.Tile(32, 24) = 7;
  SaveAct(Adat("act/35.dat"), act);

  struct Case {
    bool forEditing, completed240, perfected180;
    int16_t p9, p10, both;
  };
  // A removed tile reads as 0. Completed240 clears property-9 tiles and Perfected180 clears
  // property-10 tiles, and editing keeps them all. Tile 7 has neither property and never changes.
  const Case cases[] = {
      {false, false, false, 5, 25, 6}, {false, true, false, 0, 25, 0},
      {false, false, true, 5, 0, 6},  // property 9 decides a tile that has both
      {false, true, true, 0, 0, 0},    {true, true, true, 5, 25, 6},
  };
  for (const Case& c : cases) {
    game.Unlocks.Completed240 = c.completed240;
    game.Unlocks.Perfected180 = c.perfected180;
    // Each case reloads the same file, so a tile cleared in one case is back for the next.
    LoadAct(game, 35, c.forEditing);
    SCOPED_TRACE(::testing::Message() << c.forEditing << c.completed240 << c.perfected180);
    EXPECT_EQ(game.Act.Tile(1, 1), c.p9);
    EXPECT_EQ(game.Act.Tile(32, 1), c.p10);
    EXPECT_EQ(game.Act.Tile(1, 24), c.both);
    EXPECT_EQ(game.Act.Tile(32, 24), 7);
  }
}

TEST_F(LoadActTest, AMissingActIsCreatedEmptyInTheUserFolder) {
  SaveTileset(0);
  game.Act.ActName = "Left Over";
  // Leftover values show that a missing Act resets the whole record rather than keeping the last
  // one.
  game.Act.Ghosts[4].Placed = -1;
  LoadAct(game, 122, true);
  EXPECT_EQ(game.Act, ActRecord{});
  ASSERT_TRUE(fs::exists(User("act/122.dat")));
  EXPECT_EQ(fs::file_size(User("act/122.dat")), 0u);
  EXPECT_FALSE(fs::exists(Adat("act/122.dat")));
  // The fresh record names backdrop 0, so the fixture's backdrop colour shows it was loaded.
  EXPECT_EQ(game.Main.sheets.BGBox.GetPixel(0, 0), Rgb(1, 2, 3));
}

TEST_F(LoadActTest, TheUserFolderIsReadFirst) {
  SaveTileset(0);
  ActRecord shipped, mine;
  shipped.ActName = "Shipped";
  mine.ActName = "Mine";
  SaveAct(Adat("act/5.dat"), shipped);
  SaveAct(User("act/5.dat"), mine);
  LoadAct(game, 5, false);
  EXPECT_EQ(game.Act.ActName, "Mine");
  // An empty file left behind by loading a missing Act does not hide one shipped since.
  SaveAct(Adat("act/6.dat"), shipped);
  // A zero-byte user file counts as absent, and the copy in the data folder is read instead.
  test::WriteBytes(User("act/6.dat"), {});
  LoadAct(game, 6, false);
  EXPECT_EQ(game.Act.ActName, "Shipped");
}

TEST_F(LoadActTest, LoadsTheBackdropAndTilesetTheActNames) {
  SaveTileset(7);
  SaveBackdrop(12, Picture(1280, 960, Rgb(9, 8, 7)));
  SaveBackdrop(13, Picture(100, 50, Rgb(9, 8, 7)));
  ActRecord act;
  act.Backdrop = 12;
  act.Tileset = 7;
  SaveAct(Adat("act/1.dat"), act);
  LoadAct(game, 1, false);
  const Sheets& s = game.Main.sheets;
  EXPECT_EQ(s.BGBox.Width(), 1280);
  EXPECT_EQ(s.TilePics[0].Width(), 800);
  EXPECT_EQ(s.TilePics[1].Height(), 321);
  // A backdrop smaller than the play field ever shows is padded with black.
  act.Backdrop = 13;
  SaveAct(Adat("act/1.dat"), act);
  LoadAct(game, 1, false);
  EXPECT_EQ(s.BGBox.Width(), 960);
  EXPECT_EQ(s.BGBox.Height(), 720);
  // The last original pixel keeps its colour, and the padding begins one column to the right.
  EXPECT_EQ(s.BGBox.GetPixel(99, 49), Rgb(9, 8, 7));
  EXPECT_EQ(s.BGBox.GetPixel(100, 49), kBlack);
}

TEST_F(LoadActTest, AMissingPictureIsAFatalError) {
  SaveTileset(0);
  ActRecord act;
  act.Backdrop = 3;
  SaveAct(Adat("act/2.dat"), act);
  try {
    LoadAct(game, 2, false);
    FAIL() << "no error";
  } catch (const FatalError& e) {
    // Backdrop 3 was never saved, so loading ends in a FatalError carrying the file-not-found
    // number.
    EXPECT_EQ(e.Number(), kErrFileNotFound);
  }
}

TEST_F(LoadActTest, WrittenActsGoWholeIntoTheUserFolder) {
  SaveTileset(0);
  ActRecord act;
  act.ActName = "Slot Two";
  act.Tile(3, 4) = 21;
  act.Ghosts[2] = GhostTemplate(kRedWraith);
  WriteActFile(game, 121, act);
  // The written file is exactly the bytes ActFileBytes makes, and nothing goes to the data folder.
  EXPECT_EQ(test::ReadBytes(User("act/121.dat")), ActFileBytes(act));
  EXPECT_FALSE(fs::exists(Adat("act/121.dat")));
  LoadAct(game, 121, true);
  EXPECT_EQ(game.Act, act);

  // Writing again replaces the file and leaves no temporary file behind.
  act.ActName = "Slot Two Again";
  WriteActFile(game, 121, act);
  EXPECT_EQ(test::ReadBytes(User("act/121.dat")).size(), 4414u);
  // Only 121.dat may remain in the user act folder, so no temporary file survives the replace.
  for (const auto& entry : fs::directory_iterator(User("act"))) EXPECT_EQ(entry.path().filename(), "121.dat");

  const fs::path exported = game.Main.paths.user / "Acts" / "Slot Two Again.nwa";
  ASSERT_TRUE(WriteExportedAct(exported, act));
  std::optional<CustomActFile> read = ReadCustomActFile(exported);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->version, kExportedActVersion);
  EXPECT_EQ(read->act, act);
  // Reading a file that does not exist gives an empty optional rather than an error.
  EXPECT_FALSE(ReadCustomActFile(game.Main.paths.user / "Acts" / "nothing.nwa"));
}

TEST(LoadAct, TheShippedTemplateLoadsWithTheShippedPictures) {
  test::HeadlessGame headless;
  Game& game = headless.game;
  // Uses the real shipped data folder. Loading the template for editing is expected to leave no
  // file behind in the user folder.
  LoadAct(game, kFreshActTemplate, true);
  EXPECT_EQ(game.Act.ActName, "");
  EXPECT_FALSE(game.Main.sheets.TilePics[0].Empty());
  EXPECT_FALSE(game.Main.sheets.TilePics[1].Empty());
  EXPECT_GE(game.Main.sheets.BGBox.Width(), 960);
  EXPECT_TRUE(game.TileProps.Has(0, kIncorporeal));
  EXPECT_FALSE(fs::exists(game.Main.paths.user / "act" / "666.dat"));
}

}  // namespace
}  // namespace nw
