#pragma once
#include <cstdint>
#include <string>

#include "draw/picture.h"
#include "platform/audio_device.h"

namespace nw {

// What the outside world tells the game between frames.
enum class EventKind {
  KeyDown,         // value: the game's key code (see keys.h)
  Char,            // value: a typed character, one byte
  MouseDown,       // value: the game's button code (1 left, 2 right, 4 middle)
  Minimised,       // the window went to the task bar
  Restored,        // the window is shown again
  CloseRequested,  // the player closed the window
  ScriptEnded,     // a headless run's script says stop here
};

struct PlatformEvent {
  EventKind kind = EventKind::KeyDown;
  int value = 0;
};

// Everything that touches the outside world. SdlPlatform is the real window, sound card and
// clock; HeadlessPlatform runs the same game with a virtual clock and scripted input.
class Platform {
 public:
  virtual ~Platform() = default;

  // Display. SetDisplayMode with the game's page size shows the game (full-screen or in
  // its window); with the desktop size it hands the screen back. False when refused.
  virtual bool SetDisplayMode(int width, int height) = 0;
  virtual void GetDesktopSize(int& width, int& height) = 0;
  virtual void Present(const Picture& page) = 0;
  virtual void Minimise() = 0;
  virtual void HideWindow() = 0;
  virtual bool IsMinimised() = 0;
  // True while the game window has the keyboard (the player is not in another window).
  virtual bool IsForeground() = 0;
  // Full-screen games step aside when the player switches away; a window just stays put.
  virtual bool IsFullScreen() = 0;
  // The mouse pointer (image on black, mask white where the screen shows) and window icon.
  virtual void SetCursor(const Picture& image, const Picture& mask, int hotX, int hotY) = 0;
  virtual void SetWindowIcon(const Picture& icon) = 0;
  // A blocking message box with the error icon.
  virtual void ShowErrorBox(const std::string& title, const std::string& text) = 0;

  // Input. NextEvent hands out the events that arrived since it last returned false.
  virtual bool NextEvent(PlatformEvent& event) = 0;
  // Whether the key or mouse button with this game code is held down now.
  virtual bool IsHeld(int code) = 0;

  // Clock. A monotonic counter; IdleUntil gives the processor away until shortly before
  // the deadline (a real clock) or jumps there (a virtual one).
  virtual int64_t Counter() = 0;
  virtual int64_t CounterFrequency() = 0;
  virtual void IdleUntil(int64_t deadline) = 0;
  // Seconds since midnight, with fractions.
  virtual double TimeOfDay() = 0;
  // The seed of the game's dice for this run.
  virtual uint32_t RandomSeed() = 0;

  // The sound card and music synthesizer (or a stand-in that keeps their time).
  virtual AudioDevice& Audio() = 0;
};

}  // namespace nw
