/*
 * Shows a framed message with optional choices over falling stars, in a loop that returns on Enter
 * or Escape. TextHeight measures the wrapped text by running the wrapping routine in measure mode.
 * MessageBoxHeight adds frame, title and choice space to that figure. MessageBoxScreen uses both
 * to place the box, the text and the choices. It redraws everything each frame, pulsing the
 * highlight around the chosen line. On leaving, it fills the page white for one frame period.
 */
#include "ui/message_box.h"

#include <algorithm>
#include <array>

#include "draw/primitives.h"
#include "draw/raster.h"
#include "draw/text.h"
#include "platform/keys.h"
#include "platform/pacing.h"
#include "platform/sound.h"
#include "ui/decor.h"

namespace nw {
namespace {

constexpr int kTextX = 40, kTextWidth = 560;
constexpr float kLineSpacing = 1.5f;

// The wrapping routine's result is multiplied by 15 pixels a line, using the same x, width and
// spacing as the drawn text so the two agree.
int TextHeight(Game& game, std::string_view text) {
  // Measuring is drawing with both methods 0.
  return 15 * DrawTextWrapped(game.Main, text, kTextX, 0, kTextWidth, 1, true, false, 0, 0, nullptr, true,
                              kLineSpacing);
}

// The green of the highlight pulses 136, 119, 102, 85 and round again.
int NextPulse(int green) {
  // The first frame draws with the starting green of 68. The value then drops below 85, so the
  // cycle proper begins at 136.
  green -= 17;
  return green < 85 ? 136 : green;
}

}  // namespace

int MessageBoxHeight(Game& game, std::string_view text, int choices) {
  // Three lines of text and two choices give 55 + 45 + (30 + 15) = 145.
  return 55 + TextHeight(game, text) + (choices > 0 ? 15 * choices + 15 : 0);
}

int MessageBoxScreen(Game& game, std::string_view text, std::string_view title, const MenuItems& choiceItems,
                     int first) {
  const int choices = static_cast<int>(choiceItems.size());
  MainWindow& m = game.Main;
  PlaceFallingStars(game, game.Decor.stars);
  const int textHeight = TextHeight(game, text);
  const int boxHeight = MessageBoxHeight(game, text, choices);
  int longest = 0;
  for (const std::string& choice : choiceItems) longest = std::max(longest, static_cast<int>(choice.size()));
  // Choices use font 1's 10-pixel cells with 10 pixels spare either side. At 8 characters the half
  // width is 50, so the highlight spans x 270..369.
  const int halfWidth = (longest * 10 + 20) / 2;
  // A first of 0 (the default) means the first choice.
  int selected = first == 0 ? 1 : first;
  int green = 68;

  BeginFrames(m);
  for (;;) {
    m.GFXPage.Fill(kBlack);
    DrawFallingStars(game, game.Decor.stars);
    DrawRedBand(game);
    // The box is centred on y 237. For a height of 145, top is 158 and bottom is 317.
    const int top = 230 - boxHeight / 2, bottom = 245 + boxHeight / 2;
    FillBox(m.GFXPage, 20, top, 620, bottom, kBlack, kPenCopy);
    DrawBox(m.GFXPage, 20, top, 620, bottom, kWhite, kPenCopy);
    DrawTextCentred(m, title, 2, top + 15, kSrcPaint, 0);
    DrawTextWrapped(m, text, kTextX, top + 60, kTextWidth, 1, true, false, kSrcPaint, 0, nullptr, false,
                    kLineSpacing);
    for (int i = 1; i <= choices; ++i) {
      // Choice rows start 60 pixels plus the text height below the top, 15 apart from one another.
      const int y = top + textHeight + 15 * i + 60;
      DrawTextCentred(m, choiceItems[static_cast<size_t>(i - 1)], 1, y, kSrcPaint, kSrcAnd);
      if (i == selected)
        DrawBox(m.GFXPage, 320 - halfWidth, y - 3, 319 + halfWidth, y + 12, Rgb(0, green, 0), kPenCopy);
    }
    green = NextPulse(green);
    EndFrame(m);

    // A result of -1 means no answer yet, and the loop continues.
    int result = -1;
    const char* sound = nullptr;
    int moved = selected;
    switch (m.LastKey) {
      case kKeyEnter: result = selected, sound = "portal2"; break;
      case kKeyEscape: result = 0, sound = "portal1"; break;
      case kKeyPageUp: moved = 1; break;
      case kKeyPageDown: moved = choices; break;
      case kKeyUp: moved = selected - 1; break;
      case kKeyDown: moved = selected + 1; break;
      // Any other key skips the handling below and leaves LastKey as it is.
      default: continue;
    }
    if (result >= 0) {
      m.LastKey = 0;
      PlaySound(m, sound);
      FillPage(m, kWhite, kFramePeriod);
      return result;
    }
    m.LastKey = 0;
    // Moves outside 1..choices are dropped, so Up on the first choice or Down on the last does
    // nothing. With no choices, nothing moves and Enter returns the starting selection.
    if (choices > 0 && moved >= 1 && moved <= choices && moved != selected) {
      selected = moved;
      PlaySound(m, "pop");
    }
  }
}

}  // namespace nw
