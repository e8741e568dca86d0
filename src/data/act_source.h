#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "data/act_record.h"

namespace nw {

// The text form of the game's own Acts, one file per Act, written and reviewed by people:
// the header (name, music, backdrop, tileset, the difficulties the Act is meant for), the map
// drawn one character per cell, then one placement per line. assets/acts/FORMAT.md describes
// it for authors.

// The map character of each tile value 0..40: '.' is empty, digits and capitals are sheet A
// (1..20), small letters sheet B (21..40).
inline constexpr std::string_view kTileCharacters = ".123456789ABCDEFGHIJKabcdefghijklmnopqrst";

// What the game has files for.
constexpr int kLastMusic = 33;
constexpr int kLastBackdrop = 21;
constexpr int kLastTileset = 10;

struct ActSourceError {
  int line = 0;  // 0 when the fault is the file as a whole
  std::string message;
};

struct CompiledAct {
  std::optional<ActRecord> act;
  ActSourceError error;  // when there is no act
};

// Turns a source into the record, or says where (the first fault) it cannot be used.
CompiledAct CompileActSource(std::string_view text);

// Writes a record as a source. Any record read from an Act file gives a source that compiles
// back to the same bytes, provided the game could use it.
std::string DecompileAct(const ActRecord& act);

}  // namespace nw
