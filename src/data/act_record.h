#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/one_based.h"
#include "data/ghost.h"

namespace nw {

constexpr int kMapColumns = 32;
constexpr int kMapRows = 24;
constexpr int kMapCells = kMapColumns * kMapRows;
constexpr int kTileSize = 20;  // world units
constexpr int kWorldWidth = kMapColumns * kTileSize;
constexpr int kWorldHeight = kMapRows * kTileSize;
constexpr int kLastTile = 40;  // tile values run 0..40: 1..20 sheet A, 21..40 sheet B
constexpr int kMaxActName = 30;
constexpr int kActItems = 50;
constexpr int kActGhosts = 50;
constexpr int kDifficulties = 4;  // Easy, Normal, Hard, Suicide

// Act numbers: 10 x zone + (Act - 1) for the built-in Acts, then the editor's slots, the copy
// of a custom Act about to be played, and the template of a fresh Act.
constexpr int ActNumber(int zone, int act) { return 10 * zone + act - 1; }
constexpr int kFirstSlotAct = 120;  // slot s is Act 119 + s
constexpr int kLastSlotAct = 124;
constexpr int kCustomActCopy = 126;
constexpr int kFreshActTemplate = 666;

// A magic balloon, or the Act's one Cruciform or Keystone. Shown, Colour and Bob (and the
// Relic's Zone) are set when the Act starts; in a file they mean nothing.
struct Item {
  int16_t X = 0;  // left edge
  int16_t Y = 0;  // top edge
  int16_t Shown = 0;
  int16_t Colour = 0;  // the Relic keeps Restored here
  int16_t Bob = 0;
  int16_t BaseY = 0;  // the Relic keeps RelicKind here
  int16_t Zone = 0;
  OneBased<int16_t, 4> OnDifficulty;  // -1 = placed on Easy, Normal, Hard, Suicide
  int16_t Placed = 0;                 // -1 = the slot holds a placement

  int16_t& Restored() { return Colour; }
  int16_t Restored() const { return Colour; }
  int16_t& RelicKind() { return BaseY; }
  int16_t RelicKind() const { return BaseY; }

  friend constexpr bool operator==(const Item&, const Item&) = default;
};

constexpr int16_t kCruciform = 0;
constexpr int16_t kKeystone = 13;

constexpr int kItemFields = 12;
constexpr int kItemBytes = 2 * kItemFields;

// The fields in file order, by their names in Items and in the Relic.
// clang-format off
inline constexpr std::string_view kItemFieldNames[kItemFields] = {
    "X", "Y", "Shown", "Colour", "Bob", "BaseY", "Zone",
    "OnDifficulty(1)", "OnDifficulty(2)", "OnDifficulty(3)", "OnDifficulty(4)", "Placed"};
inline constexpr std::string_view kRelicFieldNames[kItemFields] = {
    "X", "Y", "Shown", "Restored", "Bob", "RelicKind", "Zone",
    "OnDifficulty(1)", "OnDifficulty(2)", "OnDifficulty(3)", "OnDifficulty(4)", "Placed"};
// clang-format on

constexpr int16_t& ItemField(Item& item, int i) {
  switch (i) {
    case 0: return item.X;
    case 1: return item.Y;
    case 2: return item.Shown;
    case 3: return item.Colour;
    case 4: return item.Bob;
    case 5: return item.BaseY;
    case 6: return item.Zone;
    case 7:
    case 8:
    case 9:
    case 10: return item.OnDifficulty[i - 6];
    default: return item.Placed;
  }
}
constexpr int16_t ItemField(const Item& item, int i) { return ItemField(const_cast<Item&>(item), i); }

// One Act: the tile map, its music, name, backdrop and tileset, the magic balloons, the
// Relic, the enemy placements, and the start and exit point of each difficulty (a
// coordinate of 0 or less: not placed). Loaded, edited and played in place.
struct ActRecord {
  // Row by row, top row first; see Tile() for the game's (column, row) numbering.
  std::array<int16_t, kMapCells> Tiles{};
  int16_t Music = 0;
  std::string ActName;
  int16_t Backdrop = 0;
  int16_t Tileset = 0;
  OneBased<Item, kActItems> Items;
  Item Relic;
  OneBased<Ghost, kActGhosts> Ghosts;
  OneBased<int16_t, kDifficulties> ExitX, ExitY, StartX, StartY;

  // The cell in column 1..32 of row 1..24.
  int16_t& Tile(int column, int row) { return Tiles[CellIndex(column, row)]; }
  int16_t Tile(int column, int row) const { return Tiles[CellIndex(column, row)]; }

  // Whether the Act can be played on a difficulty: its start and exit are both placed.
  bool PlayableOn(int difficulty) const { return StartX[difficulty] > 0 && ExitX[difficulty] > 0; }

  static size_t CellIndex(int column, int row) {
    if (column < 1 || column > kMapColumns || row < 1 || row > kMapRows)
      throw FatalError(kErrOutOfRange, "cell outside the map");
    return static_cast<size_t>((column - 1) + kMapColumns * (row - 1));
  }

  friend bool operator==(const ActRecord&, const ActRecord&) = default;
};

}  // namespace nw
