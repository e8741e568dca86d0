/*
 * Runs the control setup screen. Each frame redraws the falling stars, the red band and the
 * current key list, then reads the last key pressed. Any key but Escape goes to AssignControl with
 * the current step, and its result replaces both the saved keys and the step. Once the step
 * reaches kControlSetupDone, the screen stays up for a short while and then returns.
 */
#include "app/control_setup.h"

#include <array>

#include "draw/raster.h"
#include "draw/text.h"
#include "platform/controls.h"
#include "platform/keys.h"
#include "platform/pacing.h"
#include "platform/sound.h"
#include "ui/decor.h"

namespace nw {
namespace {

constexpr double kShowCompletedSeconds = 2.5;

void DrawSetup(Game& game, const Controls& controls, int step) {
  MainWindow& m = game.Main;
  DrawTextCentred(m, "Control Setup", 1, 30, kSrcPaint, kSrcAnd);
  DrawText(m, "Current Setup:", 1, 30, 60, kSrcPaint, 0);
  for (int c = 0; c < kControlCount; ++c)
    DrawText(m, std::string(kControlNames[c]) + KeyName(controls.codes[static_cast<size_t>(c)]), 1, 45,
             80 + 15 * c, kSrcPaint, 0);
  // Steps count from 1, so the prompt for the control being asked is kControlPrompts[step - 1],
  // shown only while steps remain.
  if (step < kControlSetupDone) {
    DrawTextCentred(m, "Select New Key For:", 1, 200, kSrcPaint, 0);
    DrawTextCentred(m, kControlPrompts[step - 1], 1, 220, kSrcPaint, 0);
  }
}

}  // namespace

void ControlSetup(Game& game) {
  MainWindow& m = game.Main;
  Platform& p = *m.platform;
  std::array<Star, kStars> stars{};
  PlaceFallingStars(game, stars);
  int step = 1;
  int64_t completedAt = 0;
  BeginFrames(m);
  for (;;) {
    m.GFXPage.Fill(kBlack);
    DrawFallingStars(game, stars);
    DrawRedBand(game);
    DrawSetup(game, game.Save.Keys(), step);
    EndFrame(m);

    // The press is taken from LastKey and cleared before acting on it, so one press is handled
    // once.
    const int key = m.LastKey;
    if (key == kKeyEscape) {
      m.LastKey = 0;
      PlaySound(m, "portal2");
      return;
    }
    if (key > 0) {
      m.LastKey = 0;
      PlaySound(m, "pop");
      if (step < kControlSetupDone) {
        const ControlSetupState next = AssignControl(game.Save.Keys(), step, key);
        game.Save.SetKeys(next.controls);
        step = next.step;
      }
      // This is checked after assigning, so the press that sets the last control starts the timer,
      // and any later press restarts it.
      if (step == kControlSetupDone) {
        PlaySound(m, "kill1");
        completedAt = p.Counter();
      }
    }
    // The wait is kShowCompletedSeconds of counter ticks: 2.5 s at 1,000 ticks per second is 2,500
    // ticks.
    if (step == kControlSetupDone &&
        p.Counter() - completedAt >= static_cast<int64_t>(kShowCompletedSeconds * m.CounterFrequency))
      return;
  }
}

}  // namespace nw
