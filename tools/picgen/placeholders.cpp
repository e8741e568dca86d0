#include "placeholders.h"

#include "placeholder_sheets.h"

namespace nw::picgen {

void DrawPlaceholders(MainWindow& m, const std::filesystem::path& adat) {
  DrawShippedSheets(m, adat);
  DrawHeroBalloons(m, adat);
  DrawEnemySheets(m, adat);
  DrawBackdrops(m, adat);
  DrawTilesets(m, adat);
}

}  // namespace nw::picgen
