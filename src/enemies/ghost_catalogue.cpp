/*
 * Maps each enemy kind to its start, step and death functions through a table with one row per
 * kind. The build fails unless the table has one row per kind and row i is kind i in both this
 * table and kGhostKinds, so BehaviourOf can index by kind directly. A row that names only the kind
 * leaves every function null.
 */
#include "enemies/ghost_catalogue.h"

#include <iterator>

#include "data/ghost_kinds.h"

namespace nw {

namespace {

// One row per kind in kind order, as kGhostKinds; giving a kind its behaviour is its row here
// and the functions in its family's file.
// clang-format off
constexpr GhostBehaviour kGhostBehaviours[] = {
    {kGreyBallrog,        BouncerStart,           BouncerStep},
    {kGreySpook,          nullptr,                RoamingSpookStep},
    {kRedSpook,           RedSpookStart,          RandomDrifterStep},
    {kPracticeTarget},
    {kMovingTarget,       SideToSideStart,        MovingTargetStep},
    {kRedWraith,          nullptr,                WandererStep},
    {kGreyDevilfish,     nullptr,                DevilfishStep},
    {kGreyWraith,        nullptr,                GreyWraithStep},
    {kGreyBallrogCalf,    BouncerStart,           BouncerStep},
    {kRedDemon,           HomeHeightStart},
    {kSnowman,           nullptr,                SnowmanStep},
    {kGreyBullSpook,     nullptr,                BullSpookStep},
    {kSkull,              nullptr,                HomingStep},
    {kShaggysBody},
    {kShaggysHead},
    {kGreenSpook,         DivingSpookStart,       DivingSpookStep,    GreenSpookDeath},
    {kGreenSlime,        nullptr,                SlimeStep},
    {kGreenDevilfish,    nullptr,                DevilfishStep},
    {kGreenBullSpook,    nullptr,                BullSpookStep},
    {kGreenWraith,        nullptr,                WandererStep},
    {kBlackWraith,       nullptr,                BlackWraithStep},
    {kSpookPuppy,         nullptr,                PuppyStep},
    {kQueenSlime,         HomeHeightStart},
    {kGreenDemon,         HomeHeightStart},
    {kRedDefender,        nullptr,                RandomDrifterStep},
    {kCyclops,           nullptr,                CyclopsStep},
    {kRedSlime,          nullptr,                SlimeStep},
    {kSlimeLarva,         SlimeLarvaStart,        SlimeLarvaStep},
    {kWhiteDefender},
    {kDefenderEgg,        BouncerStart,           EggStep},
    {kPinkBallrog,        BouncerStart,           BouncerStep},
    {kPinkSpook,          nullptr,                WandererStep},
    {kConstructor,        SideToSideStart,        nullptr,            ConstructorDeath},
    {kBlockhead},
    {kWhiteDevilfish,     WhiteDevilfishStart,    WhiteDevilfishStep},
    {kWhiteWraith,        nullptr,                WandererStep},
    {kGuardian,           GuardianStart,          GuardianStep},
    {kBlueSpook,          DivingSpookStart,       DivingSpookStep},
    {kDavyJones},
    {kGiantSkull,         BouncerStart,           BouncerStep},
    {kSkullAmbusher,      nullptr,                SkullAmbusherStep},
    {kStoneGreltBust},
    {kIvoryGreltBust},
    {kWraithPuppetmaster, nullptr,               WraithPuppetmasterStep},
    {kGraveFlower,       nullptr,                GraveFlowerStep},
    {kRisingGraveFlower,  RisingGraveFlowerStart, RisingGraveFlowerStep},
    {kMummifiedGuardian, nullptr,                MummifiedGuardianStep},
    {kWraithDjin,        nullptr,                WraithDjinStep},
    {kAutogunLeft,        AutogunStart,           AutogunStep},
    {kAutogunRight,       AutogunStart,           AutogunStep},
    {kCyborgGuardian,     GuardianStart,          CyborgGuardianStep},
    {kMine,               MineStart,              MineStep},
    {kSpikeball,          BouncerStart,           EggStep},
    {kRobomb,             RobombStart,            RobombStep,         RobombDeath},
    {kHunterRobo,         nullptr,                HomingStep},
    {kPatrolRobo,         nullptr,                RandomDrifterStep},
    {kTeleporter,         nullptr,                TeleporterStep},
    {kDemonGunship},
    {kPixieFlower1,       nullptr,                PuppyStep},
    {kPixieFlower2,       nullptr,                PuppyStep},
    {kPixieFlower3,       nullptr,                PuppyStep},
};
// clang-format on
static_assert(std::size(kGhostBehaviours) == kGhostKindCount);

// Runs at compile time: both this table and kGhostKinds must list kind i at index i, so adding a
// kind means adding its row at the same place in both.
constexpr bool BehavioursInKindOrder() {
  for (int i = 0; i < kGhostKindCount; ++i)
    if (kGhostBehaviours[i].kind != i || kGhostKinds[i].kind != i) return false;
  return true;
}
static_assert(BehavioursInKindOrder());

}  // namespace

const GhostBehaviour& BehaviourOf(int kind) {
  // A static object, so the returned reference stays valid; its kind is -1 and all three functions
  // are null.
  static constexpr GhostBehaviour kNone{static_cast<GhostKindId>(-1)};
  // IsGhostKind keeps a kind read from a player-made Act from indexing past the table.
  return IsGhostKind(kind) ? kGhostBehaviours[kind] : kNone;
}

}  // namespace nw
