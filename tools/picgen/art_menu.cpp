#include "art.h"

namespace nw::picgen {

void DrawMenuArt(MainWindow&, const std::filesystem::path&) {}

}  // namespace nw::picgen
