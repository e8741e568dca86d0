#include "art_enemies.h"

namespace nw::picgen {

void DrawMachineEnemies(const std::filesystem::path&) {}

}  // namespace nw::picgen
