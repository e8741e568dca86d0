/*
 * Finds the player's documents folder from the environment and the desktop's user-dirs file.
 * DocumentsFolder needs HOME and returns an empty string without it. A non-empty XDG_DOCUMENTS_DIR
 * wins outright. Otherwise every line of user-dirs.dirs goes through DocumentsEntry, the last
 * accepted entry is kept, and ~/Documents is the fallback. Both kinds of result pass through
 * WithoutTrailingSeparator.
 */
#include "platform/documents_folder.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string_view>
#include <utility>

namespace nw {
namespace {

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

// The size check stops before the root separator, so "/home/a//" becomes "/home/a" while "/" stays
// "/".
std::string WithoutTrailingSeparator(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// The value of an `XDG_DOCUMENTS_DIR="..."` line of user-dirs.dirs with $HOME expanded, or
// nothing when the line is about something else or names a relative path.
std::optional<std::string> DocumentsEntry(std::string_view line, const std::string& home) {
  constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR";
  const size_t start = line.find_first_not_of(" \t");
  if (start == std::string_view::npos || line.substr(start, kKey.size()) != kKey) return std::nullopt;
  line.remove_prefix(start + kKey.size());
  size_t at = line.find_first_not_of(" \t");
  if (at == std::string_view::npos || line[at] != '=') return std::nullopt;
  at = line.find_first_not_of(" \t", at + 1);
  if (at == std::string_view::npos || line[at] != '"') return std::nullopt;
  std::string value;
  bool closed = false;
  for (size_t i = at + 1; i < line.size(); ++i) {
    // A backslash takes the next character literally, so \" does not close the value; a backslash
    // at the very end is kept as an ordinary character.
    if (line[i] == '\\' && i + 1 < line.size()) {
      value += line[++i];
    } else if (line[i] == '"') {
      closed = true;
      break;
    } else {
      value += line[i];
    }
  }
  if (!closed) return std::nullopt;
  if (value.empty()) return value;  // an emptied entry means the usual folder
  for (std::string_view homeWord : {std::string_view("$HOME"), std::string_view("${HOME}")}) {
    // The word must stand whole: "$HOME/Docs" gives home + "/Docs" and "$HOME" gives home, but
    // "$HOMEX" is not expanded and then fails the absolute-path check.
    if (value.starts_with(homeWord) && (value.size() == homeWord.size() || value[homeWord.size()] == '/')) {
      return home + value.substr(homeWord.size());
    }
  }
  if (!value.starts_with('/')) return std::nullopt;
  return value;
}

}  // namespace

std::string DocumentsFolder() {
  const std::string home = Env("HOME");
  if (home.empty()) return "";
  if (std::string fromEnv = Env("XDG_DOCUMENTS_DIR"); !fromEnv.empty()) {
    return WithoutTrailingSeparator(std::move(fromEnv));
  }
  std::string configHome = Env("XDG_CONFIG_HOME");
  if (configHome.empty()) configHome = home + "/.config";
  std::string found;
  std::ifstream dirs(configHome + "/user-dirs.dirs");
  // Like sourcing the file in a shell: the last entry counts.
  for (std::string line; std::getline(dirs, line);) {
    // An empty entry still replaces an earlier one, which then sends the result to ~/Documents
    // below.
    if (std::optional<std::string> entry = DocumentsEntry(line, home)) found = std::move(*entry);
  }
  if (found.empty()) found = home + "/Documents";
  return WithoutTrailingSeparator(std::move(found));
}

}  // namespace nw
