#include "art_enemies.h"
#include "art_enemies_machines_parts.h"

namespace nw::picgen {

void DrawMachineEnemies(const std::filesystem::path& adat) {
  using namespace machines;
  for (int kind : {36, 46, 50})
    SaveEnemySheet(adat, kind, [kind](Picture& c, int, Rng&) { PaintGuardian(c, kind); });
  SaveEnemySheet(adat, 32, [](Picture& c, int frame, Rng&) { PaintConstructor(c, frame); });
  SaveEnemySheet(adat, 33, [](Picture& c, int, Rng&) { PaintBlockhead(c); });
  SaveEnemySheet(adat, 48, [](Picture& c, int frame, Rng&) { PaintAutogun(c, frame, false); });
  SaveEnemySheet(adat, 49, [](Picture& c, int frame, Rng&) { PaintAutogun(c, frame, true); });
  SaveEnemySheet(adat, 51, [](Picture& c, int, Rng&) { PaintMine(c); });
  SaveEnemySheet(adat, 52, [](Picture& c, int, Rng&) { PaintSpikeball(c); });
  SaveEnemySheet(adat, 53, [](Picture& c, int frame, Rng&) { PaintRobomb(c, frame); });
  SaveEnemySheet(adat, 54, [](Picture& c, int frame, Rng&) { PaintHunterRobo(c, frame); });
  SaveEnemySheet(adat, 55, [](Picture& c, int frame, Rng&) { PaintPatrolRobo(c, frame); });
  SaveEnemySheet(adat, 56, [](Picture& c, int frame, Rng&) { PaintTeleporter(c, frame); });
  SaveEnemySheet(adat, 57, [](Picture& c, int frame, Rng&) { PaintGunship(c, frame); });
}

}  // namespace nw::picgen
