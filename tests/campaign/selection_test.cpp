// Choosing a zone, an Act, a difficulty and a balloon with the keys, against save records.
#include <gtest/gtest.h>

#include "campaign/campaign_input.h"
#include "campaign/world.h"
#include "platform/keys.h"
#include "platform/pacing.h"
#include "screens/screen_fixture.h"

namespace nw {
namespace {

class Selection : public test::ScreenTest {
 protected:
  // A player who has opened three zones, four Acts of zone 2 and Suicide, and balloon 5.
  void RichPlayer() {
    // Zone 0 gets all ten Acts so that key 0 can reach Act 10, while zone 2 stops at Act 4;
    // balloon 5 is opened here.
    game().Unlocks.ZonesOpen = 3;
    game().Unlocks.SuicideOpen = true;
    game().Unlocks.BalloonOpen[5] = true;
    game().Save.ActsOpen[2] = 4;
    game().Save.ActsOpen[0] = 10;
  }
  // Holds a key for one frame and runs the screen's animations until they settle.
  void Hold(int key) {
    // Start and end frame are both frame_, so the key counts as held for one frame only; moving
    // frame_ on afterwards puts the next Hold on a new frame.
    h.platform.Schedule({ScriptLine::Kind::Hold, frame_, frame_, key, {}});
    ReadHeldKeys(game(), s);
    // The cap of 20 frames stops the loop on an animation that never settles; a zone scroll takes
    // 14.
    for (int i = 0; i < 20 && s.Animating(); ++i) AdvanceAnimations(s);
    PresentPage(game().Main);  // the key is let go
    ++frame_;
  }
  CampaignCommand Press(int key) {
    // Press goes through LastKey and ReadPressedKey rather than the schedule, and returns the
    // command the key produced.
    game().Main.LastKey = key;
    return ReadPressedKey(game(), s);
  }
  CampaignState s;
  int frame_ = 0;
};

TEST_F(Selection, AFreshSaveOffersOnlyTheFirstTrainingCourse) {
  // On a fresh save every arrow, jump and digit key must leave zone 0, Act 1 selected, and none of
  // the three named sounds may play.
  for (int key : {kKeyLeft, kKeyRight, kKeyDown, kKeyUp}) Hold(key);
  for (int key : {int{kKeyHome}, int{kKeyEnd}, int{kKeyPageDown}, int{'2'}, int{kKey0}}) Press(key);
  EXPECT_EQ(s.SelZone, 0);
  EXPECT_EQ(s.SelAct, 1);
  EXPECT_EQ(TimesPlayed("catch") + TimesPlayed("select") + TimesPlayed("portal2"), 0);
}

TEST_F(Selection, ZonesScrollOneAtATimeAndActsStayWithinTheOpenOnes) {
  RichPlayer();
  s.SelZone = 1;
  Hold(kKeyRight);
  EXPECT_EQ(s.SelZone, 2);
  EXPECT_EQ(s.ZoneScroll, 0);
  // Four Downs from Act 1 would reach Act 5, but zone 2 has only four open, so the selection stops
  // on 4.
  Hold(kKeyDown), Hold(kKeyDown), Hold(kKeyDown), Hold(kKeyDown);
  EXPECT_EQ(s.SelAct, 4) << "the last open Act";
  Press('2');
  EXPECT_EQ(s.SelAct, 2);
  Press('5');
  EXPECT_EQ(s.SelAct, 2) << "a closed Act";
  // PageDown jumps to the last open Act of the zone.
  Press(kKeyPageDown);
  EXPECT_EQ(s.SelAct, 4);
  Press(kKeyHome);
  EXPECT_EQ(s.SelZone, 0);
  EXPECT_EQ(s.SelAct, 1);
  Press(kKey0);
  EXPECT_EQ(s.SelAct, 10) << "0 is Act 10";
  // With ZonesOpen at 3, End lands on zone 3.
  Press(kKeyEnd);
  EXPECT_EQ(s.SelZone, 3);
}

TEST_F(Selection, AScrollIgnoresFurtherKeysUntilItEnds) {
  RichPlayer();
  // The hold covers frames 0 and 1, so the second ReadHeldKeys still sees Right while the first
  // scroll is running.
  h.platform.Schedule({ScriptLine::Kind::Hold, 0, 1, kKeyRight, {}});
  ReadHeldKeys(game(), s);
  AdvanceAnimations(s);
  ReadHeldKeys(game(), s);  // still held: no second scroll on top of the first
  EXPECT_EQ(Press(kKeyEnter), CampaignCommand::kNone);
  EXPECT_EQ(s.Stage, kChooseAct);
  // Starts at 1 to count the AdvanceAnimations call already made above.
  int frames = 1;
  while (s.Animating()) AdvanceAnimations(s), ++frames;
  // 205 / 15 is 13.67, so the last partial step makes it 14 frames.
  EXPECT_EQ(frames, 14) << "205 pixels at 15 a frame";
  EXPECT_EQ(s.SelZone, 1);
}

TEST_F(Selection, DifficultyAndBalloonStagesFollowTheUnlocks) {
  RichPlayer();
  s.SelZone = 2;
  Press(kKeyEnter);
  ASSERT_EQ(s.Stage, kChooseDifficulty);
  Press(kKeyPageDown);
  EXPECT_EQ(s.SelDifficulty, kSuicide);
  EXPECT_EQ(Press(kKeyEnter), CampaignCommand::kStartAct) << "Suicide skips the balloon";
  EXPECT_EQ(s.SelBalloon, kRainbow);

  // Up moves back to Hard, where Enter leads to the balloon stage instead of starting the Act.
  Hold(kKeyUp);
  EXPECT_EQ(Press(kKeyEnter), CampaignCommand::kNone);
  ASSERT_EQ(s.Stage, kChooseBalloon);
  Hold(kKeyDown), Hold(kKeyDown);
  EXPECT_EQ(s.SelBalloon, 3) << "closed balloons can be highlighted";
  // Enter on the closed balloon 3 only plays the buzzer and keeps the stage.
  EXPECT_EQ(Press(kKeyEnter), CampaignCommand::kNone);
  EXPECT_EQ(TimesPlayed("buzzer"), 1);
  Hold(kKeyDown), Hold(kKeyDown);
  EXPECT_EQ(Press(kKeyEnter), CampaignCommand::kStartAct) << "balloon 5 is open";
  // Each Escape steps one stage back; from the Act stage it returns kLeave.
  Press(kKeyEscape);
  Press(kKeyEscape);
  EXPECT_EQ(s.Stage, kChooseAct);
  EXPECT_EQ(Press(kKeyEscape), CampaignCommand::kLeave);
}

TEST_F(Selection, TrainingAndTheFinalQuestStartStraightFromTheirOnlyLine) {
  RichPlayer();
  game().Unlocks.SuicideOpen = false;
  s.SelZone = 0;
  s.SelDifficulty = kHard;
  // Entering zone 0 forces Easy even though Hard was chosen before.
  Press(kKeyEnter);
  EXPECT_EQ(s.SelDifficulty, kEasy);
  Hold(kKeyDown);
  Press(kKeyPageDown);
  EXPECT_EQ(s.SelDifficulty, kEasy) << "no difficulty to choose";
  EXPECT_EQ(Press(kKeyEnter), CampaignCommand::kStartAct);

  // Resets the whole state so the second half starts from defaults.
  s = {};
  s.SelZone = 2;
  // Suicide is preselected but was closed above, so entering zone 2 falls back to Hard.
  s.SelDifficulty = kSuicide;
  Press(kKeyEnter);
  EXPECT_EQ(s.SelDifficulty, kHard) << "Suicide is not open";
}

}  // namespace
}  // namespace nw
