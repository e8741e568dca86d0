#pragma once
// Stand-ins for each family of pictures, written under the data folder adat.
#include <filesystem>

#include "platform/main_window.h"

namespace nw::picgen {

// adat/pxl/gst/0..60: one sheet per enemy kind.
void DrawEnemySheets(MainWindow& m, const std::filesystem::path& adat);

}  // namespace nw::picgen
