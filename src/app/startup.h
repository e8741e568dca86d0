#pragma once
#include <string>

#include "world/game.h"

namespace nw {

// Runs the whole program on the game's platform, from the window's Load to its last exit,
// and returns the process's exit code: 0 after a normal end, 2 after the fatal-error exit.
// fileArgument is what the command line names beside the options (an .nwa or .nrp file).
// A development start: play one Act straight after loading (no intro, no campaign), print
// its outcome on stdout and end.
struct DirectAct {
  int act = -1;  // the Act number; -1: a normal start
  int difficulty = 1;
  int balloon = 1;
};
int RunProgram(Game& game, const std::string& fileArgument, const DirectAct& direct = {});

// Reads "--act N", "--difficulty D" and "--balloon B" at argv[i] (moving i past the value);
// false when argv[i] is none of them. A bad value is reported in `error`.
bool ParseDirectActOption(int argc, char** argv, int& i, DirectAct& direct, std::string& error);

// Whether the command line names a file to open: anything of 4 characters or fewer, once
// trimmed of blanks, does not (a lone pair of quotes, say), and the intro starts instead.
bool NamesAFile(const std::string& fileArgument);

// The text of the "Unexpected Error!" box for an error number.
std::string FatalErrorText(int errorNumber);

}  // namespace nw
