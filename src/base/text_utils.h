#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace nw {

// A number as the game shows it and builds it into file names: whole numbers as plain
// digits ("640", "-3", "0"), fractions in their shortest decimal form.
std::string NumberText(double value);

// n in English words ("three hundred and forty-two" with joiner "-"); the joiner sits
// between tens and units. Empty for negative n.
std::string NumberWords(int32_t n, std::string_view joiner);

// Title case, trimmed of blanks at both ends. With keepSmallWords, "the", "in", "of", "and"
// and "a" stay lower case unless they start the text or end it.
std::string TitleCase(std::string_view text, bool keepSmallWords);

// A to Z and a to z only.
constexpr bool IsLetter(int code) { return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z'); }

// The text after its first n characters.
std::string TextAfter(std::string_view text, int n);
// The text without its last n characters.
std::string DropRight(std::string_view text, int n);

// The program's version, "v1.12.6"; the revision is left out when it is 0 unless forced.
std::string VersionText(int alpha = 0, int beta = 0, bool forceRevision = false);

// Elapsed time as "[h]h:[m]m:ss"; the seconds are rounded first. The hours show when there
// are any or when alwaysHours asks for them.
std::string TimeText(double seconds, bool shortMinutes, bool shortHours, bool alwaysHours);

// The text with the characters file names cannot hold (/ \ : * ? | " < >) replaced.
std::string SafeFileName(std::string_view text, std::string_view replacement);

}  // namespace nw
