// The button watcher's scan after a scene change: every button and toggle of the loaded scenes
// collected and given a listener, on a new scene of N objects in small panels (six controls in
// ten objects). Its baseline is the bare enumeration of the same controls into the same lists,
// so the ratio is what listening adds to the walk the engine must make anyway.
//
// Each iteration builds a fresh scene outside the timing (the previous one is unloaded), as a
// scene load would give the watcher; the watcher itself is kept across loads.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "ads/watcher/show_ad_manager.h"
#include "control_panels.h"
#include "engine/core/engine.h"
#include "engine/ui/controls.h"
#include "ratio_reporter.h"

namespace {

// A new active scene of N objects of panels; the objects of the previous one are unloaded.
void freshScene(eng::Engine& engine, std::size_t objects) {
    engine.scenes().createScene("Panels");
    // Unloaded objects stay in the world's list until released; a frame would do it.
    engine.world().releaseDestroyed();
    bench::buildPanels(objects);
}

void setCounters(benchmark::State& state, std::size_t objects, std::size_t controls) {
    state.counters["controls"] = static_cast<double>(controls);
    state.counters["per_object"] =
        benchmark::Counter(static_cast<double>(objects), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Watcher_Scan(benchmark::State& state) {
    const auto objects = static_cast<std::size_t>(state.range(0));
    eng::Engine engine;
    engine.scenes().createScene("Start");
    ShowADManager& watcher = eng::createObject("Tavi_ADManager").addComponent<ShowADManager>();
    std::size_t listening = 0;
    for (auto _ : state) {
        state.PauseTiming();
        freshScene(engine, objects);
        state.ResumeTiming();
        watcher.onSceneLoaded(0);
    }
    for (const auto& button : watcher.buttons()) listening += button->onClick().listenerCount();
    for (const auto& toggle : watcher.toggles()) listening += toggle->onValueChanged().listenerCount();
    const std::size_t controls = watcher.buttons().size() + watcher.toggles().size();
    if (controls == 0 || listening != controls) state.SkipWithError("the watcher did not listen to every control");
    setCounters(state, objects, controls);
}

void BM_Plain_Enumerate(benchmark::State& state) {
    const auto objects = static_cast<std::size_t>(state.range(0));
    eng::Engine engine;
    std::vector<eng::Ref<eng::Button>> buttons;
    std::vector<eng::Ref<eng::Toggle>> toggles;
    for (auto _ : state) {
        state.PauseTiming();
        freshScene(engine, objects);
        state.ResumeTiming();
        buttons.clear();
        toggles.clear();
        for (eng::Button* b : eng::allControls<eng::Button>()) buttons.emplace_back(b);
        for (eng::Toggle* t : eng::allControls<eng::Toggle>()) toggles.emplace_back(t);
        benchmark::DoNotOptimize(buttons.data());
        benchmark::DoNotOptimize(toggles.data());
    }
    setCounters(state, objects, buttons.size() + toggles.size());
}

// Building the scenes, outside the timing, takes far longer than the scans: a fixed number of
// iterations keeps the run short.
BENCHMARK(BM_Watcher_Scan)->Arg(10000)->Iterations(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Plain_Enumerate)->Arg(10000)->Iterations(100)->Unit(benchmark::kMicrosecond);

void printRatio(const bench::RatioReporter& reporter, const char* objects) {
    const double w = reporter.time(std::string("BM_Watcher_Scan/") + objects + "/iterations:100");
    const double p = reporter.time(std::string("BM_Plain_Enumerate/") + objects + "/iterations:100");
    if (w < 0.0 || p <= 0.0) return;
    std::printf("%7s objects: watcher scan %9.1f us  bare enumeration %9.1f us  ratio %5.2f\n", objects, w / 1e3, p / 1e3,
                w / p);
}

}  // namespace

int main(int argc, char** argv) {
    return bench::runAndReport(argc, argv, [](const bench::RatioReporter& reporter) {
        std::printf("\nthe button watcher's scan after a scene change, against enumerating the same controls:\n");
        printRatio(reporter, "10000");
    });
}
