/*
 * Builds the monument enemies' sheets by calling each family's drawer in turn, passing each the
 * same adat path.
 */
#include "art_enemies_monuments.h"

#include "art_enemies.h"

namespace nw::picgen {

void DrawMonumentEnemies(const std::filesystem::path& adat) {
  DrawPracticeTargets(adat);
  DrawShaggy(adat);
  DrawDefenders(adat);
  DrawDavyJones(adat);
  DrawGiantSkull(adat);
  DrawGreltBusts(adat);
  DrawGraveFlowers(adat);
}

}  // namespace nw::picgen
