#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace nw {

// The six logical controls, in the order the control setup asks for them and the save file
// stores them.
enum Control : int { kControlUp, kControlDown, kControlLeft, kControlRight, kControlBomb, kControlUmbrella };
constexpr int kControlCount = 6;

// The key or mouse-button code bound to each control.
struct Controls {
  std::array<int16_t, kControlCount> codes{};

  constexpr int16_t& operator[](Control c) { return codes[static_cast<size_t>(c)]; }
  constexpr int16_t operator[](Control c) const { return codes[static_cast<size_t>(c)]; }
  constexpr int16_t Up() const { return codes[kControlUp]; }
  constexpr int16_t Down() const { return codes[kControlDown]; }
  constexpr int16_t Left() const { return codes[kControlLeft]; }
  constexpr int16_t Right() const { return codes[kControlRight]; }
  constexpr int16_t Bomb() const { return codes[kControlBomb]; }
  constexpr int16_t Umbrella() const { return codes[kControlUmbrella]; }
  friend constexpr bool operator==(const Controls&, const Controls&) = default;
};

struct ControlPreset {
  std::string_view name;
  Controls controls;
};

// Chosen in the Set Controls menu.
constexpr ControlPreset kControlPresets[] = {
    {"Arrows, A+Z", {{38, 40, 37, 39, 90, 65}}},
    {"WSAD + Mouse", {{87, 83, 65, 68, 1, 2}}},
};

// A new player starts with the arrows.
constexpr Controls kDefaultControls = kControlPresets[0].controls;

// Shown before each control's key name in the control setup ("Up: LEFT MOUSE").
constexpr std::string_view kControlNames[kControlCount] = {
    "Up: ", "Down: ", "Left: ", "Right: ", "Bomb: ", "Umbrella: "};
// Shown while the control setup waits for a control's key.
constexpr std::string_view kControlPrompts[kControlCount] = {"UP",    "DOWN",       "LEFT",
                                                             "RIGHT", "THROW BOMB", "THROW UMBRELLA"};

// Where the control setup stands after a press.
struct ControlSetupState {
  int step = 1;  // 1..6 is the control asked next (1 = Up); 7 once Umbrella is chosen
  Controls controls;
  friend constexpr bool operator==(const ControlSetupState&, const ControlSetupState&) = default;
};
constexpr int kControlSetupDone = kControlCount + 1;

// One key press in the control setup, while asking for control `step` (1..6) with `chosen`
// holding this pass's choices so far (and the old codes after them). A key already bound to
// an earlier control of this pass sends the setup back to that control (the first such) and
// stores nothing; any other key is stored and the next control is asked. Escape, 0 and codes
// outside a key code's range are never bound (the screen handles Escape itself); a step
// outside 1..6 changes nothing.
ControlSetupState AssignControl(const Controls& chosen, int step, int code);

}  // namespace nw
