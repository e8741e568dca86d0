/*
 * Runs the beast families' painters in turn, and each one saves its own sheets.
 */
#include "art_enemies.h"
#include "art_enemies_beasts_parts.h"

namespace nw::picgen {

void DrawBeastEnemies(const std::filesystem::path& adat) {
  DrawBallrogs(adat);
  DrawDevilfish(adat);
  DrawSlimes(adat);
  DrawQueenSlime(adat);
  DrawDemons(adat);
  DrawSnowman(adat);
  DrawCyclops(adat);
}

}  // namespace nw::picgen
