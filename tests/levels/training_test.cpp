// Each shipped training course is played through by its script, as a player would, and won.
#include <gtest/gtest.h>

#include <string>

#include "scripted_run.h"

namespace nw {
namespace {

TEST(TrainingCourses, EveryCourseIsWonByItsScript) {
  for (int course = 1; course <= 10; ++course) {
    // Courses 1..5 are flown on Easy, 6..10 walked on Suicide.
    const test::ScriptedRun run =
        test::PlayByScript(course - 1, course <= 5 ? 1 : 4, "course-" + std::to_string(course) + ".txt");
    EXPECT_TRUE(test::Won(run)) << "course " << course << ": " << run.output;
  }
}

}  // namespace
}  // namespace nw
