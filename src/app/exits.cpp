/*
 * Saves the progress, fades the music, restores the desktop display mode and stops audio. Only
 * then does it throw QuitGame{0}, so nothing is still playing when the program ends.
 */
#include "app/exits.h"

#include "base/errors.h"
#include "data/save_file.h"
#include "platform/music.h"
#include "platform/pacing.h"
#include "platform/sound.h"

namespace nw {

void QuitFromMenu(Game& game) {
  MainWindow& m = game.Main;
  WriteSaveData(m.paths, game.Save);
  FadeMusic(m, 50, 0, 5, 0);
  SetDisplayMode(m, m.DesktopWidth, m.DesktopHeight);
  StopAudio(m);
  throw QuitGame{0};
}

}  // namespace nw
