#include "art.h"

namespace nw::picgen {

void DrawBackdropArt(MainWindow&, const std::filesystem::path&) {}

}  // namespace nw::picgen
