/*
 * Runs the Options menu and its two sub-screens, the control presets and the save-data deletion.
 * OptionEntries rebuilds the items from game.Save and game.Unlocks on every pass, so a toggle's
 * new value shows at once. The replay-folder item appears only while Save Replays is on, and the
 * Acts item only when the editor is open. The cursor is kept as an OptionChoice rather than a
 * position, because items come and go as the toggles change.
 */
#include <string>

#include "app/control_setup.h"
#include "app/main_menu.h"
#include "data/progress.h"
#include "data/save_file.h"
#include "platform/music.h"
#include "platform/pacing.h"
#include "platform/sound.h"
#include "ui/list_menu.h"
#include "ui/menu_entries.h"

namespace nw {
namespace {

enum class OptionChoice {
  kSetControls,
  kCheckForUpdates,
  kSaveReplays,
  kReplaysToDocuments,
  kActsToDocuments,
  kDeleteSaveData,
  kBack
};

std::string YesNo(bool yes) { return yes ? "YES" : "NO"; }

// Rebuilt every time, so the toggles read what they are now.
std::vector<MenuEntry<OptionChoice>> OptionEntries(const Game& game) {
  const SaveData& s = game.Save;
  std::vector<MenuEntry<OptionChoice>> entries = {
      {"Set Controls", OptionChoice::kSetControls},
      {"Check For Updates (" + YesNo(!s.SkipUpdateCheck) + ")", OptionChoice::kCheckForUpdates},
      {"Save Replays (" + YesNo(s.SaveReplays) + ")", OptionChoice::kSaveReplays}};
  if (s.SaveReplays)
    entries.push_back({"Save Replays To Documents Folder (" + YesNo(s.SaveReplaysToDocuments) + ")",
                       OptionChoice::kReplaysToDocuments});
  if (game.Unlocks.EditorOpen)
    entries.push_back({"Save Acts To Documents Folder (" + YesNo(s.SaveActsToDocuments) + ")",
                       OptionChoice::kActsToDocuments});
  entries.push_back({"Delete Save Data", OptionChoice::kDeleteSaveData});
  entries.push_back({"Back", OptionChoice::kBack});
  return entries;
}

// The flags are int16_t with 0 for off and −1 for on. Any non-zero value turns off: 1 becomes 0,
// and 0 becomes −1.
void Toggle(int16_t& option) { option = option ? 0 : -1; }

void SetControlsMenu(Game& game) {
  MainWindow& m = game.Main;
  int cursor = 1;
  for (;;) {
    const MenuItems items = {std::string(kControlPresets[0].name), std::string(kControlPresets[1].name),
                             "Custom", "Back"};
    const int chosen = ListMenu(game, items, true, "", cursor);
    // Item 4 is Back, and Escape gives 0.
    if (chosen == 0 || chosen == 4) return;
    cursor = chosen;
    if (chosen <= 2) {
      // Items 1 and 2 pick presets 0 and 1.
      game.Save.SetKeys(kControlPresets[chosen - 1].controls);
      PlaySound(m, "kill1");
    } else {
      ControlSetup(game);
      game.Decor.backgroundReady = false;
    }
  }
}

// "Really Delete Save File?": true when the player said yes and the save data is gone.
bool DeleteSaveData(Game& game) {
  MainWindow& m = game.Main;
  // "No" is item 1 and holds the starting cursor, so Enter at once or Escape (0) keeps the data.
  if (ListMenu(game, {"No", "Yes"}, true, "Really Delete Save File?", 1) != 2) return false;
  DeleteSaveFile(m.paths);
  // Reloaded after the deletion so game.Save and game.Unlocks are rebuilt from what is now in the
  // paths.
  game.Save = LoadSaveData(m.paths);
  game.Unlocks = DeriveUnlockFlags(game.Save);
  PlaySound(m, "kill2");
  // Six fills alternate white and black, a flash of three white frames.
  for (Colour c : {kWhite, kBlack, kWhite, kBlack, kWhite, kBlack}) FillPage(m, c, kFramePeriod);
  StopMusic(m);
  Wait(m, 1.0);
  return true;
}

}  // namespace

MenuItems OptionsMenuItems(const Game& game) { return MenuTexts(OptionEntries(game)); }

bool OptionsMenu(Game& game) {
  SaveData& s = game.Save;
  OptionChoice cursor = OptionChoice::kSetControls;
  for (;;) {
    const auto entries = OptionEntries(game);
    // PositionOf finds the remembered choice in the rebuilt list. For example, turning Save
    // Replays off removes the item below it, and a later item moves up one place.
    const int chosen = ListMenu(game, MenuTexts(entries), true, "", PositionOf(entries, cursor));
    if (chosen == 0) return false;
    cursor = entries[chosen - 1].action;
    switch (cursor) {
      case OptionChoice::kSetControls:
        SetControlsMenu(game);
        game.Decor.backgroundReady = false;
        break;
      case OptionChoice::kCheckForUpdates: Toggle(s.SkipUpdateCheck); break;
      case OptionChoice::kSaveReplays: Toggle(s.SaveReplays); break;
      case OptionChoice::kReplaysToDocuments: Toggle(s.SaveReplaysToDocuments); break;
      case OptionChoice::kActsToDocuments: Toggle(s.SaveActsToDocuments); break;
      case OptionChoice::kDeleteSaveData:
        // The true is passed on to MainMenu, which then returns to the title screen.
        if (DeleteSaveData(game)) return true;
        break;
      case OptionChoice::kBack: return false;
    }
  }
}

}  // namespace nw
