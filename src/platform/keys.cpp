/*
 * Maps key codes to the names shown to the player and back. KeyName builds names for digits,
 * letters and the number pad from the code itself and looks the rest up in one table.
 * KeyCodeFromName finds a code by asking KeyName about every code, so both directions always
 * agree.
 */
#include "platform/keys.h"

#include <charconv>

#include "platform/files.h"

namespace nw {
namespace {

struct NamedKey {
  int code;
  std::string_view name;
};

constexpr NamedKey kKeyNames[] = {
    {1, "LEFT MOUSE"}, {2, "RIGHT MOUSE"}, {4, "MIDDLE MOUSE"}, {8, "BACKSPACE"}, {9, "TAB"},
    {13, "ENTER"}, {16, "SHIFT"}, {17, "CTRL"}, {18, "ALT"}, {27, "ESC"}, {32, "SPACE"},
    {33, "PAGE UP"}, {34, "PAGE DOWN"}, {35, "END"}, {36, "HOME"}, {37, "LEFT"}, {38, "UP"},
    {39, "RIGHT"}, {40, "DOWN"}, {45, "INSERT"}, {46, "DELETE"}, {93, "RIGHTCLICK"},
    {106, "NUM *"}, {107, "NUM +"}, {109, "NUM -"}, {110, "NUM ."}, {111, "NUM /"},
    {186, ";"}, {187, "="}, {188, ","}, {189, "-"}, {190, "."}, {191, "/"}, {192, "'"},
    {219, "["}, {220, "\\"}, {221, "]"}, {222, "#"},
};

}  // namespace

std::string KeyName(int code) {
  // Digits and capitals name themselves; codes 96 to 105 are the number pad, so 99 gives "NUM 3".
  if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z')) return std::string(1, static_cast<char>(code));
  if (code >= 96 && code <= 105) return "NUM " + std::to_string(code - 96);
  for (const NamedKey& k : kKeyNames)
    if (k.code == code) return std::string(k.name);
  return "";
}

int KeyCodeFromName(std::string_view name) {
  std::string upper = ToLower(name);
  // Letters a to z become capitals, so "num 3" compares equal to KeyName's "NUM 3" and gives 99.
  for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  for (int code = 1; code < 256; ++code) {
    if (!KeyName(code).empty() && KeyName(code) == upper) return code;
  }
  // Names are tried first, so "7" finds the digit key 55; only a whole positive number that names
  // no key, such as "300", is read as its own code.
  int number = 0;
  auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), number);
  if (ec == std::errc() && end == name.data() + name.size() && number > 0) return number;
  return 0;
}

}  // namespace nw
