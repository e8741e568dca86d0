#pragma once
#include <string>

namespace nw {

// The player's documents folder without a trailing separator, found the way the desktop's
// own tools find it: $XDG_DOCUMENTS_DIR, else the entry in
// ${XDG_CONFIG_HOME:-~/.config}/user-dirs.dirs, else ~/Documents. Empty when HOME is unset.
// The folder need not exist.
std::string DocumentsFolder();

}  // namespace nw
