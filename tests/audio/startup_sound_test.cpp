/*
 * Runs the whole program headless and inspects the ops the sound device recorded. A normal run
 * opens the device first and closes it last, leaving music at kNormalMusicVolume, 50 % music and
 * 100 % effects, while a failed load only halts and resets the music.
 */
#include <gtest/gtest.h>

#include "app/startup.h"
#include "support.h"

namespace nw {
namespace {

using Op = AudioCall::Op;

std::vector<Op> OpsOf(HeadlessPlatform& p) {
  std::vector<Op> ops;
  for (const AudioCall& c : p.Sound().Calls()) ops.push_back(c.op);
  return ops;
}

TEST(StartUpSound, TheSoundObjectsLiveFromLoadToTheExitAtTheLoadingVolumes) {
  Script script;
  script.lines.push_back({ScriptLine::Kind::End, 80, 0, 0, {}});  // the intro would run on for ever
  test::HeadlessGame h(script);
  ASSERT_EQ(RunProgram(h.game, ""), 0);
  const std::vector<Op> ops = OpsOf(h.platform);
  ASSERT_GE(ops.size(), 3u);
  EXPECT_EQ(ops.front(), Op::Open);
  EXPECT_EQ(ops.back(), Op::Close);
  EXPECT_EQ(h.platform.Sound().MusicVolumeNow(), kNormalMusicVolume);
  EXPECT_EQ(h.main().music.volume, 50);
  EXPECT_EQ(h.main().sound.volume, 100);
}

TEST(StartUpSound, TheFatalExitStopsTheMusicAndLeavesTheRest) {
  test::HeadlessGame h;
  test::TempDir empty;
  h.main().paths.adat = empty.path();  // no pictures: the loading fails
  ASSERT_EQ(RunProgram(h.game, ""), 2);
  const std::vector<Op> ops = OpsOf(h.platform);
  // No Close follows, so the device is still open afterwards.
  EXPECT_EQ(ops, (std::vector<Op>{Op::Open, Op::HaltMusic, Op::ResetMusic}));
  EXPECT_TRUE(h.platform.Sound().IsOpen());
}

}  // namespace
}  // namespace nw
