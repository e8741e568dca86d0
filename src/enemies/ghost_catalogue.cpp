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
    {kGreyDevilfish},
    {kGreyWraith},
    {kGreyBallrogCalf,    BouncerStart,           BouncerStep},
    {kRedDemon,           HomeHeightStart},
    {kSnowman},
    {kGreyBullSpook},
    {kSkull,              nullptr,                HomingStep},
    {kShaggysBody},
    {kShaggysHead},
    {kGreenSpook,         DivingSpookStart,       DivingSpookStep,    GreenSpookDeath},
    {kGreenSlime},
    {kGreenDevilfish},
    {kGreenBullSpook},
    {kGreenWraith,        nullptr,                WandererStep},
    {kBlackWraith},
    {kSpookPuppy,         nullptr,                PuppyStep},
    {kQueenSlime,         HomeHeightStart},
    {kGreenDemon,         HomeHeightStart},
    {kRedDefender,        nullptr,                RandomDrifterStep},
    {kCyclops},
    {kRedSlime},
    {kSlimeLarva,         SlimeLarvaStart,        SlimeLarvaStep},
    {kWhiteDefender},
    {kDefenderEgg,        BouncerStart,           EggStep},
    {kPinkBallrog,        BouncerStart,           BouncerStep},
    {kPinkSpook,          nullptr,                WandererStep},
    {kConstructor,        SideToSideStart,        nullptr,            ConstructorDeath},
    {kBlockhead},
    {kWhiteDevilfish,     WhiteDevilfishStart,    WhiteDevilfishStep},
    {kWhiteWraith,        nullptr,                WandererStep},
    {kGuardian,           GuardianStart},
    {kBlueSpook,          DivingSpookStart,       DivingSpookStep},
    {kDavyJones},
    {kGiantSkull,         BouncerStart,           BouncerStep},
    {kSkullAmbusher,      nullptr,                SkullAmbusherStep},
    {kStoneGreltBust},
    {kIvoryGreltBust},
    {kWraithPuppetmaster},
    {kGraveFlower},
    {kRisingGraveFlower,  RisingGraveFlowerStart},
    {kMummifiedGuardian},
    {kWraithDjin},
    {kAutogunLeft,        AutogunStart},
    {kAutogunRight,       AutogunStart},
    {kCyborgGuardian,     GuardianStart},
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

constexpr bool BehavioursInKindOrder() {
  for (int i = 0; i < kGhostKindCount; ++i)
    if (kGhostBehaviours[i].kind != i || kGhostKinds[i].kind != i) return false;
  return true;
}
static_assert(BehavioursInKindOrder());

}  // namespace

const GhostBehaviour& BehaviourOf(int kind) {
  static constexpr GhostBehaviour kNone{static_cast<GhostKindId>(-1)};
  return IsGhostKind(kind) ? kGhostBehaviours[kind] : kNone;
}

}  // namespace nw
