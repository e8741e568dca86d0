#pragma once
// The properties a tile can carry: set by the tileset pictures' marker pixels, shown in the
// editor by their letters, and acted on by the play engine.
#include <string_view>

namespace nw {

// The ten properties a tile value can carry, numbered as the game numbers them.
enum TileProperty : int {
  kBreakable = 1,
  kDeadly = 2,
  kIncorporeal = 3,
  kSlippery = 4,
  kTrigger = 5,
  kExplosive = 6,
  kConcealment = 7,
  kLiquid = 8,
  kCompletedMilestone = 9,   // gone once 240 Act grades are completed
  kPerfectedMilestone = 10,  // gone once 180 Act grades are perfected
};
constexpr int kTileProperties = 10;

// How the editor shows each property: its letter and the word of the help page.
struct TilePropertyName {
  char letter;
  std::string_view help;
};
inline constexpr TilePropertyName kTilePropertyNames[kTileProperties] = {
    {'B', "Breakable"}, {'D', "Deadly"},      {'I', "Incorporeal"}, {'S', "Slippery"},   {'T', "Trigger"},
    {'E', "Explosive"}, {'C', "Concealment"}, {'L', "Liquid"},      {'A', "Act Target"}, {'P', ""},
};

// The property an editor letter stands for, or 0.
constexpr int TilePropertyOfLetter(char letter) {
  for (int k = 0; k < kTileProperties; ++k)
    if (kTilePropertyNames[k].letter == letter) return k + 1;
  return 0;
}

}  // namespace nw
