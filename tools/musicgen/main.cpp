// nw-musicgen OUTDIR [--describe]: composes the whole soundtrack into OUTDIR/bgm/N.dat as
// Standard MIDI Files. With --describe it also prints one line about each piece.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "arranger.h"
#include "pieces.h"

// Accepts exactly OUTDIR, or OUTDIR followed by the literal --describe; anything else prints the
// usage line and exits with 1.
int main(int argc, char** argv) {
  if (argc < 2 || argc > 3 || (argc == 3 && std::string(argv[2]) != "--describe")) {
    std::cerr << "usage: nw-musicgen OUTDIR [--describe]\n";
    return 1;
  }
  const bool describe = argc == 3;
  const std::filesystem::path folder = std::filesystem::path(argv[1]) / "bgm";
  std::error_code error;
  // The error_code overload reports failure in error instead of throwing, and a folder that
  // already exists is not an error.
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::cerr << "nw-musicgen: cannot create " << folder << ": " << error.message() << "\n";
    return 1;
  }
  try {
    for (size_t n = 0; n < nw::musicgen::kSoundtrack.size(); ++n) {
      const nw::musicgen::Piece piece = nw::musicgen::kSoundtrack[n]();
      // A composer whose piece calls itself by a number other than its index in kSoundtrack
      // throws, so N.dat always holds piece N; files written before it stay.
      if (piece.number != static_cast<int>(n)) {
        throw std::logic_error("musicgen: piece " + std::to_string(n) + " calls itself " +
                               std::to_string(piece.number));
      }
      const nw::musicgen::Performance performance = nw::musicgen::Perform(piece);
      const auto file = folder / (std::to_string(n) + ".dat");
      std::ofstream out(file, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(performance.file.data()),
                static_cast<std::streamsize>(performance.file.size()));
      // Tested after write, so a file that failed to open is caught here as well.
      if (!out) {
        std::cerr << "nw-musicgen: cannot write " << file << "\n";
        return 1;
      }
      if (describe) std::cout << nw::musicgen::Describe(piece, performance) << "\n";
    }
  } catch (const std::exception& failure) {
    std::cerr << "nw-musicgen: " << failure.what() << "\n";
    return 1;
  }
  return 0;
}
