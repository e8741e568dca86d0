// The shipped Acts played through by scripts, as a player would. Each run must be won, and the
// outcome line it plays to is kept beside its script (tests/levels/scripts/NAME.golden) so that
// any change of play shows up, not just a lost Act.
//
// When play is meant to change, record the new lines from the build folder, then read them over
// with `git diff tests/levels/scripts` before committing:
//   NW_UPDATE_GOLDENS=1 ctest -L levels
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "scripted_run.h"

namespace nw {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUpdateCommand = "NW_UPDATE_GOLDENS=1 ctest -L levels  (in the build folder)";
constexpr int kEasy = 1, kSuicide = 4;

struct LevelRun {
  const char* name;  // the script is tests/levels/scripts/NAME.txt, its outcome line NAME.golden
  int act;
  int difficulty;
  int maxSeconds = -1;  // when not -1, the run must be out within this many seconds
  int minCombo = -1;    // when not -1, the run's best combo must reach this
};

void PrintTo(const LevelRun& r, std::ostream* os) {
  *os << r.name << ".txt, Act " << r.act << " on difficulty " << r.difficulty;
}

// Training courses 1..5 (Acts 0..4) are flown on Easy, 6..10 (Acts 5..9) walked on Suicide.
// The Lava Ruins are flown on Easy and walked on Suicide; Acts 11, 15, 18 and 19 on Suicide have
// no script yet. The gate of the realm can be won within a minute, and the Ossuary's skull stack
// falls to one throw of the umbrella, seven kills or more.
constexpr LevelRun kRuns[] = {
    {"course-1", 0, kEasy},
    {"course-2", 1, kEasy},
    {"course-3", 2, kEasy},
    {"course-4", 3, kEasy},
    {"course-5", 4, kEasy},
    {"course-6", 5, kSuicide},
    {"course-7", 6, kSuicide},
    {"course-8", 7, kSuicide},
    {"course-9", 8, kSuicide},
    {"course-10", 9, kSuicide},
    {.name = "lava-10-easy", .act = 10, .difficulty = kEasy, .maxSeconds = 60},
    {"lava-10-suicide", 10, kSuicide},
    {"lava-11-easy", 11, kEasy},
    {"lava-12-easy", 12, kEasy},
    {"lava-12-suicide", 12, kSuicide},
    {"lava-13-easy", 13, kEasy},
    {"lava-13-suicide", 13, kSuicide},
    {"lava-14-easy", 14, kEasy},
    {"lava-14-suicide", 14, kSuicide},
    {.name = "lava-15-easy", .act = 15, .difficulty = kEasy, .minCombo = 7},
    {"lava-16-easy", 16, kEasy},
    {"lava-16-suicide", 16, kSuicide},
    {"lava-17-easy", 17, kEasy},
    {"lava-17-suicide", 17, kSuicide},
    {"lava-18-easy", 18, kEasy},
    {"lava-19-easy", 19, kEasy},
};

bool UpdatingGoldens() {
  const char* v = std::getenv("NW_UPDATE_GOLDENS");
  return v && *v && std::string(v) != "0";
}

// Compares the line the run played to with the one kept in NAME.golden, or, when the goldens are
// being updated, writes it there.
void ExpectAsRecorded(const std::string& name, const test::ScriptedRun& run) {
  const fs::path golden = test::LevelScriptsDir() / (name + ".golden");
  const std::string played = test::OutcomeLine(run.output);
  ASSERT_NE(played, "") << name << ": the game printed no outcome line (exit code " << run.exitCode << "):\n"
                        << run.output;

  std::string recorded;
  const bool found = static_cast<bool>(std::ifstream(golden));
  if (found) {
    std::ostringstream text;
    text << std::ifstream(golden).rdbuf();
    recorded = text.str();
    while (!recorded.empty() && std::isspace(static_cast<unsigned char>(recorded.back())))
      recorded.pop_back();
  }

  if (UpdatingGoldens()) {
    if (found && recorded == played) return;
    std::ofstream out(golden);
    out << played << "\n";
    ASSERT_TRUE(out.flush().good()) << "cannot write " << golden.string();
    std::cout << (found ? "updated " : "recorded ") << golden.string() << ": " << played << "\n";
    if (found) std::cout << "  it was: " << recorded << "\n";
    return;
  }

  ASSERT_TRUE(found) << name << ": no golden line at " << golden.string() << "\n"
                     << "  actual: " << played << "\n"
                     << "Record it with: " << kUpdateCommand;
  if (recorded != played)
    ADD_FAILURE() << name << " no longer plays as recorded in " << golden.string() << "\n"
                  << "  expected: " << recorded << "\n"
                  << "  actual:   " << played << "\n"
                  << "If the change of play is meant, update the goldens with: " << kUpdateCommand;
}

class ScriptedAct : public testing::TestWithParam<LevelRun> {};

TEST_P(ScriptedAct, IsWonAsRecorded) {
  const LevelRun& r = GetParam();
  const test::ScriptedRun run = test::PlayByScript(r.act, r.difficulty, std::string(r.name) + ".txt");
  EXPECT_TRUE(test::Won(run)) << run.output;
  if (r.maxSeconds != -1) {
    EXPECT_LE(test::NumberAfter(run.output, "seconds"), r.maxSeconds) << run.output;
  }
  if (r.minCombo != -1) {
    EXPECT_GE(test::NumberAfter(run.output, "combo"), r.minCombo) << run.output;
  }
  ExpectAsRecorded(r.name, run);
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptedAct, testing::ValuesIn(kRuns),
                         [](const testing::TestParamInfo<LevelRun>& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace nw
