#include "art_enemies.h"

namespace nw::picgen {

void DrawSpiritEnemies(const std::filesystem::path&) {}

}  // namespace nw::picgen
