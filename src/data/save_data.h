#pragma once
#include <array>
#include <cstdint>

#include "base/errors.h"
#include "platform/controls.h"

namespace nw {

constexpr int kZones = 12;  // 0 training, 1..10 the Realms, 11 the final quest
constexpr int kActsPerZone = 10;
constexpr int kSaveDifficulties = 4;
constexpr int kActTableSize = kZones * kActsPerZone * kSaveDifficulties;
constexpr int16_t kNoBestTime = 780;  // seconds; a best time of 780 is no record

// One value per zone 0..11, Act 1..10 and difficulty 1..4, kept in the save file's order.
struct ActTable {
  std::array<int16_t, kActTableSize> values{};

  static constexpr ActTable Filled(int16_t value) {
    ActTable t;
    t.values.fill(value);
    return t;
  }
  // Element number zone + 12 x (act - 1) + 120 x (difficulty - 1).
  static constexpr int Index(int zone, int act, int difficulty) {
    if (zone < 0 || zone >= kZones || act < 1 || act > kActsPerZone || difficulty < 1 ||
        difficulty > kSaveDifficulties)
      throw FatalError(kErrOutOfRange, "Act table entry outside the table");
    return zone + kZones * (act - 1) + kZones * kActsPerZone * (difficulty - 1);
  }
  constexpr int16_t& operator()(int zone, int act, int difficulty) {
    return values[Index(zone, act, difficulty)];
  }
  constexpr int16_t operator()(int zone, int act, int difficulty) const {
    return values[Index(zone, act, difficulty)];
  }
  friend constexpr bool operator==(const ActTable&, const ActTable&) = default;
};

// Grades.
constexpr int16_t kNotCompleted = 0;
constexpr int16_t kCompleted = 1;
constexpr int16_t kPerfected = 2;

// All of the player's progress and settings, as stored in the save file. A fresh record holds
// the values of a new game.
struct SaveData {
  std::array<int16_t, 13> CruciformFound{};  // zones 0..12 (1..10 used): -1 = collected
  std::array<int16_t, kZones> ActsOpen = Zones(1);
  ActTable Grade;  // kNotCompleted, kCompleted or kPerfected
  ActTable BestTime = ActTable::Filled(kNoBestTime);
  ActTable BestCombo;
  ActTable BestMana;
  int16_t UpKey = kDefaultControls.Up();
  int16_t DownKey = kDefaultControls.Down();
  int16_t LeftKey = kDefaultControls.Left();
  int16_t RightKey = kDefaultControls.Right();
  int16_t BombKey = kDefaultControls.Bomb();
  int16_t UmbrellaKey = kDefaultControls.Umbrella();
  int16_t SkipUpdateCheck = 0;  // -1 = do not ask the update server
  int16_t SaveReplays = -1;
  int16_t SaveReplaysToDocuments = 0;
  int16_t SaveActsToDocuments = 0;

  // The six keys as the control setup handles them.
  Controls Keys() const { return {{UpKey, DownKey, LeftKey, RightKey, BombKey, UmbrellaKey}}; }
  void SetKeys(const Controls& c) {
    UpKey = c.Up(), DownKey = c.Down(), LeftKey = c.Left(), RightKey = c.Right();
    BombKey = c.Bomb(), UmbrellaKey = c.Umbrella();
  }

  friend constexpr bool operator==(const SaveData&, const SaveData&) = default;

 private:
  static constexpr std::array<int16_t, kZones> Zones(int16_t value) {
    std::array<int16_t, kZones> a{};
    a.fill(value);
    return a;
  }
};

}  // namespace nw
