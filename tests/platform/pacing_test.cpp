#include <gtest/gtest.h>

#include "platform/pacing.h"
#include "support.h"

namespace nw {
namespace {

using test::HeadlessGame;

double SecondsSince(HeadlessPlatform& p, int64_t start) {
  return static_cast<double>(p.Counter() - start) / HeadlessPlatform::kFrequency;
}

TEST(Wait, NothingToWaitForStillPumpsExactlyOnce) {
  for (double seconds : {0.0, -0.5}) {
    HeadlessGame h;
    const int pumps = h.platform.PumpCount();
    const int64_t start = h.platform.Counter();
    Wait(h.main(), seconds);
    EXPECT_EQ(h.platform.PumpCount(), pumps + 1) << seconds;
    EXPECT_EQ(h.platform.Counter(), start) << seconds;
  }
}

TEST(Wait, ReturnsAfterAtLeastTheTimeAsked) {
  HeadlessGame h;
  const int64_t start = h.platform.Counter();
  Wait(h.main(), 0.04);
  EXPECT_GT(SecondsSince(h.platform, start), 0.04);
  EXPECT_LT(SecondsSince(h.platform, start), 0.0401);
}

TEST(Wait, FrameRuleDoesNotMakeUpForASlowFrame) {
  HeadlessGame h;
  MainWindow& m = h.main();
  BeginFrames(m);
  const int64_t start = h.platform.Counter();
  h.platform.IdleUntil(start + HeadlessPlatform::kFrequency * 6 / 100);  // drawing took 0.06 s
  EndFrame(m);
  EXPECT_NEAR(SecondsSince(h.platform, start), 0.06, 0.0001);
  const int64_t second = h.platform.Counter();
  EndFrame(m);  // a quick frame is padded to the full period again
  EXPECT_NEAR(SecondsSince(h.platform, second), 0.04, 0.0001);
  EXPECT_EQ(h.platform.PresentedFrames(), 2);
}

TEST(Wait, StaysInsideWhileMinimised) {
  Script script;
  std::string error;
  ASSERT_TRUE(ParseScript("at 1 minimise\nat 9 restore\n", script, error)) << error;
  HeadlessGame h(script);
  MainWindow& m = h.main();
  PresentPage(m);       // frame 1: the window goes down in the next wait
  Wait(m, 0.04);
  EXPECT_TRUE(h.platform.IsMinimised());
  Wait(m, 0);           // frozen here until the window is shown again
  EXPECT_FALSE(h.platform.IsMinimised());
  EXPECT_EQ(h.platform.PresentedFrames(), 1);  // nothing was drawn while it was down
}

TEST(Wait, HoldPageShowsThePageEveryFrame) {
  HeadlessGame h;
  HoldPage(h.main(), 1.8);
  EXPECT_EQ(h.platform.PresentedFrames(), 45);
}

}  // namespace
}  // namespace nw
