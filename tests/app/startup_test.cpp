/*
 * Checks that when the platform refuses 640x480, RunProgram returns non-zero, shows exactly one
 * error box with the expected text, asks for the display mode once and presents no frame.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/startup.h"
#include "support.h"

namespace nw {
namespace {

// A machine that cannot show the game: it refuses the game's display mode.
class RefusingPlatform : public HeadlessPlatform {
 public:
  bool SetDisplayMode(int width, int height) override {
    requested.emplace_back(width, height);
    // Every request is recorded, and only 640x480 is refused.
    return !(width == 640 && height == 480);
  }
  std::vector<std::pair<int, int>> requested;
};

TEST(StartUpExits, ARefusedDisplayModeSaysSoAndEndsWithoutTouchingTheDesktop) {
  test::TempDir user;
  RefusingPlatform platform;
  Game game(platform);
  // The user directory is a fresh temporary one, so no real user files are read or written.
  game.Main.paths = {NW_ADAT_DIR, user.path()};
  EXPECT_NE(RunProgram(game, ""), 0);
  ASSERT_EQ(platform.ErrorBoxes().size(), 1u);
  EXPECT_EQ(platform.ErrorBoxes()[0],
            "Error\nYour system configuration does not support a resolution of 640x480 in the current colour "
            "depth. The graphics mode could not be initialised.");
  // A single request shows that startup does not retry with any other size after the refusal.
  EXPECT_EQ(platform.requested, (std::vector<std::pair<int, int>>{{640, 480}}));
  EXPECT_EQ(platform.PresentedFrames(), 0);
}

}  // namespace
}  // namespace nw
