#pragma once
#include <cstdint>
#include <string_view>

#include "data/ghost.h"

namespace nw {

constexpr int kGhostKindCount = 61;

// What every enemy kind starts from: its display name and the size and hit points of its
// template (hit points before the difficulty scaling). A new placement copies these.
struct GhostKind {
  std::string_view name;
  int16_t Width, Height, HitPoints;
};

inline constexpr GhostKind kGhostKinds[kGhostKindCount] = {
    {"Grey Ballrog", 28, 28, 4},          // 0
    {"Grey Spook", 18, 18, 2},            // 1
    {"Red Spook", 18, 18, 2},             // 2
    {"Practice Target", 30, 30, 1},       // 3
    {"Practice Target", 30, 35, 1},       // 4
    {"Red Wraith", 20, 19, 1},            // 5
    {"Grey Devilfish", 20, 30, 3},        // 6
    {"Grey Wraith", 20, 19, 2},           // 7
    {"Grey Ballrog Calf", 15, 15, 1},     // 8
    {"Red Demon", 80, 40, 60},            // 9
    {"Snowman", 26, 30, 3},               // 10
    {"Grey Bull Spook", 20, 19, 4},       // 11
    {"Skull", 9, 12, 1},                  // 12
    {"Shaggy's Body", 72, 48, 40},        // 13
    {"Shaggy's Head", 30, 30, 30},        // 14
    {"Green Spook", 18, 18, 2},           // 15
    {"Green Slime", 15, 40, 4},           // 16
    {"Green Devilfish", 20, 30, 5},       // 17
    {"Green Bull Spook", 20, 19, 4},      // 18
    {"Green Wraith", 20, 19, 1},          // 19
    {"Black Wraith", 20, 19, 2},          // 20
    {"Spook Puppy", 10, 10, 1},           // 21
    {"Queen Slime", 41, 117, 60},         // 22
    {"Green Demon", 80, 40, 60},          // 23
    {"Red Defender", 30, 30, 5},          // 24
    {"Cyclops", 20, 20, 5},               // 25
    {"Red Slime", 15, 40, 4},             // 26
    {"Slime Larva", 61, 13, 5},           // 27
    {"White Defender", 30, 30, 60},       // 28
    {"Defender Egg", 14, 14, 2},          // 29
    {"Pink Ballrog", 28, 28, 4},          // 30
    {"Pink Spook", 18, 18, 2},            // 31
    {"Constructor", 40, 50, 180},         // 32
    {"Blockhead", 20, 20, 1},             // 33
    {"White Devilfish", 30, 20, 4},       // 34
    {"White Wraith", 20, 19, 3},          // 35
    {"Guardian", 30, 30, 6},              // 36
    {"Blue Spook", 18, 18, 2},            // 37
    {"Davy Jones", 50, 70, 100},          // 38
    {"Giant Skull", 50, 70, 10},          // 39
    {"Skull Ambusher", 9, 12, 2},         // 40
    {"Stone Grelt Bust", 54, 75, 13},     // 41
    {"Ivory Grelt Bust", 54, 75, 13},     // 42
    {"Wraith Puppetmaster", 20, 19, 20},  // 43
    {"Grave-Flower", 20, 38, 5},          // 44
    {"Grave-Flower", 20, 38, 20},         // 45
    {"Mummified Guardian", 30, 30, 6},    // 46
    {"Wraith Djin", 20, 19, 70},          // 47
    {"Autogun", 30, 18, 5},               // 48
    {"Autogun", 30, 18, 5},               // 49
    {"Cyborg Guardian", 30, 30, 6},       // 50
    {"Mine", 20, 20, 4},                  // 51
    {"Spikeball", 14, 14, 2},             // 52
    {"Robomb", 23, 18, 3},                // 53
    {"Hunter Robo", 11, 17, 1},           // 54
    {"Patrol Robo", 11, 17, 1},           // 55
    {"Teleporter", 50, 29, 4},            // 56
    {"Demon Gunship", 60, 60, 130},       // 57
    {"Pixie-Flower", 9, 10, 1},           // 58
    {"Pixie-Flower", 9, 10, 1},           // 59
    {"Pixie-Flower", 9, 10, 1},           // 60
};

// The record a new enemy of a kind starts from: its Kind, template size and hit points,
// everything else 0. A kind outside the catalogue gets 18 x 18 and 2 hit points.
constexpr Ghost GhostTemplate(int kind) {
  Ghost g;
  g.Kind = static_cast<int16_t>(kind);
  const bool known = kind >= 0 && kind < kGhostKindCount;
  g.Width = known ? kGhostKinds[kind].Width : 18;
  g.Height = known ? kGhostKinds[kind].Height : 18;
  g.HitPoints = known ? kGhostKinds[kind].HitPoints : 2;
  return g;
}

// The display name of a kind; empty outside 0..60.
constexpr std::string_view GhostName(int kind) {
  return kind >= 0 && kind < kGhostKindCount ? kGhostKinds[kind].name : std::string_view();
}

// An enemy's hit points on a difficulty: its template's on Easy and Suicide, half as many
// again on Normal and twice as many on Hard (rounded down).
constexpr int MaxHitPoints(int kind, int difficulty) {
  const int template_ = GhostTemplate(kind).HitPoints;
  return difficulty == 4 ? template_ : template_ * (difficulty + 1) / 2;
}

}  // namespace nw
