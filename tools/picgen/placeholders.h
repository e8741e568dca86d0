#pragma once
#include <filesystem>

#include "platform/main_window.h"

namespace nw::picgen {

// Writes a correctly sized, clearly labelled stand-in for every picture that has no real
// artwork yet, so the game never stops for a missing file. m has its fonts loaded (labels
// are drawn with the game's own text routine).
void DrawPlaceholders(MainWindow& m, const std::filesystem::path& adat);

}  // namespace nw::picgen
