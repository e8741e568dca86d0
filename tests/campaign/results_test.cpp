// What a won Act writes into the save record and announces, in the order the player sees it.
#include "campaign/results.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/world.h"

namespace nw {
namespace {

// This is the Realm Act the tests play: zone 3, act 4, and 2 as the third index of the save's
// per-Act tables, as in Grade(3, 4, 2) below.
constexpr PlayedAct kRealmAct{3, 4, 2};

std::vector<std::string> Titles(const std::vector<Announcement>& boxes) {
  std::vector<std::string> out;
  for (const Announcement& a : boxes)
    out.push_back(a.kind == Announcement::Kind::kFinale ? "(finale)" : a.title);
  return out;
}

// Gives the Realms `count` completed grades, none of them on the Act the tests play.
void CompleteRealmActs(SaveData& save, int count) {
  // Walks the third index, then zones, then acts, skipping the played Act at every third index.
  // Winning that Act therefore always adds one fresh completed grade on top of count.
  for (int d = 1; d <= 4 && count > 0; ++d)
    for (int z = 1; z <= 10 && count > 0; ++z)
      for (int a = 1; a <= 10 && count > 0; ++a) {
        if (z == kRealmAct.zone && a == kRealmAct.act) continue;
        save.Grade(z, a, d) = kCompleted;
        --count;
      }
}

struct ResultsCase {
  const char* name;
  // In these tests, outcome 2 reads as completed, 3 as perfected and 1 as a failure.
  int outcome, seconds, combo, mana;
  int bestTime, bestCombo, bestMana;  // the records before the Act
  const char* text;
};

TEST(Results, TextShowsExactlyTheLinesItsRecordsCallFor) {
  // A new time record needs a smaller time than the best, as in 50 against 65. A combo of 1 shows
  // no combo lines even with a best of 3, and with no mana the previous best mana is still shown.
  const ResultsCase cases[] = {
      {"first completion", 2, 65, 1, 0, kNoBestTime, 0, 0, "You completed this Act!\r\rYour time: 1:05\r"},
      {"new time record", 3, 50, 0, 0, 65, 0, 0,
       "You perfected this Act!\r\rYour time: 0:50\rPrevious Best Time: 1:05\rYou set a new time record!\r"},
      {"slower time", 2, 70, 0, 0, 65, 0, 0,
       "You completed this Act!\r\rYour time: 1:10\rPrevious Best Time: 1:05\r"},
      {"first combo", 2, 30, 6, 0, kNoBestTime, 0, 0,
       "You completed this Act!\r\rYour time: 0:30\r\rYour Best Combo: 6\r"},
      {"better combo", 2, 30, 7, 0, kNoBestTime, 3, 0,
       "You completed this Act!\r\rYour time: 0:30\r\rYour Best Combo: 7\rPrevious Best Combo: 3\r"
       "You set a new combo record!\r"},
      {"combo of one", 2, 30, 1, 0, kNoBestTime, 3, 0, "You completed this Act!\r\rYour time: 0:30\r"},
      {"mana and a better one", 2, 30, 0, 12, kNoBestTime, 0, 5,
       "You completed this Act!\r\rYour time: 0:30\r\rYour Mana: 12\rPrevious Best Mana: 5\rYou set a new "
       "mana "
       "record!\r"},
      {"no mana but a best", 2, 30, 0, 0, kNoBestTime, 0, 5,
       "You completed this Act!\r\rYour time: 0:30\r\rPrevious Best Mana: 5\r"},
  };
  for (const ResultsCase& c : cases) {
    SaveData save;
    save.BestTime(3, 4, 2) = static_cast<int16_t>(c.bestTime);
    save.BestCombo(3, 4, 2) = static_cast<int16_t>(c.bestCombo);
    save.BestMana(3, 4, 2) = static_cast<int16_t>(c.bestMana);
    // The save holds only the old records, and the last result field is false, meaning no
    // cruciform was collected.
    EXPECT_EQ(ResultsText(save, kRealmAct, {c.outcome, c.seconds, c.combo, c.mana, false}), c.text) << c.name;
  }
}

TEST(Results, GradesAndRecordsOnlyEverImprove) {
  SaveData save;
  UnlockFlags unlocks = DeriveUnlockFlags(save);
  unlocks.ZonesOpen = 10;
  RecordActResults(save, unlocks, kRealmAct, {3, 80, 4, 20, false});
  // A worse run is slower and has a lower outcome, combo and mana, so it leaves the grade and all
  // three records as they were.
  RecordActResults(save, unlocks, kRealmAct, {2, 95, 2, 9, false});
  EXPECT_EQ(save.Grade(3, 4, 2), kPerfected);
  EXPECT_EQ(save.BestTime(3, 4, 2), 80);
  EXPECT_EQ(save.BestCombo(3, 4, 2), 4);
  EXPECT_EQ(save.BestMana(3, 4, 2), 20);

  const SaveData before = save;
  // A failed outcome announces nothing and leaves the save unchanged, even with record figures.
  EXPECT_TRUE(RecordActResults(save, unlocks, kRealmAct, {1, 10, 9, 200, true}).empty()) << "a failure";
  EXPECT_EQ(save, before);
}

TEST(Results, BalloonsOfTimeComboAndManaOpenAtTheirThresholds) {
  struct Case {
    PlayedAct played;
    int seconds, combo, mana;
    int balloon;
    bool opens;
  };
  // Balloon 3 opens at 60 s or less but not at 61, in zones 3 and 11 but not in training zone 0.
  // Balloon 5 opens at a combo of 7 but not 6, and balloon 7 at mana 101 but not 100.
  const Case cases[] = {
      {kRealmAct, 60, 0, 0, 3, true},   {kRealmAct, 61, 0, 0, 3, false},   {{0, 2, 1}, 20, 0, 0, 3, false},
      {{11, 2, 4}, 60, 0, 0, 3, true},  {kRealmAct, 90, 7, 0, 5, true},    {kRealmAct, 90, 6, 0, 5, false},
      {kRealmAct, 90, 0, 101, 7, true}, {kRealmAct, 90, 0, 100, 7, false},
  };
  for (const Case& c : cases) {
    SaveData save;
    UnlockFlags unlocks = DeriveUnlockFlags(save);
    unlocks.ZonesOpen = 1;
    const auto boxes = RecordActResults(save, unlocks, c.played, {2, c.seconds, c.combo, c.mana, false});
    EXPECT_EQ(unlocks.BalloonOpen[c.balloon], c.opens)
        << "balloon " << c.balloon << " after " << c.seconds << " s";
    // An opened balloon adds its own box after the Act's own.
    EXPECT_EQ(boxes.size(), c.opens ? 2u : 1u);
  }
}

TEST(Results, CrossingSeveralThresholdsAnnouncesEachInItsOrder) {
  SaveData save;
  // The 179 other grades plus this win make 180, which crosses both the 101 and the 180
  // thresholds.
  CompleteRealmActs(save, 179);
  save.ActsOpen[0] = 5;
  UnlockFlags unlocks = DeriveUnlockFlags(save);
  unlocks.BalloonOpen[4] = false;  // as if 101 had been passed without a win announcing it
  const auto boxes = RecordActResults(save, unlocks, kRealmAct, {2, 90, 0, 0, false});
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].title, "Act Complete!");
  EXPECT_EQ(boxes[1].text, "You have completed 101 Acts!\r\rNEW BALLOON UNLOCKED!");
  EXPECT_EQ(boxes[2].text, "You have completed 180 Acts!\r\rNEW TRAINING UNLOCKED!");
  EXPECT_EQ(boxes[2].title, "Well Done!");
  EXPECT_TRUE(unlocks.BalloonOpen[4]);
  // The 180th grade opens one more training course, taking it from 5 to 6.
  EXPECT_EQ(save.ActsOpen[0], 6);
}

TEST(Results, EverySeventhCompletedGradeOpensAZone) {
  SaveData save;
  // Six other grades plus this win make the seventh.
  CompleteRealmActs(save, 6);
  UnlockFlags unlocks = DeriveUnlockFlags(save);
  unlocks.ZonesOpen = 1;
  const auto boxes = RecordActResults(save, unlocks, kRealmAct, {2, 90, 0, 0, false});
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].text, "You have completed 7 Acts!\r\rNEW ZONE UNLOCKED!");
  EXPECT_EQ(unlocks.ZonesOpen, 2);
}

TEST(Results, TrainingOpensTheRealmsOnceAndCoursesThreeAndFiveNeverOpenTheNextCourse) {
  SaveData save;
  UnlockFlags unlocks = DeriveUnlockFlags(save);
  // Course 3 is the last open training course.
  save.ActsOpen[0] = 3;
  const auto first = RecordActResults(save, unlocks, {0, 3, 1}, {2, 40, 0, 0, false});
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[1].text,
            "You have completed your basic training, and are now ready to pass through the gates of Hell!\r\r"
            "NEW ZONE UNLOCKED!\r\rADVANCED TRAINING UNLOCKED!");
  EXPECT_EQ(unlocks.ZonesOpen, 1);
  // Finishing it opens two more courses, up to 5, and leaves ZonesOpen at 1 rather than raising
  // it.
  EXPECT_EQ(save.ActsOpen[0], 5);

  EXPECT_EQ(RecordActResults(save, unlocks, {0, 3, 1}, {2, 40, 0, 0, false}).size(), 1u) << "course 3 again";
  EXPECT_EQ(RecordActResults(save, unlocks, {0, 5, 1}, {2, 40, 0, 0, false}).size(), 1u);
  EXPECT_EQ(save.ActsOpen[0], 5) << "course 5 opens no course";
  EXPECT_EQ(unlocks.ZonesOpen, 1);

  RecordActResults(save, unlocks, {0, 4, 1}, {2, 40, 0, 0, false});
  EXPECT_EQ(save.ActsOpen[0], 5) << "course 4 is not the last open one";
}

TEST(Results, OnlyTheLastOpenActOfAZoneOpensTheNext) {
  SaveData save;
  UnlockFlags unlocks = DeriveUnlockFlags(save);
  unlocks.ZonesOpen = 3;
  save.ActsOpen[3] = 4;
  // Act 2 is below the last open act, 4, so nothing opens.
  RecordActResults(save, unlocks, {3, 2, 1}, {2, 90, 0, 0, false});
  EXPECT_EQ(save.ActsOpen[3], 4);
  RecordActResults(save, unlocks, {3, 4, 1}, {2, 90, 0, 0, false});
  EXPECT_EQ(save.ActsOpen[3], 5);
  save.ActsOpen[3] = 10;
  // With 10 acts open, the count stays at 10.
  RecordActResults(save, unlocks, {3, 10, 1}, {2, 90, 0, 0, false});
  EXPECT_EQ(save.ActsOpen[3], 10);
}

TEST(Results, EachRealmsCruciformCountsOnceAndTheTenthOpensTheFinalQuest) {
  SaveData save;
  UnlockFlags unlocks = DeriveUnlockFlags(save);
  unlocks.ZonesOpen = 10;
  auto cruciform = [&](int zone) {
    return RecordActResults(save, unlocks, {zone, 2, 1}, {2, 90, 0, 0, true});
  };
  auto boxes = cruciform(1);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(
      boxes[1].text,
      "You collected one of the ten stolen RERUZIZOVE!\r\rYou only have nine more CRUCIFORMS to find now!");
  EXPECT_EQ(Titles(cruciform(1)), (std::vector<std::string>{"Act Complete!"})) << "the same realm again";
  // Zones 2 to 8 bring the count to eight, so zone 9 is the ninth and leaves one to find.
  for (int z = 2; z <= 8; ++z) cruciform(z);
  EXPECT_EQ(
      cruciform(9)[1].text,
      "You collected one of the ten stolen RERUZIZOVE!\r\rYou only have one more CRUCIFORM to find now!");
  boxes = cruciform(10);
  EXPECT_EQ(boxes[1].text,
            "You have collected all ten of the stolen RERUZIZOVE!\r\rNow, Barnaby must embark upon his final "
            "quest, "
            "to restore each of the magical keys to its rightful place!\r\rFINAL ZARAD UNLOCKED!");
  // The tenth cruciform opens zone 11, the final quest used below.
  EXPECT_EQ(unlocks.ZonesOpen, 11);
  EXPECT_TRUE(RecordActResults(save, unlocks, {0, 1, 1}, {2, 90, 0, 0, true}).size() == 1)
      << "training has none";
}

TEST(Results, TheLastFinalQuestActPlaysTheFinaleAndOpensTheSoundtrackOnce) {
  SaveData save;
  UnlockFlags unlocks = DeriveUnlockFlags(save);
  unlocks.ZonesOpen = 11;
  save.ActsOpen[11] = 10;
  // The first win plays the finale and adds Congratulations. The second still plays the finale,
  // but that box does not come again.
  EXPECT_EQ(Titles(RecordActResults(save, unlocks, {11, 10, 4}, {3, 200, 0, 0, false})),
            (std::vector<std::string>{"Act Perfect!", "(finale)", "Congratulations!"}));
  EXPECT_TRUE(unlocks.ZaradDone.All());
  EXPECT_EQ(Titles(RecordActResults(save, unlocks, {11, 10, 4}, {3, 200, 0, 0, false})),
            (std::vector<std::string>{"Act Perfect!", "(finale)"}));
}

TEST(Results, TrainingAndFinalQuestGradesNeverCountTowardsTheRealms) {
  SaveData save;
  UnlockFlags unlocks = DeriveUnlockFlags(save);
  unlocks.ZonesOpen = 11;
  for (int a = 1; a <= 10; ++a) {
    // Training grades are recorded at the third index that PlayedDifficulty gives for each course.
    RecordActResults(save, unlocks, {0, a, PlayedDifficulty(0, a, 1)}, {3, 30, 0, 0, false});
    RecordActResults(save, unlocks, {11, a, 4}, {3, 90, 0, 0, false});
  }
  EXPECT_EQ(CompletedCount(save), 0);
  // Balloon 4 is the one announced at 101 completed Acts, so it stays shut when none count.
  EXPECT_FALSE(unlocks.BalloonOpen[4]);
  EXPECT_TRUE(unlocks.SuicideOpen) << "course 8";
  EXPECT_TRUE(unlocks.BalloonOpen[9]) << "courses 4, 5 and 10";
}

}  // namespace
}  // namespace nw
