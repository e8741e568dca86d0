/*
 * Runs the campaign screen's loop: each pass draws a frame, advances the animations, ends the
 * frame, then reads the held keys and the pressed key. A started Act hands control to LaunchAct,
 * and its outcome either ends the screen or picks the stage to resume at.
 */
#include "campaign/campaign_screen.h"

#include "campaign/act_launch.h"
#include "campaign/campaign_draw.h"
#include "campaign/campaign_input.h"
#include "campaign/world.h"
#include "platform/music.h"
#include "platform/pacing.h"
#include "play/act_loading.h"

namespace nw {
namespace {

void Open(Game& game, CampaignState& s) {
  MainWindow& m = game.Main;
  s.briefings = TrainingBriefings(game.Save.Keys());
  // The screen opens on zone 1 once any zone beyond training is open, and on training otherwise.
  s.SelZone = game.Unlocks.ZonesOpen > 0 ? 1 : 0;
  LoadAct(game, ActNumberOf(s.SelZone, s.SelAct), false);
  PlaceSpecks(game, s);
  FillPage(m, kWhite, kFramePeriod);
  PlayMusic(m, MusicFile(0), true);
}

void DrawFrame(Game& game, CampaignState& s) {
  game.Main.GFXPage.Fill(kBlack);
  MoveAndDrawSpecks(game, s);
  DrawProgressCounters(game);
  DrawZonePanels(game, s);
  // The highlight dims by 0x1100 a frame: 0x8800, 0x7700, 0x6600, 0x5500, then back to the
  // brightest, a cycle of four frames.
  s.highlight -= kHighlightStep;
  if (s.highlight < kHighlightDimmest) s.highlight = kHighlightBrightest;
}

}  // namespace

void CampaignScreen(Game& game, PlayEnding playEnding) {
  MainWindow& m = game.Main;
  CampaignState s;
  Open(game, s);
  BeginFrames(m);
  for (;;) {
    DrawFrame(game, s);
    AdvanceAnimations(s);
    EndFrame(m);
    ReadHeldKeys(game, s);
    switch (ReadPressedKey(game, s)) {
      case CampaignCommand::kLeave: return;
      case CampaignCommand::kStartAct:
        switch (LaunchAct(game, s, playEnding)) {
          case LaunchOutcome::kFinished: return;
          case LaunchOutcome::kPlayed: s.Stage = kChooseAct; break;
          case LaunchOutcome::kBackToDifficulty: s.Stage = kChooseDifficulty; break;
        }
        // Frames restart after the Act, just as after Open.
        BeginFrames(m);
        break;
      case CampaignCommand::kNone: break;
    }
  }
}

}  // namespace nw
