// The gameplay scene as the window draws it, at 1280 x 720, off screen: frames per second, draw
// calls and triangles per frame at fixed cameras on levels 1 and 10 (the driving camera behind
// the truck at the start, and a view from high above the start across the level), the user
// interface included; and the time from loading the scene to its first frame drawn (models read,
// meshes uploaded). Needs a display: run it under Xvfb, where Mesa's llvmpipe draws:
//
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bench/render_bench
//
// Counters: fps (frames drawn per second, glFinish included), draws and triangles per frame
// (every pass), the samples per pixel, cpu_ms (the process's CPU time per frame, llvmpipe's
// drawing threads included: less swayed by other work on the machine than fps; fix their number
// with LP_NUM_THREADS), and for the loads the seconds the last one took (loadHeadless: the same
// without a window, as headless runs load). `passes` waits after each pass of
// the frame and gives each one's milliseconds (where the time goes; the waits make the whole
// frame a little slower). Each camera runs
// with multisampling (as screenshots and fast drivers draw) and without (as play falls back to
// when frames are slow, window_front_end.cpp).
#include <benchmark/benchmark.h>

#include <GL/glew.h>
#include <glm/gtc/matrix_transform.hpp>

#include <chrono>
#include <ctime>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "app/options.h"
#include "app/window/font_path.h"
#include "app/window/gl_window.h"
#include "app/window/moment.h"
#include "app/window/offscreen_target.h"
#include "app/window/scene_renderer.h"
#include "app/window/sdl_session.h"
#include "app/window/ui_renderer.h"
#include "app/window/window_error.h"
#include "engine/camera/camera.h"
#include "engine/camera/cameras.h"
#include "engine/core/engine.h"
#include "engine/core/screen.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_draw.h"
#include "engine/render/scene_lighting.h"
#include "engine/ui/ui_system.h"
#include "game/progress/catalogue.h"
#include "platform/vehicle/vehicle_camera.h"

namespace {

constexpr glm::ivec2 kSize{1280, 720};

// s of CPU time the whole process has used, every thread included.
double processSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// One hidden window and its context for the whole run.
struct Gl {
    Gl() : window("render_bench", kSize, true), target(kSize) {}
    app::SdlSession sdl;
    app::GlWindow window;
    app::OffscreenTarget target;
};

Gl* gl() {
    static std::unique_ptr<Gl> made = [] {
        try {
            return std::make_unique<Gl>();
        } catch (const app::WindowError& e) {
            std::cerr << "render_bench: " << e.what() << '\n';
            return std::unique_ptr<Gl>();
        }
    }();
    return made.get();
}

std::unique_ptr<eng::Engine> gameplay(int level) {
    eng::EngineOptions options;
    options.assets = std::string(TRUCK_SOURCE_DIR) + "/assets";
    options.store = eng::openMemoryStore();
    options.seed = 0;
    auto engine = std::make_unique<eng::Engine>(std::move(options));
    app::useHost(*engine, app::HostMode::None);
    eng::Screen& screen = engine->service<eng::Screen>();
    screen.width = kSize.x;
    screen.height = kSize.y;
    engine->prefs().setInt(game::keys::CurrentLevelNumber, level);
    engine->scenes().loadNow(game::scenes::GamePlay);
    std::string problem;
    if (!app::reachMoment(*engine, level, app::Moment::Start, problem)) std::cerr << "render_bench: " << problem << '\n';
    return engine;
}

// Everything a window frame draws: the 3D view and the user interface.
struct Drawer {
    app::SceneRenderer scene;
    app::UiRenderer ui{app::findDefaultFont({}), std::string(TRUCK_SOURCE_DIR) + "/assets"};

    double uiSeconds = 0.0;  // the user interface's share, when the passes are timed

    void draw(eng::Engine& engine, GLuint destination, bool timed = false) {
        glBindFramebuffer(GL_FRAMEBUFFER, destination);
        glViewport(0, 0, kSize.x, kSize.y);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        const eng::World& world = engine.world();
        eng::Camera& camera = *engine.service<eng::Cameras>().enabled().front();
        scene.draw(eng::collectShapes(world), eng::collectMeshes(world), eng::lightingOf(world), camera, kSize, engine.time().realTime(),
                   destination);
        glViewport(0, 0, kSize.x, kSize.y);
        const auto begun = std::chrono::steady_clock::now();
        ui.draw(engine.service<eng::UiSystem>().drawList(), kSize);
        if (timed) {
            glFinish();
            uiSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
        }
    }
};

// The camera high above and behind the truck, looking down across the level ahead of it.
void overview(eng::Engine& engine) {
    eng::Camera& camera = *engine.service<eng::Cameras>().enabled().front();
    if (auto* follow = camera.gameObject().getComponent<platform::VehicleCamera>()) follow->setEnabled(false);
    const eng::GameObject* truck = engine.world().find("Truck", false);
    const glm::vec3 at = truck->transform().position(), ahead = truck->transform().forward();
    camera.transform().setPosition(at - ahead * 25.0f + glm::vec3(0.0f, 32.0f, 0.0f));
    const float heading = glm::degrees(std::atan2(ahead.x, ahead.z));
    camera.transform().setLocalEulerAngles({32.0f, heading, 0.0f});
}

void frames(benchmark::State& state) {
    Gl* g = gl();
    if (!g) {
        state.SkipWithError("no display with OpenGL 3.3 (run under xvfb-run)");
        return;
    }
    const int level = static_cast<int>(state.range(0));
    std::unique_ptr<eng::Engine> engine = gameplay(level);
    if (state.range(1) == 1) overview(*engine);
    Drawer drawer;
    drawer.scene.setMultisampling(state.range(2) == 1);
    drawer.draw(*engine, g->target.framebuffer());  // models read and uploaded before timing
    glFinish();
    const double cpuBefore = processSeconds();
    for (auto _ : state) {
        drawer.draw(*engine, g->target.framebuffer());
        glFinish();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["cpu_ms"] = (processSeconds() - cpuBefore) * 1000.0 / std::max(frames, 1.0);
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["draws"] = drawer.scene.stats().drawCalls;
    state.counters["triangles"] = static_cast<double>(drawer.scene.stats().triangles);
    state.counters["samples"] = drawer.scene.samples();
    state.SetLabel(std::string("level ") + std::to_string(level + 1) + (state.range(1) == 1 ? ", overview" : ", driving camera"));
}
// Arguments: the level index, the camera (0 driving, 1 overview), multisampling (1 on, 0 off).
BENCHMARK(frames)->ArgsProduct({{0, 9}, {0, 1}, {1, 0}})->Unit(benchmark::kMillisecond)->UseRealTime();

// Where a frame's time goes: each pass finished before the next begins, its milliseconds (the
// mean over the run), level 1 and 10 at the driving camera without multisampling.
void passes(benchmark::State& state) {
    Gl* g = gl();
    if (!g) {
        state.SkipWithError("no display with OpenGL 3.3 (run under xvfb-run)");
        return;
    }
    const int level = static_cast<int>(state.range(0));
    std::unique_ptr<eng::Engine> engine = gameplay(level);
    Drawer drawer;
    drawer.scene.setMultisampling(state.range(1) == 1);
    drawer.scene.setPassTiming(true);
    drawer.draw(*engine, g->target.framebuffer(), true);
    std::array<double, app::RenderStats::kPasses> sums{};
    double ui = 0.0;
    for (auto _ : state) {
        drawer.draw(*engine, g->target.framebuffer(), true);
        for (std::size_t p = 0; p < sums.size(); ++p) sums[p] += drawer.scene.stats().passSeconds[p];
        ui += drawer.uiSeconds;
    }
    const double n = std::max(1.0, static_cast<double>(state.iterations()));
    static const char* const names[] = {"prepare", "shadow", "opaque", "sky", "blended", "glow", "resolve"};
    static_assert(std::size(names) == app::RenderStats::kPasses);
    for (std::size_t p = 0; p < sums.size(); ++p) state.counters[names[p]] = sums[p] * 1000.0 / n;
    state.counters["ui"] = ui * 1000.0 / n;
    state.SetLabel("ms per pass, level " + std::to_string(level + 1));
}
BENCHMARK(passes)->ArgsProduct({{0, 9}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime();

// Loading the gameplay scene in a fresh engine and drawing its first frame.
void loadAndFirstFrame(benchmark::State& state) {
    Gl* g = gl();
    if (!g) {
        state.SkipWithError("no display with OpenGL 3.3 (run under xvfb-run)");
        return;
    }
    double seconds = 0.0;
    for (auto _ : state) {
        const auto begun = std::chrono::steady_clock::now();
        eng::EngineOptions options;
        options.assets = std::string(TRUCK_SOURCE_DIR) + "/assets";
        options.store = eng::openMemoryStore();
        auto engine = std::make_unique<eng::Engine>(std::move(options));
        app::useHost(*engine, app::HostMode::None);
        engine->scenes().loadNow(game::scenes::GamePlay);
        engine->frame(1.0 / 60.0);
        Drawer drawer;
        drawer.draw(*engine, g->target.framebuffer());
        glFinish();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
        state.SetIterationTime(seconds);
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["seconds"] = seconds;
}
BENCHMARK(loadAndFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// The same load and first frame without a window (as headless runs load): no models are read and
// no meshes built, so this is what a window adds to the figure above.
void loadHeadless(benchmark::State& state) {
    double seconds = 0.0;
    for (auto _ : state) {
        const auto begun = std::chrono::steady_clock::now();
        eng::EngineOptions options;
        options.assets = std::string(TRUCK_SOURCE_DIR) + "/assets";
        options.store = eng::openMemoryStore();
        auto engine = std::make_unique<eng::Engine>(std::move(options));
        app::useHost(*engine, app::HostMode::None);
        engine->scenes().loadNow(game::scenes::GamePlay);
        engine->frame(1.0 / 60.0);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
        state.SetIterationTime(seconds);
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["seconds"] = seconds;
}
BENCHMARK(loadHeadless)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
