#include "art_enemies.h"

namespace nw::picgen {

void DrawMonumentEnemies(const std::filesystem::path&) {}

}  // namespace nw::picgen
