/*
 * Turns the campaign screen's keys into changes of CampaignState and commands for the screen loop.
 * Held arrows only start a zone scroll or a list move, and AdvanceAnimations applies the change
 * when that animation ends. While either animation runs, both readers return early, so a press
 * stays in LastKey until the animation is over. SelectedItem and ListLength choose the act,
 * difficulty or balloon list by Stage, so one set of keys serves all three stages. Enter and
 * Escape walk Stage forward and back.
 */
#include "campaign/campaign_input.h"

#include <algorithm>

#include "campaign/campaign_draw.h"
#include "campaign/world.h"
#include "data/save_file.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "platform/sound.h"
#include "play/act_loading.h"

namespace nw {
namespace {

// Only the direction is set here; AdvanceAnimations moves the selection by it once the move
// reaches its end.
void StartListMove(MainWindow& m, CampaignState& s, int direction) {
  s.moveDirection = direction;
  PlaySound(m, "catch");
}

// The act resets to 1 at once, because the zone being scrolled to may have fewer open Acts than
// the current one.
void StartScroll(MainWindow& m, CampaignState& s, int direction) {
  s.scrollDirection = direction;
  s.SelAct = 1;
  PlaySound(m, "select");
}

// Choosing the item already selected makes no sound and changes nothing.
void Select(MainWindow& m, int& item, int value, const char* sound) {
  if (value == item) return;
  item = value;
  PlaySound(m, sound);
}

// Each stage moves one step forward, and the last choice asks the loop to start the Act.
CampaignCommand Enter(Game& game, CampaignState& s) {
  MainWindow& m = game.Main;
  switch (s.Stage) {
    case kChooseAct:
      PlaySound(m, "portal2");
      s.Stage = kChooseDifficulty;
      LoadAct(game, ActNumberOf(s.SelZone, s.SelAct), false);
      // Zones without a choice play a fixed difficulty (see PlayedDifficulty), so Easy just keeps
      // their list to one line. A Realm keeps the earlier choice, cut down to what is unlocked: a
      // previous Suicide falls to Hard once Suicide is locked.
      if (!ChoosesDifficulty(s.SelZone))
        s.SelDifficulty = kEasy;
      else
        s.SelDifficulty = std::min(s.SelDifficulty, HardestDifficulty(game.Unlocks));
      if (s.SelZone != kFinalQuestZone) DrawMiniMap(game, s.SelZone);
      return CampaignCommand::kNone;
    case kChooseDifficulty:
      // Suicide skips the balloon choice, as do zones whose difficulty is fixed; both start with
      // the Rainbow balloon.
      if (ChoosesDifficulty(s.SelZone) && s.SelDifficulty != kSuicide) {
        PlaySound(m, "portal2");
        s.Stage = kChooseBalloon;
        return CampaignCommand::kNone;
      }
      s.SelBalloon = kRainbow;  // the balloon is not chosen here
      return CampaignCommand::kStartAct;
    default:
      // A locked balloon buzzes and keeps the player on the balloon list.
      if (!game.Unlocks.BalloonOpen[s.SelBalloon]) {
        PlaySound(m, "buzzer");
        return CampaignCommand::kNone;
      }
      return CampaignCommand::kStartAct;
  }
}

}  // namespace

// The act list holds only the zone's open Acts, so the down arrow and PageDown stop at the last
// open one.
int ListLength(const Game& game, const CampaignState& s) {
  switch (s.Stage) {
    case kChooseAct: return game.Save.ActsOpen[s.SelZone];
    case kChooseDifficulty: return ChoosesDifficulty(s.SelZone) ? HardestDifficulty(game.Unlocks) : 1;
    default: return kBalloons;
  }
}

int& SelectedItem(CampaignState& s) {
  switch (s.Stage) {
    case kChooseAct: return s.SelAct;
    case kChooseDifficulty: return s.SelDifficulty;
    default: return s.SelBalloon;
  }
}

void ReadHeldKeys(Game& game, CampaignState& s) {
  MainWindow& m = game.Main;
  if (s.Animating()) return;
  if (s.Stage == kChooseAct) {
    // Left goes to the lower zone and right to the higher one, up to ZonesOpen. The sign is
    // reversed because AdvanceAnimations subtracts it from SelZone.
    if (IsKeyDown(m, kKeyLeft) && s.SelZone > 0) return StartScroll(m, s, 1);
    if (IsKeyDown(m, kKeyRight) && s.SelZone < game.Unlocks.ZonesOpen) return StartScroll(m, s, -1);
  }
  // With a fixed difficulty the one-line list has nowhere to move.
  if (s.Stage == kChooseDifficulty && !ChoosesDifficulty(s.SelZone)) return;
  const int item = SelectedItem(s);
  if (IsKeyDown(m, kKeyUp) && item > 1) return StartListMove(m, s, -1);
  if (IsKeyDown(m, kKeyDown) && item < ListLength(game, s)) return StartListMove(m, s, 1);
}

CampaignCommand ReadPressedKey(Game& game, CampaignState& s) {
  MainWindow& m = game.Main;
  if (s.Animating()) return CampaignCommand::kNone;  // the press waits for the animation
  const int key = m.LastKey;
  // Clearing the key makes each press count once.
  m.LastKey = 0;
  const bool fixedDifficulty = s.Stage == kChooseDifficulty && !ChoosesDifficulty(s.SelZone);
  if (s.Stage == kChooseAct && key >= kKey0 && key <= kKey0 + 9) {
    // Digits 1..9 pick that Act and 0 picks Act 10, so the 3 key selects Act 3. A digit past the
    // zone's open Acts is ignored.
    const int act = key == kKey0 ? 10 : key - kKey0;
    if (act <= game.Save.ActsOpen[s.SelZone]) Select(m, s.SelAct, act, "catch");
    return CampaignCommand::kNone;
  }
  switch (key) {
    case kKeyHome:
    case kKeyEnd:
      if (s.Stage != kChooseAct) break;
      // Home jumps to zone 0 and End to the highest open zone, at once and without the scroll
      // animation.
      if (const int zone = key == kKeyHome ? 0 : game.Unlocks.ZonesOpen; zone != s.SelZone) {
        s.SelZone = zone;
        s.SelAct = 1;
        PlaySound(m, "portal2");
      }
      break;
    case kKeyPageUp:
      if (!fixedDifficulty) Select(m, SelectedItem(s), 1, "catch");
      break;
    case kKeyPageDown:
      if (!fixedDifficulty) Select(m, SelectedItem(s), ListLength(game, s), "catch");
      break;
    case kKeyEscape:
      if (s.Stage == kChooseAct) {
        PlaySound(m, "portal2");
        WriteSaveData(m.paths, game.Save);
        return CampaignCommand::kLeave;
      }
      // Escape steps back one stage: from balloon to difficulty, or from difficulty to act.
      --s.Stage;
      PlaySound(m, "drop");
      break;
    case kKeyEnter: return Enter(game, s);
    default: break;
  }
  return CampaignCommand::kNone;
}

void AdvanceAnimations(CampaignState& s) {
  if (s.scrollDirection != 0) {
    s.ZoneScroll += kZoneScrollStep * s.scrollDirection;
    // At 15 a frame, the scroll passes 205 on its 14th frame (210), and only then does the zone
    // change.
    if (s.ZoneScroll >= kZoneScrollEnd || s.ZoneScroll <= -kZoneScrollEnd) {
      s.SelZone -= s.scrollDirection;  // the panels slide right to bring in the zone on the left
      s.ZoneScroll = 0;
      s.scrollDirection = 0;
    }
  }
  if (s.moveDirection != 0) {
    s.ListMove += kListMoveStep * s.moveDirection;
    // A list move takes three frames of 5 to reach 15, and only then does the selection change.
    if (s.ListMove >= kListMoveEnd || s.ListMove <= -kListMoveEnd) {
      SelectedItem(s) += s.moveDirection;
      s.ListMove = 0;
      s.moveDirection = 0;
    }
  }
}

}  // namespace nw
