#include "app/startup.h"

#include <charconv>
#include <cstring>
#include <iostream>
#include <new>

#include "app/intro.h"
#include "base/errors.h"
#include "data/progress.h"
#include "data/save_file.h"
#include "draw/raster.h"
#include "draw/text.h"
#include "platform/files.h"
#include "platform/music.h"
#include "platform/pacing.h"
#include "platform/sheet_loading.h"
#include "platform/sound.h"
#include "play/play_act.h"

namespace nw {
namespace {

constexpr int kFatalExitCode = 2;

// The window's Load: false when another copy of the game is running already.
bool Load(Game& game) {
  MainWindow& m = game.Main;
  Platform& p = *m.platform;
  if (!AcquireInstanceLock(m.paths.user)) return false;
  game.dice.Seed(p.RandomSeed());
  p.GetDesktopSize(m.DesktopWidth, m.DesktopHeight);
  StartAudio(m);
  SetDisplayMode(m, kPageWidth, kPageHeight);
  CalibrateTimer(m);
  m.FocusCheckTimer.enabled = true;
  return true;
}

// The window's own pointer (a 16 x 16 arrow with its mask below it) and its icon.
void DressWindow(MainWindow& m) {
  constexpr int kCursorSize = 16, kCursorMaskY = 17;
  Picture image(kCursorSize, kCursorSize), mask(kCursorSize, kCursorSize);
  Blit(image, 0, 0, kCursorSize, kCursorSize, m.sheets.CursorPic, 0, 0, kSrcCopy);
  Blit(mask, 0, 0, kCursorSize, kCursorSize, m.sheets.CursorPic, 0, kCursorMaskY, kSrcCopy);
  m.platform->SetCursor(image, mask, 0, 0);
  m.platform->SetWindowIcon(m.sheets.WindowIconPic);
}

void ShowLoadingPage(MainWindow& m) {
  m.GFXPage.Fill(kBlack);
  DrawTextCentred(m, "Loading...", 1, 230, kSrcPaint, kSrcAnd, 0, 640, nullptr, true, 10, 20);
  HoldPage(m, 1.0);
}

void PlayDirectAct(Game& game, const DirectAct& direct) {
  game.Play.ChosenBalloon = direct.balloon;
  LoadBalloonSheet(game.Main, direct.balloon);
  const int outcome = PlayAct(game, direct.act, direct.difficulty, 0);
  const PlayState& p = game.Play;
  std::cout << "outcome " << outcome << " seconds " << p.ActSeconds << " mana " << p.ActMana << " combo "
            << p.ActBestCombo << std::endl;
}

// The window's Activate: the whole game runs inside it.
void Activate(Game& game, const std::string& fileArgument, const DirectAct& direct) {
  MainWindow& m = game.Main;
  LoadShippedSheets(m);
  DressWindow(m);
  SetDisplayMode(m, kPageWidth, kPageHeight);
  HoldPage(m, 1.8);
  ShowLoadingPage(m);
  LoadEnemySheets(m);
  game.Save = LoadSaveData(m.paths);
  game.Unlocks = DeriveUnlockFlags(game.Save);
  game.SaveLoaded = true;
  // Still to come as the game grows: the file types and the name tables.
  SetMusicVolume(m, 50);
  m.sound.volume = 100;
  // Still to come: the update check, and opening the file named on the command line
  // (NamesAFile); until then every start goes to the intro.
  (void)fileArgument;
  if (direct.act >= 0) return PlayDirectAct(game, direct);
  ShowIntro(game);
}

void SaveOnClose(Game& game) {
  try {
    WriteSaveData(game.Main.paths, game.Save);
  } catch (const FatalError& e) {
    std::cerr << "netherway: could not keep the save data: " << e.what() << "\n";
  }
}

// The one fatal-error exit: give the desktop back, hide the window, say so, and end.
int FatalExit(Game& game, int errorNumber, const std::string& detail) {
  Platform& p = *game.Main.platform;
  try {
    StopMusic(game.Main);
  } catch (...) {
    // The way out must not fail: whatever the events delivered meanwhile raise is dropped.
  }
  p.SetDisplayMode(game.Main.DesktopWidth, game.Main.DesktopHeight);
  p.HideWindow();
  if (!detail.empty()) std::cerr << "netherway: " << detail << "\n";
  p.ShowErrorBox("Unexpected Error!", FatalErrorText(errorNumber));
  return kFatalExitCode;
}

}  // namespace

bool NamesAFile(const std::string& fileArgument) {
  size_t a = fileArgument.find_first_not_of(' '), b = fileArgument.find_last_not_of(' ');
  return a != std::string::npos && b - a + 1 > 4;
}

bool ParseDirectActOption(int argc, char** argv, int& i, DirectAct& direct, std::string& error) {
  const std::string option = argv[i];
  int* target = option == "--act"          ? &direct.act
                : option == "--difficulty" ? &direct.difficulty
                : option == "--balloon"    ? &direct.balloon
                                           : nullptr;
  if (!target) return false;
  const int low = option == "--act" ? 0 : 1, high = option == "--act"          ? 999
                                                    : option == "--difficulty" ? 4
                                                                               : 10;
  int value = -1;
  if (i + 1 < argc) {
    const char* text = argv[++i];
    auto [end, ec] = std::from_chars(text, text + std::strlen(text), value);
    if (ec != std::errc() || *end != '\0') value = -1;
  }
  if (value < low || value > high)
    error = option + " needs a number from " + std::to_string(low) + " to " + std::to_string(high);
  else
    *target = value;
  return true;
}

std::string FatalErrorText(int errorNumber) {
  return "Netherway encountered an error (#" + std::to_string(errorNumber) +
         ")!  Please report this to the author.  Thank you.";
}

int RunProgram(Game& game, const std::string& fileArgument, const DirectAct& direct) {
  try {
    if (!Load(game)) return 0;  // a second copy ends silently
  } catch (const QuitGame& quit) {
    StopAudio(game.Main);
    return quit.exitCode;
  }
  try {
    Activate(game, fileArgument, direct);
    StopAudio(game.Main);
    return 0;
  } catch (const QuitGame& quit) {
    // Closing the window is quitting too: the settings chosen since the last save are kept.
    if (quit.windowClosed && game.SaveLoaded) SaveOnClose(game);
    // Every normal way out releases the sound objects (doing it twice is harmless).
    StopAudio(game.Main);
    return quit.exitCode;
  } catch (const FatalError& e) {
    return FatalExit(game, e.Number(), e.what());
  } catch (const std::bad_alloc&) {
    return FatalExit(game, kErrOutOfMemory, "out of memory");
  } catch (const std::exception& e) {
    return FatalExit(game, kErrInternal, e.what());
  }
}

}  // namespace nw
