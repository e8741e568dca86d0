#include "art.h"

namespace nw::picgen {

void DrawTilesetArt(MainWindow&, const std::filesystem::path&) {}

}  // namespace nw::picgen
