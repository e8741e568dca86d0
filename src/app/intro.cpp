/*
 * Plays the opening sequence once, then shows the title screen and the main menu in turn with no
 * way out of that loop. OpeningSequence places the stars and clouds in game.Decor, starts the tune
 * and runs four phases in order: stars fading in, the sky scrolling up, the makers' logo rising,
 * and the title lines. Each phase is its own frame loop between BeginFrames and EndFrame and reads
 * LastKey after each frame. A phase returns false on Enter, and the && chain then skips the phases
 * after it. LastKey is cleared before the opening and before the title screen, so an earlier Enter
 * cannot skip them.
 */
#include "app/intro.h"

#include "app/game_texts.h"
#include "app/main_menu.h"
#include "base/rounding.h"
#include "draw/raster.h"
#include "draw/sprites.h"
#include "draw/text.h"
#include "platform/keys.h"
#include "platform/music.h"
#include "platform/pacing.h"
#include "platform/sheet_loading.h"
#include "ui/decor.h"

namespace nw {
namespace {

constexpr double kStarFadePeriod = 0.05;
// Targets are set to multiples of 17 (119 is 7 × 17), so stepping a star up by 17 from black lands
// on its target.
constexpr int kStarStep = 17;

// Each phase draws a frame and says whether it is over; Enter ends the whole opening.
bool SkipPressed(MainWindow& m) { return m.LastKey == kKeyEnter; }

bool StarsFadeIn(Game& game) {
  MainWindow& m = game.Main;
  // Starting at 0 makes the very first frame brighten every unlit star.
  int countdown = 0;
  BeginFrames(m);
  for (;;) {
    m.GFXPage.Fill(kBlack);
    bool allLit = true;
    for (Star& s : game.Decor.stars) {
      const int level = RedOf(s.colour);
      if (level < RedOf(s.target)) {
        allLit = false;
        if (countdown == 0) s.colour = Grey(level + kStarStep);
      }
      DrawStar(game, s, s.x, s.y);
    }
    if (--countdown < 0) countdown = 10;  // a step brighter every eleventh frame
    EndFrame(m, kStarFadePeriod);
    if (SkipPressed(m)) return false;
    // allLit is worked out before any stepping, so the phase ends on the first frame where no star
    // still needed brightening.
    if (allLit) return true;
  }
}

bool ScrollUpTheSky(Game& game) {
  MainWindow& m = game.Main;
  int scroll = 0, speed = 1;
  BeginFrames(m);
  for (;;) {
    m.GFXPage.Fill(kBlack);
    // Screen 1 starts at y 480 and screen 2 at y 960, and both rise by scroll. At scroll 960
    // screen 2 reaches y 0, where MakersLogo draws it. Speed runs 1, 2, 3, 4, 4… so scroll goes 1,
    // 3, 6, 10, 14… until it passes 959.
    DrawScreen(m, 1, kSrcCopy, 0, 480 - scroll);
    DrawScreen(m, 2, kSrcCopy, 0, 960 - scroll);
    scroll += speed;
    if (speed < 4) ++speed;
    // Star y values run up to 800, so some stars start below the page and rise into view with the
    // sky.
    for (const Star& s : game.Decor.stars) DrawStar(game, s, s.x, s.y - scroll);
    EndFrame(m);
    if (SkipPressed(m)) return false;
    if (scroll > 959) return true;
  }
}

bool MakersLogo(Game& game) {
  MainWindow& m = game.Main;
  // The logo is held at y 480 for 160 frames, then rises 3 pixels a frame. It needs 217 moves (480
  // − 651) to pass −170.
  int y = 480, hold = 160;
  BeginFrames(m);
  for (;;) {
    DrawScreen(m, 2, kSrcCopy, 0, 0);
    MoveAndDrawClouds(game, false);
    DrawMasked(m.GFXPage, 200, y, m.sheets.QuorvikPic, 0, 0, 0, 160, 240, 160);
    if (hold > 0)
      --hold;
    else
      y -= 3;
    EndFrame(m);
    if (SkipPressed(m)) return false;
    if (y < -170) return true;
  }
}

void TitleLines(Game& game) {
  MainWindow& m = game.Main;
  int y = 490;
  bool firstLine = true;
  BeginFrames(m);
  for (;;) {
    DrawScreen(m, 2, kSrcCopy, 0, 0);
    MoveAndDrawClouds(game, false);
    if (firstLine) {
      DrawTextCentred(m, kMakersCreditLine, 2, y, kSrcPaint, kSrcAnd, 0, 640);
      DrawTextCentred(m, "Presents", 2, y + 25, kSrcPaint, kSrcAnd, 0, 640);
    } else {
      DrawTextCentred(m, "Barnaby Thistle In...", 2, y, kSrcPaint, kSrcAnd, 0, 640);
    }
    if (y >= -59) y -= 2;
    // Once the credit and "Presents" have risen past −59, the second line starts again from 490.
    if (y < -59 && firstLine) firstLine = false, y = 490;
    EndFrame(m);
    if (SkipPressed(m)) return;
    // A paused tune counts as still playing. The phase ends only once the music is over and the
    // current line has risen to y 60 or above.
    const bool musicOver = !IsMusicPlaying(m) && !m.music.paused;
    if (musicOver && y <= 60) return;
  }
}

void OpeningSequence(Game& game) {
  MainWindow& m = game.Main;
  LoadBalloonSheet(m, 1);
  for (Star& s : game.Decor.stars) {
    s.target = Grey(119 + 17 * Roll(game, 8));
    s.colour = kBlack;
    s.x = Roll(game, 640);
    s.y = Roll(game, 800);
    s.speed = Roll(game, 4);
  }
  PlaceClouds(game);
  PlayMusic(m, MusicFile(8), false);
  // Cleared so a key pressed before the opening cannot skip it.
  m.LastKey = 0;
  if (StarsFadeIn(game) && ScrollUpTheSky(game) && MakersLogo(game)) TitleLines(game);
}

// Waits for Enter over the logo; "Press Start" shows on odd seconds.
void TitleScreen(Game& game) {
  MainWindow& m = game.Main;
  FillPage(m, kWhite, kFramePeriod);
  PlayMusic(m, MusicFile(6), false);
  m.LastKey = 0;
  BeginFrames(m);
  for (;;) {
    DrawScreen(m, 2, kSrcCopy, 0, 0);
    MoveAndDrawClouds(game, true);
    DrawMasked(m.GFXPage, 50, 160, m.sheets.LogoPic, 0, 0, 0, 181, 540, 180);
    // TimeOfDay is rounded half-even to whole seconds, so "Press Start" shows on odd seconds and
    // blinks once a second.
    if (RoundHalfEven(m.platform->TimeOfDay()) % 2 == 1)
      DrawTextCentred(m, "Press Start", 2, 380, kSrcPaint, kSrcAnd);
    DrawVersionText(game);
    EndFrame(m);
    if (m.LastKey == kKeyEnter) {
      // Cleared so the Enter that left the title screen does not also choose an item in the main
      // menu.
      m.LastKey = 0;
      FillPage(m, kWhite, kFramePeriod);
      return;
    }
  }
}

}  // namespace

void ShowIntro(Game& game) {
  OpeningSequence(game);
  // MainMenu returns when the player backs out of the top menu or deletes the save data, and the
  // title screen then comes back.
  for (;;) {
    TitleScreen(game);
    MainMenu(game);
  }
}

}  // namespace nw
