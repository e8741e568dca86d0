#pragma once
// The parts of the hero's artwork, one file each; DrawHeroArt calls them in turn.
#include <filesystem>

#include "platform/main_window.h"

namespace nw::picgen {

// adat/pxl/bln/1..10: the ten balloon styles, burner off and two flame frames.
void DrawHeroBalloonSheets(const std::filesystem::path& adat);
// MagicBalloonPics: ten variants, one per balloon style, sharing the mask in cell 0.
void DrawMagicBalloonSheet(const std::filesystem::path& adat);
// BarnabyPics: the hero on foot, 24 pictures.
void DrawBarnabySheet(const std::filesystem::path& adat);
// UmbrellaPics, BombPics, ShotPics and RocketPics.
void DrawWeaponSheets(const std::filesystem::path& adat);

}  // namespace nw::picgen
