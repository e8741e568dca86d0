// How long composing one busy frame into the back buffer takes. Target: well under 1 ms.
#include <benchmark/benchmark.h>

#include "busy_frame.h"
#include "platform/headless_platform.h"

static void ComposeBusyFrame(benchmark::State& state) {
  nw::HeadlessPlatform platform;
  nw::MainWindow m(platform);
  nw::bench::BusyFrame frame(m);
  int tick = 0;
  for (auto _ : state) {
    frame.Compose(m, tick++);
    benchmark::DoNotOptimize(m.GFXPage.Pixels());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(ComposeBusyFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
