/*
 * Tests the control presets and the control setup pass. Press starts a pass at step 1 with the
 * default controls and feeds each code to AssignControl, carrying the returned controls and step
 * into the next press. Each case's final state then shows how a press moves the pass forward,
 * sends it back to an earlier control, or leaves it unchanged.
 */
#include "platform/controls.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/keys.h"

namespace nw {
namespace {

// A control setup pass over the default arrows, fed the presses one by one.
ControlSetupState Press(const std::vector<int>& codes) {
  // Step 1 is Up: the cases that end back on Up expect step 1. Each press sees only the state the
  // previous press left.
  ControlSetupState state{1, kDefaultControls};
  for (int code : codes) state = AssignControl(state.controls, state.step, code);
  return state;
}

// Takes the six codes in control order (Up, Down, Left, Right, Bomb, Umbrella) and narrows each to
// int16_t. In the cases, 90 and 65 are 'Z' and 'A', the default Bomb and Umbrella keys.
Controls Make(int up, int down, int left, int right, int bomb, int umbrella) {
  return {{static_cast<int16_t>(up), static_cast<int16_t>(down), static_cast<int16_t>(left),
           static_cast<int16_t>(right), static_cast<int16_t>(bomb), static_cast<int16_t>(umbrella)}};
}

TEST(Controls, PresetsBindTheirKeysInControlOrder) {
  // Preset 0 must equal kDefaultControls, so choosing it and keeping the defaults bind the same
  // keys.
  ASSERT_EQ(std::size(kControlPresets), 2u);
  EXPECT_EQ(kControlPresets[0].name, "Arrows, A+Z");
  EXPECT_EQ(kDefaultControls, kControlPresets[0].controls);
  const Controls& arrows = kDefaultControls;
  EXPECT_EQ(arrows.Up(), kKeyUp);
  EXPECT_EQ(arrows.Down(), kKeyDown);
  EXPECT_EQ(arrows.Left(), kKeyLeft);
  EXPECT_EQ(arrows.Right(), kKeyRight);
  EXPECT_EQ(arrows.Bomb(), 'Z');
  EXPECT_EQ(arrows.Umbrella(), 'A');

  const ControlPreset& wsad = kControlPresets[1];
  EXPECT_EQ(wsad.name, "WSAD + Mouse");
  EXPECT_EQ(wsad.controls[kControlUp], 'W');
  EXPECT_EQ(wsad.controls[kControlDown], 'S');
  EXPECT_EQ(wsad.controls[kControlLeft], 'A');
  EXPECT_EQ(wsad.controls[kControlRight], 'D');
  EXPECT_EQ(wsad.controls[kControlBomb], kMouseLeft);
  EXPECT_EQ(wsad.controls[kControlUmbrella], kMouseRight);
}

TEST(Controls, NamesAndPromptsFollowControlOrder) {
  EXPECT_EQ(kControlNames[kControlUp], "Up: ");
  EXPECT_EQ(kControlNames[kControlUmbrella], "Umbrella: ");
  EXPECT_EQ(kControlPrompts[kControlBomb], "THROW BOMB");
  EXPECT_EQ(kControlPrompts[kControlUmbrella], "THROW UMBRELLA");
}

TEST(ControlSetup, PressesMoveThroughTheControls) {
  struct Case {
    const char* what;
    std::vector<int> presses;
    int step;
    Controls controls;
  };
  // Worked case {'A', 'B', 'A'}: 'A' goes to Up and 'B' to Down. The second 'A' repeats Up's key,
  // so the step returns to 1, and Up and Down keep 'A' and 'B'.
  const Case cases[] = {
      {"all six new",
       {'Q', 'A', 'O', 'P', kKeySpace, kKeyEnter},
       kControlSetupDone,
       Make('Q', 'A', 'O', 'P', 32, 13)},
      {"the same key twice goes back to Up", {kKeyLeft, kKeyLeft}, 1, Make(37, 40, 37, 39, 90, 65)},
      {"a repeat goes back and keeps what was chosen", {'A', 'B', 'A'}, 1, Make('A', 'B', 37, 39, 90, 65)},
      {"a repeat goes back to the control that has it",
       {'A', 'B', 'C', 'B'},
       2,
       Make('A', 'B', 'C', 39, 90, 65)},
      {"after going back only earlier controls count",
       {'A', 'B', 'A', 'B'},
       2,
       Make('B', 'B', 37, 39, 90, 65)},
      {"... and then Down's old key repeats Up's",
       {'A', 'B', 'A', 'B', 'B'},
       1,
       Make('B', 'B', 37, 39, 90, 65)},
      {"a later control's old key is free to take", {kKeyDown, kKeyUp}, 3, Make(40, 38, 37, 39, 90, 65)},
      {"mouse buttons bind", {kMouseLeft, kMouseRight, kMouseMiddle}, 4, Make(1, 2, 4, 39, 90, 65)},
      {"escape and 0 are never bound",
       {'A', kKeyEscape, 0, -5, 40000, 'B'},
       3,
       Make('A', 'B', 37, 39, 90, 65)},
      {"presses after the last control change nothing",
       {'Q', 'A', 'O', 'P', 'M', 'N', 'X', 'Q'},
       kControlSetupDone,
       Make('Q', 'A', 'O', 'P', 'M', 'N')},
  };
  for (const Case& c : cases) {
    const ControlSetupState state = Press(c.presses);
    EXPECT_EQ(state.step, c.step) << c.what;
    EXPECT_EQ(state.controls, c.controls) << c.what;
  }
}

TEST(ControlSetup, EscapeKeepsTheControlsChosenSoFar) {
  // The screen stops at Escape; what the pass chose is already in the record.
  const ControlSetupState beforeEscape = Press({'Q', 'A'});
  EXPECT_EQ(beforeEscape.step, 3);
  EXPECT_EQ(beforeEscape.controls, Make('Q', 'A', 37, 39, 90, 65));
  // Feeding Escape must return the very same state, so the screen can stop there without undoing
  // earlier presses.
  EXPECT_EQ(AssignControl(beforeEscape.controls, beforeEscape.step, kKeyEscape), beforeEscape);
}

}  // namespace
}  // namespace nw
