/*
 * Checks how key and mouse presses are latched into the main window's LastKey and LastChar, how
 * held keys from a headless script are reported, and how script text is parsed. Each case builds
 * its own HeadlessGame, so latched state never carries over from one case to the next. The
 * scripted cases parse a Script first and hand it to the game.
 */
#include <gtest/gtest.h>

#include "platform/input.h"
#include "platform/keys.h"
#include "support.h"

namespace nw {
namespace {

using test::HeadlessGame;

TEST(Input, PressesWithinTheDebounceCountOnce) {
  struct Case {
    double second;  // time of the second press, the first is at 100.0
    int latched;    // LastKey after both
  };
  // A second press 0.1 or 0.15 s after the first is swallowed, so 'A' stays latched. At 0.2 s the
  // second press replaces it, and a time earlier than the first press also lets it through.
  for (const Case& c : {Case{100.1, 'A'}, Case{100.15, 'A'}, Case{100.2, 'B'}, Case{5.0, 'B'}}) {
    HeadlessGame h;
    MainWindow& m = h.main();
    OnKeyDown(m, 'A', 100.0);
    OnKeyDown(m, 'B', c.second);  // 5.0: the clock went past midnight
    EXPECT_EQ(m.LastKey, c.latched) << c.second;
  }
}

TEST(Input, MouseButtonsLatchLeftAndRightOnlyButAllCountForTheDebounce) {
  HeadlessGame h;
  MainWindow& m = h.main();
  OnMouseDown(m, 2, 10.0);
  EXPECT_EQ(m.LastKey, 2);
  // Clearing LastKey shows whether the next event latches anything at all.
  m.LastKey = 0;
  OnMouseDown(m, 4, 10.5);
  EXPECT_EQ(m.LastKey, 0);
  OnKeyDown(m, kKeyEnter, 10.6);  // within 0.15 s of the middle click
  EXPECT_EQ(m.LastKey, 0);
  OnMouseDown(m, 1, 11.0);
  EXPECT_EQ(m.LastKey, 1);
}

TEST(Input, ATypedCharacterWaitsUntilItIsRead) {
  HeadlessGame h;
  MainWindow& m = h.main();
  OnKeyPress(m, 'x');
  // While 'x' is still unread, the 'y' does not replace it.
  OnKeyPress(m, 'y');
  EXPECT_EQ(m.LastChar, 'x');
  m.LastChar = 0;
  OnKeyPress(m, 'y');
  EXPECT_EQ(m.LastChar, 'y');
}

TEST(Input, HeldKeysCountOnlyWhileTheWindowIsInFront) {
  Script script;
  std::string error;
  ASSERT_TRUE(ParseScript("hold Z 0..3\nhold LEFT MOUSE 0..1\nat 2 minimise\n", script, error)) << error;
  HeadlessGame h(script);
  MainWindow& m = h.main();
  EXPECT_TRUE(IsKeyDown(m, kKeyZ));
  EXPECT_TRUE(IsKeyDown(m, kMouseLeft));
  EXPECT_FALSE(IsKeyDown(m, kKeyA));
  // Two presented frames carry the script past frame 1, where the mouse hold ends, and into frame
  // 2, where the window is minimised. The pending events are then drained before the checks.
  m.platform->Present(m.GFXPage);
  m.platform->Present(m.GFXPage);
  PlatformEvent e;
  while (m.platform->NextEvent(e)) {
  }
  EXPECT_FALSE(IsKeyDown(m, kMouseLeft));  // released after frame 1
  EXPECT_FALSE(IsKeyDown(m, kKeyZ));       // still held, but the window is down
}

TEST(HeadlessScript, ReadsEveryKindOfLineAndRejectsBadOnes) {
  Script script;
  std::string error;
  ASSERT_TRUE(ParseScript("# a comment\n\nat 5 key NUM +\nat 3 char x\nat 4 char 65\nhold left 2..9\n"
                          "at 6 shot out dir/a.png\nat 7 minimise\nat 8 restore\nat 9 end\nat 1 key 1\n",
                          script, error))
      << error;
  // The comment and the blank line give no entry. The remaining nine come back sorted by frame, so
  // 'at 1 key 1' is first and the hold starting at frame 2 is second.
  ASSERT_EQ(script.lines.size(), 9u);
  EXPECT_EQ(script.lines[0].value, '1');  // by name: the digit key, sorted to frame 1
  EXPECT_EQ(script.lines[1].kind, ScriptLine::Kind::Hold);
  EXPECT_EQ(script.lines[1].value, kKeyLeft);
  EXPECT_EQ(script.lines[1].lastFrame, 9);
  EXPECT_EQ(script.lines[2].value, 'x');
  EXPECT_EQ(script.lines[3].value, 'A');
  EXPECT_EQ(script.lines[4].value, kKeyNumPlus);
  EXPECT_EQ(script.lines[5].path, "out dir/a.png");

  for (const char* bad : {"at x key A", "at 3 key NOSUCHKEY", "hold A 5..2", "at 2 jump", "soon 3 end",
                          "at 2 char 00", "at 2 char 300", "at 2 shot", "at 4 end now"}) {
    EXPECT_FALSE(ParseScript(bad, script, error)) << bad;
    EXPECT_NE(error.find("line 1"), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace nw
