#pragma once
#include "platform/main_window.h"

namespace nw {

// Presses closer together than this (seconds) count as one: it thins auto-repeat too.
constexpr double kDebounceSeconds = 0.15;

// The window's press handlers. `now` is the time of day in seconds.
void OnKeyDown(MainWindow& m, int code, double now);
// button: 1 left, 2 right, 4 middle. Only left and right latch anything.
void OnMouseDown(MainWindow& m, int button, double now);
// A typed character is kept only when none is pending.
void OnKeyPress(MainWindow& m, int character);

// True while the key or mouse button is held down and the game window is in front.
bool IsKeyDown(MainWindow& m, int code);

}  // namespace nw
