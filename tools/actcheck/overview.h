#pragma once
// A picture of an Act's whole world at one unit a pixel, drawn by the play field's own
// routines: backdrop, tiles, relic, magic balloons, enemies, the hero at the start and the
// open exit portal, as they stand on one difficulty.
#include <filesystem>

#include "data/act_record.h"
#include "draw/picture.h"

namespace nw::actcheck {

// Throws (as loading the game's pictures does) when the data folder lacks a picture.
Picture DrawOverview(const ActRecord& act, int difficulty, const std::filesystem::path& dataFolder);

}  // namespace nw::actcheck
