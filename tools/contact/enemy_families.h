/*
 * Groups every enemy kind into named families, each a name plus a span over a constexpr array of
 * kind ids, and checks at compile time that the grouping covers each kind exactly once. The pages
 * walk kEnemyFamilies in order and each family's kinds in their listed order, so reordering an
 * array reorders the pages. Leaving a kind out, or listing it twice, stops the build at the
 * static_assert.
 */
#pragma once
// The enemy families: kinds that share one look, so their contact pages show them together
// and a family's members can be compared frame by frame.
#include <span>
#include <string_view>

#include "data/ghost_kinds.h"

namespace nw::contact {

struct EnemyFamily {
  std::string_view name;
  std::span<const GhostKindId> kinds;  // in the order they are shown
};

inline constexpr GhostKindId kSpookKinds[] = {kGreySpook,      kRedSpook,   kGreyBullSpook, kGreenSpook,
                                              kGreenBullSpook, kSpookPuppy, kPinkSpook,     kBlueSpook};
inline constexpr GhostKindId kWraithKinds[] = {kRedWraith,   kGreyWraith,         kGreenWraith, kBlackWraith,
                                               kWhiteWraith, kWraithPuppetmaster, kWraithDjin};
inline constexpr GhostKindId kSkullKinds[] = {kSkull, kDavyJones, kGiantSkull, kSkullAmbusher};
inline constexpr GhostKindId kBallrogKinds[] = {kGreyBallrog, kGreyBallrogCalf, kPinkBallrog};
inline constexpr GhostKindId kDevilfishKinds[] = {kGreyDevilfish, kGreenDevilfish, kWhiteDevilfish};
inline constexpr GhostKindId kSlimeKinds[] = {kGreenSlime, kQueenSlime, kRedSlime, kSlimeLarva};
inline constexpr GhostKindId kDemonKinds[] = {kRedDemon, kGreenDemon};
inline constexpr GhostKindId kOddityKinds[] = {kSnowman, kShaggysBody,    kShaggysHead,
                                               kCyclops, kPracticeTarget, kMovingTarget};
inline constexpr GhostKindId kDefenderKinds[] = {kRedDefender, kWhiteDefender, kDefenderEgg};
inline constexpr GhostKindId kBustKinds[] = {kStoneGreltBust, kIvoryGreltBust};
inline constexpr GhostKindId kFlowerKinds[] = {kGraveFlower, kRisingGraveFlower, kPixieFlower1, kPixieFlower2,
                                               kPixieFlower3};
inline constexpr GhostKindId kGuardianKinds[] = {kGuardian, kMummifiedGuardian, kCyborgGuardian};
inline constexpr GhostKindId kMachineKinds[] = {kConstructor, kBlockhead,  kAutogunLeft, kAutogunRight,
                                                kMine,        kSpikeball,  kRobomb,      kHunterRobo,
                                                kPatrolRobo,  kTeleporter, kDemonGunship};

inline constexpr EnemyFamily kEnemyFamilies[] = {
    {"Spooks", kSpookKinds},     {"Wraiths", kWraithKinds},      {"Skulls", kSkullKinds},
    {"Ballrogs", kBallrogKinds}, {"Devilfish", kDevilfishKinds}, {"Slimes", kSlimeKinds},
    {"Demons", kDemonKinds},     {"Oddities", kOddityKinds},     {"Defenders", kDefenderKinds},
    {"Busts", kBustKinds},       {"Flowers", kFlowerKinds},      {"Guardians", kGuardianKinds},
    {"Machines", kMachineKinds},
};

// Every kind is on exactly one family page.
constexpr bool EveryKindInOneFamily() {
  // One counter per kind id. An id that IsGhostKind rejects returns false before it is ever used
  // as an index.
  int seen[kGhostKindCount] = {};
  for (const EnemyFamily& family : kEnemyFamilies)
    for (int kind : family.kinds) {
      if (!IsGhostKind(kind)) return false;
      ++seen[kind];
    }
  // A count of 0 (on no page) or of 2 or more (on several pages) fails; listing kSkull in both
  // Skulls and Oddities would leave seen[kSkull] at 2.
  for (int count : seen)
    if (count != 1) return false;
  return true;
}
// Evaluated at compile time, so a bad grouping is a build error.
static_assert(EveryKindInOneFamily());

}  // namespace nw::contact
