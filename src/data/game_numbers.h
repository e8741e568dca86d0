#pragma once
// The numbers the whole game agrees on: the difficulties, the zones, the balloons and the
// mana cap. Stored in save files, Act files and replays, so they never change.

namespace nw {

// Difficulties, as stored and as chosen.
constexpr int kEasy = 1, kNormal = 2, kHard = 3, kSuicide = 4;

// Zones: the training pad, the ten Realms, the final quest, and a player-made Act.
constexpr int kTrainingZone = 0;
constexpr int kFirstRealm = 1, kLastRealm = 10;
constexpr int kFinalQuestZone = 11;
constexpr int kCustomActZone = 12;

// The ten balloons, by their numbers.
constexpr int kRainbow = 1, kAutumn = 2, kLightning = 3, kHeavyMetal = 4, kPinkLace = 5;
constexpr int kCollateral = 6, kStealth = 7, kRocket = 8, kHeart = 9, kImpact = 10;

// Mana an Act can hold.
constexpr int kMaxMana = 1001;

}  // namespace nw
