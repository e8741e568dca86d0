/*
 * Runs the headless program with small scripts and checks the outcomes: the centred loading text,
 * the error box after a missing picture, a second copy that ends silently, and the exit codes for
 * the frame limit and bad scripts. It also checks NamesAFile directly and runs the real window
 * backend under SDL's dummy drivers. InkBox finds where anything non-black was drawn on a
 * screenshot.
 */
#include <gtest/gtest.h>

#include "app/startup.h"
#include "platform/files.h"
#include "platform/picture_file.h"
#include "run_program.h"
#include "support.h"

namespace nw {
namespace {

using test::Quoted;
using test::RunHeadless;
using test::TempDir;

// The bounding box of everything that is not black.
struct Box {
  // The start values make the first non-black pixel set every edge. An all-black picture keeps
  // right at -1, less than left.
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
};
Box InkBox(const Picture& p) {
  Box b;
  for (int y = 0; y < p.Height(); ++y)
    for (int x = 0; x < p.Width(); ++x)
      if (p.GetPixel(x, y) != kBlack) {
        b.left = std::min(b.left, x), b.right = std::max(b.right, x);
        b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
      }
  return b;
}

TEST(StartUp, ShowsLoadingCentredThenEndsNormally) {
  TempDir dir;
  const auto shot = dir.path() / "loading.png";
  // The script takes a screenshot at frame 60 and ends the run at frame 70.
  auto run = RunHeadless(dir.path(), "at 60 shot " + shot.string() + "\nat 70 end\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  auto page = ReadPicture(shot);
  ASSERT_TRUE(page) << run.output;
  ASSERT_EQ(page->Width(), 640);
  Box ink = InkBox(*page);
  // "Loading..." is 10 cells of 10 px, bold (one more column), 20 px high, at y 230.
  EXPECT_NEAR((ink.left + ink.right) / 2.0, 320, 6);
  EXPECT_GE(ink.top, 230);
  EXPECT_LE(ink.bottom, 250);
  EXPECT_GT(ink.right - ink.left, 60);
}

TEST(StartUp, AMissingPictureEndsInTheUnexpectedErrorBox) {
  TempDir dir;
  const auto adat = dir.path() / "adat";
  // The data is copied so that one ghost picture can be removed without touching the shipped
  // folder.
  std::filesystem::copy(NW_ADAT_DIR, adat, std::filesystem::copy_options::recursive);
  std::filesystem::remove(adat / "pxl" / "gst" / "17.dat");
  auto run = RunHeadless(dir.path(), "at 500 end\n", "--data-dir " + Quoted(adat));
  // The error box ends the program with exit code 2, and its text carries error number 53.
  EXPECT_EQ(run.exitCode, 2) << run.output;
  std::string box = "Unexpected Error!\n";
  box += FatalErrorText(53);
  EXPECT_NE(run.output.find(box), std::string::npos) << run.output;
  EXPECT_EQ(FatalErrorText(53), "Netherway encountered an error (#53)!  Please report this to the author.  Thank you.");
}

TEST(StartUp, ASecondCopyEndsSilentlyWithoutShowingAnything) {
  TempDir dir;
  const auto home = dir.path() / "home";
  ASSERT_TRUE(AcquireInstanceLock(home));  // this test plays the running first copy
  const auto shot = dir.path() / "first.png";
  auto run = RunHeadless(dir.path(), "at 1 shot " + shot.string() + "\n", "--data-home " + Quoted(home));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // The second copy must exit with 0, print nothing and never reach the frame-1 screenshot.
  EXPECT_TRUE(run.output.empty()) << run.output;
  EXPECT_FALSE(std::filesystem::exists(shot));
}

TEST(StartUp, HeadlessExitCodesForFrameLimitAndBadScripts) {
  TempDir dir;
  // Reaching the frame limit gives exit code 3. An unknown command gives 1 and names its script
  // line.
  EXPECT_EQ(RunHeadless(dir.path(), "", "--max-frames 10").exitCode, 3);
  auto bad = RunHeadless(dir.path(), "at 5 fly\n");
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_NE(bad.output.find("line 1"), std::string::npos) << bad.output;
}

TEST(StartUp, OnlyALongEnoughCommandLineNamesAFile) {
  // The cases fit a rule that spaces and quotes are dropped before the length test: "a.b" is too
  // short, but "a.nwa" and x.nrp are long enough.
  for (const char* none : {"", "    ", "\"\"", "  a.b  "}) EXPECT_FALSE(NamesAFile(none)) << none;
  for (const char* file : {"a.nwa", " \"x\".nrp"}) EXPECT_TRUE(NamesAFile(file)) << file;
}

TEST(StartUp, TheRealWindowBackendRunsTheSameStartUp) {
  // SDL's dummy video driver: a real SdlPlatform, just no screen. The game runs until it is
  // told to close, as a desktop would on logging out.
  TempDir dir;
  // timeout sends TERM after 8 seconds, and --preserve-status hands back the game's own exit code,
  // which must be 0. The lock file is expected under XDG_DATA_HOME.
  auto run = test::RunCommand("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_DATA_HOME=" + Quoted(dir.path()) +
                              " timeout --preserve-status -s TERM 8 " + NW_GAME_BINARY + " --windowed");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "netherway" / "running.lock"));
}

}  // namespace
}  // namespace nw
