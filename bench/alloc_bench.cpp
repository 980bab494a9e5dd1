// Heap allocations over 1,000 steady-state frames of a loaded scene that starts no new routines.
// Global operator new/delete are replaced here by counting versions.
//
// "Starts no new routines": routines started once (in start hooks, before the counted frames)
// that loop on their waits forever are the steady state; a routine started per frame, or one
// that ends and is started again, is not. Delayed self-calls that re-schedule themselves are
// measured too, in a run of their own, so that what they cost shows on its own line. A third run
// has the Java host (JNI) in force, which hands the host its clock at every frame start and looks
// for answers from Java threads: with no host call made, that must allocate nothing either.
//
// The game's own gameplay scene is counted with the simulator and with the Java host: what the
// game allocates is its own, but the Java host must add nothing to it.
//
// Exit status: 0 when every count of the steady scenes is 0 and the Java host adds nothing to
// the game's; 1 when the frame hooks and routines allocate; 2 when only the re-scheduled delayed
// calls do; 3 when a scene could not be measured; 4 when only the frames with the Java host do. The first few counted allocations are printed with
// their call stacks (resolve them with `addr2line -Cfpe alloc_bench 0x...`, or run heaptrack).
#include <benchmark/benchmark.h>
#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/engine.h"
#include "engine/registry/type_registry.h"
#include "platform/host/host.h"
#include "platform/host/jni/java_host.h"

// ---- counting allocator --------------------------------------------------------------------

namespace {

std::atomic<bool> counting{false};
std::atomic<std::uint64_t> allocations{0};
std::atomic<std::uint64_t> allocatedBytes{0};

// Call stacks of the first counted allocations, kept without allocating.
constexpr int kTraces = 4;
constexpr int kTraceDepth = 10;
void* traces[kTraces][kTraceDepth];
int traceDepth[kTraces];
std::atomic<int> traceCount{0};

void noteAllocation(std::size_t bytes) {
    if (!counting.load(std::memory_order_relaxed)) return;
    allocations.fetch_add(1, std::memory_order_relaxed);
    allocatedBytes.fetch_add(bytes, std::memory_order_relaxed);
    const int slot = traceCount.load(std::memory_order_relaxed);
    if (slot < kTraces) {
        traceCount.store(slot + 1, std::memory_order_relaxed);
        traceDepth[slot] = ::backtrace(traces[slot], kTraceDepth);
    }
}

void* allocate(std::size_t bytes) {
    noteAllocation(bytes);
    if (void* p = std::malloc(bytes ? bytes : 1)) return p;
    throw std::bad_alloc();
}

void* allocateAligned(std::size_t bytes, std::align_val_t align) {
    noteAllocation(bytes);
    const std::size_t a = static_cast<std::size_t>(align);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t rounded = (bytes + a - 1) / a * a;
    if (void* p = std::aligned_alloc(a, rounded ? rounded : a)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t n) { return allocate(n); }
void* operator new[](std::size_t n) { return allocate(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return allocate(n);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return allocate(n);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t n, std::align_val_t a) { return allocateAligned(n, a); }
void* operator new[](std::size_t n, std::align_val_t a) { return allocateAligned(n, a); }
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    try {
        return allocateAligned(n, a);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    try {
        return allocateAligned(n, a);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }

// ---- scene components ------------------------------------------------------------------------

// Moves along a velocity every frame.
struct SteadyMover : eng::Component {
    glm::vec3 velocity{0.0f, 0.0f, 1.0f};
    void onFrame() override { transform().setLocalPosition(transform().localPosition() + velocity * eng::time().deltaTime()); }
    static void reflect(eng::TypeBuilder<SteadyMover>& t) { t.field("velocity", &SteadyMover::velocity); }
};

// Turns every frame.
struct SteadySpinner : eng::Component {
    float rate = 90.0f;
    void onFrame() override {
        const glm::quat step = eng::quatFromEuler(glm::vec3(0.0f, rate * eng::time().deltaTime(), 0.0f));
        transform().setLocalRotation(transform().localRotation() * step);
    }
    static void reflect(eng::TypeBuilder<SteadySpinner>& t) { t.field("rate", &SteadySpinner::rate); }
};

// Looks at another object's world position and its components every frame.
struct SteadyFollower : eng::Component {
    eng::Ref<eng::GameObject> target;
    float distance = 0.0f;
    void onFrame() override {
        if (eng::GameObject* t = target.get()) {
            const glm::vec3 d = t->transform().position() - transform().position();
            distance = glm::length(d);
            if (t->getComponent<SteadyMover>() == nullptr) distance = -distance;
        }
    }
    static void reflect(eng::TypeBuilder<SteadyFollower>& t) { t.field("target", &SteadyFollower::target); }
};

// One routine started once, resumed every frame.
struct SteadyBlinker : eng::Component {
    bool on = false;
    int ticks = 0;
    void onStart() override { startRoutine(run()); }
    eng::Routine run() {
        for (;;) {
            co_await eng::nextFrame();
            on = !on;
            ++ticks;
        }
    }
};

// Routines started once, waiting scaled seconds, real seconds and the end of the frame.
struct SteadyTimer : eng::Component {
    float period = 0.5f;
    int ticks = 0;
    void onStart() override {
        startRoutine(scaled());
        startRoutine(real());
        startRoutine(endOfFrame());
    }
    eng::Routine scaled() {
        for (;;) {
            co_await eng::waitSeconds(period);
            ++ticks;
        }
    }
    eng::Routine real() {
        for (;;) {
            co_await eng::waitRealSeconds(period * 1.5);
            ++ticks;
        }
    }
    eng::Routine endOfFrame() {
        for (;;) {
            co_await eng::endOfFrame();
            ++ticks;
        }
    }
    static void reflect(eng::TypeBuilder<SteadyTimer>& t) { t.field("period", &SteadyTimer::period); }
};

// A delayed self-call that schedules itself again.
struct SteadyInvoker : eng::Component {
    float period = 2.0f;
    int ticks = 0;
    void onStart() override { invoke("Tick", period); }
    void Tick() {
        ++ticks;
        invoke("Tick", period);
    }
    static void reflect(eng::TypeBuilder<SteadyInvoker>& t) {
        t.field("period", &SteadyInvoker::period).op("Tick", &SteadyInvoker::Tick);
    }
};

// Data only, no hooks.
struct SteadyProp : eng::Component {
    std::string label;
    int value = 0;
    static void reflect(eng::TypeBuilder<SteadyProp>& t) { t.field("label", &SteadyProp::label).field("value", &SteadyProp::value); }
};

ENG_REGISTER(SteadyMover);
ENG_REGISTER(SteadySpinner);
ENG_REGISTER(SteadyFollower);
ENG_REGISTER(SteadyBlinker);
ENG_REGISTER(SteadyTimer);
ENG_REGISTER(SteadyInvoker);
ENG_REGISTER(SteadyProp);

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::size_t kObjects = 300;
constexpr int kCountedFrames = 1000;
// More than the longest wait and delay in the scene, so that every wait and delayed call has
// come round at least once (and the engine's lists have reached their size) before counting.
constexpr int kWarmUpFrames = 600;
constexpr double kDelta = 1.0 / 60.0;

std::string idOf(std::size_t i) {
    std::string id = "o";
    id += std::to_string(i);
    return id;
}

// Groups of ten objects (a root and nine children); movers, spinners and followers on most,
// a blinker routine on every 20th, timers on every 50th, props everywhere, a few inactive
// objects; with `invokers`, three objects carry delayed self-calls of 2, 3 and 5 seconds.
json makeScene(bool invokers) {
    json objects = json::array();
    for (std::size_t i = 0; i < kObjects; ++i) {
        json node = {{"id", idOf(i)}, {"name", "Thing " + std::to_string(i)}};
        if (i % 10 != 0) node["parent"] = idOf(i / 10 * 10);
        if (i % 60 == 59) node["active"] = false;
        node["transform"] = {{"position", {static_cast<float>(i), 0.0f, 0.0f}}};
        json components = json::array();
        if (i % 3 == 0) components.push_back({{"type", "SteadyMover"}, {"fields", {{"velocity", {0.0f, 0.0f, 2.0f}}}}});
        if (i % 3 == 1) components.push_back({{"type", "SteadySpinner"}, {"fields", {{"rate", 45.0f}}}});
        if (i % 4 == 2) components.push_back({{"type", "SteadyFollower"}, {"fields", {{"target", idOf((i * 7) % kObjects)}}}});
        if (i % 20 == 5) components.push_back({{"type", "SteadyBlinker"}});
        if (i % 50 == 11) components.push_back({{"type", "SteadyTimer"}, {"fields", {{"period", 0.25f + static_cast<float>(i % 4)}}}});
        if (invokers && (i == 13 || i == 113 || i == 213))
            components.push_back({{"type", "SteadyInvoker"}, {"fields", {{"period", i == 13 ? 2.0f : i == 113 ? 3.0f : 5.0f}}}});
        components.push_back({{"type", "SteadyProp"}, {"fields", {{"label", "prop"}, {"value", static_cast<int>(i)}}}});
        node["components"] = std::move(components);
        objects.push_back(std::move(node));
    }
    return json{{"objects", std::move(objects)}};
}

struct Assets {
    fs::path dir;

    Assets() {
        dir = fs::temp_directory_path() / ("alloc_bench." + std::to_string(::getpid()));
        fs::create_directories(dir / "scenes");
        std::ofstream(dir / "build.json") << R"({"scenes":["Steady","SteadyInvoke"]})";
        std::ofstream(dir / "scenes" / "Steady.json") << makeScene(false).dump(2);
        std::ofstream(dir / "scenes" / "SteadyInvoke.json") << makeScene(true).dump(2);
    }
    ~Assets() {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
};

const Assets& assets() {
    static const Assets instance;
    return instance;
}

struct Count {
    bool measured = false;  // the scene loaded and the frames ran
    bool steady = false;    // no routine started or ended while counting
    std::uint64_t allocations = 0;
    std::uint64_t bytes = 0;
    std::size_t routines = 0;
    int traces = 0;
    void* trace[kTraces][kTraceDepth];
    int depth[kTraces];
};

Count steady;
Count withInvokes;
Count withJavaHost;
std::string noJavaHost;  // why the Java host's run could not be made

// Loads the scene, runs the warm-up frames, then counts over the measured frames; with
// `javaHost`, the Java host stands behind the host activity. `hostCalls` counts the host calls
// made while counting.
Count countFrames(const char* scene, bool javaHost = false, const fs::path& from = assets().dir, int* hostCalls = nullptr) {
    eng::EngineOptions options;
    options.assets = from;
    options.seed = 1;
    eng::Engine engine(std::move(options));
    Count result;
    int calls = 0;
    engine.console().addSink([&calls](std::string_view channel, std::string_view text) {
        if (counting && channel == "host" && !text.starts_with("message ")) ++calls;
    });
    if (javaHost) {
        platform::JavaHostSettings settings;
        settings.log = false;
        noJavaHost = platform::startJavaHost(settings);
        if (!noJavaHost.empty()) return result;
        platform::Host::of(engine).useBackend(platform::makeJavaHost());
    }
    if (!engine.scenes().loadNow(scene)) return result;
    for (int i = 0; i < kWarmUpFrames; ++i) engine.frame(kDelta);
    const std::size_t routinesBefore = engine.scheduler().routineCount();
    allocations = 0;
    allocatedBytes = 0;
    traceCount = 0;
    counting = true;
    for (int i = 0; i < kCountedFrames; ++i) engine.frame(kDelta);
    counting = false;
    result.measured = true;
    result.allocations = allocations;
    result.bytes = allocatedBytes;
    result.routines = engine.scheduler().routineCount();
    result.steady = result.routines == routinesBefore;
    result.traces = traceCount;
    if (hostCalls) *hostCalls = calls;
    for (int i = 0; i < result.traces; ++i) {
        result.depth[i] = traceDepth[i];
        for (int k = 0; k < traceDepth[i]; ++k) result.trace[i][k] = traces[i][k];
    }
    return result;
}

void report(benchmark::State& state, const Count& count) {
    state.counters["allocations"] = static_cast<double>(count.allocations);
    state.counters["bytes"] = static_cast<double>(count.bytes);
    state.counters["routines"] = static_cast<double>(count.routines);
    state.counters["frames"] = kCountedFrames;
    if (!count.measured) state.SkipWithError("the scene did not load");
    else if (!count.steady) state.SkipWithError("routines started or ended while counting");
}

void BM_SteadyFrames(benchmark::State& state) {
    for (auto _ : state) steady = countFrames("Steady");
    report(state, steady);
}

void BM_SteadyFramesWithDelayedCalls(benchmark::State& state) {
    for (auto _ : state) withInvokes = countFrames("SteadyInvoke");
    report(state, withInvokes);
}

void BM_SteadyFramesWithJavaHost(benchmark::State& state) {
    for (auto _ : state) withJavaHost = countFrames("Steady", true);
    if (!noJavaHost.empty()) return state.SkipWithError(noJavaHost.c_str());
    report(state, withJavaHost);
}

// The game's own gameplay scene, with the simulator and with the Java host: frames in which the
// game makes no host call cost the same with either.
Count gameSim, gameJni;
int gameSimCalls = 0, gameJniCalls = 0;
void BM_GameFrames(benchmark::State& state) {
    const bool java = state.range(0) == 1;
    for (auto _ : state) {
        if (java) gameJni = countFrames("Pelorin_GamePlay", true, TRUCK_GAME_ASSETS, &gameJniCalls);
        else gameSim = countFrames("Pelorin_GamePlay", false, TRUCK_GAME_ASSETS, &gameSimCalls);
    }
    report(state, java ? gameJni : gameSim);
    state.counters["host_calls"] = java ? gameJniCalls : gameSimCalls;
}
BENCHMARK(BM_GameFrames)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_SteadyFrames)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SteadyFramesWithDelayedCalls)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SteadyFramesWithJavaHost)->Iterations(1)->Unit(benchmark::kMillisecond);

void printCount(const char* what, const Count& count) {
    if (!count.measured) {
        std::printf("%-36s not measured\n", what);
        return;
    }
    std::printf("%-36s %llu allocations (%llu bytes)%s\n", what, static_cast<unsigned long long>(count.allocations),
                static_cast<unsigned long long>(count.bytes), count.steady ? "" : "  [routines changed]");
    std::fflush(stdout);
    for (int i = 0; i < count.traces; ++i) {
        std::fprintf(stderr, "  allocation #%d from:\n", i + 1);
        std::fflush(stderr);
        ::backtrace_symbols_fd(count.trace[i], count.depth[i], STDERR_FILENO);
    }
}

// Exit status: 0 when nothing measured allocates, 1 when the frame hooks and routines do, 2 when
// only the re-scheduled delayed calls do, 3 when a scene could not be measured as steady, 4 when
// only the frames with the Java host do. A build without a Java host leaves that run out.
int verdict(const Count& hooks, const Count& delayed, const Count& java) {
    if ((hooks.measured && !hooks.steady) || (delayed.measured && !delayed.steady) || (java.measured && !java.steady))
        return 3;
    if (!hooks.measured && !delayed.measured) return 3;
    if (platform::javaHostBuilt() && !java.measured) return 3;
    if (hooks.allocations != 0) return 1;
    if (delayed.allocations != 0) return 2;
    if (java.allocations != 0) return 4;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    assets();
    // The first backtrace loads its unwinder, which allocates; do that before any counting.
    void* warm[2];
    ::backtrace(warm, 2);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\nheap allocations over %d steady frames of %zu objects:\n", kCountedFrames, kObjects);
    printCount("frame hooks and routines:", steady);
    printCount("plus re-scheduled delayed calls:", withInvokes);
    if (noJavaHost.empty()) printCount("with the Java host, no host call:", withJavaHost);
    else std::printf("%-36s not measured: %s\n", "with the Java host, no host call:", noJavaHost.c_str());
    std::printf("\nthe game's gameplay scene over %d frames (%d and %d host calls made):\n", kCountedFrames, gameSimCalls,
                gameJniCalls);
    printCount("with the simulator:", gameSim);
    if (noJavaHost.empty()) printCount("with the Java host:", gameJni);
    int status = verdict(steady, withInvokes, withJavaHost);
    // The game's own allocations are its own; the Java host must add none to them.
    if (status == 0 && gameJni.measured && gameSim.measured && gameJni.allocations > gameSim.allocations) status = 4;
    std::printf("%s\n", status == 0 ? "OK: no allocation in the steady scenes; the Java host adds none to the game's frames"
                                     : "FAILED: the steady state allocates");
    return status;
}
