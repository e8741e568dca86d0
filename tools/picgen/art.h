#pragma once
// The artwork groups of the game. Each writes its finished pictures into adat/.
#include <filesystem>

#include "platform/main_window.h"

namespace nw::picgen {

// Screens, the logo, the maker's logo, clouds, menu cross, play balloons, icons, the editor
// pointer, the mouse cursor and the window icon.
void DrawMenuArt(MainWindow& m, const std::filesystem::path& adat);
// The ten hero balloons, magic balloons, the hero on foot, umbrella, bomb, shots, rocket.
void DrawHeroArt(MainWindow& m, const std::filesystem::path& adat);
// Blast, boing, puff, splash, exit portal and its flash, Keystone, Cruciform, runes, realms.
void DrawEffectsArt(MainWindow& m, const std::filesystem::path& adat);
// The eleven tilesets, sheets A and B.
void DrawTilesetArt(MainWindow& m, const std::filesystem::path& adat);
// The 22 backdrops.
void DrawBackdropArt(MainWindow& m, const std::filesystem::path& adat);
// The 61 enemy sheets.
void DrawEnemyArt(MainWindow& m, const std::filesystem::path& adat);

}  // namespace nw::picgen
