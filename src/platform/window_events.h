#pragma once
#include "platform/main_window.h"

namespace nw {

// Delivers everything that arrived since the last pump to the window's handlers: presses
// into the latches, minimise and restore, the window's close button, and the 200 ms timers.
// Screens never call it directly; Wait does.
void PumpEvents(MainWindow& m);

// The Resize handler: minimised, the game pauses its sound and hands the screen back;
// shown again, it takes the screen and resumes.
void OnResize(MainWindow& m, bool minimised);

}  // namespace nw
