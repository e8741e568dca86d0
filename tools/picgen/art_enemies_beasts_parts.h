#pragma once
// The beast families, one file each; DrawBeastEnemies calls them in turn.
#include <filesystem>

namespace nw::picgen {

void DrawBallrogs(const std::filesystem::path& adat);    // 0, 8, 30
void DrawDevilfish(const std::filesystem::path& adat);   // 6, 17, 34
void DrawSlimes(const std::filesystem::path& adat);      // 16, 26, 27
void DrawQueenSlime(const std::filesystem::path& adat);  // 22
void DrawDemons(const std::filesystem::path& adat);      // 9, 23
void DrawSnowman(const std::filesystem::path& adat);     // 10
void DrawCyclops(const std::filesystem::path& adat);     // 25

}  // namespace nw::picgen
