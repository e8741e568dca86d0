#include "platform/window_events.h"

#include "platform/errors.h"
#include "platform/input.h"
#include "platform/pacing.h"

namespace nw {
namespace {

constexpr double kTimerInterval = 0.2;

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
  if (p.IsFullScreen() && !p.IsForeground() && !p.IsMinimised()) p.Minimise();
}

}  // namespace

void OnResize(MainWindow& m, bool minimised) {
  // The sound module hooks in here: minimised stops the one-shot sounds, pauses the
  // numbered ones and (unless the pause screen holds it) the music; restoring resumes them.
  if (minimised) {
    SetDisplayMode(m, m.DesktopWidth, m.DesktopHeight);
  } else {
    SetDisplayMode(m, kPageWidth, kPageHeight);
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
      case EventKind::CloseRequested: throw QuitGame{};
    }
  }
  const int64_t now = p.Counter();
  if (TimerDue(m, m.FocusCheckTimer, now)) OnFocusCheck(m);
  if (TimerDue(m, m.MusicLoopTimer, now)) {
    // The music module restarts a looped piece here once it has ended.
  }
}

}  // namespace nw
