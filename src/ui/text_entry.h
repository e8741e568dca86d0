#pragma once
// A one-line text input over the menu background.
#include <string>
#include <string_view>

#include "world/game.h"

namespace nw {

// How typed letters are changed: 1 capitals at the start of each word (the rest lower
// case), 2 all capitals, 3 all lower case, anything else as typed.
enum TextCase : int { kWordCapitals = 1, kUpperCase = 2, kLowerCase = 3 };

// One typed character applied to the edit text: a character of 32..126 is adjusted by the
// case mode and appended unless it is forbidden or the text already holds maximum - 1
// characters; Backspace takes the last one off. Returns whether the text changed.
bool TypeIntoEntry(std::string& text, int character, int maximum, std::string_view forbidden, int caseMode);

// Asks for a line of text and returns it, or an empty text for Escape. Enter on an empty
// text does nothing.
std::string TextEntry(Game& game, std::string_view title, std::string_view initial, int maximum,
                      std::string_view forbidden, int caseMode);

}  // namespace nw
