/*
 * Sets the display mode and paces the game by the platform's counter. Wait pumps window events
 * until a deadline, idling in between. EndFrame presents the page and waits out the rest of the
 * frame period, so screen loops keep a steady rate while their handlers run inside the waits.
 */
#include "platform/pacing.h"

#include <string>

#include "base/errors.h"
#include "base/rounding.h"
#include "platform/window_events.h"

namespace nw {

void SetDisplayMode(MainWindow& m, int width, int height) {
  if (!m.platform->SetDisplayMode(width, height)) {
    m.platform->ShowErrorBox("Error", "Your system configuration does not support a resolution of " +
                                          std::to_string(width) + "x" + std::to_string(height) +
                                          " in the current colour depth. The graphics mode could not be initialised.");
    throw QuitGame{1};
  }
  m.ModeWidth = width;
  m.ModeHeight = height;
}

void CalibrateTimer(MainWindow& m) { m.CounterFrequency = m.platform->CounterFrequency(); }

void Wait(MainWindow& m, double seconds) {
  Platform& p = *m.platform;
  // While minimised, events are pumped about fifty times a second, and the timed wait only starts
  // once the window is back.
  while (p.IsMinimised()) {
    PumpEvents(m);
    p.IdleUntil(p.Counter() + m.CounterFrequency / 50);
  }
  if (!(seconds > 0)) {
    PumpEvents(m);
    return;
  }
  const int64_t start = p.Counter();
  const auto ticks = static_cast<int64_t>(static_cast<float>(static_cast<double>(m.CounterFrequency) * seconds));
  const int64_t deadline = start + ticks;
  for (;;) {
    PumpEvents(m);
    const int64_t now = p.Counter();
    if (now > deadline || now < start) return;
    // Idling may end early, so the loop pumps and reads the counter again until the deadline has
    // passed.
    p.IdleUntil(deadline);
  }
}

void PresentPage(MainWindow& m) { m.platform->Present(m.GFXPage); }

void FillPage(MainWindow& m, Colour colour, double seconds) {
  m.GFXPage.Fill(colour);
  PresentPage(m);
  if (seconds > 0) Wait(m, seconds);
}

void BeginFrames(MainWindow& m) { m.FrameStart = m.platform->Counter(); }

void EndFrame(MainWindow& m, double period) {
  PresentPage(m);
  m.FrameEnd = m.platform->Counter();
  const double spent = static_cast<double>(m.FrameEnd - m.FrameStart) / static_cast<double>(m.CounterFrequency);
  // A frame that overran gives a negative wait, which only pumps events once.
  Wait(m, static_cast<float>(period - spent));
  m.FrameStart = m.platform->Counter();
}

void HoldPage(MainWindow& m, double seconds) {
  BeginFrames(m);
  // One second at 0.04 s a frame rounds to 25 frames.
  for (long long n = RoundHalfEven(seconds / kFramePeriod); n > 0; --n) EndFrame(m);
}

}  // namespace nw
