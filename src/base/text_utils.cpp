#include "base/text_utils.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "base/rounding.h"

#ifndef NW_VERSION_MAJOR
#error "NW_VERSION_MAJOR, NW_VERSION_MINOR and NW_VERSION_REVISION come from the build"
#endif

namespace nw {
namespace {

constexpr std::array<std::string_view, 20> kSmallNumbers = {
    "zero",     "one",     "two",     "three",     "four",     "five",     "six",
    "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",   "thirteen",
    "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen",
};

constexpr std::array<std::string_view, 10> kTens = {
    "", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety",
};

// Words kept lower case inside a title.
constexpr std::array<std::string_view, 5> kSmallWords = {"the", "in", "of", "and", "a"};

constexpr char ToUpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char ToLowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The last `width` characters of "0" followed by the number: a zero-padded field that
// keeps only its lowest digits.
std::string Padded(long long value, int width) {
  std::string text = "0";
  text += NumberText(static_cast<double>(value));
  return text.substr(text.size() - static_cast<size_t>(width));
}

}  // namespace

std::string NumberText(double value) {
  if (value == 0) return "0";  // also for -0
  // At most 15 significant digits, so sums like 0.1 + 0.2 read "0.3" rather than showing
  // the binary noise of doubles.
  char rounded[32];
  std::snprintf(rounded, sizeof rounded, "%.15g", value);
  // Room for the largest double written out in full.
  char buffer[400];
  auto [end, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, std::strtod(rounded, nullptr), std::chars_format::fixed);
  if (ec != std::errc()) return std::string(rounded);
  return std::string(buffer, end);
}

std::string NumberWords(int32_t n, std::string_view joiner) {
  if (n < 0) return "";
  if (n < 20) return std::string(kSmallNumbers[static_cast<size_t>(n)]);
  if (n < 100) {
    std::string words(kTens[static_cast<size_t>(n / 10)]);
    if (n % 10 != 0) words.append(joiner).append(kSmallNumbers[static_cast<size_t>(n % 10)]);
    return words;
  }
  if (n < 1000) {
    std::string words = NumberWords(n / 100, joiner) + " hundred";
    if (n % 100 != 0) words.append(" and ").append(NumberWords(n % 100, joiner));
    return words;
  }
  // Thousands and millions: a remainder of a hundred or more follows a comma, a smaller
  // one "and" ("one thousand, one hundred and five", "one thousand and five").
  auto scaled = [&](int32_t unit, std::string_view unitName) {
    std::string words = NumberWords(n / unit, joiner);
    words.append(unitName);
    const int32_t rest = n % unit;
    if (rest != 0) words.append(rest >= 100 ? ", " : " and ").append(NumberWords(rest, joiner));
    return words;
  };
  if (n < 1000000) return scaled(1000, " thousand");
  if (n < 1000000000) return scaled(1000000, " million");
  if (n == 1000000000) return "one billion";
  return "over a billion";
}

std::string TitleCase(std::string_view text, bool keepSmallWords) {
  std::string result(text);
  const size_t length = result.size();
  if (length > 0) result[0] = ToUpperAscii(result[0]);
  for (size_t i = 1; i < length; ++i) {
    const char before = text[i - 1];
    const bool wordStart = IsLetter(text[i]) && !IsLetter(before) && before != '\'';
    if (!wordStart) {
      result[i] = ToLowerAscii(text[i]);
      continue;
    }
    bool keepLower = false;
    if (keepSmallWords) {
      size_t end = i;
      std::string word;
      while (end < length && IsLetter(text[end])) word += ToLowerAscii(text[end++]);
      // A small word that ends the text is still capitalised ("The End Of").
      if (end < length) {
        for (std::string_view small : kSmallWords) keepLower = keepLower || word == small;
      }
    }
    result[i] = keepLower ? ToLowerAscii(text[i]) : ToUpperAscii(text[i]);
  }
  const size_t first = result.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  const size_t last = result.find_last_not_of(' ');
  return result.substr(first, last - first + 1);
}

std::string TextAfter(std::string_view text, int n) {
  if (n <= 0) return std::string(text);
  if (static_cast<size_t>(n) >= text.size()) return "";
  return std::string(text.substr(static_cast<size_t>(n)));
}

std::string DropRight(std::string_view text, int n) {
  if (n <= 0) return std::string(text);
  if (static_cast<size_t>(n) >= text.size()) return "";
  return std::string(text.substr(0, text.size() - static_cast<size_t>(n)));
}

std::string VersionText(int alpha, int beta, bool forceRevision) {
  std::string text = "v";
  text.append(NumberText(NW_VERSION_MAJOR)).append(".").append(NumberText(NW_VERSION_MINOR));
  if (NW_VERSION_REVISION > 0 || forceRevision) text.append(".").append(NumberText(NW_VERSION_REVISION));
  if (alpha + beta > 0) {
    if (alpha > 0) {
      text.append(" Alpha ").append(NumberText(alpha));
    } else if (beta > 0) {
      text.append(" Beta ").append(NumberText(beta));
    }
  }
  return text;
}

std::string TimeText(double seconds, bool shortMinutes, bool shortHours, bool alwaysHours) {
  const long long t = RoundHalfEven(seconds);
  const long long h = t / 3600;
  const long long m = (t / 60) % 60;
  const long long s = t % 60;
  std::string text;
  if (h >= 1 || alwaysHours) text.append(Padded(h, shortHours && h < 10 ? 1 : 2)).append(":");
  text += Padded(m, shortMinutes && m < 10 ? 1 : 2);
  text.append(":").append(Padded(s, 2));
  return text;
}

std::string SafeFileName(std::string_view text, std::string_view replacement) {
  std::string result(text);
  // One character after the other, so a replacement that holds a later one is replaced too.
  for (char bad : std::string_view("/\\:*?|\"<>")) {
    std::string next;
    for (char c : result) {
      if (c == bad) {
        next.append(replacement);
      } else {
        next += c;
      }
    }
    result = std::move(next);
  }
  return result;
}

}  // namespace nw
