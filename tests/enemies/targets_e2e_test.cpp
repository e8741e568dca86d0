// A scripted player clears a room of practice targets with the umbrella and bombs, pops a
// magic balloon on the way down and leaves through the exit.
#include <gtest/gtest.h>

#include "data/act_file.h"
#include "e2e/run_program.h"
#include "platform/files.h"
#include "play/play_fixture.h"

namespace nw {
namespace {

TEST(TargetPractice, ClearedWithTheUmbrellaAndBombsThenTheExit) {
  test::TempDir dir;
  const auto home = dir.path() / "home";
  constexpr int kCourse = 3;  // a training Act that allows both weapons
  ASSERT_TRUE(WriteFileAtomic(home / ActFileName(kCourse),
                              ActFileBytes(test::CompiledFixture(test::FixtureSource("targets.txt")))));
  // The umbrella up at the target above, bombs down on the one below while falling past a
  // magic balloon, then over to the exit.
  const std::string script =
      "at 72 key A\nhold A 72..74\nhold Z 72..110\n"
      "hold UP 155..168\nhold UP 180..184\nhold UP 192..196\nhold UP 204..208\nhold UP 216..220\n"
      "hold UP 228..232\nhold RIGHT 155..330\nat 3000 end\n";
  auto run = test::RunHeadless(dir.path(), script,
                               "--data-home " + test::Quoted(home) + " --act " + std::to_string(kCourse));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // Targets give neither mana nor combos; the second magic balloon vanished when the room was
  // cleared, so the run is complete, not perfect.
  EXPECT_EQ(run.output, "outcome 2 seconds 6 mana 1 combo 0\n");
}

}  // namespace
}  // namespace nw
