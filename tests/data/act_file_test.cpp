#include "data/act_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "bytes.h"
#include "data/ghost_kinds.h"
#include "support.h"

namespace nw {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::PutInteger;

// A record with something in every part of the file, and the file it must make, built by
// hand from the layout: tiles, music, a name of 2, then from B = 1542 the backdrop, tileset,
// items, relic, ghosts and the points.
struct LayoutFixture {
  ActRecord act;
  Bytes bytes = Bytes(4402);

  LayoutFixture() {
    auto put = [&](int16_t& field, size_t offset, int value) {
      field = static_cast<int16_t>(value);
      PutInteger(bytes, offset, value);
    };
    put(act.Tile(1, 1), 0, 7);
    put(act.Tile(32, 1), 62, 21);
    put(act.Tile(1, 2), 64, 40);
    put(act.Tile(32, 24), 1534, 1);
    put(act.Music, 1536, 33);
    act.ActName = "Ab";
    PutInteger(bytes, 1538, 2);
    bytes[1540] = 'A';
    bytes[1541] = 'b';
    const size_t b = 1542;
    put(act.Backdrop, b, 21);
    put(act.Tileset, b + 2, 10);
    put(act.Items[1].X, b + 4, 100);
    put(act.Items[1].Y, b + 6, 120);
    put(act.Items[1].BaseY, b + 14, 120);
    put(act.Items[1].OnDifficulty[2], b + 4 + 16, -1);
    put(act.Items[1].Placed, b + 4 + 22, -1);
    put(act.Items[50].Colour, b + 4 + 49 * 24 + 6, 7);
    put(act.Relic.RelicKind(), b + 1204 + 10, kKeystone);
    put(act.Relic.Zone, b + 1204 + 12, 3);
    put(act.Relic.OnDifficulty[4], b + 1204 + 20, -1);
    put(act.Ghosts[1].DX, b + 1228 + 4, -300);
    put(act.Ghosts[1].Kind, b + 1228 + 12, 57);
    put(act.Ghosts[1].Width, b + 1228 + 18, 60);
    put(act.Ghosts[1].Placed, b + 1228 + 30, -1);
    put(act.Ghosts[50].OnDifficulty[1], b + 1228 + 49 * 32 + 22, -1);
    put(act.ExitX[1], b + 2828, 580);
    put(act.ExitY[2], b + 2836 + 2, 41);
    put(act.StartX[3], b + 2844 + 4, 30);
    put(act.StartY[4], b + 2852 + 6, 470);
  }
};

TEST(ActFile, FieldsLieWhereTheLayoutPutsThem) {
  LayoutFixture f;
  EXPECT_EQ(ActFileBytes(f.act), f.bytes);
  EXPECT_EQ(ReadActRecord(f.bytes), f.act);

  Bytes exported = {13, 0};
  exported.insert(exported.end(), f.bytes.begin(), f.bytes.end());
  EXPECT_EQ(ExportedActBytes(f.act), exported);
  CustomActFile custom = ReadCustomActBytes(exported);
  EXPECT_EQ(custom.version, 13);
  EXPECT_EQ(custom.act, f.act);
  // A built-in file read as an export is two bytes off, and its "version" is the first tile.
  EXPECT_EQ(ReadCustomActBytes(f.bytes).version, 7);
}

TEST(ActFile, SizeIs4400PlusTheNameAndTwoMoreWhenExported) {
  struct Case {
    std::string name;
    size_t builtIn, exported;
  };
  for (const Case& c :
       {Case{"", 4400, 4402}, Case{std::string(30, 'N'), 4430, 4432}, Case{"Ice", 4403, 4405}}) {
    ActRecord act;
    act.ActName = c.name;
    EXPECT_EQ(ActFileBytes(act).size(), c.builtIn) << c.name;
    EXPECT_EQ(ExportedActBytes(act).size(), c.exported) << c.name;
  }
}

TEST(ActFile, NameCharactersAreSingleBytes) {
  ActRecord act;
  act.ActName = "Caf\xE9";  // one character of the game's code page
  const Bytes bytes = ActFileBytes(act);
  EXPECT_EQ(test::GetInteger(bytes, 1538), 4);
  EXPECT_EQ(bytes[1543], 0xE9);
  EXPECT_EQ(ReadActRecord(bytes).ActName, "Caf\xE9");
}

TEST(ActFile, ShortFilesReadAsZerosPastTheirEnd) {
  LayoutFixture f;
  EXPECT_EQ(ReadActRecord(Bytes{}), ActRecord{});

  // Cut in the middle of the first ghost's Kind: its low byte is still there.
  const size_t kindLow = 1542 + 1228 + 12;
  Bytes cut(f.bytes.begin(), f.bytes.begin() + static_cast<std::ptrdiff_t>(kindLow + 1));
  PutInteger(cut, kindLow, 0x0139);
  cut.resize(kindLow + 1);
  ActRecord act = ReadActRecord(cut);
  EXPECT_EQ(act.Ghosts[1].Kind, 0x39);
  EXPECT_EQ(act.Ghosts[1].DX, -300);
  EXPECT_EQ(act.Ghosts[1].Width, 0);
  EXPECT_EQ(act.ExitX[1], 0);
  EXPECT_EQ(act.Items[50].Colour, 7);

  // Cut inside the name: the characters that are there, and nothing after.
  Bytes inName(f.bytes.begin(), f.bytes.begin() + 1541);
  act = ReadActRecord(inName);
  EXPECT_EQ(act.ActName, "A");
  EXPECT_EQ(act.Music, 33);
  EXPECT_EQ(act.Backdrop, 0);
}

TEST(ActFile, TileValuesOutside0To40ReadAsEmpty) {
  LayoutFixture f;
  for (int value : {41, 1000, -1, -32768}) {
    Bytes bytes = f.bytes;
    PutInteger(bytes, 2, value);
    EXPECT_EQ(ReadActRecord(bytes).Tile(2, 1), 0) << value;
  }
  Bytes bytes = f.bytes;
  PutInteger(bytes, 2, 40);
  EXPECT_EQ(ReadActRecord(bytes).Tile(2, 1), 40);
}

TEST(ActFile, LongNamesAreCutAt30AndTheFieldsAfterThemStayInPlace) {
  ActRecord act;
  act.ActName = std::string(45, 'x') + "END";
  act.Backdrop = 12;
  act.StartY[4] = 99;
  const Bytes bytes = ActFileBytes(act);
  ASSERT_EQ(bytes.size(), 4448u);
  const ActRecord read = ReadActRecord(bytes);
  EXPECT_EQ(read.ActName, std::string(30, 'x'));
  EXPECT_EQ(read.Backdrop, 12);
  EXPECT_EQ(read.StartY[4], 99);
}

TEST(ActFile, GarbageReadsIntoAUsableRecord) {
  for (const Bytes& input : test::GarbageInputs(12)) {
    const ActRecord act = ReadActRecord(input);
    for (int16_t tile : act.Tiles) ASSERT_TRUE(tile >= 0 && tile <= kLastTile);
    ASSERT_LE(act.ActName.size(), 30u);
    // Whatever was read writes and reads back the same.
    ASSERT_EQ(ReadActRecord(ActFileBytes(act)), act);
    const CustomActFile custom = ReadCustomActBytes(input);
    ASSERT_EQ(ReadCustomActBytes(ExportedActBytes(custom.act)).act, custom.act);
  }
}

// A data folder and a user folder of their own, empty until a test puts Acts in them.
struct ActFolderTest : ::testing::Test {
  test::TempDir adatDir, userDir;
  GamePaths paths{adatDir.path(), userDir.path()};
  fs::path Adat(const std::string& name) { return paths.adat / name; }
  fs::path User(const std::string& name) { return paths.user / name; }
  void SaveAct(const fs::path& file, const ActRecord& act) { test::WriteBytes(file, ActFileBytes(act)); }
};

TEST_F(ActFolderTest, TheUserFolderIsReadFirst) {
  ActRecord shipped, mine;
  shipped.ActName = "Shipped";
  mine.ActName = "Mine";
  SaveAct(Adat("act/5.dat"), shipped);
  SaveAct(User("act/5.dat"), mine);
  EXPECT_EQ(ReadActFile(paths, 5).ActName, "Mine");
  // An empty file left behind by loading a missing Act does not hide one shipped since.
  SaveAct(Adat("act/6.dat"), shipped);
  test::WriteBytes(User("act/6.dat"), {});
  EXPECT_EQ(ReadActFile(paths, 6).ActName, "Shipped");
}

TEST_F(ActFolderTest, WrittenActsGoWholeIntoTheUserFolder) {
  ActRecord act;
  act.ActName = "Slot Two";
  act.Tile(3, 4) = 21;
  act.Ghosts[2] = GhostTemplate(kRedWraith);
  WriteActFile(paths, 121, act);
  EXPECT_EQ(test::ReadBytes(User("act/121.dat")), ActFileBytes(act));
  EXPECT_FALSE(fs::exists(Adat("act/121.dat")));
  EXPECT_EQ(ReadActFile(paths, 121), act);

  // Writing again replaces the file and leaves no temporary file behind.
  act.ActName = "Slot Two Again";
  WriteActFile(paths, 121, act);
  EXPECT_EQ(test::ReadBytes(User("act/121.dat")).size(), 4414u);
  for (const auto& entry : fs::directory_iterator(User("act"))) EXPECT_EQ(entry.path().filename(), "121.dat");

  const fs::path exported = paths.user / "Acts" / "Slot Two Again.nwa";
  ASSERT_TRUE(WriteExportedAct(exported, act));
  std::optional<CustomActFile> read = ReadCustomActFile(exported);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->version, kExportedActVersion);
  EXPECT_EQ(read->act, act);
  EXPECT_FALSE(ReadCustomActFile(paths.user / "Acts" / "nothing.nwa"));
}

}  // namespace
}  // namespace nw
