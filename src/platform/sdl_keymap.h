#pragma once
#include <SDL.h>

#include <array>

namespace nw {

// Physical keys (scancodes, whatever the layout) to the game's key codes, which the save
// file keeps. The punctuation keys follow a United Kingdom keyboard.
std::array<int, SDL_NUM_SCANCODES> BuildScancodeTable();

}  // namespace nw
