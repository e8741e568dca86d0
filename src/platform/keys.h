#pragma once
#include <string>
#include <string_view>

namespace nw {

// The game's key codes. They are stored in the save file, so their values never change:
// letters are their capital letters' codes, digits theirs, mouse buttons 1, 2 and 4.
enum KeyCode : int {
  kMouseLeft = 1, kMouseRight = 2, kMouseMiddle = 4,
  kKeyBackspace = 8, kKeyTab = 9, kKeyEnter = 13, kKeyShift = 16, kKeyCtrl = 17, kKeyAlt = 18,
  kKeyEscape = 27, kKeySpace = 32, kKeyPageUp = 33, kKeyPageDown = 34, kKeyEnd = 35, kKeyHome = 36,
  kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40, kKeyInsert = 45, kKeyDelete = 46,
  kKey0 = 48, kKeyA = 65, kKeyR = 82, kKeyZ = 90,
  kKeyNumpad0 = 96, kKeyNumMultiply = 106, kKeyNumPlus = 107, kKeyNumMinus = 109,
  kKeyNumPeriod = 110, kKeyNumDivide = 111, kKeyF1 = 112,
  kKeySemicolon = 186, kKeyEquals = 187, kKeyComma = 188, kKeyMinus = 189, kKeyPeriod = 190,
  kKeySlash = 191, kKeyApostrophe = 192, kKeyLeftBracket = 219, kKeyBackslash = 220,
  kKeyRightBracket = 221, kKeyHash = 222, kKeyGrave = 223,
};

// The name a key is shown by (UK layout for the punctuation keys); empty for codes
// without a name.
std::string KeyName(int code);

// The code of a key by its shown name (case ignored), or by its number written out;
// 0 when neither fits. Used by scripts that drive the game.
int KeyCodeFromName(std::string_view name);

}  // namespace nw
