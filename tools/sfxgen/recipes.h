#pragma once
// Every sound effect of the game as a recipe: its file name, how loud it sits, and how it is
// made. The table is the whole of adat/sfx/.
#include <span>
#include <string_view>

#include "mastering.h"
#include "synth.h"

namespace nw::sfxgen {

struct Recipe {
  std::string_view name;  // the file is sfx/<name>.dat
  Level level;
  Signal (*make)(Rng& rng);
  bool fadeIn = true;
};

std::span<const Recipe> Recipes();

// Each sound has its own seed, taken from its name, so changing one recipe never changes
// the others.
uint64_t SeedFor(std::string_view name);

}  // namespace nw::sfxgen
