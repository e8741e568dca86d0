#include "platform/input.h"

namespace nw {
namespace {

// The debounce: a press within 0.15 s after the last accepted one is ignored. A press that
// seems earlier than the last one (the clock passed midnight) is always accepted.
bool AcceptPress(MainWindow& m, double now) {
  if (now >= m.lastPressTime && now <= m.lastPressTime + kDebounceSeconds) return false;
  m.lastPressTime = now;
  return true;
}

}  // namespace

void OnKeyDown(MainWindow& m, int code, double now) {
  if (AcceptPress(m, now)) m.LastKey = code;
}

void OnMouseDown(MainWindow& m, int button, double now) {
  if (!AcceptPress(m, now)) return;
  if (button == 1 || button == 2) m.LastKey = button;
}

void OnKeyPress(MainWindow& m, int character) {
  if (m.LastChar == 0) m.LastChar = character;
}

bool IsKeyDown(MainWindow& m, int code) { return m.platform->IsHeld(code) && m.platform->IsForeground(); }

}  // namespace nw
