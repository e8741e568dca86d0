#pragma once
// The pictures the build generated, read once per test program.
#include <map>
#include <optional>
#include <string>

#include "platform/picture_file.h"

namespace nw::test {

// A picture under the build's adat/ (an empty picture when it is missing or unreadable).
inline const Picture& GeneratedArt(const std::string& relative) {
  static std::map<std::string, Picture> cache;
  auto it = cache.find(relative);
  if (it == cache.end()) {
    const std::optional<Picture> p = ReadPicture(std::string(NW_ADAT_DIR) + "/" + relative);
    it = cache.emplace(relative, p.value_or(Picture())).first;
  }
  return it->second;
}

// One of the sheets that ship with the game, by its file name under pxl/frm/.
inline const Picture& ShippedArt(const std::string& file) { return GeneratedArt("pxl/frm/" + file + ".dat"); }

}  // namespace nw::test
