#include "art.h"

namespace nw::picgen {

void DrawHeroArt(MainWindow&, const std::filesystem::path&) {}

}  // namespace nw::picgen
