/*
 * Hands queued platform events to the game's handlers and runs two repeating timers off the
 * performance counter. PumpEvents drains the queue and then checks the focus and music-loop
 * timers. OnResize pauses or resumes sound and music and swaps the display mode as the window is
 * minimised or restored.
 */
#include "platform/window_events.h"

#include "base/errors.h"
#include "platform/input.h"
#include "platform/music.h"
#include "platform/pacing.h"
#include "platform/sound.h"

namespace nw {
namespace {

constexpr double kTimerInterval = 0.2;

// Fires at most once per CounterFrequency * 0.2 counts. A due of zero means the timer is unarmed,
// so the first call only schedules the first firing one interval ahead.
bool TimerDue(MainWindow& m, WindowTimer& timer, int64_t now) {
  if (!timer.enabled) return false;
  const int64_t interval = static_cast<int64_t>(m.CounterFrequency * kTimerInterval);
  if (timer.due == 0) timer.due = now + interval;
  if (now < timer.due) return false;
  timer.due = now + interval;
  return true;
}

void OnFocusCheck(MainWindow& m) {
  Platform& p = *m.platform;
  // Only a full-screen window that is not already minimised gives up the screen when it loses the
  // foreground.
  if (p.IsFullScreen() && !p.IsForeground() && !p.IsMinimised()) p.Minimise();
}

}  // namespace

void OnResize(MainWindow& m, bool minimised) {
  // Nothing plays on unseen: the one-shot sounds are cut off, the numbered ones (the long
  // splash) and the music wait where they were, unless the pause screen holds the music.
  const bool musicFollows = !m.music.file.empty() && !m.PauseHoldsMusic;
  if (minimised) {
    StopAllSounds(m, true, false, false);
    StopAllSounds(m, false, true, true);
    if (musicFollows) PauseMusic(m);
    SetDisplayMode(m, m.DesktopWidth, m.DesktopHeight);
  } else {
    SetDisplayMode(m, kPageWidth, kPageHeight);
    if (musicFollows) ResumeMusic(m);
    ResumeSounds(m, true, true);
  }
}

void PumpEvents(MainWindow& m) {
  Platform& p = *m.platform;
  PlatformEvent e;
  while (p.NextEvent(e)) {
    switch (e.kind) {
      case EventKind::KeyDown: OnKeyDown(m, e.value, p.TimeOfDay()); break;
      case EventKind::MouseDown: OnMouseDown(m, e.value, p.TimeOfDay()); break;
      case EventKind::Char: OnKeyPress(m, e.value); break;
      case EventKind::Minimised: OnResize(m, true); break;
      case EventKind::Restored: OnResize(m, false); break;
      // Both exits throw QuitGame, which leaves any later events in the queue and skips the
      // timers.
      case EventKind::CloseRequested: throw QuitGame{0, true};
      case EventKind::ScriptEnded: throw QuitGame{0, false};
    }
  }
  const int64_t now = p.Counter();
  if (TimerDue(m, m.FocusCheckTimer, now)) OnFocusCheck(m);
  if (TimerDue(m, m.MusicLoopTimer, now)) MusicLoopTimerTick(m);
}

}  // namespace nw
