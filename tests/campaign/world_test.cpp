// The world's names and the difficulty each kind of Act is played on.
#include "campaign/world.h"

#include <gtest/gtest.h>

namespace nw {
namespace {

TEST(World, ZoneTitlesAndRunes) {
  struct Case {
    int zone;
    std::string_view top, bottom;
    int left, right;
  };
  // Zone 10 repeats zone 0's title and runes, and zone 5 is the one case here whose two runes
  // differ.
  const Case cases[] = {
      {0, "Realm Of", "Mekha", 3, 3},
      {1, "Realm Of", "Tchar", 1, 1},
      {5, "Mindwarp-Technodeath", "Borderland", 6, 3},
      {9, "Realm Of", "Charonys", 10, 10},
      {10, "Realm Of", "Mekha", 3, 3},
      {11, "Realm Of", "The Keychambers", 0, 0},
  };
  for (const Case& c : cases) {
    const ZoneTitle t = ZoneTitleOf(c.zone);
    EXPECT_EQ(t.top, c.top) << c.zone;
    EXPECT_EQ(t.bottom, c.bottom) << c.zone;
    EXPECT_EQ(t.leftRune, c.left) << c.zone;
    EXPECT_EQ(t.rightRune, c.right) << c.zone;
  }
}

TEST(World, PlaceLinesAndPlayedDifficulties) {
  EXPECT_EQ(PlaceLine(2, 5), "Ice Caverns");
  EXPECT_EQ(PlaceLine(2, 6), "Icecube Labyrinth");
  EXPECT_EQ(PlaceLine(11, 3), "Viridian Sewer");
  EXPECT_EQ(PlaceLine(1, 0), "Lava Ruins") << "no Act chosen";

  // Act 5 of zone 0 is played on Easy and Act 6 on Suicide whatever was chosen, and so is Act 1 of
  // zone 11; zone 4 keeps the chosen Hard.
  EXPECT_EQ(PlayedDifficulty(0, 5, kHard), kEasy);
  EXPECT_EQ(PlayedDifficulty(0, 6, kEasy), kSuicide);
  EXPECT_EQ(PlayedDifficulty(11, 1, kEasy), kSuicide);
  EXPECT_EQ(PlayedDifficulty(4, 1, kHard), kHard);
  // Act 10 of zone 11 maps to Act number 119.
  EXPECT_EQ(ActNumberOf(11, 10), 119);
}

}  // namespace
}  // namespace nw
