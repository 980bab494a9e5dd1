// Engine::sendMessage(objectName, operation, argument) against a direct, not inlined call of the
// same member function on the same component, in a scene of a few hundred objects so that the
// name lookup works on a realistic table. The ratio engine / direct is printed at the end.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ratio_reporter.h"
#include "engine/core/engine.h"
#include "engine/registry/type_registry.h"

// The receiver, and components that sit beside it with operations of other names, so that the
// operation lookup has something to skip.
struct MessageTarget : eng::Component {
    __attribute__((noinline)) void Ping(std::string_view text) {
        ++count;
        length += text.size();
    }
    void Reset() { count = 0; }
    void SetLabel(std::string_view text) { label = std::string(text); }
    std::size_t count = 0;
    std::size_t length = 0;
    std::string label;
    static void reflect(eng::TypeBuilder<MessageTarget>& t) {
        t.op("Reset", &MessageTarget::Reset).op("SetLabel", &MessageTarget::SetLabel).op("Ping", &MessageTarget::Ping);
    }
};
struct MessageBystander : eng::Component {
    void Open() { open = true; }
    void Close() { open = false; }
    void Show(bool on) { open = on; }
    bool open = false;
    static void reflect(eng::TypeBuilder<MessageBystander>& t) {
        t.op("Open", &MessageBystander::Open).op("Close", &MessageBystander::Close).op("Show", &MessageBystander::Show);
    }
};
struct MessagePlain : eng::Component {
    float value = 0.0f;
};
ENG_REGISTER(MessageTarget);
ENG_REGISTER(MessageBystander);
ENG_REGISTER(MessagePlain);

namespace {

constexpr std::size_t kObjects = 400;
constexpr std::string_view kTargetName = "Delivery Point 7";
constexpr std::string_view kShortArgument = "x";
// Longer than the small-string buffer of std::string.
constexpr std::string_view kLongArgument = "delivery-complete:warehouse-7";

std::string_view argument(const benchmark::State& state) { return state.range(0) == 0 ? kShortArgument : kLongArgument; }

// A level-sized scene: props with repeated names, named singletons, small hierarchies, and the
// receiver somewhere in the middle with two other components.
MessageTarget& buildScene() {
    static const char* const kinds[] = {"Tree", "Street Lamp", "Crate", "Barrier", "Cone", "House", "Fence"};
    MessageTarget* target = nullptr;
    eng::Transform* group = nullptr;
    for (std::size_t i = 0; i < kObjects; ++i) {
        if (i == kObjects / 2) {
            eng::GameObject& object = eng::createObject(std::string(kTargetName));
            object.addComponent<MessageBystander>();
            object.addComponent<MessagePlain>();
            target = &object.addComponent<MessageTarget>();
            continue;
        }
        std::string name = i % 3 == 0 ? std::string(kinds[i % 7]) + " (" + std::to_string(i) + ")"
                                      : i % 3 == 1 ? std::string(kinds[i % 7]) : "Waypoint_" + std::to_string(i);
        eng::GameObject& object = i % 10 == 0 ? eng::createObject(std::move(name))
                                              : eng::World::current().createObject(std::move(name), group);
        if (i % 10 == 0) group = &object.transform();
        object.addComponent<MessagePlain>();
        if (i % 4 == 0) object.addComponent<MessageBystander>();
    }
    return *target;
}

void BM_Direct(benchmark::State& state) {
    eng::Engine engine;
    MessageTarget* target = &buildScene();
    const std::string_view text = argument(state);
    for (auto _ : state) {
        // Hides the receiver, so the call is made through the pointer every time.
        benchmark::DoNotOptimize(target);
        target->Ping(text);
    }
    if (target->count != static_cast<std::size_t>(state.iterations())) state.SkipWithError("calls lost");
}

void BM_SendMessageByName(benchmark::State& state) {
    eng::Engine engine;
    MessageTarget& target = buildScene();
    engine.frame(1.0 / 60.0);
    const std::string_view text = argument(state);
    for (auto _ : state) benchmark::DoNotOptimize(engine.sendMessage(kTargetName, "Ping", text));
    if (target.count != static_cast<std::size_t>(state.iterations())) state.SkipWithError("messages lost");
}

// Without the name lookup: what the dispatch to the components costs by itself.
void BM_SendMessageToObject(benchmark::State& state) {
    eng::Engine engine;
    MessageTarget& target = buildScene();
    engine.frame(1.0 / 60.0);
    eng::GameObject& object = target.gameObject();
    const std::string_view text = argument(state);
    for (auto _ : state) benchmark::DoNotOptimize(engine.sendMessage(object, "Ping", text));
    if (target.count != static_cast<std::size_t>(state.iterations())) state.SkipWithError("messages lost");
}

// The name lookup by itself.
void BM_FindObject(benchmark::State& state) {
    eng::Engine engine;
    buildScene();
    for (auto _ : state) benchmark::DoNotOptimize(eng::findObject(kTargetName));
}

BENCHMARK(BM_Direct)->ArgName("long_arg")->Arg(0)->Arg(1);
BENCHMARK(BM_SendMessageByName)->ArgName("long_arg")->Arg(0)->Arg(1);
BENCHMARK(BM_SendMessageToObject)->ArgName("long_arg")->Arg(0)->Arg(1);
BENCHMARK(BM_FindObject);

constexpr double kTarget = 5.0;

void printRatio(const bench::RatioReporter& reporter, const char* what, const std::string& engine, const std::string& direct) {
    const double e = reporter.time(engine);
    const double d = reporter.time(direct);
    if (e < 0.0 || d <= 0.0) return;
    std::printf("%-36s engine %7.1f ns  direct %5.1f ns  ratio %6.1f  (target <= %.0f: %s)\n", what, e, d, e / d, kTarget,
                e / d <= kTarget ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
    return bench::runAndReport(argc, argv, [](const bench::RatioReporter& reporter) {
        std::printf("\nmessage Ping(text) in a scene of %zu objects, engine against a direct call:\n", kObjects);
        printRatio(reporter, "by name, short argument", "BM_SendMessageByName/long_arg:0", "BM_Direct/long_arg:0");
        printRatio(reporter, "by name, long argument", "BM_SendMessageByName/long_arg:1", "BM_Direct/long_arg:1");
        printRatio(reporter, "to the object, short argument", "BM_SendMessageToObject/long_arg:0", "BM_Direct/long_arg:0");
        printRatio(reporter, "to the object, long argument", "BM_SendMessageToObject/long_arg:1", "BM_Direct/long_arg:1");
    });
}
