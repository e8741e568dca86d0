/*
 * Plays the ending as a chain of numbered stages held in one Ending record. SetUp places clouds,
 * stars and small balloons, measures the epilogue, flashes white and loads the first balloon
 * sheet. EndingSequence then calls RunStage once per frame. RunStage draws the current stage, ends
 * the frame, advances the frame counter and tests whether to move to the next stage. Stages 1 to 5
 * are drawn over the sky and stages 6 to 8 over black with stars.
 */
#include "app/ending.h"

#include <array>

#include "app/game_texts.h"
#include "draw/raster.h"
#include "draw/sprites.h"
#include "draw/text.h"
#include "platform/keys.h"
#include "platform/music.h"
#include "platform/pacing.h"
#include "platform/sheet_loading.h"
#include "platform/sound.h"
#include "ui/decor.h"

namespace nw {
namespace {

constexpr int kSmallBalloons = 50;
constexpr FrameLayout kHeroBalloonLayout = GridLayout(40, 60, 2);
constexpr int kHeroBalloonX = 300;
constexpr int kBobCentre = 225;
constexpr int kCreditsHeight = 730;

struct SmallBalloon {
  int x, y, colour, speed;
};

// Stages share y for their text and n for the hero balloon's height. The counter counts frames
// within a stage and restarts at 1.
struct Ending {
  int stage = 1, counter = 1;
  int y = 480;  // where the stage's text is
  int n = 490;  // the hero's balloon
  int bob = 2;  // and its bobbing speed
  int epilogueLines = 0;
  std::array<SmallBalloon, kSmallBalloons> balloons{};
  std::array<Star, kStars> stars{};

  void NextStage() { ++stage, counter = 1; }
};

void SetUp(Game& game, Ending& e) {
  MainWindow& m = game.Main;
  for (Cloud& c : game.Decor.clouds) {
    c.speed = Roll(game, 3) * (Roll(game, 2) == 1 ? -1 : 1);
    c.x = Roll(game, 520);
    c.picture = Roll(game, 2);
    c.y = Roll(game, 430);
  }
  PlaceFallingStars(game, e.stars);
  for (SmallBalloon& b : e.balloons) {
    b.colour = Roll(game, 6);
    b.x = Roll(game, 630);
    b.y = 480 + Roll(game, 480);
    b.speed = RollDice(game.dice, -4, 1);  // -3..0: some never leave the ground
  }
  // Only the line count is kept; stage 6 uses it to tell when the whole epilogue has scrolled off
  // the top.
  e.epilogueLines = DrawTextWrapped(m, kEpilogueText, 120, 0, 400, 1, true, false, 0, 0, nullptr, true, 1.5f);
  FillPage(m, kWhite, kFramePeriod);
  StopMusic(m);
  LoadBalloonSheet(m, 1);
}

void DrawSkyStage(Game& game, Ending& e) {
  MainWindow& m = game.Main;
  DrawScreen(m, 2, kSrcCopy, 0, 0);
  MoveAndDrawClouds(game, false);
  for (SmallBalloon& b : e.balloons) {
    // The small balloons stand still in stage 1 and move by their own speed from stage 2 on.
    if (e.stage >= 2) b.y += b.speed;
    DrawMasked(m.GFXPage, b.x, b.y, m.sheets.PlayBalloonPics, 10 * b.colour, 0, 0, 0, 10, 20);
  }
}

void DrawHeroBalloon(Game& game, const Ending& e) {
  MainWindow& m = game.Main;
  DrawMaskedFrame(m.GFXPage, kHeroBalloonX, e.n, m.sheets.BalloonPics, kHeroBalloonLayout, Roll(game, 2));
}

// This works like a spring around kBobCentre. Starting at n 220 with bob 2, n goes 222, 225, 228,
// 230 and 231 while bob goes 3, 3, 2, 1 and 0, then n swings back down.
void Bob(Ending& e) {
  e.n += e.bob;
  if (e.n > kBobCentre) --e.bob;
  if (e.n < kBobCentre) ++e.bob;
}

void DrawCredits(MainWindow& m, int y) {
  DrawMasked(m.GFXPage, 50, y, m.sheets.LogoPic, 0, 0, 0, 181, 540, 180);
  auto heading = [&](std::string_view text, int dy) { DrawText(m, text, 2, 40, y + dy, kSrcPaint, kSrcAnd); };
  auto line = [&](std::string_view text, int dy) { DrawText(m, text, 1, 420, y + dy, kSrcPaint, kSrcAnd); };
  heading("Created By...", 240);
  line(kCreatorName, 300);
  heading("Thank You To...", 360);
  for (size_t i = 0; i < kThankedNames.size(); ++i) line(kThankedNames[i], 420 + 30 * static_cast<int>(i));
  heading("And Also...", 630);
  line("Thank you,", 680);
  line("for playing!", 710);
}

// One frame of the current stage; false when the sequence is over.
bool RunStage(Game& game, Ending& e) {
  MainWindow& m = game.Main;
  if (e.stage <= 5) {
    DrawSkyStage(game, e);
  } else if (e.stage <= 8) {
    m.GFXPage.Fill(kBlack);
    DrawFallingStars(game, e.stars);
    DrawRedBand(game);
  }
  switch (e.stage) {
    case 3:
      DrawHeroBalloon(game, e);
      e.n -= 2;
      break;
    case 4:
      DrawHeroBalloon(game, e);
      Bob(e);
      e.y -= 2;
      DrawTextCentred(m, "WELL DONE!", 2, e.y, kSrcPaint, kSrcAnd);
      break;
    case 5:
      DrawHeroBalloon(game, e);
      Bob(e);
      DrawTextCentred(m, "WELL DONE!", 2, e.y, kSrcPaint, kSrcAnd);
      break;
    case 6:
      --e.y;
      DrawTextWrapped(m, kEpilogueText, 120, e.y, 400, 1, true, false, kSrcPaint, 0, nullptr, false, 1.5f);
      break;
    case 7:
      --e.y;
      DrawCredits(m, e.y);
      break;
    case 8:
      DrawTextCentred(m, "Barnaby Thistle Will Return!", 1, e.y, kSrcPaint, kSrcAnd);
      DrawTextCentred(m, kMakersAddress, 1, e.y + 50, kSrcPaint, kSrcAnd);
      // The lines rise 2 a frame until y drops below 211. Resetting the counter while they move
      // means stage 8 counts frames at rest.
      if (e.y >= 211) {
        e.y -= 2;
        e.counter = 0;  // the closing line's count starts once it has come to rest
      }
      break;
    case 9: DrawTextCentred(m, "TO BE CONTINUED", 2, 230, kSrcPaint, kSrcAnd); break;
    default: break;
  }
  EndFrame(m);
  ++e.counter;

  switch (e.stage) {
    case 1:
      if (e.counter >= 69) {
        PlayMusic(m, MusicFile(33), false);
        e.NextStage();
      }
      break;
    case 2:
      if (e.counter >= 164) e.NextStage();
      break;
    case 3:
      // The balloon falls 2 a frame from 490, reaching 220 after 135 frames. The text then starts
      // at 570 and stage 4 lifts it to 240 in 165 frames.
      if (e.n <= 220) e.y = 570, e.NextStage();
      break;
    case 4:
      if (e.y <= 240) e.NextStage();
      break;
    case 5:
      if (e.counter >= 129) {
        PlaySound(m, "b1");
        PlaySound(m, "b2");
        for (Colour c : {kWhite, kBlack, kWhite, kBlack, kWhite}) FillPage(m, c, kFramePeriod);
        PlayMusic(m, MusicFile(26), false);
        e.y = 644;
        e.NextStage();
      }
      break;
    case 6:
      // The epilogue stage ends once y is 15 pixels above the top for each measured line.
      if (e.y <= -15 * e.epilogueLines) e.y = 575, e.NextStage();
      break;
    case 7:
      if (e.y <= -kCreditsHeight) e.y = 480, e.NextStage();
      break;
    case 8:
      // Stage 8 needs all three: the lines at rest, 130 frames since then, and the music finished
      // rather than paused.
      if (e.y < 211 && e.counter >= 130 && !IsMusicPlaying(m) && !m.music.paused) {
        FillPage(m, kBlack, kFramePeriod);
        Wait(m, 1.0);
        e.NextStage();
      }
      break;
    // The counter starts at 1, so the final card stays for 178 frames.
    case 9: return e.counter < 179;
    default: break;
  }
  return true;
}

}  // namespace

void EndingSequence(Game& game) {
  MainWindow& m = game.Main;
  Ending e;
  SetUp(game, e);
  BeginFrames(m);
  // Escape is checked only after a whole frame has run.
  while (RunStage(game, e) && m.LastKey != kKeyEscape) {
  }
  m.LastKey = 0;
  FillPage(m, kWhite, kFramePeriod);
  FillPage(m, kBlack, kFramePeriod);
  FadeMusic(m, 50, 0, 5, 0);
}

}  // namespace nw
