// The user interface's two walks: enumerating every control of the loaded scenes (done once per
// scene change by code that watches all buttons and toggles), and routing one pointer click
// through a canvas of many controls.
//
// Controls/N: a scene of N objects in small panels (a panel with nine children: images, labels,
// buttons and toggles), every control enumerated in one walk; "per_object" is the time per
// scene object, flat from 1k to 100k objects when the walk grows linearly.
// RouteClick: a canvas of 500 buttons in a 25 x 20 grid, each with an image and a label; one tap
// (press and release) on a button near the end of the hierarchy, so the walk sees nearly all.
#include <benchmark/benchmark.h>

#include "control_panels.h"

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_system.h"

namespace {

using bench::buildPanels;
using bench::element;

void Controls(benchmark::State& state) {
    const auto objects = static_cast<std::size_t>(state.range(0));
    eng::Engine engine;
    buildPanels(objects);
    std::size_t found = 0;
    for (auto _ : state) {
        auto controls = eng::allControls<eng::Selectable>();
        found = controls.size();
        benchmark::DoNotOptimize(controls.data());
    }
    state.counters["controls"] = static_cast<double>(found);
    state.counters["per_object"] =
        benchmark::Counter(static_cast<double>(objects), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(Controls)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);

void RouteClick(benchmark::State& state) {
    eng::Engine engine;
    eng::GameObject& canvas = element("Canvas", nullptr, {0, 0}, {0, 0});
    canvas.addComponent<eng::Canvas>();
    int clicks = 0;
    for (int row = 0; row < 20; ++row) {
        for (int column = 0; column < 25; ++column) {
            const glm::vec2 at(-600.0f + 50.0f * static_cast<float>(column), -340.0f + 36.0f * static_cast<float>(row));
            eng::GameObject& b = element("Button", &canvas, at, {44, 30});
            b.addComponent<eng::Image>();
            b.addComponent<eng::Button>().onClick().add([&clicks] { ++clicks; });
            element("Label", &b, {0, 0}, {44, 30}).addComponent<eng::Text>().setText("Go");
        }
    }
    eng::UiSystem& ui = engine.service<eng::UiSystem>();
    // The centre of the button in row 19, column 2: near the end, so the walk passes the rest.
    const glm::vec2 point(640.0f - 600.0f + 100.0f, 360.0f - 340.0f + 36.0f * 19.0f);
    for (auto _ : state) benchmark::DoNotOptimize(ui.tap(point));
    if (clicks != static_cast<int>(state.iterations())) state.SkipWithError("the tap missed the button");
}
BENCHMARK(RouteClick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
