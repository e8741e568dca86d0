#include "play/play_act.h"

#include <array>
#include <string_view>

#include "base/dice.h"
#include "base/rounding.h"
#include "base/text_utils.h"
#include "data/game_numbers.h"
#include "draw/raster.h"
#include "draw/text.h"
#include "enemies/enemies.h"
#include "platform/keys.h"
#include "platform/music.h"
#include "platform/pacing.h"
#include "platform/sound.h"
#include "play/act_loading.h"
#include "play/allowed_weapons.h"
#include "play/goals.h"
#include "play/hero.h"
#include "play/pause_screen.h"
#include "play/play_field.h"
#include "play/weapons.h"
#include "world/tile_map.h"

namespace nw {
namespace {

constexpr int kEndFrames = 70;
constexpr int32_t kTimeLimitSeconds = 420;
constexpr int kTitleSeconds = 3;
constexpr float kFrameSeconds = 0.04f;

constexpr std::array<std::string_view, 5> kOutcomeTexts = {"", "FAILURE", "COMPLETE", "PERFECT", "TIME OUT"};

void SetUpItemsAndRelic(Game& game) {
  PlayState& p = game.Play;
  Item& relic = game.Act.Relic;
  relic.Shown = (p.zone == kCustomActZone || p.relicFound == 0) && relic.Placed == kTrue ? kTrue : 0;
  if (relic.Shown) relic.Zone = p.zone;
  p.RelicTaken = false;
  p.HadGhosts = StartGhosts(game);
  p.AllItemsTaken = true;  // an Act without magic balloons counts as all taken
  for (Item& item : game.Act.Items) {
    if (item.OnDifficulty[p.difficulty] == kTrue && item.Placed == kTrue) {
      item.Shown = kTrue;
      item.Colour = Roll(game, 10);
      item.Bob = 4 - Roll(game, 7);
      p.AllItemsTaken = false;
    } else {
      item.Shown = 0;
    }
  }
}

void SetUpHero(Game& game) {
  PlayState& p = game.Play;
  p.AnimTick = 1;
  p.CurrentGhost = 0;
  p.Hearts = 4 - p.difficulty + (p.ChosenBalloon == kHeart ? 1 : 0);
  p.MaxRise = -5, p.MaxFall = 4;
  if (p.ChosenBalloon == kLightning) p.MaxRise = -7;
  if (p.ChosenBalloon == kHeavyMetal || p.ChosenBalloon == kRocket) p.MaxRise = -3, p.MaxFall = 5;
  p.Air = 40;
  const int x = game.Act.StartX[p.difficulty], y = game.Act.StartY[p.difficulty];
  p.OnFoot = p.difficulty == kSuicide;
  if (p.OnFoot) {
    p.Walker.X = x, p.Walker.Y = y, p.Walker.InPlay = kTrue;
    p.InLiquid = IsLiquidAt(game, x + 3, y + 9) || IsLiquidAt(game, x + 9, y + 9);
  } else {
    p.Balloon.X = x, p.Balloon.Y = y, p.Balloon.InPlay = kTrue;
    p.InLiquid = IsLiquidAt(game, x, y + 30) || IsLiquidAt(game, x + 20, y + 30);
  }
}

void SetUpWeaponsAndExit(Game& game) {
  PlayState& p = game.Play;
  const AllowedWeapons weapons = WeaponsAllowedIn(p.actNumber);
  p.UmbrellaAllowed = weapons.umbrella;
  p.BombsAllowed = weapons.bombs;
  // In the final quest the way out is open from the start.
  p.Cleared = p.zone == kFinalQuestZone;
}

// Esc: the pause screen and what the player chose there.
PauseChoice Paused(Game& game) {
  MainWindow& m = game.Main;
  m.LastKey = 0;
  PlaySound(m, "portal2");
  m.PauseHoldsMusic = true;
  PauseMusic(m);
  const PauseChoice choice = PauseScreen(game, true, game.Play.playback);
  m.PauseHoldsMusic = false;
  if (choice != PauseChoice::kContinue) {
    StopMusic(m);
    game.Play.Outcome = kFailure;
    return choice;
  }
  ResumeMusic(m);
  Wait(m, 0);  // deliver what came in meanwhile
  return choice;
}

}  // namespace

void SimulateFrame(Game& game) {
  PlayState& p = game.Play;
  MoveShots(game);
  if (p.Balloon.InPlay) BalloonStep(game);
  if (p.Umbrella.Thrown) MoveUmbrella(game);
  if (p.Walker.InPlay) WalkerStep(game);
  TouchMagicBalloons(game);
  TouchRelic(game);
  RunGhosts(game);
  TestObjective(game);
  MoveBombs(game);
  MoveRocket(game);
  EnterExitPortal(game);
  BobMagicBalloons(game);
  p.Bounced = p.Balloon.InPlay && BalloonOverlapsGhost(game);
  ResolveDamage(game);
}

bool KeepTime(Game& game) {
  PlayState& p = game.Play;
  MainWindow& m = game.Main;
  if (p.SecondFraction >= 1) {
    p.SecondFraction -= 1;
    if (p.Outcome == kRunning) {
      ++p.ActSeconds;
      if (p.ClearBanner > 0) --p.ClearBanner;
      DrainAir(game);
    }
  }
  DrawHud(game);
  // Each message below outranks the ones before it.
  if (p.ActSeconds >= kTimeLimitSeconds) p.Outcome = kTimeOut;
  if (p.ActSeconds < kTitleSeconds) p.Message = game.Act.ActName;
  if (p.ComboKills > 1) p.Message = NumberText(p.ComboKills) + " Kills!";
  RunComboTimers(game);
  if (p.HadGhosts && p.Cleared && p.ClearBanner > 0) p.Message = "Level Clear!";
  if (p.Outcome == kRunning) return false;
  ++p.EndFrames;
  p.Message = kOutcomeTexts[static_cast<size_t>(p.Outcome)];
  if ((p.Outcome == kFailure || p.Outcome == kTimeOut) && m.LastKey == kKeyR) {
    m.LastKey = 0;
    p.Outcome = kFailure;
    PlaySound(m, "portal2");
    return true;
  }
  return false;
}

namespace {

void DrawMessages(Game& game) {
  PlayState& p = game.Play;
  MainWindow& m = game.Main;
  if (!p.Message.empty()) DrawTextCentred(m, p.Message, 2, 230, kSrcPaint, kSrcAnd);
  if (!p.playback && (p.Outcome == kFailure || p.Outcome == kTimeOut))
    DrawTextCentred(m, "{BOLD:TRUE}R{BOLD:FALSE} To Restart", 2, 260, kSrcPaint, kSrcAnd, 0, -13, nullptr,
                    false, 10, 10);
  if (p.CatchBelow && p.Outcome == kRunning) DrawTextCentred(m, "Catch!", 2, 255, kSrcPaint, kSrcAnd);
}

}  // namespace

void ResetActState(Game& game) {
  PlayState& p = game.Play;
  // The whole hero is made afresh, so nothing of the last Act's pose or pace carries over.
  p.Balloon = {};
  p.Balloon.HasUmbrella = kTrue;
  p.Walker = {};
  p.Walker.HasUmbrella = kTrue;
  p.Umbrella.Thrown = 0;
  p.Rocket.Flying = 0;
  for (Bomb& s : p.Shots) s.Live = 0;
  for (Effect& e : p.Effects) e.Live = 0;
  p.Boing.Live = 0;
  for (int i = 1; i <= kBombs; ++i) p.Bombs[i].Live = 0, p.BombInLiquid[i] = 0, p.BombThrown[i] = 0;
  p.ActSeconds = 0;
  p.ActBestCombo = 0;
  p.ActMana = 0;
}

namespace {

// One run of the Act, from its set-up to its outcome; true in `restart` when the player asked
// to play it again.
int PlayRun(Game& game, int actNumber, int difficulty, int relicFound, const PlayActOptions& options,
            bool& restart) {
  MainWindow& m = game.Main;
  PlayState& p = game.Play;
  // The run's own values start from nothing; only the chosen balloon stays.
  const int chosenBalloon = p.ChosenBalloon;
  p = PlayState{};
  p.ChosenBalloon = chosenBalloon;
  ResetActState(game);
  p.actNumber = actNumber;
  p.zone = actNumber / 10;
  p.act = actNumber % 10 + 1;
  p.difficulty = difficulty;
  p.relicFound = relicFound;
  p.playback = options.playback;
  p.recordReplay = options.recordReplay && !options.playback;
  m.GFXPage.Fill(kBlack);

  if (!p.playback) {
    // Every Act starts from a fresh throw of the dice (the clock on the desktop, the fixed
    // seed in a headless run), so a script plays an Act the same way however it got there.
    game.dice.Seed(m.platform->RandomSeed());
    LoadAct(game, actNumber, false);
    SetUpItemsAndRelic(game);
  }
  SetUpHero(game);
  PlaceAmbience(game);
  int track = options.playbackMusic;
  if (!p.playback) {
    if (p.zone != kTrainingZone) PauseScreen(game, false, false);  // the Act's title card
    track = game.Act.Music;
  }
  PlayMusic(m, MusicFile(track), true);
  SetUpWeaponsAndExit(game);
  BeginFrames(m);
  m.LastKey = 0;

  while (p.EndFrames < kEndFrames) {
    ++p.FrameNo;
    p.Message.clear();
    if (m.LastKey == kKeyEscape) {
      const PauseChoice choice = Paused(game);
      restart = choice == PauseChoice::kRestart;
      if (choice != PauseChoice::kContinue) break;
    }
    // A playback shows the recorded frame here instead of simulating one.
    if (!p.playback) SimulateFrame(game);
    PlaceCamera(game);
    DrawPlayField(game);
    if (!p.playback && KeepTime(game)) {
      restart = true;
      break;
    }
    if (p.playback && IntFloor(m.platform->TimeOfDay()) % 2 == 0)
      DrawTextCentred(m, "- REPLAY -", 1, 18, kSrcPaint, kSrcAnd);
    DrawMessages(game);
    // A recording keeps this frame here.
    EndFrame(m);
    p.SecondFraction += kFrameSeconds;
    p.ActClock += kFrameSeconds;
  }

  if (p.Outcome == kTimeOut) p.Outcome = kFailure;
  if (p.Outcome == kFailure) p.RelicTaken = false;
  // A recording is saved here, also after a quit or a restart.
  m.LastKey = 0;
  return p.Outcome;
}

}  // namespace

int PlayAct(Game& game, int actNumber, int difficulty, int relicFound, const PlayActOptions& options) {
  for (;;) {
    StopMusic(game.Main);  // the title card is shown in silence
    bool restart = false;
    const int outcome = PlayRun(game, actNumber, difficulty, relicFound, options, restart);
    StopMusic(game.Main);
    if (!restart) return outcome;
  }
}

}  // namespace nw
