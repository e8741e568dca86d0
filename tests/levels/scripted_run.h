#pragma once
// Playing one shipped Act by a script with the headless game, as the level tests do.
#include <cstdlib>
#include <string>

#include "e2e/run_program.h"
#include "support.h"

namespace nw::test {

struct ScriptedRun {
  int exitCode = -1;
  std::string output;  // "outcome O seconds S mana M combo C" when the Act was played
};

// Plays Act `act` on `difficulty` by tests/levels/scripts/`script`, in a player folder of its own.
inline ScriptedRun PlayByScript(int act, int difficulty, const std::string& script) {
  TempDir home;
  const std::string path = std::string(NW_ACT_SOURCES_DIR) + "/../../tests/levels/scripts/" + script;
  const ProgramResult run =
      RunCommand(std::string(NW_HEADLESS_BINARY) + " --data-dir " + Quoted(NW_ADAT_DIR) + " --data-home " +
                 Quoted(home.path()) + " --act " + std::to_string(act) + " --difficulty " +
                 std::to_string(difficulty) + " --script " + Quoted(path));
  return {run.exitCode, run.output};
}

// The number after `word ` in what the game printed, or -1 when there is none.
inline int NumberAfter(const std::string& output, const std::string& word) {
  const size_t at = output.find(word + " ");
  return at == std::string::npos ? -1 : std::atoi(output.c_str() + at + word.size() + 1);
}

// COMPLETE or PERFECT.
inline bool Won(const ScriptedRun& run) {
  const int outcome = NumberAfter(run.output, "outcome");
  return run.exitCode == 0 && (outcome == 2 || outcome == 3);
}

}  // namespace nw::test
