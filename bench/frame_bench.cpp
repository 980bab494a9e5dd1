// One Engine::frame over 10,000 live components with empty frame hooks, against a plain loop of
// virtual calls over as many separately allocated heap objects. The frame also runs every other
// step (starts, fixed steps, delayed calls, routines, scenes, destruction); that is part of the
// cost measured. The ratio engine / plain is printed at the end of the run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ratio_reporter.h"
#include "engine/core/engine.h"
#include "engine/registry/type_registry.h"
#include "engine/routine/routine.h"

// Hook types: outside any anonymous namespace and not final, so that the compiler cannot prove
// the set of overriders and the baseline below stays a real indirect call, as in the engine.
struct FrameHookA : eng::Component {
    void onFrame() override {}
};
struct FrameHookB : eng::Component {
    void onFrame() override {}
};
struct FrameHookC : eng::Component {
    void onFrame() override {}
};
// Has no frame hook: the frame loop must not pay for it.
struct NoFrameHook : eng::Component {
    int value = 0;
};
ENG_REGISTER(FrameHookA);
ENG_REGISTER(FrameHookB);
ENG_REGISTER(FrameHookC);
// Sleeps in turns of 100 scaled seconds, for ever.
struct Sleeper : eng::Component {
    eng::Routine sleep() {
        for (;;) co_await eng::waitSeconds(100.0);
    }
};
ENG_REGISTER(NoFrameHook);
ENG_REGISTER(Sleeper);

// Baseline objects: a vtable pointer padded to the size of a component, so that both loops
// walk objects of the same size. The bodies are defined in the class and empty, exactly like the
// hooks above: one distinct function per type (an out-of-line definition may be folded into one
// by identical code folding, which would make the mixed baseline a single call target).
struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void tick() = 0;
};
struct PlainA : PlainBase {
    void tick() override {}
    unsigned char pad[sizeof(FrameHookA) - sizeof(void*)]{};
};
struct PlainB : PlainBase {
    void tick() override {}
    unsigned char pad[sizeof(FrameHookB) - sizeof(void*)]{};
};
struct PlainC : PlainBase {
    void tick() override {}
    unsigned char pad[sizeof(FrameHookC) - sizeof(void*)]{};
};

namespace {

constexpr std::size_t kHooks = 10'000;
constexpr double kDelta = 1.0 / 60.0;

// The mixed scene: 4,000 objects in groups of eight, each with hooks A and B, every other one C
// too (10,000 hooks), and a component without frame hook. The call target changes from one hook
// to the next, so both loops pay the same indirect-branch mispredictions; that cost belongs to
// the processor, not to either loop, and dominates both times.
constexpr std::size_t kMixObjects = 4'000;

void runPlain(const std::vector<PlainBase*>& objects) {
    for (PlainBase* object : objects) {
        // Hides what the pointer points at, so the call cannot be devirtualised or dropped.
        benchmark::DoNotOptimize(object);
        object->tick();
    }
}

// Heap objects allocated one by one. With `spread`, each is followed by a block the size of a
// scene object (and the small blocks a scene object brings), so that the addresses are spaced as
// in the engine, where every component sits next to its object.
struct PlainSet {
    std::vector<std::unique_ptr<PlainBase>> owned;
    std::vector<std::unique_ptr<char[]>> filler;
    std::vector<PlainBase*> order;

    template <class Make>
    void add(Make make, bool spread) {
        owned.push_back(make());
        order.push_back(owned.back().get());
        if (spread) {
            filler.push_back(std::make_unique<char[]>(sizeof(eng::GameObject)));
            filler.push_back(std::make_unique<char[]>(sizeof(void*)));
        }
    }
};

PlainSet plainOnePerObject(bool spread) {
    PlainSet set;
    for (std::size_t i = 0; i < kHooks; ++i) set.add([] { return std::make_unique<PlainA>(); }, spread);
    return set;
}

PlainSet plainMix(bool spread) {
    PlainSet set;
    for (std::size_t i = 0; i < kMixObjects; ++i) {
        set.add([] { return std::make_unique<PlainA>(); }, spread);
        set.add([] { return std::make_unique<PlainB>(); }, false);
        if (i % 2 == 0) set.add([] { return std::make_unique<PlainC>(); }, false);
    }
    return set;
}

// Scenes. Each returns the number of frame hooks it made.
std::size_t buildOnePerObject() {
    for (std::size_t i = 0; i < kHooks; ++i) eng::createObject("Hook " + std::to_string(i)).addComponent<FrameHookA>();
    return kHooks;
}

std::size_t buildMix() {
    std::size_t hooks = 0;
    eng::Transform* group = nullptr;
    for (std::size_t i = 0; i < kMixObjects; ++i) {
        // Groups of eight: a root and seven children.
        eng::GameObject& object = i % 8 == 0 ? eng::createObject("Group " + std::to_string(i))
                                             : eng::World::current().createObject("Part " + std::to_string(i), group);
        if (i % 8 == 0) group = &object.transform();
        object.addComponent<FrameHookA>();
        object.addComponent<NoFrameHook>();
        object.addComponent<FrameHookB>();
        hooks += 2;
        if (i % 2 == 0) {
            object.addComponent<FrameHookC>();
            ++hooks;
        }
    }
    return hooks;
}

// Starts run in the first frame; every measurement is of the steady state after it.
void warmUp(eng::Engine& engine) {
    for (int i = 0; i < 3; ++i) engine.frame(kDelta);
}

void BM_Plain_OnePerObject(benchmark::State& state) {
    const PlainSet set = plainOnePerObject(state.range(0) != 0);
    for (auto _ : state) runPlain(set.order);
    state.counters["calls"] = static_cast<double>(set.order.size());
}

void BM_Plain_Mix(benchmark::State& state) {
    const PlainSet set = plainMix(state.range(0) != 0);
    for (auto _ : state) runPlain(set.order);
    state.counters["calls"] = static_cast<double>(set.order.size());
}

void BM_Engine_OnePerObject(benchmark::State& state) {
    eng::Engine engine;
    const std::size_t hooks = buildOnePerObject();
    warmUp(engine);
    for (auto _ : state) engine.frame(kDelta);
    state.counters["hooks"] = static_cast<double>(hooks);
}

void BM_Engine_Mix(benchmark::State& state) {
    eng::Engine engine;
    const std::size_t hooks = buildMix();
    warmUp(engine);
    for (auto _ : state) engine.frame(kDelta);
    state.counters["hooks"] = static_cast<double>(hooks);
}

// Both sides in the same iteration, one right after the other, each timed on its own: the
// machine's load drifts over a run (other builds and tests share it), and this way both
// sides see the same drift, which keeps the ratio steady where the absolute times are not.
template <class Build, class MakePlain>
void paired(benchmark::State& state, Build build, MakePlain makePlain) {
    using Clock = std::chrono::steady_clock;
    eng::Engine engine;
    build();
    warmUp(engine);
    const PlainSet plain = makePlain(true);
    Clock::duration engineTime{};
    Clock::duration plainTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        engine.frame(kDelta);
        const auto t1 = Clock::now();
        runPlain(plain.order);
        const auto t2 = Clock::now();
        engineTime += t1 - t0;
        plainTime += t2 - t1;
    }
    const double n = static_cast<double>(state.iterations());
    const double e = std::chrono::duration<double, std::micro>(engineTime).count() / n;
    const double p = std::chrono::duration<double, std::micro>(plainTime).count() / n;
    state.counters["engine_us"] = e;
    state.counters["plain_us"] = p;
    state.counters["ratio"] = e / p;
}

void BM_Paired_OnePerObject(benchmark::State& state) { paired(state, buildOnePerObject, plainOnePerObject); }
void BM_Paired_Mix(benchmark::State& state) { paired(state, buildMix, plainMix); }

// 10,000 objects without frame hooks, with and without a routine asleep on each: what the
// sleepers add to a frame, against the cost of 10,000 empty frame hooks.
void BM_Engine_Idle(benchmark::State& state) {
    eng::Engine engine;
    for (std::size_t i = 0; i < kHooks; ++i) eng::createObject("Idle " + std::to_string(i)).addComponent<NoFrameHook>();
    warmUp(engine);
    for (auto _ : state) engine.frame(kDelta);
}

void BM_Engine_Sleeping(benchmark::State& state) {
    eng::Engine engine;
    for (std::size_t i = 0; i < kHooks; ++i) {
        auto& sleeper = eng::createObject("Sleeper " + std::to_string(i)).addComponent<Sleeper>();
        sleeper.startRoutine(sleeper.sleep());
    }
    warmUp(engine);
    for (auto _ : state) engine.frame(kDelta);
    state.counters["routines"] = static_cast<double>(engine.scheduler().routineCount());
}

BENCHMARK(BM_Engine_Idle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Engine_Sleeping)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Plain_OnePerObject)->ArgName("spread")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Engine_OnePerObject)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Paired_OnePerObject)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Plain_Mix)->ArgName("spread")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Engine_Mix)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Paired_Mix)->Unit(benchmark::kMicrosecond);


constexpr double kTarget = 1.5;

const char* verdict(double ratio) { return ratio <= kTarget ? "met" : "MISSED"; }

void printRatio(const bench::RatioReporter& reporter, const char* what, const std::string& engine, const std::string& plain) {
    const double e = reporter.time(engine);
    const double p = reporter.time(plain);
    if (e < 0.0 || p <= 0.0) return;
    std::printf("%-34s engine %8.1f us  plain %8.1f us  ratio %5.2f  (target <= %.1f: %s)\n", what, e / 1e3,
                p / 1e3, e / p, kTarget, verdict(e / p));
}

void printPaired(const bench::RatioReporter& reporter, const char* what, const std::string& name) {
    const double r = reporter.ratio(name);
    if (r < 0.0) return;
    std::printf("%-34s paired in one loop                    ratio %5.2f  (target <= %.1f: %s)\n", what, r, kTarget,
                verdict(r));
}

}  // namespace

int main(int argc, char** argv) {
    return bench::runAndReport(argc, argv, [](const bench::RatioReporter& reporter) {
        std::printf("\nframe of %zu empty frame hooks, engine against plain virtual calls:\n", kHooks);
        printRatio(reporter, "one per object, plain spread", "BM_Engine_OnePerObject", "BM_Plain_OnePerObject/spread:1");
        printRatio(reporter, "one per object, plain packed", "BM_Engine_OnePerObject", "BM_Plain_OnePerObject/spread:0");
        printPaired(reporter, "one per object, plain spread", "BM_Paired_OnePerObject");
        printRatio(reporter, "mix, plain spread", "BM_Engine_Mix", "BM_Plain_Mix/spread:1");
        printRatio(reporter, "mix, plain packed", "BM_Engine_Mix", "BM_Plain_Mix/spread:0");
        printPaired(reporter, "mix, plain spread", "BM_Paired_Mix");
        const double sleeping = reporter.time("BM_Engine_Sleeping");
        const double idle = reporter.time("BM_Engine_Idle");
        const double hooks = reporter.time("BM_Engine_OnePerObject");
        if (sleeping >= 0.0 && idle >= 0.0 && hooks > 0.0) {
            const double added = std::max(0.0, sleeping - idle);
            std::printf("%zu routines asleep add %8.3f us to a frame: %5.3f x the frame of %zu empty hooks "
                        "(target <= 0.05: %s)\n",
                        kHooks, added / 1e3, added / hooks, kHooks, added / hooks <= 0.05 ? "met" : "MISSED");
        }
    });
}
