/*
 * Turns an Act's outcome into changes to the save record and a list of boxes to announce.
 * RecordActResults writes the results box first, from the records as they stood before the Act. It
 * then applies the grade, the Cruciform, the records with their balloons and the progress unlocks,
 * in that order, each adding its own boxes to the shared list. Each unlock is guarded by a flag or
 * a count it changes, so replaying an Act does not announce it again.
 */
#include "campaign/results.h"

#include <algorithm>
#include <string>

#include "base/text_utils.h"
#include "campaign/world.h"

namespace nw {
namespace {

constexpr std::string_view kApplause = "applause";
constexpr std::string_view kWellDone = "Well Done!";
constexpr std::string_view kNewBalloon = "NEW BALLOON UNLOCKED!";

// Lines joined by line breaks; an empty line is a blank line.
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    // '\r' is the line break, so an empty entry produces two breaks in a row, which shows as a
    // blank line.
    if (i > 0) text += '\r';
    text += lines[i];
  }
  return text;
}

// Two paragraphs or more, one blank line between each.
std::string Paragraphs(std::initializer_list<std::string> paragraphs) {
  std::vector<std::string> lines;
  for (const std::string& p : paragraphs) {
    // An empty entry goes before every paragraph but the first, so {"A", "B"} becomes "A\r\rB".
    if (!lines.empty()) lines.emplace_back();
    lines.push_back(p);
  }
  return Lines(lines);
}

Announcement WellDone(std::string text) {
  return {Announcement::Kind::kBox, std::string(kWellDone), std::move(text), {kApplause}};
}

void StoreGrade(SaveData& save, const PlayedAct& p, int outcome) {
  int16_t& grade = save.Grade(p.zone, p.act, p.difficulty);
  // A perfect always stores Perfected. A plain completion raises only grades below Perfected, so a
  // perfected Act never drops back.
  if (outcome == 3)
    grade = kPerfected;
  else if (grade < kPerfected)
    grade = kCompleted;
}

void CollectCruciform(SaveData& save, UnlockFlags& unlocks, const PlayedAct& p, const ActResult& r,
                      std::vector<Announcement>& out) {
  // Only the first relic taken in a Realm counts, and the Realm's Cruciform is then marked as
  // found with -1.
  if (!IsRealm(p.zone) || save.CruciformFound[p.zone] != 0 || !r.relicTaken) return;
  save.CruciformFound[p.zone] = -1;
  Announcement box{Announcement::Kind::kBox, std::string(kWellDone), "", {"cruciform", kApplause}};
  // The count is taken after marking, so the last Cruciform makes missing zero and opens the final
  // quest zone.
  const int missing = kLastRealm - CruciformCount(save);
  if (missing == 0) {
    unlocks.ZonesOpen = kFinalQuestZone;
    box.text =
        Paragraphs({"You have collected all ten of the stolen RERUZIZOVE!",
                    "Now, Barnaby must embark upon his final quest, to restore each of the magical keys "
                    "to its rightful place!",
                    "FINAL ZARAD UNLOCKED!"});
  } else {
    box.text = Paragraphs({"You collected one of the ten stolen RERUZIZOVE!",
                           "You only have " + NumberWords(missing, " ") + " more CRUCIFORM" +
                               (missing > 1 ? "S" : "") + " to find now!"});
  }
  out.push_back(std::move(box));
}

// The records of the Act, each followed by the balloon its achievement opens.
void StoreRecords(SaveData& save, UnlockFlags& unlocks, const PlayedAct& p, const ActResult& r,
                  std::vector<Announcement>& out) {
  int16_t& bestTime = save.BestTime(p.zone, p.act, p.difficulty);
  // Records are kept per zone, Act and difficulty, and only a lower time replaces the best time.
  if (r.seconds < bestTime) bestTime = static_cast<int16_t>(r.seconds);
  // Training Acts never earn the under-a-minute balloon.
  if (!unlocks.BalloonOpen[3] && p.zone > kTrainingZone && r.seconds <= 60) {
    unlocks.BalloonOpen[3] = true;
    out.push_back(
        WellDone(Paragraphs({"You completed an Act in UNDER A MINUTE!", std::string(kNewBalloon)})));
  }
  int16_t& bestCombo = save.BestCombo(p.zone, p.act, p.difficulty);
  // A combo of 1 is never stored, in step with ResultsText, which shows combos only above 1.
  if (bestCombo < r.bestCombo && r.bestCombo > 1) bestCombo = static_cast<int16_t>(r.bestCombo);
  // The balloon needs a combo of at least 7 and opens only once.
  if (!unlocks.BalloonOpen[5] && r.bestCombo > 6) {
    unlocks.BalloonOpen[5] = true;
    out.push_back(
        WellDone(Paragraphs({"You killed " + std::to_string(r.bestCombo) + " enemies with one attack!",
                             std::string(kNewBalloon)})));
  }
  int16_t& bestMana = save.BestMana(p.zone, p.act, p.difficulty);
  if (bestMana < r.mana) bestMana = static_cast<int16_t>(r.mana);
  // The balloon needs at least 101 mana, as its box says.
  if (!unlocks.BalloonOpen[7] && r.mana > 100) {
    unlocks.BalloonOpen[7] = true;
    out.push_back(WellDone(Paragraphs({"You collected 101 mana in one Act!", std::string(kNewBalloon)})));
  }
}

void OpenTrainingAfterBasics(SaveData& save, UnlockFlags& unlocks, std::vector<Announcement>& out) {
  // Runs only once, since afterwards ZonesOpen is at least 1.
  if (unlocks.ZonesOpen != 0) return;
  out.push_back(
      WellDone(Paragraphs({"You have completed your basic training, and are now ready to pass through "
                           "the gates of Hell!",
                           "NEW ZONE UNLOCKED!", "ADVANCED TRAINING UNLOCKED!"})));
  unlocks.ZonesOpen = 1;
  // Opens the training Acts up to 5; Act 6 waits for the 180-completion milestone.
  save.ActsOpen[kTrainingZone] = 5;
}

void OpenNextAct(SaveData& save, const PlayedAct& p) {
  int16_t& open = save.ActsOpen[p.zone];
  // Only beating the last open Act opens the next one, up to kActsPerZone. Training Act 5 never
  // opens Act 6 here.
  if (p.act == open && open < kActsPerZone && !(p.zone == kTrainingZone && p.act == 5)) ++open;
}

void Progress(SaveData& save, UnlockFlags& unlocks, const PlayedAct& p, std::vector<Announcement>& out) {
  const bool training = p.zone == kTrainingZone;
  if (training && p.act == 3)
    OpenTrainingAfterBasics(save, unlocks, out);
  else
    OpenNextAct(save, p);
  if (training && p.act == 8 && !unlocks.SuicideOpen) {
    unlocks.SuicideOpen = true;
    out.push_back(WellDone(Paragraphs({"You have completed your training!", "NEW DIFFICULTY UNLOCKED!"})));
  }
  const int completed = CompletedCount(save), perfected = PerfectedCount(save);
  // One more zone for every seven completions: 20 completions give 20 / 7 + 1 = 3 zones, clamped
  // to 1..kLastRealm.
  const int zones = std::clamp(completed / 7 + 1, 1, kLastRealm);
  // The count takes effect only after training has opened zone 1, and it never raises ZonesOpen
  // past kLastRealm.
  if (unlocks.ZonesOpen > 0 && unlocks.ZonesOpen < kLastRealm && zones > unlocks.ZonesOpen) {
    unlocks.ZonesOpen = zones;
    out.push_back(WellDone(
        Paragraphs({"You have completed " + std::to_string(completed) + " Acts!", "NEW ZONE UNLOCKED!"})));
  }
  const std::string newBalloon(kNewBalloon);
  // The milestones in the order they are announced; more training sits among them.
  auto milestone = [&](bool reached, bool& flag, std::string first, std::string second) {
    if (!reached || flag) return;
    flag = true;
    out.push_back(WellDone(Paragraphs({std::move(first), std::move(second)})));
  };
  milestone(completed >= 101, unlocks.BalloonOpen[4], "You have completed 101 Acts!", newBalloon);
  // The check on ActsOpen being 5 or less keeps this unlock to a single time.
  if (completed >= 180 && save.ActsOpen[kTrainingZone] <= 5) {
    save.ActsOpen[kTrainingZone] = 6;
    out.push_back(WellDone(Paragraphs({"You have completed 180 Acts!", "NEW TRAINING UNLOCKED!"})));
  }
  milestone(perfected >= 180, unlocks.Perfected180, "You have perfected 180 Acts!",
            "Something new is accessible in Desert Tomb Zone...");
  milestone(completed >= 200, unlocks.BalloonOpen[10], "You have completed 200 Acts!", newBalloon);
  milestone(completed >= 240, unlocks.Completed240, "You have completed 240 Acts!",
            "Something new is accessible in Viridian Sewer Zone...");
  milestone(completed >= 300, unlocks.BalloonOpen[6], "You have completed 300 Acts!", newBalloon);
  milestone(completed >= 400, unlocks.BalloonOpen[8], "You have completed 400 Acts!", newBalloon);
  milestone(perfected >= 400, unlocks.EditorOpen, "You have achieved a Perfect grade for 400 Acts!",
            "ACT EDITOR UNLOCKED!");
  // A grade above zero in any of these three training slots counts as done.
  const bool allTraining = save.Grade(kTrainingZone, 10, kSuicide) > 0 &&
                           save.Grade(kTrainingZone, 5, kEasy) > 0 && save.Grade(kTrainingZone, 4, kEasy) > 0;
  milestone(allTraining, unlocks.BalloonOpen[9], "You have completed all training missions!", newBalloon);

  // The last Act of the final quest always adds the finale. The soundtrack box shows only until
  // SetAll marks it done.
  if (p.zone == kFinalQuestZone && p.act == kActsPerZone) {
    out.push_back({Announcement::Kind::kFinale, "", "", {}});
    if (!unlocks.ZaradDone.Soundtrack)
      out.push_back({Announcement::Kind::kBox,
                     "Congratulations!",
                     Paragraphs({"You have completed Barnaby's Zarad!", "SOUNDTRACK UNLOCKED!",
                                 "You can view Barnaby's Victory again from the Story Menu!"}),
                     {kApplause}});
    unlocks.ZaradDone.SetAll(true);
  }
}

}  // namespace

std::string MinutesSeconds(int seconds) {
  // 125 seconds gives "2:05"; seconds under 10 get a leading zero.
  const int s = seconds % 60;
  return std::to_string(seconds / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

std::string ResultsText(const SaveData& save, const PlayedAct& p, const ActResult& r) {
  const int bestTime = save.BestTime(p.zone, p.act, p.difficulty);
  const int bestCombo = save.BestCombo(p.zone, p.act, p.difficulty);
  const int bestMana = save.BestMana(p.zone, p.act, p.difficulty);
  std::vector<std::string> lines{r.outcome == 3 ? "You perfected this Act!" : "You completed this Act!", "",
                                 "Your time: " + MinutesSeconds(r.seconds)};
  // A best time of kNoBestTime skips the previous-best line and the record line.
  if (bestTime != kNoBestTime) {
    lines.push_back("Previous Best Time: " + MinutesSeconds(bestTime));
    if (r.seconds < bestTime) lines.emplace_back("You set a new time record!");
  }
  lines.emplace_back();
  // The combo lines, and the blank line after them, appear only for a combo above 1.
  if (r.bestCombo > 1) {
    lines.push_back("Your Best Combo: " + std::to_string(r.bestCombo));
    if (bestCombo > 0) lines.push_back("Previous Best Combo: " + std::to_string(bestCombo));
    if (bestCombo > 0 && bestCombo < r.bestCombo) lines.emplace_back("You set a new combo record!");
    lines.emplace_back();
  }
  // The blank line after the mana block is added only if that block wrote at least one line.
  const size_t beforeMana = lines.size();
  if (r.mana > 0) lines.push_back("Your Mana: " + std::to_string(r.mana));
  if (bestMana > 0) lines.push_back("Previous Best Mana: " + std::to_string(bestMana));
  if (bestMana > 0 && bestMana < r.mana) lines.emplace_back("You set a new mana record!");
  if (lines.size() > beforeMana) lines.emplace_back();
  return Lines(lines);
}

std::vector<Announcement> RecordActResults(SaveData& save, UnlockFlags& unlocks, const PlayedAct& p,
                                           const ActResult& r) {
  std::vector<Announcement> out;
  // Only outcome 2 (complete) and outcome 3 (perfect) change the save.
  if (r.outcome != 2 && r.outcome != 3) return out;
  // The results compare against the records before this Act changes them.
  out.push_back({Announcement::Kind::kBox,
                 r.outcome == 3 ? "Act Perfect!" : "Act Complete!",
                 ResultsText(save, p, r),
                 {kApplause}});
  // The grade is stored before Progress counts completed and perfected Acts, so this Act counts
  // toward its own milestones.
  StoreGrade(save, p, r.outcome);
  CollectCruciform(save, unlocks, p, r, out);
  StoreRecords(save, unlocks, p, r, out);
  Progress(save, unlocks, p, out);
  return out;
}

}  // namespace nw
