#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "e2e/run_program.h"
#include "support.h"

namespace nw {
namespace {

using test::Quoted;
using test::RunCommand;
using test::TempDir;

struct Course {
  int act;
  int difficulty;  // 1 Easy in the balloon, 4 Suicide on foot
};

// Courses 1..5 are flown on Easy, 6..10 walked on Suicide.
constexpr std::array<Course, 10> kCourses = {{
    {0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 4}, {6, 4}, {7, 4}, {8, 4}, {9, 4},
}};

// The number after "outcome " in what the program printed, or 0 if it printed none.
int OutcomeOf(const std::string& output) {
  const size_t at = output.find("outcome ");
  return at == std::string::npos ? 0 : std::atoi(output.c_str() + at + 8);
}

// Each shipped course is played through by its script, as a player would, and must be won.
TEST(TrainingCourses, EveryCourseIsWonByItsScript) {
  const std::string scripts = std::string(NW_ACT_SOURCES_DIR) + "/../../tests/levels/scripts/";
  for (size_t i = 0; i < kCourses.size(); ++i) {
    const Course& c = kCourses[i];
    SCOPED_TRACE("course " + std::to_string(i + 1));
    TempDir home;
    const std::string script = scripts + "course-" + std::to_string(i + 1) + ".txt";
    const auto run = RunCommand(std::string(NW_HEADLESS_BINARY) + " --data-dir " + Quoted(NW_ADAT_DIR) +
                                " --data-home " + Quoted(home.path()) + " --act " + std::to_string(c.act) +
                                " --difficulty " + std::to_string(c.difficulty) + " --script " + Quoted(script));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const int outcome = OutcomeOf(run.output);
    EXPECT_TRUE(outcome == 2 || outcome == 3) << run.output;  // COMPLETE or PERFECT
  }
}

}  // namespace
}  // namespace nw
