/*
 * Tests the save file in the user folder's sav/save.dat. In the current format, a version Integer
 * of 40 is followed by the record as little-endian Integers, 3912 bytes in all. LoadSaveData also
 * reads files of versions 18 and 13 and rewrites them at once in the current format. It moves
 * files of unknown versions aside and starts a new game. SaveFileBytes and ReadSaveBytes are the
 * in-memory encoder and decoder the file functions use, and the garbage test checks that they
 * round-trip.
 */
#include "data/save_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "bytes.h"
#include "data/progress.h"
#include "support.h"

namespace nw {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::PutInteger;

// Offsets in the current file (after its version Integer) and the element number of
// (zone, Act, difficulty) in the 480-element tables.
constexpr size_t kRecord = 2;
// For example, (0, 3, 1) is 0 + 24 + 0 = 24, and (11, 10, 4) is 11 + 108 + 360 = 479, the last
// element.
constexpr size_t Element(int zone, int act, int difficulty) {
  return static_cast<size_t>(zone + 12 * (act - 1) + 120 * (difficulty - 1));
}

struct SaveFileTest : ::testing::Test {
  test::TempDir userDir;
  // An empty data path shows that nothing about the save is read from the data folder.
  GamePaths paths{.adat = {}, .user = userDir.path()};  // the save lives in the user folder alone
  fs::path File(const char* name) { return paths.user / name; }
  fs::path SaveFile() { return File("sav/save.dat"); }
};

TEST_F(SaveFileTest, NoFileIsANewGame) {
  const SaveData s = LoadSaveData(paths);
  EXPECT_EQ(s, SaveData{});
  for (int z = 0; z < 12; ++z) EXPECT_EQ(s.ActsOpen[static_cast<size_t>(z)], 1);
  // A new game holds 780 as every best time, not 0, and loading it writes no file.
  for (int16_t t : s.BestTime.values) EXPECT_EQ(t, 780);
  EXPECT_EQ(s.Grade(1, 1, 1), 0);
  EXPECT_EQ(s.Keys(), (Controls{{38, 40, 37, 39, 90, 65}}));
  EXPECT_EQ(s.SkipUpdateCheck, 0);
  EXPECT_EQ(s.SaveReplays, -1);
  EXPECT_EQ(s.SaveReplaysToDocuments, 0);
  EXPECT_EQ(s.SaveActsToDocuments, 0);
  EXPECT_EQ(DeriveUnlockFlags(s).ZonesOpen, 0);
  EXPECT_FALSE(fs::exists(SaveFile()));
}

TEST_F(SaveFileTest, TheFileIsVersion40ThenTheRecordFieldByField) {
  SaveData s;
  Bytes expected = SaveFileBytes(SaveData{});  // the defaults, replaced below where set
  ASSERT_EQ(expected.size(), 3912u);
  // Sets each field in the record and the same Integer in the expected bytes, so both sides change
  // together.
  auto put = [&](int16_t& field, size_t offset, int value) {
    field = static_cast<int16_t>(value);
    PutInteger(expected, kRecord + offset, value);
  };
  put(s.CruciformFound[1], 2, -1);
  put(s.CruciformFound[12], 24, -1);
  put(s.ActsOpen[0], 26, 5);
  put(s.ActsOpen[11], 48, 10);
  // Grades start at offset 50, best times at 1010, combos at 1970 and mana at 2930, each 480
  // Integers long. The keys and options follow from 3890.
  put(s.Grade(0, 3, 1), 50 + 2 * Element(0, 3, 1), kCompleted);
  put(s.Grade(11, 10, 4), 50 + 2 * 479, kPerfected);
  put(s.BestTime(0, 1, 1), 1010, 59);
  put(s.BestTime(11, 10, 4), 1010 + 2 * 479, 300);
  put(s.BestCombo(5, 6, 2), 1970 + 2 * Element(5, 6, 2), 12);
  put(s.BestMana(10, 10, 3), 2930 + 2 * Element(10, 10, 3), 1001);
  put(s.UpKey, 3890, 87);
  put(s.DownKey, 3892, 83);
  put(s.LeftKey, 3894, 65);
  put(s.RightKey, 3896, 68);
  put(s.BombKey, 3898, 1);
  put(s.UmbrellaKey, 3900, 2);
  put(s.SkipUpdateCheck, 3902, -1);
  put(s.SaveReplays, 3904, 0);
  put(s.SaveReplaysToDocuments, 3906, -1);
  put(s.SaveActsToDocuments, 3908, -1);
  ASSERT_EQ(test::GetInteger(expected, 0), 40);
  // Best time 2 at offset 1012 was left alone, so it must still hold the default 780.
  ASSERT_EQ(test::GetInteger(expected, kRecord + 1010 + 2), 780);

  WriteSaveData(paths, s);
  EXPECT_EQ(test::ReadBytes(SaveFile()), expected);
  // Only save.dat may be in sav afterwards, so writing leaves no temporary file.
  EXPECT_EQ(std::distance(fs::directory_iterator(File("sav")), fs::directory_iterator()), 1);

  EXPECT_EQ(LoadSaveData(paths), s);
  EXPECT_TRUE(fs::exists(SaveFile()));
}

// A version-18 file: the record up to the keys, an ignored Integer, then the update choice.
Bytes Version18(int trailing) {
  Bytes b;
  PutInteger(b, 0, 18);
  // Version 18 uses the current offsets up to the keys. At 3902 it holds an Integer that is
  // ignored, and the update choice comes after it at 3904.
  PutInteger(b, 2 + 2, -1);                             // Cruciform of zone 1
  PutInteger(b, 2 + 26 + 2 * 3, 7);                     // ActsOpen of zone 3
  PutInteger(b, 2 + 50 + 2 * Element(4, 2, 3), 2);      // a perfected grade
  PutInteger(b, 2 + 1010 + 2 * Element(4, 2, 3), 95);   // its best time
  PutInteger(b, 2 + 1970 + 2 * Element(4, 2, 3), 8);    // combo
  PutInteger(b, 2 + 2930 + 2 * Element(4, 2, 3), 140);  // mana
  for (int k = 0; k < 6; ++k) PutInteger(b, 2 + 3890 + 2 * static_cast<size_t>(k), 70 + k);
  PutInteger(b, 2 + 3902, 1234);
  PutInteger(b, 2 + 3904, trailing);
  return b;
}

TEST_F(SaveFileTest, Version18KeepsEverythingAndTakesTheTrailingUpdateChoice) {
  for (int trailing : {-1, 1, 0}) {
    test::WriteBytes(SaveFile(), Version18(trailing));
    test::WriteBytes(File("sav/controls.dat"), {1, 2});
    const SaveData s = LoadSaveData(paths);
    EXPECT_EQ(s.CruciformFound[1], -1);
    EXPECT_EQ(s.ActsOpen[3], 7);
    // Zeros from the file are kept, not replaced by new-game defaults such as ActsOpen 1 or best
    // time 780.
    EXPECT_EQ(s.ActsOpen[4], 0);  // copied as the file holds it
    EXPECT_EQ(s.Grade(4, 2, 3), kPerfected);
    EXPECT_EQ(s.BestTime(4, 2, 3), 95);
    EXPECT_EQ(s.BestTime(4, 2, 2), 0);
    EXPECT_EQ(s.BestCombo(4, 2, 3), 8);
    EXPECT_EQ(s.BestMana(4, 2, 3), 140);
    EXPECT_EQ(s.Keys(), (Controls{{70, 71, 72, 73, 74, 75}}));
    // Only -1 turns into skipping the update check; both 1 and 0 read as 0.
    EXPECT_EQ(s.SkipUpdateCheck, trailing == -1 ? -1 : 0) << trailing;
    EXPECT_EQ(s.SaveReplays, -1);
    EXPECT_EQ(s.SaveReplaysToDocuments, 0);
    EXPECT_EQ(s.SaveActsToDocuments, 0);
    // The old file is replaced by the converted record in the current version at once.
    EXPECT_EQ(fs::file_size(SaveFile()), 3912u);
    EXPECT_TRUE(fs::exists(File("sav/controls.dat")));  // only version 13 kept controls there
    const SaveData again = LoadSaveData(paths);
    EXPECT_EQ(again.Keys(), s.Keys());
    EXPECT_EQ(again.SkipUpdateCheck, s.SkipUpdateCheck);
  }
}

TEST_F(SaveFileTest, Version13GradesAreSingleBytesAndBothOldFilesGo) {
  Bytes b;
  PutInteger(b, 0, 13);
  // In version 13, ActsOpen starts at record offset 2. Grades are then single bytes at 26, best
  // times start at 506, combos at 1466 and Cruciforms for zones 0 to 11 at 2426.
  PutInteger(b, 2 + 0, 555);  // ignored
  for (size_t z = 0; z < 12; ++z) PutInteger(b, 2 + 2 + 2 * z, static_cast<int>(z % 10) + 1);
  // Padding with 0xEE past the fields shows the trailing bytes are ignored; the grade bytes are
  // zeroed next because resize filled them too.
  b.resize(2 + 2464 + 40, 0xEE);  // what follows the listed fields is ignored
  for (size_t i = 0; i < 480; ++i) b[2 + 26 + i] = 0;
  b[2 + 26 + Element(0, 3, 1)] = 1;
  b[2 + 26 + Element(7, 4, 2)] = 2;
  b[2 + 26 + 479] = 2;
  for (size_t i = 0; i < 480; ++i) {
    PutInteger(b, 2 + 506 + 2 * i, 780);
    PutInteger(b, 2 + 1466 + 2 * i, 0);
  }
  PutInteger(b, 2 + 506 + 2 * Element(7, 4, 2), 44);
  PutInteger(b, 2 + 1466 + 2 * Element(7, 4, 2), 9);
  for (size_t z = 0; z < 12; ++z) PutInteger(b, 2 + 2426 + 2 * z, z == 2 || z == 10 ? -1 : 0);
  test::WriteBytes(SaveFile(), b);
  // Version 13's separate controls file is discarded: the keys come out as defaults and the file
  // is deleted.
  test::WriteBytes(File("sav/controls.dat"), {1, 2, 3});

  const SaveData s = LoadSaveData(paths);
  for (int z = 0; z < 12; ++z) EXPECT_EQ(s.ActsOpen[static_cast<size_t>(z)], z % 10 + 1);
  EXPECT_EQ(s.Grade(0, 3, 1), kCompleted);
  EXPECT_EQ(s.Grade(7, 4, 2), kPerfected);
  EXPECT_EQ(s.Grade(11, 10, 4), kPerfected);
  EXPECT_EQ(s.Grade(7, 4, 3), 0);
  EXPECT_EQ(s.BestTime(7, 4, 2), 44);
  EXPECT_EQ(s.BestCombo(7, 4, 2), 9);
  EXPECT_EQ(s.CruciformFound[2], -1);
  EXPECT_EQ(s.CruciformFound[10], -1);
  EXPECT_EQ(s.CruciformFound[12], 0);
  EXPECT_EQ(s.BestMana, ActTable{});
  EXPECT_EQ(s.Keys(), kDefaultControls);
  EXPECT_EQ(s.SaveReplays, -1);
  EXPECT_EQ(s.SkipUpdateCheck, 0);
  // Basic training plus two Realm grades opens just one zone.
  EXPECT_EQ(DeriveUnlockFlags(s).ZonesOpen, 1);
  EXPECT_EQ(fs::file_size(SaveFile()), 3912u);  // now in the current version
  EXPECT_FALSE(fs::exists(File("sav/controls.dat")));
}

TEST_F(SaveFileTest, AShortFileReadsAsZerosPastItsEnd) {
  SaveData full;
  full.Grade(3, 3, 3) = kPerfected;
  full.BestTime(0, 1, 1) = 0x0155;
  Bytes bytes = SaveFileBytes(full);
  // The file ends after the low byte of the first best time, so 0x0155 reads back as 0x55 and
  // every later field as 0. That includes the keys and SaveReplays, which do not get their
  // defaults.
  bytes.resize(kRecord + 1010 + 1);  // into the low byte of the first best time
  test::WriteBytes(SaveFile(), bytes);
  const SaveData s = LoadSaveData(paths);
  EXPECT_EQ(s.Grade(3, 3, 3), kPerfected);
  EXPECT_EQ(s.ActsOpen[5], 1);
  EXPECT_EQ(s.BestTime(0, 1, 1), 0x55);
  EXPECT_EQ(s.BestTime(0, 2, 1), 0);
  EXPECT_EQ(s.UpKey, 0);
  EXPECT_EQ(s.SaveReplays, 0);
  EXPECT_TRUE(fs::exists(SaveFile()));
}

TEST_F(SaveFileTest, AnUnknownVersionIsKeptAsideAndTheGameStartsNew) {
  Bytes first = SaveFileBytes(SaveData{});
  // Version 41 is unknown. The byte changed at 100 shows the file is kept aside exactly as it was.
  PutInteger(first, 0, 41);
  PutInteger(first, 100, 2);
  test::WriteBytes(SaveFile(), first);
  EXPECT_EQ(LoadSaveData(paths), SaveData{});
  EXPECT_FALSE(fs::exists(SaveFile()));
  EXPECT_EQ(test::ReadBytes(File("sav/unreadable-save-1.dat")), first);

  // A second one goes beside it; the first is never overwritten, nor by the next save.
  const Bytes second = {0x07};
  test::WriteBytes(SaveFile(), second);
  const SaveData s = LoadSaveData(paths);
  EXPECT_EQ(s, SaveData{});
  WriteSaveData(paths, s);
  EXPECT_EQ(test::ReadBytes(File("sav/unreadable-save-1.dat")), first);
  EXPECT_EQ(test::ReadBytes(File("sav/unreadable-save-2.dat")), second);
  EXPECT_EQ(fs::file_size(SaveFile()), 3912u);
}

TEST_F(SaveFileTest, DeletingTheSaveStartsANewGame) {
  SaveData played;
  played.Grade(0, 3, 1) = kCompleted;
  WriteSaveData(paths, played);
  ASSERT_TRUE(fs::exists(SaveFile()));
  DeleteSaveFile(paths);
  EXPECT_EQ(LoadSaveData(paths), SaveData{});
  EXPECT_FALSE(fs::exists(SaveFile()));
}

TEST_F(SaveFileTest, GarbageNeverCrashesAndReadsBackAsRead) {
  for (const Bytes& input : test::GarbageInputs(40)) {
    // Every garbage input must decode without a crash, and an unknown kind must give the new-game
    // record.
    const SaveFileContents c = ReadSaveBytes(input);
    if (c.kind == SaveFileKind::kUnknown) {
      ASSERT_EQ(c.save, SaveData{});
    }
    // Whatever was read must encode to a current-version file that decodes to the same record.
    const SaveFileContents again = ReadSaveBytes(SaveFileBytes(c.save));
    ASSERT_EQ(again.kind, SaveFileKind::kCurrent);
    ASSERT_EQ(again.save, c.save);
    test::WriteBytes(SaveFile(), input);
    const UnlockFlags flags = DeriveUnlockFlags(LoadSaveData(paths));
    ASSERT_GE(flags.ZonesOpen, 0);
    // Reading the garbage from disk must still give a zone count from 0 to 11.
    ASSERT_LE(flags.ZonesOpen, 11);
  }
}

}  // namespace
}  // namespace nw
