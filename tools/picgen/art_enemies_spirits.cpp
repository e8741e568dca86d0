/*
 * Paints each spirit family by calling the spook, wraith and skull drawers in that order.
 */
#include "art_enemies_spirits.h"

#include "art_enemies.h"

namespace nw::picgen {

void DrawSpiritEnemies(const std::filesystem::path& adat) {
  DrawSpooks(adat);
  DrawWraiths(adat);
  DrawSkulls(adat);
}

}  // namespace nw::picgen
