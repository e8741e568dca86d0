#pragma once
#include "platform/main_window.h"

namespace nw {

// The sheets that ship with the game (fonts included), from adat/pxl/frm/.
void LoadShippedSheets(MainWindow& m);
// The 61 enemy sheets adat/pxl/gst/0.dat .. 60.dat, pumping window events after each.
void LoadEnemySheets(MainWindow& m);
// The hero's balloon of style 1..10 (adat/pxl/bln/<style>.dat) into BalloonPics.
void LoadBalloonSheet(MainWindow& m, int style);

}  // namespace nw
