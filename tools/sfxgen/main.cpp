// nw-sfxgen OUTDIR [--report]: synthesizes every sound effect of the game into OUTDIR/sfx/
// as 16-bit wave files. --report lists each sound's length, loudness and peak.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "mastering.h"
#include "platform/files.h"
#include "recipes.h"

int main(int argc, char** argv) {
  // --report counts only as the second argument; any other third argument leads to the usage
  // message.
  const bool report = argc == 3 && std::string(argv[2]) == "--report";
  if (argc != 2 && !report) {
    std::cerr << "usage: nw-sfxgen OUTDIR [--report]\n";
    return 1;
  }
  const std::filesystem::path folder = std::filesystem::path(argv[1]) / "sfx";
  for (const nw::sfxgen::Recipe& recipe : nw::sfxgen::Recipes()) {
    // Seeding from the recipe's name gives each sound the same noise on every run, whatever its
    // place in the list.
    nw::sfxgen::Rng rng(nw::sfxgen::SeedFor(recipe.name));
    const nw::sfxgen::Signal sound =
        nw::sfxgen::Finish(recipe.make(rng), {.level = recipe.level, .fadeIn = recipe.fadeIn});
    const auto file = folder / (std::string(recipe.name) + ".dat");
    // The first failed write ends the run with status 1; files already written stay.
    if (!nw::WriteFileAtomic(file, nw::sfxgen::WaveFile(sound))) {
      std::cerr << "nw-sfxgen: cannot write " << file << "\n";
      return 1;
    }
    if (report) {
      // Peak is linear amplitude, so it is converted to dBFS here; Loudness already returns dBFS.
      std::printf("%-10s %6.3f s  loudness %6.1f dBFS  peak %6.1f dBFS\n", std::string(recipe.name).c_str(),
                  nw::sfxgen::Seconds(sound), nw::sfxgen::Loudness(sound),
                  20 * std::log10(nw::sfxgen::Peak(sound)));
    }
  }
  return 0;
}
