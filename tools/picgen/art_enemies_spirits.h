#pragma once
// The spirit families, one file each; DrawSpiritEnemies calls them in turn.
#include <filesystem>

namespace nw::picgen {

// Grey, Red, Pink, Green and Blue Spooks, the two Bull Spooks and the Spook Puppy.
void DrawSpooks(const std::filesystem::path& adat);
// Red, Green, White, Grey and Black Wraiths, the Wraith Djin and the Wraith Puppetmaster.
void DrawWraiths(const std::filesystem::path& adat);
// The homing Skull and the Skull Ambusher.
void DrawSkulls(const std::filesystem::path& adat);

}  // namespace nw::picgen
