// One host call through the Java host (JNI into truckgame.host.DesktopHost) against the same call
// through the simulator, both the way the ad bridge makes it (player class, current activity,
// call, release, the transcript line): a method without arguments, a three-string method whose
// answers are delivered between batches (outside the timing), and a call of a method the host
// lacks, which fails; and an empty frame, which shows what the Java host adds to every frame. The
// ratio Java / simulator and the cost per call are printed at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ads/host_call.h"
#include "engine/core/engine.h"
#include "engine/registry/type_registry.h"
#include "platform/host/host.h"
#include "platform/host/host_simulator.h"
#include "platform/host/jni/java_host.h"
#include "ratio_reporter.h"

// Takes the three-string methods' answers.
struct HostBenchInbox : eng::Component {
    std::size_t taken = 0;
    void Take(const std::string&) { ++taken; }
    static void reflect(eng::TypeBuilder<HostBenchInbox>& t) { t.op("Take", &HostBenchInbox::Take); }
};
ENG_REGISTER(HostBenchInbox);

namespace {

constexpr int kBatch = 1000;  // three-string calls between deliveries of their answers

enum class Backend { Simulator, Java };

bool useBackend(benchmark::State& state, eng::Engine& engine, Backend backend) {
    platform::Host& host = platform::Host::of(engine);
    if (backend == Backend::Simulator) {
        host.useSimulator().setAnswerDelay(0.0);
        return true;
    }
    platform::JavaHostSettings settings;
    settings.answerDelay = 0.0;
    settings.log = false;
    if (const std::string why = platform::startJavaHost(settings); !why.empty()) {
        state.SkipWithError(why.c_str());
        return false;
    }
    host.useBackend(platform::makeJavaHost());
    return true;
}

void BM_NoArgument(benchmark::State& state, Backend backend) {
    eng::Engine engine;
    if (!useBackend(state, engine, backend)) return;
    bool ok = true;
    for (auto _ : state) ok &= ads::callHostActivity("ShowADOnPlay");
    if (!ok) state.SkipWithError("a call failed");
}

void BM_ThreeStrings(benchmark::State& state, Backend backend) {
    eng::Engine engine;
    if (!useBackend(state, engine, backend)) return;
    auto& inbox = eng::createObject("Inbox").addComponent<HostBenchInbox>();
    const std::vector<std::string> args{"Inbox", "Take", "1234567890"};
    bool ok = true;
    int inBatch = 0;
    std::size_t calls = 0;
    for (auto _ : state) {
        ok &= ads::callHostActivity("SetEmail", args);
        ++calls;
        if (++inBatch == kBatch) {
            state.PauseTiming();
            engine.frame(1.0 / 60.0);
            inBatch = 0;
            state.ResumeTiming();
        }
    }
    engine.frame(1.0 / 60.0);
    if (!ok) state.SkipWithError("a call failed");
    else if (inbox.taken != calls) state.SkipWithError("answers lost");
}

void BM_MissingMethod(benchmark::State& state, Backend backend) {
    eng::Engine engine;
    if (!useBackend(state, engine, backend)) return;
    if (backend == Backend::Simulator) platform::Host::of(engine).simulator()->implementOnly({"ShowADOnPlay"});
    bool failed = true;
    for (auto _ : state) failed &= !ads::callHostActivity("NotAHostMethod");
    if (!failed) state.SkipWithError("a call went through");
}

// What the host costs a frame without host calls: the Java host hands the host its clock and
// looks for answers at every frame start.
void BM_EmptyFrame(benchmark::State& state, Backend backend) {
    eng::Engine engine;
    if (!useBackend(state, engine, backend)) return;
    for (auto _ : state) engine.frame(1.0 / 60.0);
}

BENCHMARK_CAPTURE(BM_NoArgument, sim, Backend::Simulator);
BENCHMARK_CAPTURE(BM_NoArgument, jni, Backend::Java);
BENCHMARK_CAPTURE(BM_ThreeStrings, sim, Backend::Simulator);
BENCHMARK_CAPTURE(BM_ThreeStrings, jni, Backend::Java);
BENCHMARK_CAPTURE(BM_MissingMethod, sim, Backend::Simulator);
BENCHMARK_CAPTURE(BM_MissingMethod, jni, Backend::Java);
BENCHMARK_CAPTURE(BM_EmptyFrame, sim, Backend::Simulator);
BENCHMARK_CAPTURE(BM_EmptyFrame, jni, Backend::Java);

void printRatio(const bench::RatioReporter& reporter, const char* what, const std::string& name) {
    const double sim = reporter.time(name + "/sim");
    const double jni = reporter.time(name + "/jni");
    if (sim <= 0.0 || jni < 0.0) return;
    std::printf("%-36s jni %8.1f ns  sim %7.1f ns  ratio %6.1f\n", what, jni, sim, jni / sim);
}

}  // namespace

int main(int argc, char** argv) {
    return bench::runAndReport(argc, argv, [](const bench::RatioReporter& reporter) {
        std::printf("\none host call, the Java host against the simulator (per call):\n");
        printRatio(reporter, "no argument (ShowADOnPlay)", "BM_NoArgument");
        printRatio(reporter, "three strings, answered (SetEmail)", "BM_ThreeStrings");
        printRatio(reporter, "a method the host lacks", "BM_MissingMethod");
        printRatio(reporter, "an empty frame, no host call", "BM_EmptyFrame");
    });
}
