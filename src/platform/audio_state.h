#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/audio_device.h"

namespace nw {

struct SoundSlotState {
  bool used = false;    // something was played in it
  bool paused = false;  // it was playing when the game last paused it (not stopped outright)
};

// The sound effects' state, owned by the window.
struct SoundState {
  std::array<SoundSlotState, kOneShotSlots> oneShot{};
  std::array<SoundSlotState, kNumberedSlots> numbered{};
  int nextOneShotSlot = 1;
  int volume = 100;  // sound-effect volume, percent
  std::string file;  // the path of the sound being played, reused so that playing allocates nothing
};

// The music's state, owned by the window. Times are the piece's own ticks.
struct MusicState {
  std::string file;               // the current piece inside the data folder; empty when none is loaded
  int32_t startTime = 0;          // where the piece was when it was last (re)started
  int32_t accumulatedOffset = 0;  // how far it had got at the last pause
  int32_t pauseTime = 0;
  int32_t length = 0;
  bool paused = false;
  bool looping = false;  // the loop timer starts it again when it ends
  int volume = 50;       // master volume, percent
};

}  // namespace nw
