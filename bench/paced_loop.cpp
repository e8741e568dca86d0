// Runs the paced frame loop for 10 s on the real clock, composing a busy frame each time,
// and reports the processor time it took. Target: under 10 % of one core.
// Exit code 0 when the target is met, 1 when not.
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

#include "busy_frame.h"
#include "platform/headless_platform.h"
#include "platform/pacing.h"

namespace {
double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}
}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
  nw::HeadlessPlatform platform;
  platform.UseRealClock(true);
  nw::MainWindow m(platform);
  nw::CalibrateTimer(m);
  nw::bench::BusyFrame frame(m);
  const int frames = static_cast<int>(seconds / nw::kFramePeriod);
  const double cpuStart = CpuSeconds();
  const int64_t start = platform.Counter();
  nw::BeginFrames(m);
  for (int i = 0; i < frames; ++i) {
    frame.Compose(m, i);
    nw::EndFrame(m);
  }
  const double wall = static_cast<double>(platform.Counter() - start) / m.CounterFrequency;
  const double cpu = CpuSeconds() - cpuStart;
  std::printf("%d frames in %.3f s (%.2f ms per frame), processor time %.3f s = %.1f %% of one core\n", frames,
              wall, 1000 * wall / frames, cpu, 100 * cpu / wall);
  return cpu / wall < 0.10 ? 0 : 1;
}
