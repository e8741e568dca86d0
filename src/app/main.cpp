// netherway: the game in a real window.
#include <cstring>
#include <iostream>
#include <string>

#include "app/startup.h"
#include "base/text_utils.h"
#include "platform/files.h"
#include "platform/sdl_platform.h"

namespace {

constexpr const char* kUsage =
    "Usage: netherway [--windowed] [FILE]\n"
    "  --windowed   play in a 1280 x 960 window instead of full-screen\n"
    "               (Alt+Enter or F11 switches at any time)\n"
    "  FILE         an Act (.nwa) or a replay (.nrp) to play\n"
    "  --help       show this text\n"
    "  --version    show the game's version\n"
    "  --act N [--difficulty D] [--balloon B]\n"
    "               play Act N straight away (for trying Acts out)\n";

}  // namespace

int main(int argc, char** argv) {
  bool windowed = false;
  std::string file;
  nw::DirectAct direct;
  for (int i = 1; i < argc; ++i) {
    std::string error;
    // Direct-Act options are read first and move i past their own value.
    if (nw::ParseDirectActOption(argc, argv, i, direct, error)) {
      if (!error.empty()) {
        std::cerr << "netherway: " << error << "\n" << kUsage;
        return 1;
      }
      continue;
    }
    if (std::strcmp(argv[i], "--help") == 0) {
      std::cout << kUsage;
      return 0;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::cout << "Netherway " << nw::VersionText(0, 0, false) << "\n";
      return 0;
    }
    if (std::strcmp(argv[i], "--windowed") == 0) {
      windowed = true;
      continue;
    }
    // Everything else is the file to open; a path with blanks may arrive in pieces.
    if (!file.empty()) file += ' ';
    // Unlike the headless program, an unrecognised "--" word is not rejected here. It joins the
    // file argument like any other word.
    file += argv[i];
  }
  nw::SdlPlatform platform(windowed);
  nw::Game game(platform);
  // The data comes from the folder beside the program, and the player's data from the platform's
  // default user folder.
  game.Main.paths = {nw::FindDataFolder(), nw::DefaultUserFolder()};
  // RunProgram's result is the process exit code: 0 after a normal end, or the code carried by a
  // quit or the fatal-error exit.
  return nw::RunProgram(game, file, direct);
}
