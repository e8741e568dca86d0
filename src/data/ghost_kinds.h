#pragma once
#include <cstdint>
#include <iterator>
#include <string_view>

#include "data/ghost.h"
#include "draw/sheets.h"

namespace nw {

// The enemy kinds by name. The number is the Kind stored in Act files and the sheet
// adat/pxl/gst/<kind>.dat, so the order never changes.
enum GhostKindId : int16_t {
  kGreyBallrog = 0,
  kGreySpook,
  kRedSpook,
  kPracticeTarget,  // stands still
  kMovingTarget,    // slides from side to side
  kRedWraith,
  kGreyDevilfish,
  kGreyWraith,
  kGreyBallrogCalf,
  kRedDemon,
  kSnowman,  // 10
  kGreyBullSpook,
  kSkull,
  kShaggysBody,
  kShaggysHead,
  kGreenSpook,
  kGreenSlime,
  kGreenDevilfish,
  kGreenBullSpook,
  kGreenWraith,
  kBlackWraith,  // 20
  kSpookPuppy,
  kQueenSlime,
  kGreenDemon,
  kRedDefender,
  kCyclops,
  kRedSlime,
  kSlimeLarva,
  kWhiteDefender,
  kDefenderEgg,
  kPinkBallrog,  // 30
  kPinkSpook,
  kConstructor,
  kBlockhead,
  kWhiteDevilfish,
  kWhiteWraith,
  kGuardian,
  kBlueSpook,
  kDavyJones,
  kGiantSkull,
  kSkullAmbusher,  // 40
  kStoneGreltBust,
  kIvoryGreltBust,
  kWraithPuppetmaster,
  kGraveFlower,        // rooted in its grave mound
  kRisingGraveFlower,  // rises out of the ground
  kMummifiedGuardian,
  kWraithDjin,
  kAutogunLeft,     // its barrel points left
  kAutogunRight,    // and right
  kCyborgGuardian,  // 50
  kMine,
  kSpikeball,
  kRobomb,
  kHunterRobo,
  kPatrolRobo,
  kTeleporter,
  kDemonGunship,
  kPixieFlower1,
  kPixieFlower2,
  kPixieFlower3,  // 60
};

constexpr int kGhostKindCount = kPixieFlower3 + 1;
// Every kind has its sheet in Sheets::GhostPics.
static_assert(kGhostKindCount == kEnemyKinds);

// Facts of a kind that the rules every enemy follows ask about (a bit set).
enum GhostTrait : uint8_t {
  kNoTraits = 0,
  kNeverTouchesHero = 1 << 0,
  kDiesLarge = 1 << 1,             // the big death whatever its size
  kShieldedUnlessAwake = 1 << 2,   // blows count only while it is awake (Mode 2)
  kHarmlessAtRest = 1 << 3,        // touches nothing while at rest (Mode 0)
  kPassableWhileCircling = 1 << 4  // others move through it while it circles (Mode > 0)
};
constexpr GhostTrait operator|(GhostTrait a, GhostTrait b) { return static_cast<GhostTrait>(+a | +b); }

// What every enemy kind starts from: its display name and the size and hit points of its
// template (hit points before the difficulty scaling), the frames on its sheet and its
// traits. A new placement copies the template.
struct GhostKind {
  GhostKindId kind;
  std::string_view name;
  int16_t Width, Height, HitPoints;
  int frames;
  GhostTrait traits = kNoTraits;
};

// One row per kind in kind order; what each kind does is its row in enemies/ghost_catalogue.cpp.
// clang-format off
inline constexpr GhostKind kGhostKinds[] = {
    {kGreyBallrog,        "Grey Ballrog",         28,  28,   4,  8},
    {kGreySpook,          "Grey Spook",           18,  18,   2,  8},
    {kRedSpook,           "Red Spook",            18,  18,   2,  8},
    {kPracticeTarget,     "Practice Target",      30,  30,   1,  1, kNeverTouchesHero | kDiesLarge},
    {kMovingTarget,       "Practice Target",      30,  35,   1,  1, kNeverTouchesHero | kDiesLarge},
    {kRedWraith,          "Red Wraith",           20,  19,   1,  8},
    {kGreyDevilfish,      "Grey Devilfish",       20,  30,   3,  9},
    {kGreyWraith,         "Grey Wraith",          20,  19,   2, 16},
    {kGreyBallrogCalf,    "Grey Ballrog Calf",    15,  15,   1,  1},
    {kRedDemon,           "Red Demon",            80,  40,  60,  4},
    {kSnowman,            "Snowman",              26,  30,   3,  7},
    {kGreyBullSpook,      "Grey Bull Spook",      20,  19,   4,  8},
    {kSkull,              "Skull",                 9,  12,   1,  8},
    {kShaggysBody,        "Shaggy's Body",        72,  48,  40,  7},
    {kShaggysHead,        "Shaggy's Head",        30,  30,  30,  8},
    {kGreenSpook,         "Green Spook",          18,  18,   2,  1},
    {kGreenSlime,         "Green Slime",          15,  40,   4, 26, kHarmlessAtRest},
    {kGreenDevilfish,     "Green Devilfish",      20,  30,   5,  9},
    {kGreenBullSpook,     "Green Bull Spook",     20,  19,   4,  8},
    {kGreenWraith,        "Green Wraith",         20,  19,   1,  8},
    {kBlackWraith,        "Black Wraith",         20,  19,   2, 16},
    {kSpookPuppy,         "Spook Puppy",          10,  10,   1,  4},
    {kQueenSlime,         "Queen Slime",          41, 117,  60, 14},
    {kGreenDemon,         "Green Demon",          80,  40,  60,  4},
    {kRedDefender,        "Red Defender",         30,  30,   5,  8},
    {kCyclops,            "Cyclops",              20,  20,   5,  8},
    {kRedSlime,           "Red Slime",            15,  40,   4, 26, kHarmlessAtRest},
    {kSlimeLarva,         "Slime Larva",          61,  13,   5,  6},
    {kWhiteDefender,      "White Defender",       30,  30,  60,  8},
    {kDefenderEgg,        "Defender Egg",         14,  14,   2,  1, kPassableWhileCircling},
    {kPinkBallrog,        "Pink Ballrog",         28,  28,   4,  8},
    {kPinkSpook,          "Pink Spook",           18,  18,   2,  8},
    {kConstructor,        "Constructor",          40,  50, 180,  4},
    {kBlockhead,          "Blockhead",            20,  20,   1,  1},
    {kWhiteDevilfish,     "White Devilfish",      30,  20,   4, 27},
    {kWhiteWraith,        "White Wraith",         20,  19,   3,  8},
    {kGuardian,           "Guardian",             30,  30,   6,  1},
    {kBlueSpook,          "Blue Spook",           18,  18,   2,  1},
    {kDavyJones,          "Davy Jones",           50,  70, 100,  8},
    {kGiantSkull,         "Giant Skull",          50,  70,  10,  8},
    {kSkullAmbusher,      "Skull Ambusher",        9,  12,   2, 16},
    {kStoneGreltBust,     "Stone Grelt Bust",     54,  75,  13, 16, kShieldedUnlessAwake},
    {kIvoryGreltBust,     "Ivory Grelt Bust",     54,  75,  13, 16, kShieldedUnlessAwake},
    {kWraithPuppetmaster, "Wraith Puppetmaster",  20,  19,  20, 17},
    {kGraveFlower,        "Grave-Flower",         20,  38,   5,  8},
    {kRisingGraveFlower,  "Grave-Flower",         20,  38,  20,  8},
    {kMummifiedGuardian,  "Mummified Guardian",   30,  30,   6,  1},
    {kWraithDjin,         "Wraith Djin",          20,  19,  70, 16},
    {kAutogunLeft,        "Autogun",              30,  18,   5,  4},
    {kAutogunRight,       "Autogun",              30,  18,   5,  4},
    {kCyborgGuardian,     "Cyborg Guardian",      30,  30,   6,  1},
    {kMine,               "Mine",                 20,  20,   4,  1},
    {kSpikeball,          "Spikeball",            14,  14,   2,  1},
    {kRobomb,             "Robomb",               23,  18,   3,  4},
    {kHunterRobo,         "Hunter Robo",          11,  17,   1,  5},
    {kPatrolRobo,         "Patrol Robo",          11,  17,   1,  4},
    {kTeleporter,         "Teleporter",           50,  29,   4,  6},
    {kDemonGunship,       "Demon Gunship",        60,  60, 130,  8},
    {kPixieFlower1,       "Pixie-Flower",          9,  10,   1,  4},
    {kPixieFlower2,       "Pixie-Flower",          9,  10,   1,  4},
    {kPixieFlower3,       "Pixie-Flower",          9,  10,   1,  4},
};
// clang-format on
static_assert(std::size(kGhostKinds) == kGhostKindCount);

constexpr bool GhostKindsInKindOrder() {
  for (int i = 0; i < kGhostKindCount; ++i)
    if (kGhostKinds[i].kind != i) return false;
  return true;
}
static_assert(GhostKindsInKindOrder());

constexpr bool IsGhostKind(int kind) { return kind >= 0 && kind < kGhostKindCount; }

// Whether `kind` has `trait`; a kind outside the catalogue has none.
constexpr bool HasTrait(int kind, GhostTrait trait) {
  return IsGhostKind(kind) && (kGhostKinds[kind].traits & trait) != 0;
}

// The record a new enemy of a kind starts from: its Kind, template size and hit points,
// everything else 0. A kind outside the catalogue gets 18 x 18 and 2 hit points.
constexpr Ghost GhostTemplate(int kind) {
  Ghost g;
  g.Kind = static_cast<int16_t>(kind);
  const bool known = IsGhostKind(kind);
  g.Width = known ? kGhostKinds[kind].Width : 18;
  g.Height = known ? kGhostKinds[kind].Height : 18;
  g.HitPoints = known ? kGhostKinds[kind].HitPoints : 2;
  return g;
}

// The display name of a kind; empty outside 0..60.
constexpr std::string_view GhostName(int kind) {
  return IsGhostKind(kind) ? kGhostKinds[kind].name : std::string_view();
}

// An enemy's hit points on a difficulty: its template's on Easy and Suicide, half as many
// again on Normal and twice as many on Hard (rounded down).
constexpr int MaxHitPoints(int kind, int difficulty) {
  const int template_ = GhostTemplate(kind).HitPoints;
  return difficulty == 4 ? template_ : template_ * (difficulty + 1) / 2;
}

}  // namespace nw
