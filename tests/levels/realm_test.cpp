// The Lava Ruins played through by scripts, as a player would, and the two unlocks the realm
// is built to allow.
#include <gtest/gtest.h>

#include "scripted_run.h"

namespace nw {
namespace {

struct ActRun {
  int act;
  int difficulty;      // 1 Easy in the balloon, 4 Suicide on foot
  const char* script;  // in tests/levels/scripts/
};

// The Lava Ruins, each Act played through as a player would: flown on Easy, walked on Suicide.
// (Acts 11, 15, 18 and 19 on Suicide have no script yet.)
constexpr ActRun kRuns[] = {
    {10, 1, "lava-10-easy.txt"},    {10, 4, "lava-10-suicide.txt"}, {11, 1, "lava-11-easy.txt"},
    {12, 1, "lava-12-easy.txt"},    {12, 4, "lava-12-suicide.txt"}, {13, 1, "lava-13-easy.txt"},
    {13, 4, "lava-13-suicide.txt"}, {14, 1, "lava-14-easy.txt"},    {14, 4, "lava-14-suicide.txt"},
    {15, 1, "lava-15-easy.txt"},    {16, 1, "lava-16-easy.txt"},    {16, 4, "lava-16-suicide.txt"},
    {17, 1, "lava-17-easy.txt"},    {17, 4, "lava-17-suicide.txt"}, {18, 1, "lava-18-easy.txt"},
    {19, 1, "lava-19-easy.txt"},
};

TEST(LavaRuins, EachScriptedRunWins) {
  for (const ActRun& r : kRuns) {
    const test::ScriptedRun run = test::PlayByScript(r.act, r.difficulty, r.script);
    EXPECT_TRUE(test::Won(run)) << r.script << ": " << run.output;
  }
}

// The gate of the realm can be won within a minute, and the Ossuary's skull stack falls to one
// throw of the umbrella, seven kills or more.
TEST(LavaRuins, GateIsQuickAndOssuaryGivesABigCombo) {
  const test::ScriptedRun gate = test::PlayByScript(10, 1, "lava-10-easy.txt");
  EXPECT_TRUE(test::Won(gate)) << gate.output;
  EXPECT_LE(test::NumberAfter(gate.output, "seconds"), 60) << gate.output;

  const test::ScriptedRun ossuary = test::PlayByScript(15, 1, "lava-15-easy.txt");
  EXPECT_GE(test::NumberAfter(ossuary.output, "combo"), 7) << ossuary.output;
}

}  // namespace
}  // namespace nw
