/*
 * Checks KeyName and KeyCodeFromName against independently built expectations. ExpectedName
 * applies the fixed names first, then digits and capital letters as their own character, then
 * codes 96 to 105 as NUM 0 to NUM 9, and an empty name otherwise. The round-trip test then
 * requires KeyCodeFromName to find each named code back.
 */
#include "platform/keys.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace nw {
namespace {

// Every key with a name of its own; digits, letters and the number pad's digits follow rules.
const std::map<int, std::string> kNamedKeys = {
    {1, "LEFT MOUSE"}, {2, "RIGHT MOUSE"}, {4, "MIDDLE MOUSE"}, {8, "BACKSPACE"}, {9, "TAB"},
    {13, "ENTER"},     {16, "SHIFT"},      {17, "CTRL"},        {18, "ALT"},      {27, "ESC"},
    {32, "SPACE"},     {33, "PAGE UP"},    {34, "PAGE DOWN"},   {35, "END"},      {36, "HOME"},
    {37, "LEFT"},      {38, "UP"},         {39, "RIGHT"},       {40, "DOWN"},     {45, "INSERT"},
    {46, "DELETE"},    {93, "RIGHTCLICK"}, {106, "NUM *"},      {107, "NUM +"},   {109, "NUM -"},
    {110, "NUM ."},    {111, "NUM /"},     {186, ";"},          {187, "="},       {188, ","},
    {189, "-"},        {190, "."},         {191, "/"},          {192, "'"},       {219, "["},
    {220, "\\"},       {221, "]"},         {222, "#"},
};

std::string ExpectedName(int code) {
  if (auto it = kNamedKeys.find(code); it != kNamedKeys.end()) return it->second;
  if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z'))
    return std::string(1, static_cast<char>(code));
  // Code 100 gives 100 - 96 = 4, so its name is NUM 4.
  if (code >= 96 && code <= 105) return "NUM " + std::to_string(code - 96);
  return "";
}

TEST(KeyName, EveryCodeHasItsNameOrNone) {
  // Starts at -1 and runs past 255, so codes outside the byte range must also come back with an
  // empty name.
  for (int code = -1; code <= 300; ++code) EXPECT_EQ(KeyName(code), ExpectedName(code)) << code;
}

TEST(KeyName, SpotChecks) {
  struct Case {
    int code;
    const char* name;
  };
  for (const Case& c : {Case{100, "NUM 4"}, Case{96, "NUM 0"}, Case{105, "NUM 9"}, Case{48, "0"},
                        Case{57, "9"}, Case{65, "A"}, Case{90, "Z"}, Case{3, ""}, Case{0, ""}, Case{112, ""},
                        Case{223, ""}, Case{108, ""}, Case{91, ""}, Case{255, ""}, Case{32767, ""}}) {
    EXPECT_EQ(KeyName(c.code), c.name) << c.code;
  }
}

TEST(KeyCodeFromName, FindsEveryNamedCodeBack) {
  // Only codes with a non-empty name are looked up, since an empty name has no code to return.
  for (int code = 1; code < 256; ++code) {
    const std::string name = KeyName(code);
    if (!name.empty()) {
      EXPECT_EQ(KeyCodeFromName(name), code) << name;
    }
  }
}

TEST(KeyCodeFromName, IgnoresCaseAndTakesNumbers) {
  struct Case {
    const char* name;
    int code;
  };
  // Names match regardless of case, and a multi-digit string is read as a code. Empty, unknown,
  // negative or partly numeric text all give 0.
  for (const Case& c : {Case{"left mouse", 1}, Case{"Num 4", 100}, Case{"a", 65}, Case{"112", 112},
                        Case{"7", 55},  // the digit key, not code 7
                        Case{"", 0}, Case{"nonsense", 0}, Case{"-4", 0}, Case{"12x", 0}}) {
    EXPECT_EQ(KeyCodeFromName(c.name), c.code) << c.name;
  }
}

}  // namespace
}  // namespace nw
