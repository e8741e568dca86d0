/*
 * Writes all of the hero's art sheets under adat by running its four part drawers in turn.
 */
#include "art_hero.h"

#include "art.h"

namespace nw::picgen {

void DrawHeroArt(MainWindow&, const std::filesystem::path& adat) {
  DrawHeroBalloonSheets(adat);
  DrawMagicBalloonSheet(adat);
  DrawBarnabySheet(adat);
  DrawWeaponSheets(adat);
}

}  // namespace nw::picgen
