#pragma once
// The monument enemies, one family per file: practice targets, Shaggy's body and head, the
// defenders and their eggs, Davy Jones and the Giant Skull, the Grelt busts, the
// grave-flowers and their Pixie-Flowers.
#include <filesystem>

namespace nw::picgen {

void DrawPracticeTargets(const std::filesystem::path& adat);  // 3 4
void DrawShaggy(const std::filesystem::path& adat);           // 13 14
void DrawDefenders(const std::filesystem::path& adat);        // 24 28 29
void DrawDavyJones(const std::filesystem::path& adat);        // 38
void DrawGiantSkull(const std::filesystem::path& adat);       // 39
void DrawGreltBusts(const std::filesystem::path& adat);       // 41 42
void DrawGraveFlowers(const std::filesystem::path& adat);     // 44 45 58 59 60

}  // namespace nw::picgen
