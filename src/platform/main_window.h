#pragma once
#include <cstdint>

#include "draw/canvas.h"
#include "platform/audio_state.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace nw {

constexpr double kFramePeriod = 0.04;

// A timer of the window: fires every interval while enabled, but only while events are
// pumped (inside Wait), like every other window event.
struct WindowTimer {
  bool enabled = false;
  int64_t due = 0;  // counter value of the next tick
};

// The game's one window with everything it owns: the back buffer, the sheets, the display
// values, the frame clock, the input latches, the two timers and the sound and music state.
// Screens draw into GFXPage, present it and wait; the window's handlers run inside the waits.
struct MainWindow : Canvas {
  explicit MainWindow(Platform& platform) : platform(&platform) {}
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  Platform* platform;
  GamePaths paths;

  // Display (the page and mode sizes are the canvas's).
  int DesktopWidth = 0, DesktopHeight = 0;

  // Frame clock (counter values).
  int64_t CounterFrequency = 1;
  int64_t FrameStart = 0, FrameEnd = 0;

  // Input latches: the last accepted press (key code, or 1 / 2 for the mouse buttons) and
  // the last typed character; 0 means nothing pending. Consumers reset them.
  int32_t LastKey = 0;
  int32_t LastChar = 0;
  double lastPressTime = -1.0;  // time of day of the last accepted press, for the debounce

  // While the in-Act pause screen is up, minimising and restoring leave the music alone.
  bool PauseHoldsMusic = false;

  WindowTimer FocusCheckTimer, MusicLoopTimer;

  // Sound effects and music.
  SoundState sound;
  MusicState music;
};

}  // namespace nw
