// The opening, the title and the main menu as a player drives them, through the headless
// game: what they see on the page and what is kept in the save file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_menu.h"
#include "data/save_file.h"
#include "e2e/run_program.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/picture_file.h"
#include "screen_fixture.h"

namespace nw {
namespace {

using test::Quoted;
using test::RunHeadless;
using test::TempDir;

// The stars phase of the opening runs from about frame 70 to 230.
constexpr int kDuringTheStars = 100;

struct Press {
  const char* key;
  int frame;
};

std::string ScriptOf(const std::vector<Press>& presses, const std::string& tail = "") {
  std::string script;
  for (const Press& p : presses) script += "at " + std::to_string(p.frame) + " key " + p.key + "\n";
  return script + tail;
}

// Skips the opening, leaves the title and then presses `keys` 8 frames apart in the menus.
std::vector<Press> FromTheMainMenu(std::initializer_list<const char*> keys, int first = 120) {
  std::vector<Press> presses = {{"ENTER", kDuringTheStars}, {"ENTER", 110}};
  int frame = first;
  for (const char* key : keys) presses.push_back({key, frame}), frame += 8;
  return presses;
}

std::filesystem::path SaveFile(const std::filesystem::path& home) { return home / kSaveFileName; }

SaveData SavedRecord(const std::filesystem::path& home) {
  auto bytes = ReadWholeFile(SaveFile(home));
  EXPECT_TRUE(bytes) << "no save file";
  return bytes ? ReadSaveBytes(*bytes).save : SaveData{};
}

bool AllOf(const Picture& p, Colour c) {
  for (int y = 0; y < p.Height(); ++y)
    for (int x = 0; x < p.Width(); ++x)
      if (p.GetPixel(x, y) != c) return false;
  return true;
}

TEST(Opening, EnterAmongTheStarsGoesStraightToTheTitlesWhiteFlash) {
  TempDir dir;
  const auto stars = dir.path() / "stars.png", flash = dir.path() / "flash.png",
             title = dir.path() / "title.png";
  auto run =
      RunHeadless(dir.path(), ScriptOf({{"ENTER", kDuringTheStars}},
                                       "at 99 shot " + stars.string() + "\nat 101 shot " + flash.string() +
                                           "\nat 130 shot " + title.string() + "\nat 131 end\n"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto starsPage = ReadPicture(stars), flashPage = ReadPicture(flash), titlePage = ReadPicture(title);
  ASSERT_TRUE(starsPage && flashPage && titlePage);
  EXPECT_EQ(starsPage->GetPixel(320, 240) | starsPage->GetPixel(5, 5), kBlack) << "still among the stars";
  EXPECT_TRUE(AllOf(*flashPage, kWhite));
  EXPECT_NE(titlePage->GetPixel(320, 470), kBlack) << "the title's sky";
}

TEST(MainMenu, WithNothingUnlockedQuitIsTheFourthItemAndKeepsTheSaveFile) {
  TempDir dir;
  const auto home = dir.path() / "home";
  auto run =
      RunHeadless(dir.path(), ScriptOf(FromTheMainMenu({"DOWN", "DOWN", "DOWN", "ENTER"}), "at 400 end\n"),
                  "--data-home " + Quoted(home));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_TRUE(std::filesystem::exists(SaveFile(home))) << "Quit ended the program before frame 400";
  EXPECT_EQ(std::filesystem::file_size(SaveFile(home)), 3912u);
  EXPECT_EQ(SavedRecord(home), SaveData{});
}

TEST(MainMenu, EscapeInTheTopMenuGoesBackToTheTitle) {
  TempDir dir;
  const auto flash = dir.path() / "flash.png";
  auto run = RunHeadless(dir.path(), ScriptOf(FromTheMainMenu({"ESC"}, 125),
                                              "at 126 shot " + flash.string() + "\nat 140 end\n"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto page = ReadPicture(flash);
  ASSERT_TRUE(page);
  EXPECT_TRUE(AllOf(*page, kWhite));
}

TEST(MainMenu, DeletingTheSaveDataLandsOnTheTitleWithTheDefaults) {
  TempDir dir;
  const auto home = dir.path() / "home";
  SaveData played;
  played.SaveReplays = 0;
  played.SkipUpdateCheck = -1;
  played.UpKey = 'W';
  played.Grade(1, 1, 1) = kPerfected;
  ASSERT_TRUE(WriteFileAtomic(SaveFile(home), SaveFileBytes(played)));
  // Options; without Save Replays the menu is Set Controls, Check For Updates, Save Replays,
  // Delete Save Data, Back: Up twice is Delete; then "Yes".
  const auto toTheTitle = FromTheMainMenu({"DOWN", "DOWN", "ENTER", "UP", "UP", "ENTER", "DOWN", "ENTER"});
  const auto title = dir.path() / "title.png";
  auto run = RunHeadless(dir.path(), ScriptOf(toTheTitle, "at 220 shot " + title.string() + "\nat 221 end\n"),
                         "--data-home " + Quoted(home));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_FALSE(std::filesystem::exists(SaveFile(home)));
  const auto page = ReadPicture(title);
  ASSERT_TRUE(page);
  EXPECT_NE(page->GetPixel(320, 470), kBlack) << "the title's sky";

  // The same again, then into the menu and Quit: what is kept is a new game's record.
  ASSERT_TRUE(WriteFileAtomic(SaveFile(home), SaveFileBytes(played)));
  auto presses = toTheTitle;
  for (const char* key : {"ENTER", "DOWN", "DOWN", "DOWN", "ENTER"})
    presses.push_back({key, presses.back().frame + 20});
  run = RunHeadless(dir.path(), ScriptOf(presses, "at 800 end\n"), "--data-home " + Quoted(home));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(SavedRecord(home), SaveData{});
}

TEST(MainMenu, EscapeInTheControlSetupKeepsTheKeysChosenSoFar) {
  TempDir dir;
  const auto home = dir.path() / "home";
  // Options, Set Controls, Custom; W, S and Q for Up, Down and Left; Escape; back out to
  // the top menu (its cursor on Options) and Quit.
  auto run = RunHeadless(dir.path(),
                         ScriptOf(FromTheMainMenu({"DOWN", "DOWN", "ENTER", "ENTER", "DOWN", "DOWN", "ENTER",
                                                   "W", "S", "Q", "ESC", "ESC", "ESC", "DOWN", "ENTER"}),
                                  "at 800 end\n"),
                         "--data-home " + Quoted(home));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const SaveData saved = SavedRecord(home);
  EXPECT_EQ(saved.Keys(), (Controls{{'W', 'S', 'Q', kKeyRight, 'Z', 'A'}}));
}

TEST(MainMenu, ClosingTheWindowKeepsTheSettingsAsQuitWould) {
  TempDir dir;
  const auto home = dir.path() / "home";
  // Options, then Save Replays switched off, then the window closed.
  auto run = RunHeadless(
      dir.path(),
      ScriptOf(FromTheMainMenu({"DOWN", "DOWN", "ENTER", "DOWN", "DOWN", "ENTER"}), "at 200 close\n"),
      "--data-home " + Quoted(home));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(SavedRecord(home).SaveReplays, 0);
}

using test::ScreenTest;

TEST_F(ScreenTest, SwitchingSaveReplaysHidesItsFolderItemAndBringsItBackAsItWas) {
  game().Save.SaveReplaysToDocuments = -1;
  Press({kKeyDown, kKeyDown, kKeyEnter, kKeyEscape});
  EXPECT_FALSE(OptionsMenu(game()));
  EXPECT_EQ(game().Save.SaveReplays, 0);
  MenuItems items = OptionsMenuItems(game());
  EXPECT_EQ(items[2], "Save Replays (NO)");
  EXPECT_EQ(items[3], "Delete Save Data");

  Press({kKeyDown, kKeyDown, kKeyEnter, kKeyEscape}, h.platform.PresentedFrames() + 5);
  EXPECT_FALSE(OptionsMenu(game()));
  items = OptionsMenuItems(game());
  EXPECT_EQ(items[2], "Save Replays (YES)");
  EXPECT_EQ(items[3], "Save Replays To Documents Folder (YES)");
}

TEST_F(ScreenTest, TheOptionsMenuShowsTheEditorsFolderOnlyOnceTheEditorIsOpen) {
  MenuItems items;
  Press({kKeyEscape});
  OptionsMenu(game());
  items = OptionsMenuItems(game());
  ASSERT_EQ(items.size(), 6u);
  EXPECT_EQ(items[5], "Back");
  game().Unlocks.EditorOpen = true;
  Press({kKeyEscape}, h.platform.PresentedFrames() + 5);
  OptionsMenu(game());
  items = OptionsMenuItems(game());
  EXPECT_EQ(items[4], "Save Acts To Documents Folder (NO)");
  EXPECT_EQ(items[1], "Check For Updates (YES)");
}

}  // namespace
}  // namespace nw
