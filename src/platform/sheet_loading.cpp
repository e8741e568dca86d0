/*
 * Fills the window's picture sheets from data files under "pxl/", resolved through DataFile with
 * the window's paths: fonts and shipped sheets by table, enemies by number, one balloon by style.
 */
#include "platform/sheet_loading.h"

#include <string>

#include "platform/picture_file.h"
#include "platform/window_events.h"

namespace nw {

void LoadShippedSheets(MainWindow& m) {
  for (int i = 0; i < 2; ++i)
    m.sheets.FontBMP[i] =
        LoadPicture(DataFile(m.paths, "pxl/frm/" + std::string(kFontSheets[i].file) + ".dat"));
  for (const ShippedSheet& s : kShippedSheets)
    m.sheets.*s.sheet = LoadPicture(DataFile(m.paths, "pxl/frm/" + std::string(s.file) + ".dat"));
}

void LoadEnemySheets(MainWindow& m) {
  for (int n = 0; n < kEnemyKinds; ++n) {
    m.sheets.GhostPics[n] = LoadPicture(DataFile(m.paths, "pxl/gst/" + std::to_string(n) + ".dat"));
    // Events are handled between sheets during this long load.
    PumpEvents(m);
  }
}

void LoadBalloonSheet(MainWindow& m, int style) {
  m.sheets.BalloonPics = LoadPicture(DataFile(m.paths, "pxl/bln/" + std::to_string(style) + ".dat"));
}

}  // namespace nw
