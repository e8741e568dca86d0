#pragma once
// What an Act's outcome does to the player's progress: the grade, the records, the Cruciform
// and every unlock, each announced in its turn.
#include <string>
#include <string_view>
#include <vector>

#include "data/progress.h"
#include "data/save_data.h"

namespace nw {

// The Act just played, as the campaign chose it, and what the play loop handed back.
struct PlayedAct {
  int zone = 0, act = 1, difficulty = 1;
};
struct ActResult {
  int outcome = 1;  // 1 failure (also a time-out), 2 complete, 3 perfect
  int seconds = 0;
  int bestCombo = 0;
  int mana = 0;
  bool relicTaken = false;  // the Act's Cruciform was collected
};

// One box of the results sequence, in the order the player sees them. The finale is not a box:
// at that point the save is written and the ending sequence plays.
struct Announcement {
  enum class Kind { kBox, kFinale };
  Kind kind = Kind::kBox;
  std::string title, text;
  std::vector<std::string_view> sounds;  // started as the box opens
};

// "m:ss": whole minutes and two-digit seconds.
std::string MinutesSeconds(int seconds);

// The results box's text for a won Act, against the records as they stand before this Act.
std::string ResultsText(const SaveData& save, const PlayedAct& played, const ActResult& result);

// Writes a won Act's grade, Cruciform and records into the save record, applies every unlock
// it earns (in its order) and returns the boxes to show, the results box first. A failure
// changes nothing and announces nothing.
std::vector<Announcement> RecordActResults(SaveData& save, UnlockFlags& unlocks, const PlayedAct& played,
                                           const ActResult& result);

}  // namespace nw
