// netherway-headless: the real game without a display, driven by a script.
// Exit codes: 0 the game or the script ended it, 1 bad arguments or script,
// 2 the fatal-error exit, 3 --max-frames reached.
#include <stdlib.h>

#include <charconv>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/startup.h"
#include "platform/files.h"
#include "platform/headless_platform.h"
#include "platform/headless_script.h"

namespace {

constexpr const char* kUsage =
    "Usage: netherway-headless --script FILE [--data-home DIR] [--seed N] [--max-frames N]\n"
    "                          [--real-clock] [--data-dir ADAT] [FILE.nwa | FILE.nrp]\n"
    "                          [--act N [--difficulty D] [--balloon B]]\n"
    "  --act N          play Act N straight away and print its outcome\n"
    "  --data-home DIR  the player's folder (default: a fresh temporary one)\n"
    "  --data-dir ADAT  read the game's data from ADAT instead of the one beside the program\n"
    "  --real-clock     wait on the real clock instead of the virtual one\n";

// True only when the whole text is a non-negative decimal number. "12x" stops at 'x' and fails,
// "-5" parses but fails the sign check, and empty or out-of-range text fails through ec. out may
// already hold a parsed value on failure, so callers stop as soon as this is false.
bool ParseCount(const char* text, long long& out) {
  auto [end, ec] = std::from_chars(text, text + std::strlen(text), out);
  return ec == std::errc() && *end == '\0' && out >= 0;
}

// Prints the reason and then the usage to stderr. It returns exit code 1 so main can return it
// directly.
int BadArguments(const std::string& why) {
  std::cerr << "netherway-headless: " << why << "\n" << kUsage;
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string scriptFile, dataHome, dataDir, file;
  long long seed = 1, maxFrames = 200000;
  bool realClock = false;
  nw::DirectAct direct;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    std::string directError;
    // Direct-Act options are tried first so they never reach the unknown-option branch. The call
    // moves i past their value itself.
    if (nw::ParseDirectActOption(argc, argv, i, direct, directError)) {
      if (!directError.empty()) return BadArguments(directError);
      continue;
    }
    // Takes the next argument by advancing i, or gives nullptr when the option is the last word,
    // which each caller reports as an error.
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (arg == "--help") {
      std::cout << kUsage;
      return 0;
    } else if (arg == "--script") {
      const char* v = value();
      if (!v) return BadArguments("--script needs a file");
      scriptFile = v;
    } else if (arg == "--data-home") {
      const char* v = value();
      if (!v) return BadArguments("--data-home needs a folder");
      dataHome = v;
    } else if (arg == "--data-dir") {
      const char* v = value();
      if (!v) return BadArguments("--data-dir needs a folder");
      dataDir = v;
    } else if (arg == "--seed") {
      const char* v = value();
      // The seed must fit 32 bits because it is cast to uint32_t for the platform.
      if (!v || !ParseCount(v, seed) || seed > 0xFFFFFFFFLL) return BadArguments("--seed needs a number");
    } else if (arg == "--max-frames") {
      const char* v = value();
      // The range 1..2000000000 keeps maxFrames within the int it is cast to below.
      if (!v || !ParseCount(v, maxFrames) || maxFrames < 1 || maxFrames > 2000000000)
        return BadArguments("--max-frames needs a positive number");
    } else if (arg == "--real-clock") {
      realClock = true;
    } else if (arg.rfind("--", 0) == 0) {
      return BadArguments("unknown option " + arg);
    } else {
      // Words that are not options are joined with single blanks, so "my" "act.nwa" becomes "my
      // act.nwa".
      if (!file.empty()) file += ' ';
      file += arg;
    }
  }
  // The script is required even for an --act run.
  if (scriptFile.empty()) return BadArguments("--script is required");

  auto text = nw::ReadWholeFile(scriptFile);
  if (!text) return BadArguments("cannot read script " + scriptFile);
  nw::Script script;
  std::string error;
  if (!nw::ParseScript(std::string(text->begin(), text->end()), script, error))
    return BadArguments(scriptFile + ": " + error);

  // Without --data-home the run gets a fresh folder of its own, removed afterwards.
  std::string scratch;
  if (dataHome.empty()) {
    // mkdtemp replaces the trailing XXXXXX in place and creates the folder, so afterwards pattern
    // holds the new folder's name.
    std::string pattern = (std::filesystem::temp_directory_path() / "netherway-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return BadArguments("cannot make a temporary folder");
    // scratch remembers that this folder was made here and is to be removed at the end.
    dataHome = scratch = pattern;
  }

  nw::HeadlessPlatform platform(std::move(script), static_cast<uint32_t>(seed), static_cast<int>(maxFrames));
  platform.UseRealClock(realClock);
  int code;
  {
    // The Game lives in its own block, so it is destroyed before the scratch folder is removed
    // below.
    nw::Game game(platform);
    // The data folder comes from --data-dir when given, otherwise from FindDataFolder. The
    // player's folder is dataHome.
    game.Main.paths = {dataDir.empty() ? nw::FindDataFolder() : std::filesystem::path(dataDir), dataHome};
    code = nw::RunProgram(game, file, direct);
  }
  if (!scratch.empty()) {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing, and the exit code stays the
    // game's.
    std::filesystem::remove_all(scratch, ec);
  }
  return code;
}
