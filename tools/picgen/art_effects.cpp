#include "art.h"

namespace nw::picgen {

void DrawEffectsArt(MainWindow&, const std::filesystem::path&) {}

}  // namespace nw::picgen
