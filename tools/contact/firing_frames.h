#pragma once
// The frames the shooting kinds show when they fire, found by running their behaviours rather
// than copied from them, so the review page follows the game.
#include <filesystem>
#include <vector>

#include "data/ghost_kinds.h"

namespace nw::contact {

// The kinds that shoot or send out a new enemy (the Black Wraith its skull, the Grave-Flowers
// their pixies), in the order their review page shows them.
inline constexpr GhostKindId kShooterKinds[] = {
    kGreyWraith,     kBlackWraith,       kWraithDjin,  kWraithPuppetmaster, kSnowman,
    kGreyBullSpook,  kGreenBullSpook,    kCyclops,     kGreyDevilfish,      kGreenDevilfish,
    kGreenSlime,     kRedSlime,          kGraveFlower, kRisingGraveFlower,  kGuardian,
    kCyborgGuardian, kMummifiedGuardian, kAutogunLeft, kAutogunRight};

struct Firing {
  std::vector<int> fires;  // the frames it is in on the steps it fires, in order
  std::vector<int> after;  // the others it shows on the two steps after, as a gun recoils
};

// Each kind of kShooterKinds alone on an empty Lava Ruins map on Normal, the balloon hovering
// above it, for `steps` steps. `adat` gives the tileset and the sounds.
std::vector<Firing> FiringFrames(const std::filesystem::path& adat, int steps);

}  // namespace nw::contact
