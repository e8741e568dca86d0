/*
 * Runs one chosen Act from its briefing to its saved results. LaunchAct loads the balloon, shows
 * any briefing that a training course or the final quest's first Act needs, and hands play to
 * PlayAct. It then turns the outcome into announcement boxes through RecordActResults and writes
 * the save. The campaign state s is only read along the way.
 */
#include "campaign/act_launch.h"

#include "campaign/results.h"
#include "campaign/world.h"
#include "data/save_file.h"
#include "platform/music.h"
#include "platform/sheet_loading.h"
#include "platform/sound.h"
#include "play/play_act.h"
#include "ui/message_box.h"

namespace nw {
namespace {

// Training courses 1..8 offer their briefing with a choice, 9 and 10 with a plain box. False
// when the player backs out.
bool TrainingBriefing(Game& game, const CampaignState& s) {
  // Indexed by the course number, so s.briefings must hold an entry for each course.
  const std::string& text = s.briefings[static_cast<size_t>(s.SelAct)];
  if (s.SelAct >= 9) return MessageBoxScreen(game, text, game.Act.ActName) != 0;
  // "Watch Example" joins these once the example replays exist.
  return MessageBoxScreen(game, text, game.Act.ActName, {"Play Act", "Back"}, 1) == 1;
}

ActResult PlayChosenAct(Game& game, const CampaignState& s) {
  const int difficulty = PlayedDifficulty(s.SelZone, s.SelAct, s.SelDifficulty);
  PlayActOptions options;
  // Replays are recorded only when the saved setting is -1.
  options.recordReplay = game.Save.SaveReplays == -1;
  const int outcome = PlayAct(game, ActNumberOf(s.SelZone, s.SelAct), difficulty,
                              game.Save.CruciformFound[s.SelZone], options);
  const PlayState& p = game.Play;
  return {outcome, p.ActSeconds, p.ActBestCombo, p.ActMana, p.RelicTaken};
}

// The boxes the outcome earns, one after another; true when the finale has played.
bool ShowResults(Game& game, const CampaignState& s, const ActResult& result, PlayEnding playEnding) {
  MainWindow& m = game.Main;
  PlayMusic(m, MusicFile(0), true);
  const PlayedAct played{s.SelZone, s.SelAct, PlayedDifficulty(s.SelZone, s.SelAct, s.SelDifficulty)};
  bool finale = false;
  for (const Announcement& a : RecordActResults(game.Save, game.Unlocks, played, result)) {
    if (a.kind == Announcement::Kind::kFinale) {
      // Saved before the ending runs, so the results are on disk by then; continue skips the box
      // for this announcement.
      WriteSaveData(m.paths, game.Save);
      playEnding(game);
      finale = true;
      continue;
    }
    for (std::string_view sound : a.sounds) PlaySound(m, sound);
    MessageBoxScreen(game, a.text, a.title);
  }
  // The finale path has already saved.
  if (!finale) WriteSaveData(m.paths, game.Save);
  return finale;
}

}  // namespace

LaunchOutcome LaunchAct(Game& game, CampaignState& s, PlayEnding playEnding) {
  MainWindow& m = game.Main;
  game.Play.ChosenBalloon = s.SelBalloon;
  LoadBalloonSheet(m, s.SelBalloon);
  PlaySound(m, "portal1");
  if (s.SelZone == kTrainingZone && !TrainingBriefing(game, s)) return LaunchOutcome::kBackToDifficulty;
  // This box appears only for the final quest's first Act, while it is the only Act open there.
  if (s.SelZone == kFinalQuestZone && game.Save.ActsOpen[kFinalQuestZone] == 1)
    MessageBoxScreen(game, kFinalQuestBriefing, "The Final Zarad");
  const ActResult result = PlayChosenAct(game, s);
  return ShowResults(game, s, result, playEnding) ? LaunchOutcome::kFinished : LaunchOutcome::kPlayed;
}

}  // namespace nw
