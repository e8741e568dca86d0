/*
 * Tests how DeriveUnlockFlags and the statistics functions read a SaveData record. Grades are
 * indexed by zone, Act and difficulty: zone 0 is training, zones 1 to 10 are the Realms, and zone
 * 11 is the final quest. GradeRealms and BasicTraining build records, and Balloons turns balloons
 * 3 to 10 into a string so that one comparison checks them all. The case table gives, for each
 * record, every flag the derivation should give.
 */
#include "data/progress.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace nw {
namespace {

// Gives the first n Realm grades (zone by zone, Act by Act, difficulty by difficulty) a grade.
void GradeRealms(SaveData& s, int n, int16_t grade = kCompleted) {
  // Difficulty is the outer loop, so n = 7 grades zones 1 to 7 of Act 1 on difficulty 1, and n =
  // 101 reaches difficulty 2.
  for (int d = 1; d <= 4; ++d)
    for (int a = 1; a <= 10; ++a)
      for (int z = 1; z <= 10; ++z)
        if (n-- > 0) s.Grade(z, a, d) = grade;
}
// Completing training course 3 on difficulty 1 is what the cases treat as basic training.
void BasicTraining(SaveData& s) { s.Grade(0, 3, 1) = kCompleted; }

// Balloons 3..10 as a string, an 'o' for each open one.
std::string Balloons(const UnlockFlags& f) {
  std::string text;
  // Position 0 of the string is balloon 3, so "------o-" means only balloon 9 is open.
  for (int b = 3; b <= 10; ++b) text += f.BalloonOpen[b] ? 'o' : '-';
  return text;
}

struct FlagCase {
  const char* what;
  std::function<void(SaveData&)> setUp;
  int zonesOpen;
  std::string balloons;  // 3..10
  bool suicide = false, completed240 = false, perfected180 = false, editor = false, zarad = false;
};

TEST(UnlockFlags, FollowTheRecord) {
  // ZonesOpen in the cases fits one zone for basic training plus one per seven Realm grades: 6
  // gives 1, 7 gives 2, 14 gives 3 and 63 gives 10. Without basic training it stays 0.
  const FlagCase cases[] = {
      {"new game", [](SaveData&) {}, 0, "--------"},
      {"training only", [](SaveData& s) { s.Grade(0, 1, 1) = kCompleted; }, 0, "--------"},
      {"realm grades without basic training", [](SaveData& s) { GradeRealms(s, 20); }, 0, "--------"},
      {"basic training", BasicTraining, 1, "--------"},
      {"6 completed", [](SaveData& s) { BasicTraining(s), GradeRealms(s, 6); }, 1, "--------"},
      {"7 completed", [](SaveData& s) { BasicTraining(s), GradeRealms(s, 7); }, 2, "--------"},
      {"13 completed", [](SaveData& s) { BasicTraining(s), GradeRealms(s, 13); }, 2, "--------"},
      {"14 completed", [](SaveData& s) { BasicTraining(s), GradeRealms(s, 14); }, 3, "--------"},
      {"63 completed", [](SaveData& s) { BasicTraining(s), GradeRealms(s, 63); }, 10, "--------"},
      {"training never counts",
       [](SaveData& s) {
         // Perfects everything and then clears zones 1 to 11. Training's high scores below must
         // open no balloon, while its Suicide course 8 and the heart's courses still open Suicide
         // and balloon 9.
         BasicTraining(s);
         for (int16_t& g : s.Grade.values) g = kPerfected;
         for (int a = 1; a <= 10; ++a)
           for (int d = 1; d <= 4; ++d)
             for (int z = 1; z <= 11; ++z) s.Grade(z, a, d) = 0;
         s.BestTime(0, 2, 1) = 45;
         s.BestCombo(0, 9, 4) = 20;
         s.BestMana(0, 9, 4) = 500;
       },
       1, "------o-", true},
      {"ten Cruciforms open the final quest",
       [](SaveData& s) {
         // Thirty grades alone give 5 zones. The ten Cruciforms of zones 1 to 10 raise that to 11,
         // the final quest.
         BasicTraining(s), GradeRealms(s, 30);
         for (int z = 1; z <= 10; ++z) s.CruciformFound[static_cast<size_t>(z)] = -1;
       },
       11, "--------"},
      {"nine Cruciforms and zone 0's do not",
       [](SaveData& s) {
         // Moving one Cruciform to zone 0 leaves it at 5, so zone 0's Cruciform is not counted.
         BasicTraining(s), GradeRealms(s, 30);
         for (int z = 0; z <= 9; ++z) s.CruciformFound[static_cast<size_t>(z)] = -1;
       },
       5, "--------"},
      {"course 8 on Suicide", [](SaveData& s) { s.Grade(0, 8, 4) = kCompleted; }, 0, "--------", true},
      {"course 8 on Easy", [](SaveData& s) { s.Grade(0, 8, 1) = kCompleted; }, 0, "--------"},
      {"best time 60", [](SaveData& s) { s.BestTime(1, 1, 1) = 60; }, 0, "o-------"},
      {"best time 61", [](SaveData& s) { s.BestTime(1, 1, 1) = 61; }, 0, "--------"},
      {"best time 45 in the final quest", [](SaveData& s) { s.BestTime(11, 3, 4) = 45; }, 0, "o-------"},
      {"101 completed", [](SaveData& s) { GradeRealms(s, 101); }, 0, "-o------"},
      {"100 completed", [](SaveData& s) { GradeRealms(s, 100); }, 0, "--------"},
      {"combo 7", [](SaveData& s) { s.BestCombo(11, 1, 4) = 7; }, 0, "--o-----"},
      {"combo 6", [](SaveData& s) { s.BestCombo(1, 1, 1) = 6; }, 0, "--------"},
      {"mana 101", [](SaveData& s) { s.BestMana(10, 10, 4) = 101; }, 0, "----o---"},
      {"mana 100", [](SaveData& s) { s.BestMana(10, 10, 4) = 100; }, 0, "--------"},
      {"the heart's three courses",
       [](SaveData& s) { s.Grade(0, 10, 4) = s.Grade(0, 5, 1) = s.Grade(0, 4, 1) = kCompleted; }, 0,
       "------o-"},
      {"two of the heart's courses", [](SaveData& s) { s.Grade(0, 10, 4) = s.Grade(0, 5, 1) = kCompleted; },
       0, "--------"},
      {"200 completed", [](SaveData& s) { GradeRealms(s, 200); }, 0, "-o-----o"},
      {"239 completed", [](SaveData& s) { GradeRealms(s, 239); }, 0, "-o-----o"},
      {"240 completed", [](SaveData& s) { GradeRealms(s, 240); }, 0, "-o-----o", false, true},
      {"300 completed", [](SaveData& s) { GradeRealms(s, 300); }, 0, "-o-o---o", false, true},
      {"179 perfected", [](SaveData& s) { GradeRealms(s, 179, kPerfected); }, 0, "-o------"},
      {"180 perfected", [](SaveData& s) { GradeRealms(s, 180, kPerfected); }, 0, "-o------", false, false,
       true},
      {"399 perfected, 400 completed",
       [](SaveData& s) { GradeRealms(s, 400), GradeRealms(s, 399, kPerfected); }, 0, "-o-o-o-o", false, true,
       true},
      {"400 perfected", [](SaveData& s) { GradeRealms(s, 400, kPerfected); }, 0, "-o-o-o-o", false, true,
       true, true},
      {"final quest Act 10 on Suicide", [](SaveData& s) { s.Grade(11, 10, 4) = kCompleted; }, 0, "--------",
       false, false, false, false, true},
      {"final quest Act 10 on Hard", [](SaveData& s) { s.Grade(11, 10, 3) = kCompleted; }, 0, "--------"},
  };
  for (const FlagCase& c : cases) {
    SCOPED_TRACE(c.what);
    SaveData s;
    c.setUp(s);
    const UnlockFlags f = DeriveUnlockFlags(s);
    EXPECT_EQ(f.ZonesOpen, c.zonesOpen);
    EXPECT_EQ(Balloons(f), c.balloons);
    // Balloons 1 and 2 are expected open in every case, a new game included.
    EXPECT_TRUE(f.BalloonOpen[1] && f.BalloonOpen[2]);
    EXPECT_EQ(f.SuicideOpen, c.suicide);
    EXPECT_EQ(f.Completed240, c.completed240);
    EXPECT_EQ(f.Perfected180, c.perfected180);
    EXPECT_EQ(f.EditorOpen, c.editor);
    // Only the final quest's Act 10 on Suicide marks Zarad done; the Hard case shows a lower
    // difficulty does not.
    EXPECT_EQ(f.ZaradDone.All(), c.zarad);
    EXPECT_EQ(f.ZaradDone.Soundtrack, c.zarad);
  }
}

TEST(Progress, StatisticsCountOnlyTheirZones) {
  SaveData s;
  // CompletedCount and PerfectedCount skip training and the final quest, and a perfected grade
  // also counts as completed. That gives 2 and 1 here.
  s.Grade(0, 1, 1) = kPerfected;  // training
  s.Grade(1, 1, 1) = kCompleted;
  s.Grade(10, 10, 4) = kPerfected;
  s.Grade(11, 1, 4) = kPerfected;  // final quest
  s.BestTime(0, 1, 1) = 10;
  // The best time, combo and mana leave out training but take in the final quest. That is why 200
  // beats the untouched 780s and training's 10 is ignored.
  s.BestTime(11, 2, 4) = 200;
  s.BestTime(3, 2, 1) = 250;
  s.BestCombo(0, 1, 1) = 50;
  s.BestCombo(11, 2, 4) = 9;
  s.BestMana(0, 1, 1) = 900;
  s.BestMana(2, 2, 2) = 33;
  s.CruciformFound[0] = s.CruciformFound[11] = s.CruciformFound[12] = -1;
  s.CruciformFound[4] = -1;
  // Zone 4 alone counts, since indices 0, 11 and 12 lie outside the counted zones and 1 is not -1.
  s.CruciformFound[5] = 1;  // only -1 means collected
  EXPECT_EQ(CompletedCount(s), 2);
  EXPECT_EQ(PerfectedCount(s), 1);
  EXPECT_EQ(GradeCount(s, 3), 0);
  EXPECT_EQ(BestTimeOverall(s), 200);
  EXPECT_EQ(BestComboOverall(s), 9);
  EXPECT_EQ(BestManaOverall(s), 33);
  EXPECT_EQ(CruciformCount(s), 1);
  EXPECT_EQ(BestTimeOverall(SaveData{}), 780);
}

// Everything a player can do: the record AllComplete asks for.
SaveData Everything() {
  // Perfecting every grade covers the grade requirements. The time, combo and mana sit just past
  // the balloon 3, 5 and 7 thresholds seen in the flag cases.
  SaveData s;
  for (int16_t& g : s.Grade.values) g = kPerfected;
  s.BestTime(1, 1, 1) = 50;
  s.BestCombo(1, 1, 1) = 7;
  s.BestMana(1, 1, 1) = 101;
  return s;
}

TEST(Progress, AllCompleteNeedsEveryPart) {
  EXPECT_TRUE(AllComplete(Everything()));
  EXPECT_FALSE(AllComplete(SaveData{}));
  // Each entry spoils exactly one requirement of an otherwise complete record.
  const std::pair<const char*, std::function<void(SaveData&)>> missing[] = {
      {"a Realm grade", [](SaveData& s) { s.Grade(6, 6, 2) = kCompleted; }},
      {"balloon 3", [](SaveData& s) { s.BestTime(1, 1, 1) = 61; }},
      {"balloon 5", [](SaveData& s) { s.BestCombo(1, 1, 1) = 6; }},
      {"balloon 7", [](SaveData& s) { s.BestMana(1, 1, 1) = 100; }},
      {"training course 5 on Easy", [](SaveData& s) { s.Grade(0, 5, 1) = kCompleted; }},
      {"training course 6 on Suicide", [](SaveData& s) { s.Grade(0, 6, 4) = kCompleted; }},
      {"final quest Act 4", [](SaveData& s) { s.Grade(11, 4, 4) = kCompleted; }},
  };
  for (const auto& [what, spoil] : missing) {
    SaveData s = Everything();
    spoil(s);
    EXPECT_FALSE(AllComplete(s)) << what;
  }
  // Grades nobody can earn do not matter: training course 6 on Easy, the final quest on Easy.
  SaveData s = Everything();
  // Training course 6 and the final quest on difficulty 1 are skipped, while the same grades on
  // difficulty 4 are required above.
  s.Grade(0, 6, 1) = s.Grade(11, 4, 1) = kNotCompleted;
  EXPECT_TRUE(AllComplete(s));
}

}  // namespace
}  // namespace nw
