#pragma once
#include "base/one_based.h"
#include "data/save_data.h"

namespace nw {

constexpr int kBalloons = 10;

// The final quest's completion keeps three flags (the soundtrack, the victory story and the
// starry menu background); they are always set together.
struct ZaradFlags {
  bool Soundtrack = false;
  bool Victory = false;
  bool StarryMenu = false;

  bool All() const { return Soundtrack && Victory && StarryMenu; }
  void SetAll(bool done) { Soundtrack = Victory = StarryMenu = done; }
  friend bool operator==(const ZaradFlags&, const ZaradFlags&) = default;
};

// What the player has opened. Derived from the save record when it is loaded, then kept up to
// date by the results screen.
struct UnlockFlags {
  int ZonesOpen = 0;  // zones 0..ZonesOpen can be chosen; 11 includes the final quest
  bool SuicideOpen = false;
  OneBased<bool, kBalloons> BalloonOpen{{true, true}};  // balloons 1 and 2 are always open
  bool Completed240 = false;
  bool Perfected180 = false;
  bool EditorOpen = false;
  ZaradFlags ZaradDone;

  friend bool operator==(const UnlockFlags&, const UnlockFlags&) = default;
};

// Statistics over the save record. Only the Realms (zones 1..10) count grades; the best
// times, combos and mana count the Realms and the final quest. Training never counts.
int GradeCount(const SaveData& save, int atLeast);
inline int CompletedCount(const SaveData& save) { return GradeCount(save, kCompleted); }
inline int PerfectedCount(const SaveData& save) { return GradeCount(save, kPerfected); }
int BestTimeOverall(const SaveData& save);  // kNoBestTime when there is no better time
int BestComboOverall(const SaveData& save);
int BestManaOverall(const SaveData& save);
int CruciformCount(const SaveData& save);  // Realms whose Cruciform is collected

// Whether a balloon's achievement is in the record (balloons 1 and 2 need none).
bool BalloonEarned(const SaveData& save, int balloon);

UnlockFlags DeriveUnlockFlags(const SaveData& save);

// Everything done: every Realm Act perfected on every difficulty, every balloon open, every
// training course and every final-quest Act perfected, and the final quest completed.
bool AllComplete(const SaveData& save);

}  // namespace nw
