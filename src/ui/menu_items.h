#pragma once
#include <string>
#include <vector>

namespace nw {

// The texts of a menu's items or a dialog's choices, top to bottom; a menu answers with the
// chosen one's place, counted from 1.
using MenuItems = std::vector<std::string>;

}  // namespace nw
