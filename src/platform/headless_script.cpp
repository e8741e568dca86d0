/*
 * Parses the text of a headless input script into ScriptLines. Each line that is not blank and
 * does not start with '#' is either "hold NAME A..B" or "at FRAME ACTION ...". The actions are
 * key, char, shot, minimise, restore, end and close. The first bad line stops parsing, and the
 * error gives its 1-based number. The lines are then stably sorted by frame, so lines for the same
 * frame keep their written order.
 */
#include "platform/headless_script.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "platform/keys.h"

namespace nw {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

bool ParseNumber(std::string_view s, int& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // The whole text must be the number, and negatives are rejected, so "", "12x" and "-1" all fail.
  return ec == std::errc() && end == s.data() + s.size() && out >= 0;
}

// Splits off the first word of s.
std::string_view NextWord(std::string_view& s) {
  s = Trim(s);
  size_t n = s.find_first_of(" \t");
  std::string_view word = s.substr(0, n);
  // The remainder is trimmed, so rest is empty exactly when no more words follow; the actions that
  // take no argument rely on that.
  s = n == std::string_view::npos ? std::string_view() : Trim(s.substr(n));
  return word;
}

bool ParseLine(std::string_view line, ScriptLine& out, std::string& why) {
  std::string_view rest = line;
  std::string_view verb = NextWord(rest);
  if (verb == "hold") {
    // hold NAME A..B: the name may contain blanks ("NUM +"), the range is the last word.
    size_t cut = rest.find_last_of(" \t");
    // Example: "hold NUM + 5..9" is cut at its last blank, giving the name "NUM +" and the range
    // "5..9".
    if (cut == std::string_view::npos) return why = "expected: hold NAME A..B", false;
    std::string_view name = Trim(rest.substr(0, cut)), range = Trim(rest.substr(cut));
    size_t dots = range.find("..");
    if (dots == std::string_view::npos || !ParseNumber(range.substr(0, dots), out.frame) ||
        !ParseNumber(range.substr(dots + 2), out.lastFrame) || out.lastFrame < out.frame)
      return why = "bad frame range '" + std::string(range) + "'", false;
    out.kind = ScriptLine::Kind::Hold;
    // A code of 0 is treated as an unknown key name.
    out.value = KeyCodeFromName(name);
    if (out.value == 0) return why = "unknown key '" + std::string(name) + "'", false;
    return true;
  }
  if (verb != "at") return why = "expected 'at' or 'hold'", false;
  if (!ParseNumber(NextWord(rest), out.frame)) return why = "expected a frame number after 'at'", false;
  std::string_view what = NextWord(rest);
  if (what == "key") {
    out.kind = ScriptLine::Kind::Key;
    // The key name is the whole rest of the line, so names with blanks need no quoting.
    out.value = KeyCodeFromName(rest);
    if (out.value == 0) return why = "unknown key '" + std::string(rest) + "'", false;
  } else if (what == "char") {
    out.kind = ScriptLine::Kind::Char;
    // A lone character is itself; anything longer is a character code.
    if (rest.size() == 1)
      out.value = static_cast<unsigned char>(rest[0]);
    else if (!ParseNumber(rest, out.value) || out.value == 0 || out.value > 255)
      return why = "expected one character or a code 1..255", false;
  } else if (what == "shot") {
    out.kind = ScriptLine::Kind::Shot;
    out.path = std::string(rest);
    if (out.path.empty()) return why = "expected a file name after 'shot'", false;
  } else if (what == "minimise" && rest.empty()) {
    out.kind = ScriptLine::Kind::Minimise;
  } else if (what == "restore" && rest.empty()) {
    out.kind = ScriptLine::Kind::Restore;
  } else if (what == "end" && rest.empty()) {
    out.kind = ScriptLine::Kind::End;
  } else if (what == "close" && rest.empty()) {
    out.kind = ScriptLine::Kind::Close;
  } else {
    return why = "unknown action '" + std::string(what) + "'", false;
  }
  return true;
}

}  // namespace

bool ParseScript(std::string_view text, Script& script, std::string& error) {
  // Lines are pushed as they parse, so after an error the script holds the unsorted lines before
  // the bad one.
  script.lines.clear();
  std::istringstream in{std::string(text)};
  std::string raw;
  for (int number = 1; std::getline(in, raw); ++number) {
    std::string_view line = Trim(raw);
    if (line.empty() || line.front() == '#') continue;
    ScriptLine parsed;
    std::string why;
    if (!ParseLine(line, parsed, why)) {
      error = "line " + std::to_string(number) + ": " + why;
      return false;
    }
    script.lines.push_back(parsed);
  }
  // Stable, so lines for the same frame keep their order in the text.
  std::stable_sort(script.lines.begin(), script.lines.end(),
                   [](const ScriptLine& a, const ScriptLine& b) { return a.frame < b.frame; });
  return true;
}

}  // namespace nw
