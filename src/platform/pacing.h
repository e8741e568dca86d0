#pragma once
#include "draw/colour.h"
#include "platform/main_window.h"

namespace nw {

// Shows the game at width x height (the page size) or gives the desktop back (its size).
// When the system refuses, says so in the "Error" box and ends the program.
void SetDisplayMode(MainWindow& m, int width, int height);
void CalibrateTimer(MainWindow& m);

// Returns after at least `seconds`, pumping window events all the while (at least once),
// and stays inside while the window is minimised. It sleeps rather than spins.
void Wait(MainWindow& m, double seconds);

void PresentPage(MainWindow& m);
// Fills the whole page with colour, shows it and waits `seconds` (when positive).
void FillPage(MainWindow& m, Colour colour, double seconds);

// The frame rule every screen loop follows: BeginFrames before the first frame; after
// drawing each frame, EndFrame presents it and waits out the rest of the period. A slow
// frame is not made up for.
void BeginFrames(MainWindow& m);
void EndFrame(MainWindow& m, double period = kFramePeriod);

// Keeps the current page on screen for `seconds`, presenting it every frame.
void HoldPage(MainWindow& m, double seconds);

}  // namespace nw
