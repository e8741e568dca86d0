#pragma once
// The enemy families: kinds that share one look, so their contact pages show them together
// and a family's members can be compared frame by frame.
#include <span>
#include <string_view>

#include "draw/sheets.h"

namespace nw::contact {

struct EnemyFamily {
  std::string_view name;
  std::span<const int> kinds;  // in the order they are shown
};

inline constexpr int kSpookKinds[] = {1, 2, 11, 15, 18, 21, 31, 37};
inline constexpr int kWraithKinds[] = {5, 7, 19, 20, 35, 43, 47};
inline constexpr int kSkullKinds[] = {12, 38, 39, 40};
inline constexpr int kBallrogKinds[] = {0, 8, 30};
inline constexpr int kDevilfishKinds[] = {6, 17, 34};
inline constexpr int kSlimeKinds[] = {16, 22, 26, 27};
inline constexpr int kDemonKinds[] = {9, 23};
inline constexpr int kOddityKinds[] = {10, 13, 14, 25, 3, 4};
inline constexpr int kDefenderKinds[] = {24, 28, 29};
inline constexpr int kBustKinds[] = {41, 42};
inline constexpr int kFlowerKinds[] = {44, 45, 58, 59, 60};
inline constexpr int kGuardianKinds[] = {36, 46, 50};
inline constexpr int kMachineKinds[] = {32, 33, 48, 49, 51, 52, 53, 54, 55, 56, 57};

inline constexpr EnemyFamily kEnemyFamilies[] = {
    {"Spooks", kSpookKinds},     {"Wraiths", kWraithKinds},      {"Skulls", kSkullKinds},
    {"Ballrogs", kBallrogKinds}, {"Devilfish", kDevilfishKinds}, {"Slimes", kSlimeKinds},
    {"Demons", kDemonKinds},     {"Oddities", kOddityKinds},     {"Defenders", kDefenderKinds},
    {"Busts", kBustKinds},       {"Flowers", kFlowerKinds},      {"Guardians", kGuardianKinds},
    {"Machines", kMachineKinds},
};

// Every kind is on exactly one family page.
constexpr bool EveryKindInOneFamily() {
  int seen[kEnemyKinds] = {};
  for (const EnemyFamily& family : kEnemyFamilies)
    for (int kind : family.kinds) {
      if (kind < 0 || kind >= kEnemyKinds) return false;
      ++seen[kind];
    }
  for (int count : seen)
    if (count != 1) return false;
  return true;
}
static_assert(EveryKindInOneFamily());

}  // namespace nw::contact
