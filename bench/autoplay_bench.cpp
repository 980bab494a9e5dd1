// Headless gameplay with physics and the autopilot: one whole level of the gameplay scene, from
// its load to the level-complete panel, in simulated seconds per wall-clock second (target: at
// least 200). The engine's making and tearing down stay outside the timing.
//
//   build-bench/bench/autoplay_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// Arguments: the level index (0 is the shortest route, 9 the longest) and the frame length in
// milliseconds (100: the autoplay's frames; 16: frames of about 1/60 s, each mostly without a
// physics step).
#include <benchmark/benchmark.h>

#include <memory>

#include "app/autoplay/autoplay.h"
#include "app/options.h"
#include "engine/core/engine.h"

namespace {

void BM_AutoplayLevel(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const double frame = state.range(1) == 16 ? 1.0 / 60.0 : static_cast<double>(state.range(1)) / 1000.0;
    double simulated = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        eng::EngineOptions options;
        options.assets = app::defaultAssets();
        options.seed = 1;
        auto engine = std::make_unique<eng::Engine>(std::move(options));
        state.ResumeTiming();
        const std::optional<app::LevelResult> result = app::playLevel(*engine, level, frame);
        state.PauseTiming();
        if (!result || !result->completed) {
            state.SkipWithError("the level was not completed");
            break;
        }
        simulated += result->seconds;
        engine.reset();
        state.ResumeTiming();
    }
    // Simulated seconds per second of wall-clock time.
    state.counters["sim_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["level_s"] = simulated / static_cast<double>(state.iterations());
}

BENCHMARK(BM_AutoplayLevel)
    ->ArgNames({"level", "frame_ms"})
    ->Args({0, 100})
    ->Args({9, 100})
    ->Args({9, 16})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
