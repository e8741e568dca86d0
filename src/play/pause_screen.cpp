/*
 * Shows a title or pause card over rising grey stars and keeps redrawing it until a key ends it,
 * then returns what the player chose. Each pass fills the page black, moves and draws the stars,
 * prints the Act's name (or REPLAY) and the choices, and ends the frame. The last key is then
 * read: Enter always ends the card, and Escape, Q and R count only when paused.
 */
#include "play/pause_screen.h"

#include "base/rounding.h"
#include "draw/raster.h"
#include "draw/text.h"
#include "platform/keys.h"
#include "platform/pacing.h"
#include "platform/sound.h"
#include "ui/decor.h"

namespace nw {
namespace {

constexpr int kKeyQ = 81;

// Each star's colour and target start as the same random grey, at a random place on the 640 by 480
// page.
void PlaceRisingStars(Game& game) {
  for (Star& s : game.Decor.stars) {
    s.colour = s.target = Grey(119 + 17 * Roll(game, 8));
    s.x = Roll(game, 640);
    s.y = Roll(game, 480);
  }
}

void DrawRisingStars(Game& game) {
  for (Star& s : game.Decor.stars) {
    // Stars climb one row a frame; one that passes the top reappears on the bottom row at a new
    // random column.
    if (--s.y < 0) s.y = 480, s.x = Roll(game, 640);
    DrawStar(game, s, s.x, s.y);
  }
}

void DrawBlinkingLine(MainWindow& m, std::string_view text) {
  DrawTextCentred(m, text, 1, 10, kSrcPaint, 0);
  DrawTextCentred(m, text, 1, 460, kSrcPaint, 0);
}

}  // namespace

PauseChoice PauseScreen(Game& game, bool paused, bool replay) {
  MainWindow& m = game.Main;
  PlaceRisingStars(game);
  PauseChoice choice = PauseChoice::kContinue;
  BeginFrames(m);
  for (bool done = false; !done;) {
    m.GFXPage.Fill(kBlack);
    DrawRisingStars(game);
    DrawTextCentred(m, replay ? std::string_view("REPLAY") : std::string_view(game.Act.ActName), 2, 220,
                    kSrcPaint, 0);
    // The whole second of the clock decides the blink, so the blinking lines show one second and
    // hide the next.
    const bool evenSecond = IntFloor(m.platform->TimeOfDay()) % 2 == 0;
    if (paused) {
      DrawTextCentred(m, "{BOLD:TRUE}ESC{BOLD:FALSE} TO CONTINUE", 1, 265, kSrcPaint, 0);
      DrawTextCentred(m, "{BOLD:TRUE}R{BOLD:FALSE} TO RESTART", 1, 290, kSrcPaint, 0);
      DrawTextCentred(m, "{BOLD:TRUE}Q{BOLD:FALSE} TO QUIT", 1, 315, kSrcPaint, 0);
      if (evenSecond) DrawBlinkingLine(m, "- PAUSED -");
    } else if (evenSecond) {
      DrawBlinkingLine(m, "- PRESS START -");
    }
    EndFrame(m);

    const int key = m.LastKey;
    if (key == kKeyEnter) {
      done = true;
    } else if (paused && key == kKeyEscape) {
      done = true;
    } else if (paused && key == kKeyQ) {
      choice = PauseChoice::kQuit;
      if (!replay) PlaySound(m, "argh");
      done = true;
    } else if (paused && key == kKeyR) {
      choice = PauseChoice::kRestart;
      done = true;
    }
  }
  PlaySound(m, "portal2");
  FillPage(m, kWhite, kFramePeriod);
  // The key that closed the card is cleared, so Escape does not reopen the pause in the Act's
  // frame loop.
  m.LastKey = 0;
  return choice;
}

}  // namespace nw
