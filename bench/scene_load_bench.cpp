// Loading a generated scene file of 10,000 objects with SceneManager::loadNow, against reading
// the same file and parsing it with nlohmann::json::parse alone. Both sides read the file from
// disk (the engine reads it itself), so both include the read. The ratio loadNow / parse is
// printed at the end, with objects per second for each.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "ratio_reporter.h"
#include "engine/core/engine.h"
#include "engine/registry/type_registry.h"
#include "engine/scene/scene_file.h"

// Component types of the generated scene: a few fields of the common kinds, object references,
// and hooks that a loaded scene runs (creation, becomes-active, start, frame).
struct LoadMover : eng::Component {
    float speed = 1.0f;
    std::string label;
    eng::Ref<eng::GameObject> target;
    std::vector<glm::vec3> waypoints;
    bool loop = false;
    void onFrame() override {}
    static void reflect(eng::TypeBuilder<LoadMover>& t) {
        t.field("speed", &LoadMover::speed)
            .field("label", &LoadMover::label)
            .field("target", &LoadMover::target)
            .field("waypoints", &LoadMover::waypoints)
            .field("loop", &LoadMover::loop);
    }
};
struct LoadSpinner : eng::Component {
    glm::vec3 axis{0.0f, 1.0f, 0.0f};
    float rate = 90.0f;
    int phase = 0;
    void onCreate() override { ++created; }
    static void reflect(eng::TypeBuilder<LoadSpinner>& t) {
        t.field("axis", &LoadSpinner::axis).field("rate", &LoadSpinner::rate).field("phase", &LoadSpinner::phase);
    }
    static inline std::size_t created = 0;
};
struct LoadTrigger : eng::Component {
    eng::Ref<LoadSpinner> spinner;
    std::string message = "Enter";
    static void reflect(eng::TypeBuilder<LoadTrigger>& t) {
        t.field("spinner", &LoadTrigger::spinner).field("message", &LoadTrigger::message);
    }
};
ENG_REGISTER(LoadMover);
ENG_REGISTER(LoadSpinner);
ENG_REGISTER(LoadTrigger);

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::size_t kObjects = 10'000;
constexpr const char* kScene = "Big";

// Deterministic, so every run loads the same file.
class Lcg {
public:
    std::uint32_t next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(state_ >> 33);
    }
    std::uint32_t below(std::uint32_t n) { return next() % n; }
    float real(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(next() % 10'000) / 10'000.0f; }

private:
    std::uint64_t state_ = 42;
};

std::string idOf(std::size_t i) {
    std::string id = "o";
    id += std::to_string(i);
    return id;
}

// Groups of about ten objects: a root, children under it and some grandchildren; most with a
// transform; every object has one or two components; a few are inactive or tagged.
json makeScene() {
    Lcg rng;
    json objects = json::array();
    std::size_t root = 0;
    std::size_t child = 0;
    for (std::size_t i = 0; i < kObjects; ++i) {
        json node = json::object();
        node["id"] = idOf(i);
        const std::uint32_t kind = rng.below(10);
        if (i % 10 == 0) {
            root = i;
            node["name"] = "Block " + std::to_string(i / 10);
        } else if (kind < 6) {
            child = i;
            node["name"] = "Prop " + std::to_string(i);
            node["parent"] = idOf(root);
        } else {
            node["name"] = "Detail " + std::to_string(i);
            node["parent"] = idOf(child > root ? child : root);
        }
        if (i % 37 == 0) node["tag"] = "Pickup";
        if (i % 50 == 7) node["active"] = false;
        if (kind < 8) {
            json transform = json::object();
            transform["position"] = {rng.real(-500, 500), rng.real(0, 20), rng.real(-500, 500)};
            if (kind < 4) transform["rotation"] = {0.0f, rng.real(0, 360), 0.0f};
            if (kind == 0) transform["scale"] = {2.0f, 2.0f, 2.0f};
            node["transform"] = std::move(transform);
        }
        json components = json::array();
        if (kind < 5) {
            json fields = {{"speed", rng.real(0.5f, 8.0f)},
                           {"label", "lane " + std::to_string(rng.below(40))},
                           {"target", idOf(rng.below(kObjects))}};
            if (kind == 0) fields["waypoints"] = {{1.0f, 0.0f, 2.0f}, {4.0f, 0.0f, 8.0f}, {9.0f, 0.0f, 3.0f}};
            if (kind == 1) fields["loop"] = true;
            components.push_back({{"type", "LoadMover"}, {"fields", std::move(fields)}});
        }
        if (kind >= 3) {
            json spinner = {{"type", "LoadSpinner"}, {"fields", {{"rate", rng.real(10, 180)}, {"phase", rng.below(4)}}}};
            if (kind == 9) spinner["fields"]["axis"] = {1.0f, 0.0f, 0.0f};
            if (kind == 8) spinner["enabled"] = false;
            components.push_back(std::move(spinner));
        }
        if (kind >= 3 && i % 5 == 1)
            components.push_back({{"type", "LoadTrigger"}, {"fields", {{"spinner", idOf(i)}, {"message", "Deliver"}}}});
        node["components"] = std::move(components);
        objects.push_back(std::move(node));
    }
    return json{{"objects", std::move(objects)}};
}

// The assets folder with the build list and the generated scene; removed at exit.
struct Assets {
    fs::path dir;
    fs::path sceneFile;
    std::size_t bytes = 0;

    Assets() {
        dir = fs::temp_directory_path() / ("scene_load_bench." + std::to_string(::getpid()));
        fs::create_directories(dir / "scenes");
        std::ofstream(dir / "build.json") << R"({"scenes":["Big"]})";
        sceneFile = dir / "scenes" / "Big.json";
        const std::string text = makeScene().dump(2);
        std::ofstream(sceneFile, std::ios::binary) << text;
        bytes = text.size();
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

eng::EngineOptions options() {
    eng::EngineOptions o;
    o.assets = assets().dir;
    return o;
}

// Read as the engine's own reader does it.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void setCounters(benchmark::State& state) {
    state.counters["objects/s"] = benchmark::Counter(static_cast<double>(kObjects), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["MB/s"] = benchmark::Counter(static_cast<double>(assets().bytes) / 1e6,
                                                benchmark::Counter::kIsIterationInvariantRate);
}

void BM_ReadAndParse(benchmark::State& state) {
    const fs::path& file = assets().sceneFile;
    for (auto _ : state) {
        json document = json::parse(readFile(file));
        benchmark::DoNotOptimize(document);
    }
    setCounters(state);
}

// A fresh engine for each load, made and torn down outside the timing: what is measured is one
// load into an empty world (read, parse, staging, commit with its hooks, scene-loaded hooks).
void BM_LoadNow(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            auto engine = std::make_unique<eng::Engine>(options());
            state.ResumeTiming();
            if (!engine->scenes().loadNow(kScene)) {
                state.SkipWithError("load failed");
                break;
            }
            state.PauseTiming();
            if (engine->world().objects().size() != kObjects) state.SkipWithError("objects missing");
        }
        state.ResumeTiming();
    }
    setCounters(state);
}

// For the breakdown: building the staged objects from a parsed document, without commit (the
// way documents built in memory are staged).
void BM_StageOnly(benchmark::State& state) {
    eng::Engine engine(options());
    const json document = json::parse(readFile(assets().sceneFile));
    const std::string file = assets().sceneFile.string();
    for (auto _ : state) {
        eng::StagedObjects staged = eng::stageObjects(engine.world(), document, file);
        benchmark::DoNotOptimize(staged);
    }
    setCounters(state);
}

// For the breakdown: reading and staging the file as a load does, without commit.
void BM_StageFile(benchmark::State& state) {
    eng::Engine engine(options());
    const std::string file = assets().sceneFile.string();
    for (auto _ : state) {
        eng::StagedObjects staged = eng::stageFile(engine.world(), file);
        benchmark::DoNotOptimize(staged);
    }
    setCounters(state);
}

// For the breakdown: loading the scene again over itself (unload of the previous objects included).
void BM_Reload(benchmark::State& state) {
    eng::Engine engine(options());
    engine.scenes().loadNow(kScene);
    for (auto _ : state)
        if (!engine.scenes().loadNow(kScene)) state.SkipWithError("load failed");
    setCounters(state);
}

BENCHMARK(BM_ReadAndParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadNow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StageOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StageFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reload)->Unit(benchmark::kMillisecond);

constexpr double kTarget = 0.3;

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    assets();  // the file is written before any timing
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double load = reporter.time("BM_LoadNow");
    const double parse = reporter.time("BM_ReadAndParse");
    std::printf("\nscene of %zu objects, %.1f MB of JSON:\n", kObjects, static_cast<double>(assets().bytes) / 1e6);
    if (load > 0.0 && parse > 0.0) {
        std::printf("loadNow          %8.2f ms  %10.0f objects/s\n", load / 1e6, kObjects / (load / 1e9));
        std::printf("read + parse     %8.2f ms  %10.0f objects/s\n", parse / 1e6, kObjects / (parse / 1e9));
        std::printf("ratio loadNow / (read + parse) %.2f  (target <= %.1f: %s)\n", load / parse, kTarget,
                    load / parse <= kTarget ? "met" : "MISSED");
    }
    benchmark::Shutdown();
    return 0;
}
