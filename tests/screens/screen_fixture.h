#pragma once
// A game on the headless platform with its pictures and sound loaded, ready to run one
// screen, with the player's presses scheduled by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "platform/sheet_loading.h"
#include "platform/sound.h"
#include "support.h"

namespace nw::test {

class ScreenTest : public ::testing::Test {
 protected:
  ScreenTest() {
    LoadShippedSheets(h.main());
    StartAudio(h.main());
  }

  // Presses keys from frame `first` on, `gap` frames apart (more than the 0.15 s debounce).
  void Press(std::initializer_list<int> keys, int first = 5, int gap = 6) {
    int frame = first;
    for (int key : keys) {
      h.platform.Schedule({ScriptLine::Kind::Key, frame, 0, key, {}});
      frame += gap;
    }
  }
  void Type(std::string_view text, int first = 5, int gap = 2) {
    int frame = first;
    for (char c : text) {
      h.platform.Schedule({ScriptLine::Kind::Char, frame, 0, static_cast<unsigned char>(c), {}});
      frame += gap;
    }
  }
  // How often a sound was started since the test began.
  int TimesPlayed(std::string_view sound) {
    const std::string file = "sfx/" + std::string(sound) + ".dat";
    return static_cast<int>(std::count_if(
        h.platform.Sound().Calls().begin(), h.platform.Sound().Calls().end(), [&](const AudioCall& c) {
          return c.op == AudioCall::Op::StartSound && c.file.size() >= file.size() &&
                 c.file.compare(c.file.size() - file.size(), file.size(), file) == 0;
        }));
  }
  Game& game() { return h.game; }

  HeadlessGame h;
};

}  // namespace nw::test
