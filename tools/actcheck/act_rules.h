#pragma once
// The rules every shipped Act keeps: it compiles, the hero can start, reach every magic
// balloon and the exit on each difficulty it is meant for, nothing sits inside a wall,
// every enemy can be killed with the weapons the Act allows, and each Realm gets its
// Cruciform.
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/act_record.h"
#include "data/tile_props.h"
#include "play/allowed_weapons.h"

namespace nw::actcheck {

constexpr std::array<std::string_view, 5> kDifficultyNames = {"", "Easy", "Normal", "Hard", "Suicide"};

// One thing wrong with an Act, as a whole line: `FILE: Act N "Name", Difficulty: problem`.
// A warning is shown but does not fail the Act.
struct Fault {
  std::string text;
  bool warning = false;
};

// The tile properties of each tileset, read from its sheets in the data folder the way the
// game reads them. A tileset without pictures has none.
class TilesetLibrary {
 public:
  explicit TilesetLibrary(std::filesystem::path dataFolder) : adat_(std::move(dataFolder)) {}
  const TilePropertyTable* Props(int tileset);

 private:
  std::filesystem::path adat_;
  std::map<int, std::optional<TilePropertyTable>> loaded_;
};

// The Act number a source file is for: the digits its name starts with, before the first
// '-' or '.'; -1 when it has none.
int ActNumberOfFile(const std::filesystem::path& file);

// The difficulties an Act must be playable on: the first five training courses on Easy,
// the second five and the final quest on Suicide, the Realms on all four. Any other Act
// (the editor's template) on those where it has a start and an exit.
std::vector<int> DifficultiesOf(int actNumber, const ActRecord& act);

// Which weapons the play engine allows in an Act.
using Weapons = AllowedWeapons;
inline Weapons WeaponsOf(int actNumber) { return WeaponsAllowedIn(actNumber); }

struct ActReport {
  std::string file;  // as named in the faults
  int actNumber = -1;
  std::optional<ActRecord> act;
  std::vector<Fault> faults;

  bool Passed() const {
    for (const Fault& f : faults)
      if (!f.warning) return false;
    return true;
  }
};

// Checks one Act source; `file` names it in the faults and gives the Act number.
ActReport CheckActSource(const std::string& file, std::string_view text, TilesetLibrary& tilesets);
// Reads and checks a source file.
ActReport CheckActFile(const std::filesystem::path& file, TilesetLibrary& tilesets);

// The rules over a whole set of Acts: each Realm whose ten Acts are all in the set has a
// Cruciform in at least one of them.
std::vector<Fault> CheckActSet(const std::vector<ActReport>& reports);

}  // namespace nw::actcheck
