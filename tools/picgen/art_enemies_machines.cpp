/*
 * Registers every machine enemy's sprite sheet by handing SaveEnemySheet a painter per kind;
 * painters that drop the frame argument draw the same picture on every frame, and none of these
 * lambdas uses the Rng.
 */
#include "art_enemies.h"
#include "art_enemies_machines_parts.h"

namespace nw::picgen {

void DrawMachineEnemies(const std::filesystem::path& adat) {
  using namespace machines;
  // The three guardian kinds share one painter, each lambda capturing its own kind by value so it
  // paints that kind's look.
  for (int kind : {kGuardian, kMummifiedGuardian, kCyborgGuardian})
    SaveEnemySheet(adat, kind, [kind](Picture& c, int, Rng&) { PaintGuardian(c, kind); });
  SaveEnemySheet(adat, kConstructor, [](Picture& c, int frame, Rng&) { PaintConstructor(c, frame); });
  SaveEnemySheet(adat, kBlockhead, [](Picture& c, int, Rng&) { PaintBlockhead(c); });
  // Both autogun sheets use one painter, told apart only by its boolean flag.
  SaveEnemySheet(adat, kAutogunLeft, [](Picture& c, int frame, Rng&) { PaintAutogun(c, frame, false); });
  SaveEnemySheet(adat, kAutogunRight, [](Picture& c, int frame, Rng&) { PaintAutogun(c, frame, true); });
  SaveEnemySheet(adat, kMine, [](Picture& c, int, Rng&) { PaintMine(c); });
  SaveEnemySheet(adat, kSpikeball, [](Picture& c, int, Rng&) { PaintSpikeball(c); });
  SaveEnemySheet(adat, kRobomb, [](Picture& c, int frame, Rng&) { PaintRobomb(c, frame); });
  SaveEnemySheet(adat, kHunterRobo, [](Picture& c, int frame, Rng&) { PaintHunterRobo(c, frame); });
  SaveEnemySheet(adat, kPatrolRobo, [](Picture& c, int frame, Rng&) { PaintPatrolRobo(c, frame); });
  SaveEnemySheet(adat, kTeleporter, [](Picture& c, int frame, Rng&) { PaintTeleporter(c, frame); });
  SaveEnemySheet(adat, kDemonGunship, [](Picture& c, int frame, Rng&) { PaintGunship(c, frame); });
}

}  // namespace nw::picgen
