#include "art_enemies.h"

namespace nw::picgen {

void DrawBeastEnemies(const std::filesystem::path&) {}

}  // namespace nw::picgen
