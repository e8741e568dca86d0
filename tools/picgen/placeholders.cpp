/*
 * Draws every placeholder picture; currently only the enemy sheets.
 */
#include "placeholders.h"

#include "placeholder_sheets.h"

namespace nw::picgen {

void DrawPlaceholders(MainWindow& m, const std::filesystem::path& adat) {
  DrawEnemySheets(m, adat);
}

}  // namespace nw::picgen
