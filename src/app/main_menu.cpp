/*
 * Runs the menus behind the title screen: the top menu and its Story and Extras submenus. Each is
 * a loop that rebuilds its entries from game.Unlocks, shows their texts with ListMenu and maps the
 * 1-based choice back to an action through the entries vector. Escape (0) or Back returns to the
 * menu above, and each loop keeps its cursor on the item last chosen. After a choice is handled,
 * game.Decor.backgroundReady is cleared so the next ListMenu places its stars afresh.
 */
#include "app/main_menu.h"

#include "app/ending.h"
#include "app/exits.h"
#include "app/game_texts.h"
#include "app/soundtrack_player.h"
#include "campaign/campaign_screen.h"
#include "platform/music.h"
#include "platform/sound.h"
#include "ui/list_menu.h"
#include "ui/menu_entries.h"
#include "ui/message_box.h"

namespace nw {
namespace {

constexpr int kMenuMusic = 1;

enum class TopChoice { kPlayGame, kStory, kOptions, kExtras, kQuit };
enum class StoryChoice { kZarad, kVictory, kBack };
enum class ExtrasChoice { kSoundtrack, kBack };

void PlayMenuMusic(MainWindow& m) { PlayMusic(m, MusicFile(kMenuMusic), true); }

void StoryMenu(Game& game) {
  MainWindow& m = game.Main;
  int cursor = 1;
  for (;;) {
    // Rebuilt on each pass, so "Barnaby's Victory" appears only once ZaradDone.Victory is set.
    std::vector<MenuEntry<StoryChoice>> entries = {{"Barnaby's Zarad", StoryChoice::kZarad}};
    if (game.Unlocks.ZaradDone.Victory) entries.push_back({"Barnaby's Victory", StoryChoice::kVictory});
    entries.push_back({"Back", StoryChoice::kBack});
    const int chosen = ListMenu(game, MenuTexts(entries), true, "", cursor);
    // ListMenu's answer is 1-based, hence chosen − 1. Escape gives 0 and leaves like Back.
    if (chosen == 0 || entries[chosen - 1].action == StoryChoice::kBack) return;
    cursor = chosen;
    if (entries[chosen - 1].action == StoryChoice::kZarad) {
      MessageBoxScreen(game, kStoryText, "Barnaby's Zarad");
    } else {
      // The menu music fades before the ending sequence and is restarted after it.
      FadeMusic(m, 50, 0, 4, 0);
      EndingSequence(game);
      PlayMenuMusic(m);
    }
    game.Decor.backgroundReady = false;
  }
}

void ExtrasMenu(Game& game) {
  MainWindow& m = game.Main;
  int cursor = 1;
  for (;;) {
    std::vector<MenuEntry<ExtrasChoice>> entries;
    if (game.Unlocks.ZaradDone.Soundtrack) entries.push_back({"Soundtrack", ExtrasChoice::kSoundtrack});
    // The Act editor joins this menu when it is built.
    entries.push_back({"Back", ExtrasChoice::kBack});
    const int chosen = ListMenu(game, MenuTexts(entries), true, "", cursor);
    if (chosen == 0 || entries[chosen - 1].action == ExtrasChoice::kBack) return;
    cursor = chosen;
    FadeMusic(m, 50, 0, 5, 0);
    PlaySound(m, "b1");
    PlaySound(m, "b2");
    // The piece it returns is not needed here; the menu music restarts either way.
    SoundtrackPlayer(game, 0);
    PlayMenuMusic(m);
    game.Decor.backgroundReady = false;
  }
}

}  // namespace

void MainMenu(Game& game) {
  MainWindow& m = game.Main;
  PlayMenuMusic(m);
  PlaySound(m, "portal1");
  int cursor = 1;
  for (;;) {
    std::vector<MenuEntry<TopChoice>> entries = {
        {"Play Game", TopChoice::kPlayGame}, {"Story", TopChoice::kStory}, {"Options", TopChoice::kOptions}};
    if (game.Unlocks.EditorOpen || game.Unlocks.ZaradDone.Soundtrack)
      entries.push_back({"Extras", TopChoice::kExtras});
    entries.push_back({"Quit", TopChoice::kQuit});
    const int chosen = ListMenu(game, MenuTexts(entries), true, "", cursor);
    // Escape in the top menu returns to the title screen.
    if (chosen == 0) return;
    cursor = chosen;
    switch (entries[chosen - 1].action) {
      case TopChoice::kPlayGame:
        FadeMusic(m, 50, 0, 5, 0);
        CampaignScreen(game, EndingSequence);
        PlayMenuMusic(m);
        break;
      case TopChoice::kStory: StoryMenu(game); break;
      case TopChoice::kOptions:
        // True means the save data was deleted. The menus return to the title so they are rebuilt
        // from the fresh unlock flags.
        if (OptionsMenu(game)) return;
        break;
      case TopChoice::kExtras: ExtrasMenu(game); break;
      case TopChoice::kQuit: QuitFromMenu(game);
    }
    game.Decor.backgroundReady = false;
  }
}

}  // namespace nw
