#pragma once
// Menus whose items come and go (Extras, the options): each shown item carries what it does,
// so the choice is acted on by meaning, not by its place in the list.
#include <string>
#include <vector>

#include "ui/menu_items.h"

namespace nw {

template <class Action>
struct MenuEntry {
  std::string text;
  Action action;
};

// Where `action` stands in the menu (1-based), or 1 when it is not shown.
template <class Action>
int PositionOf(const std::vector<MenuEntry<Action>>& entries, Action action) {
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].action == action) return static_cast<int>(i) + 1;
  return 1;
}

// The entries' texts, as ListMenu shows them.
template <class Action>
MenuItems MenuTexts(const std::vector<MenuEntry<Action>>& entries) {
  MenuItems texts;
  for (const auto& e : entries) texts.push_back(e.text);
  return texts;
}

}  // namespace nw
