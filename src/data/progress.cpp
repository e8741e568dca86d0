/*
 * Computes statistics over the save record and derives from them what the player has opened. Grade
 * counts walk the Realms only, while best time, combo and mana also walk the final quest, all
 * through ForZones. DeriveUnlockFlags and AllComplete build on these counts and on BalloonEarned,
 * so each call rescans the whole record rather than keeping any state.
 */
#include "data/progress.h"

#include <algorithm>

#include "data/game_numbers.h"

namespace nw {
namespace {

// Applies f to every element of zones first..last, all Acts and difficulties.
template <class F>
void ForZones(int first, int last, F f) {
  // Difficulty is the outer loop and zone the inner, so f sees zones first..last for Act 1 on
  // difficulty 1 before it moves on to Act 2.
  for (int d = 1; d <= kSaveDifficulties; ++d)
    for (int a = 1; a <= kActsPerZone; ++a)
      for (int z = first; z <= last; ++z) f(z, a, d);
}

int LargestOverall(const ActTable& table) {
  // Starting at 0 means a table holding only zeros or negative values yields 0.
  int best = 0;
  ForZones(kFirstRealm, kFinalQuestZone,
           [&](int z, int a, int d) { best = std::max<int>(best, table(z, a, d)); });
  return best;
}

bool Done(const SaveData& save, int zone, int act, int difficulty) {
  return save.Grade(zone, act, difficulty) > 0;
}
bool Perfect(const SaveData& save, int zone, int act, int difficulty) {
  return save.Grade(zone, act, difficulty) >= kPerfected;
}

}  // namespace

int GradeCount(const SaveData& save, int atLeast) {
  int count = 0;
  ForZones(kFirstRealm, kLastRealm, [&](int z, int a, int d) { count += save.Grade(z, a, d) >= atLeast; });
  return count;
}

int BestTimeOverall(const SaveData& save) {
  // Starting at the no-record value means that, with no time below 780, the result stays
  // kNoBestTime.
  int best = kNoBestTime;
  ForZones(kFirstRealm, kFinalQuestZone,
           [&](int z, int a, int d) { best = std::min<int>(best, save.BestTime(z, a, d)); });
  return best;
}

int BestComboOverall(const SaveData& save) { return LargestOverall(save.BestCombo); }
int BestManaOverall(const SaveData& save) { return LargestOverall(save.BestMana); }

int CruciformCount(const SaveData& save) {
  int count = 0;
  for (int z = kFirstRealm; z <= kLastRealm; ++z) count += save.CruciformFound[z] == -1;
  return count;
}

bool BalloonEarned(const SaveData& save, int balloon) {
  switch (balloon) {
    case 1:
    case 2: return true;
    case 3: return BestTimeOverall(save) < 61;
    case 4: return CompletedCount(save) > 100;
    case 5: return BestComboOverall(save) > 6;
    case 6: return CompletedCount(save) > 299;
    case 7: return BestManaOverall(save) > 100;
    case 8: return CompletedCount(save) > 399;
    case 9: return Done(save, 0, 10, 4) && Done(save, 0, 5, 1) && Done(save, 0, 4, 1);
    case 10: return CompletedCount(save) > 199;
    default: return false;
  }
}

UnlockFlags DeriveUnlockFlags(const SaveData& save) {
  UnlockFlags f;
  // For example, with training course 3 done and 20 completed grades, 20 / 7 + 1 gives 3 open
  // zones; 63 or more completed grades clamp to 10.
  const int completed = CompletedCount(save), perfected = PerfectedCount(save);
  // Basic training (course 3) opens the first Realm; every 7 completed grades open another.
  f.ZonesOpen = save.Grade(0, 3, 1) == 0 ? 0 : std::clamp(completed / 7 + 1, 1, 10);
  // All ten Cruciforms open the final quest, whatever the grade count gives.
  if (CruciformCount(save) == 10) f.ZonesOpen = 11;
  f.SuicideOpen = Done(save, 0, 8, 4);
  f.Completed240 = completed > 239;
  f.Perfected180 = perfected > 179;
  f.EditorOpen = perfected > 399;
  for (int b = 1; b <= kBalloons; ++b) f.BalloonOpen[b] = BalloonEarned(save, b);
  f.ZaradDone.SetAll(Done(save, kFinalQuestZone, 10, 4));
  return f;
}

bool AllComplete(const SaveData& save) {
  // 4 x 10 x 10 = 400 perfected grades means every Realm Act is perfected on every difficulty.
  if (PerfectedCount(save) != 4 * kActsPerZone * (kLastRealm - kFirstRealm + 1)) return false;
  for (int b = 3; b <= kBalloons; ++b)
    if (!BalloonEarned(save, b)) return false;
  for (int a = 1; a <= kActsPerZone; ++a) {
    if (!Perfect(save, 0, a, a <= 5 ? 1 : 4)) return false;  // courses 1..5 on Easy, 6..10 on Suicide
    if (!Perfect(save, kFinalQuestZone, a, 4)) return false;
  }
  return Done(save, kFinalQuestZone, 10, 4);
}

}  // namespace nw
