#pragma once
// Stand-ins for each family of pictures, written under the data folder adat.
#include <filesystem>

#include "platform/main_window.h"

namespace nw::picgen {

// adat/pxl/frm/: every sheet that ships with the game except the fonts, at its exact size.
void DrawShippedSheets(MainWindow& m, const std::filesystem::path& adat);
// adat/pxl/bln/1..10: the hero's balloon in each style.
void DrawHeroBalloons(MainWindow& m, const std::filesystem::path& adat);
// adat/pxl/gst/0..60: one sheet per enemy kind.
void DrawEnemySheets(MainWindow& m, const std::filesystem::path& adat);
// adat/pxl/bgi/0..21: the backdrops.
void DrawBackdrops(MainWindow& m, const std::filesystem::path& adat);
// adat/pxl/til/Na and Nb, N = 0..10: the tilesets with their marker rows.
void DrawTilesets(MainWindow& m, const std::filesystem::path& adat);

}  // namespace nw::picgen
