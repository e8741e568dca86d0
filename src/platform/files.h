#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace nw {

// Where the game's files are: the read-only data folder adat/ and the player's own folder,
// which mirrors adat/'s layout for everything the game writes.
struct GamePaths {
  std::filesystem::path adat;
  std::filesystem::path user;
};

// adat/ beside the executable, or the installed share folder.
std::filesystem::path FindDataFolder();
// ${XDG_DATA_HOME:-~/.local/share}/netherway
std::filesystem::path DefaultUserFolder();

// A data file by its path inside adat/ (forward slashes; looked up in lower case, the way
// the files ship).
std::filesystem::path DataFile(const GamePaths& paths, std::string_view relative);

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& file);
// Writes to a temporary name in the same folder, then renames it into place, so the file
// is either the old one or the whole new one. Creates missing folders. False on failure.
bool WriteFileAtomic(const std::filesystem::path& file, const std::vector<uint8_t>& bytes);

// Holds an exclusive lock on a file in folder for the rest of the run. False when another
// running copy of the game holds it.
bool AcquireInstanceLock(const std::filesystem::path& folder);

std::string ToLower(std::string_view text);

}  // namespace nw
