#pragma once
// Playing one shipped Act by a script with the headless game, as the level tests do.
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "e2e/run_program.h"
#include "support.h"

namespace nw::test {

struct ScriptedRun {
  int exitCode = -1;
  std::string output;  // "outcome O seconds S mana M combo C" when the Act was played
};

// tests/levels/scripts/, where the scripts and the lines they are known to play to are kept.
inline std::filesystem::path LevelScriptsDir() {
  return (std::filesystem::path(NW_ACT_SOURCES_DIR) / "../../tests/levels/scripts").lexically_normal();
}

// Plays Act `act` on `difficulty` by tests/levels/scripts/`script`, in a player folder of its own.
inline ScriptedRun PlayByScript(int act, int difficulty, const std::string& script) {
  TempDir home;
  const ProgramResult run =
      RunCommand(std::string(NW_HEADLESS_BINARY) + " --data-dir " + Quoted(NW_ADAT_DIR) + " --data-home " +
                 Quoted(home.path()) + " --act " + std::to_string(act) + " --difficulty " +
                 std::to_string(difficulty) + " --script " + Quoted(LevelScriptsDir() / script));
  return {run.exitCode, run.output};
}

// The number after `word ` in what the game printed, or -1 when there is none.
inline int NumberAfter(const std::string& output, const std::string& word) {
  const size_t at = output.find(word + " ");
  return at == std::string::npos ? -1 : std::atoi(output.c_str() + at + word.size() + 1);
}

// The "outcome ..." line the game printed, or "" when it printed none.
inline std::string OutcomeLine(const std::string& output) {
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("outcome ", 0) == 0) return line;
  return "";
}

// COMPLETE or PERFECT.
inline bool Won(const ScriptedRun& run) {
  const int outcome = NumberAfter(run.output, "outcome");
  return run.exitCode == 0 && (outcome == 2 || outcome == 3);
}

}  // namespace nw::test
