// The rules of the four menu and dialog widgets that are easy to get wrong.
#include <gtest/gtest.h>

#include "platform/keys.h"
#include "play/pause_screen.h"
#include "screen_fixture.h"
#include "ui/list_menu.h"
#include "ui/message_box.h"
#include "ui/text_entry.h"

namespace nw {
namespace {

using test::ScreenTest;

// Five items of at most 14 characters keep a 20-unit cell: leftX = 320 - (14*20+40)/2 - 30 = 130.
// At 15 characters the cell halves and the span is divided by 4, so leftX = 320 - 340/4 - 30 =
// 205, a narrower box.
TEST_F(ScreenTest, ListMenuGoesWideAtFifteenCharacters) {
  MenuItems items = {"Play Game", "Story", "Fourteen chars", "Options", "Quit"};
  const ListMenuLayout narrow = LayOutListMenu(items);
  EXPECT_EQ(narrow.cell, 20);
  EXPECT_EQ(narrow.top, 320 - 75);
  EXPECT_EQ(narrow.leftX, 320 - (14 * 20 + 40) / 2 - 30);
  EXPECT_EQ(narrow.rightX, 320 + (14 * 20 + 40) / 2 + 19);

  items[2] = "Fifteen chars!!";
  const ListMenuLayout wide = LayOutListMenu(items);
  EXPECT_EQ(wide.cell, 10);
  EXPECT_EQ(wide.leftX, 320 - (15 * 20 + 40) / 4 - 30);
  EXPECT_GT(wide.leftX, narrow.leftX);
  EXPECT_LT(wide.rightX, narrow.rightX);
}

TEST_F(ScreenTest, ListMenuWrapsUpAndDownWithASoundEachTime) {
  const MenuItems items = {"One", "Two", "Three"};
  // Up from the first item wraps to the last, so the menu answers 3.
  Press({kKeyUp, kKeyEnter});
  EXPECT_EQ(ListMenu(game(), items, true, "", 1), 3);
  // Frames are counted from the test's start, so later presses are scheduled past the frames
  // already shown; the default first frame has gone by.
  Press({kKeyDown, kKeyEnter}, h.platform.PresentedFrames() + 5);
  EXPECT_EQ(ListMenu(game(), items, false, "Title", 3), 1);
  // Two moves and two confirmations so far, each counted once for its sound.
  EXPECT_EQ(TimesPlayed("catch"), 2);
  EXPECT_EQ(TimesPlayed("pop"), 2);
  Press({kKeyEscape}, h.platform.PresentedFrames() + 5);
  // Escape leaves the menu with 0.
  EXPECT_EQ(ListMenu(game(), items, false, "", 2), 0);
  EXPECT_EQ(TimesPlayed("portal2"), 1);
}

TEST_F(ScreenTest, MessageBoxWithoutChoices) {
  // One line of text gives 55 + 15 = 70; two choices add 2*15 plus another 15, giving 115.
  EXPECT_EQ(MessageBoxHeight(game(), "One line.", 0), 55 + 15);
  EXPECT_EQ(MessageBoxHeight(game(), "One line.", 2), 55 + 15 + 2 * 15 + 15);
  Press({kKeyDown, kKeyEnter});
  // With no choices, Down moves nothing and sounds nothing; Enter answers 1.
  EXPECT_EQ(MessageBoxScreen(game(), "One line.", "Title"), 1);
  EXPECT_EQ(TimesPlayed("pop"), 0);
  Press({kKeyEscape}, h.platform.PresentedFrames() + 5);
  EXPECT_EQ(MessageBoxScreen(game(), "One line.", "Title"), 0);
  EXPECT_EQ(TimesPlayed("portal1"), 1);
  EXPECT_EQ(h.platform.LastPresented().GetPixel(320, 240), kWhite) << "leaves with a white flash";
}

TEST_F(ScreenTest, MessageBoxChoicesDoNotWrapAndStayQuietWhenNothingMoves) {
  const MenuItems choices = {"No", "Yes"};
  Press({kKeyDown, kKeyEnter});
  // Starting on choice 2, Down does not wrap to choice 1, so no sound plays and Enter keeps 2.
  EXPECT_EQ(MessageBoxScreen(game(), "Sure?", "Title", choices, 2), 2);
  EXPECT_EQ(TimesPlayed("pop"), 0);
  Press({kKeyUp, kKeyUp, kKeyPageDown, kKeyEnter}, h.platform.PresentedFrames() + 5);
  EXPECT_EQ(MessageBoxScreen(game(), "Sure?", "Title", choices, 2), 2);
  EXPECT_EQ(TimesPlayed("pop"), 2);  // Up to 1, Up stays, Page Down back to 2
}

TEST(TextEntryRules, TypingRespectsTheMaximumForbiddenCharactersAndCase) {
  struct Case {
    const char* typed;
    int maximum;
    const char* forbidden;
    int caseMode;
    const char* expected;
  };
  const Case cases[] = {
      {"red sky", 30, "", kWordCapitals, "Red Sky"},
      {"RED", 30, "", kWordCapitals, "Red"},
      {"mIxEd", 30, "", kUpperCase, "MIXED"},
      {"mIxEd", 30, "", kLowerCase, "mixed"},
      {"mIxEd", 30, "", 0, "mIxEd"},
      {"a/b\\c", 30, "/\\", 0, "abc"},
      {"abcdef", 4, "", 0, "abc"},
      {"\x08"
       "ab\x08"
       "c",
       30, "", 0, "ac"},
  };
  for (const Case& c : cases) {
    // Each case starts from an empty text and feeds its characters one by one.
    std::string text;
    for (const char* p = c.typed; *p; ++p)
      TypeIntoEntry(text, static_cast<unsigned char>(*p), c.maximum, c.forbidden, c.caseMode);
    EXPECT_EQ(text, c.expected) << c.typed;
  }
  // The maximum counts the stored text plus the new character, so 29 already held is full at 30;
  // "abcdef" with maximum 4 likewise stops at "abc".
  std::string full(29, 'x');
  EXPECT_FALSE(TypeIntoEntry(full, 'y', 30, "", 0)) << "the 30th character is refused";
  std::string empty;
  // Backspace (8) on an empty text reports no change.
  EXPECT_FALSE(TypeIntoEntry(empty, 8, 30, "", 0));
}

TEST_F(ScreenTest, TextEntryIgnoresEnterOnAnEmptyText) {
  // The first Enter comes while the text is empty and is ignored; only the second ends the entry.
  Type(
      "\r"
      "ab\r",
      5, 6);
  EXPECT_EQ(TextEntry(game(), "Name", "", 30, "", kWordCapitals), "Ab");
  EXPECT_EQ(TimesPlayed("land"), 1);
  EXPECT_EQ(TimesPlayed("drop"), 2);
  Type("\x1b", h.platform.PresentedFrames() + 5);
  // Escape returns an empty string, whatever text the entry started with.
  EXPECT_EQ(TextEntry(game(), "Name", "Kept?", 30, "", 0), "");
}

TEST_F(ScreenTest, PauseScreenWaitingIgnoresEscapeQAndR) {
  // Keys come 10 frames apart, so Enter lands at frame 35; ending no earlier proves Escape, Q and
  // R were passed over.
  Press({kKeyEscape, 'Q', 'R', kKeyEnter}, 5, 10);
  EXPECT_EQ(PauseScreen(game(), false, false), PauseChoice::kContinue);
  EXPECT_GE(h.platform.PresentedFrames(), 35) << "only Enter ended it";
  // The Enter that ended the pause is used up, not left for the next screen.
  EXPECT_EQ(h.main().LastKey, 0);
}

TEST_F(ScreenTest, PauseScreenAnswersQuitAndRestart) {
  Press({'Q'});
  EXPECT_EQ(PauseScreen(game(), true, false), PauseChoice::kQuit);
  EXPECT_EQ(TimesPlayed("argh"), 1);

  Press({'R'}, h.platform.PresentedFrames() + 5);
  EXPECT_EQ(PauseScreen(game(), true, true), PauseChoice::kRestart);

  Press({kKeyEscape}, h.platform.PresentedFrames() + 5);
  EXPECT_EQ(PauseScreen(game(), true, true), PauseChoice::kContinue);

  Press({'Q'}, h.platform.PresentedFrames() + 5);
  EXPECT_EQ(PauseScreen(game(), true, true), PauseChoice::kQuit);
  EXPECT_EQ(TimesPlayed("argh"), 1) << "a replay quits quietly";
}

}  // namespace
}  // namespace nw
