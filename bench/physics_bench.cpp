// Physics steps.
//
// PhysicsStep: one step (sync, Bullet's step, pose write-back, trigger calls) with 1,000 static
// trigger boxes and 10 bodies moving through them, against the same bodies without the
// triggers. The bodies fly without gravity at 5 m/s and turn back every 4 s, so that they keep
// crossing triggers: each step has enter, stay and exit calls to a counting component. With
// crossing:0 the bodies fly beside the grid instead, so the figure shows what the triggers cost
// when none is touched (no narrow-phase tests, no calls).
//
// CollidersOnOneObject: making an object with N box colliders, sixty frames of 1/60 s, and
// destroying it in one more frame; with body:1 the object carries a Rigidbody, so the colliders
// are its parts. The time per collider should not grow with N.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace {

struct CallCounter : eng::Component {
    std::uint64_t calls = 0;
    void onTriggerEnter(eng::Collider&) override { ++calls; }
    void onTriggerStay(eng::Collider&) override { ++calls; }
    void onTriggerExit(eng::Collider&) override { ++calls; }
};

void BM_PhysicsStep(benchmark::State& state) {
    const int triggers = static_cast<int>(state.range(0));
    const bool crossing = state.range(1) != 0;
    eng::Engine engine;
    auto& physics = engine.service<eng::PhysicsWorld>();
    std::vector<CallCounter*> counters;
    // A 10 x 10 x 10 grid of 1 m trigger boxes, 2 m apart.
    for (int i = 0; i < triggers; ++i) {
        eng::GameObject& o = engine.world().createObject("Trigger");
        o.transform().setPosition({2.0f * (i % 10), 2.0f * (i / 10 % 10), 2.0f * (i / 100)});
        auto& box = o.addComponent<eng::BoxCollider>();
        box.isTrigger = true;
        counters.push_back(&o.addComponent<CallCounter>());
    }
    // Beside the grid: 100 m away across x, never reaching it in 4 s at 5 m/s.
    const glm::vec3 offset = crossing ? glm::vec3(0.0f) : glm::vec3(-100.0f, 0.0f, 0.0f);
    std::vector<eng::Rigidbody*> bodies;
    for (int i = 0; i < 10; ++i) {
        eng::GameObject& o = engine.world().createObject("Body");
        o.transform().setPosition(offset + glm::vec3(1.0f + 1.7f * i, 0.5f + 1.9f * i, 0.3f * i));
        o.addComponent<eng::SphereCollider>().radius = 0.4f;
        auto& body = o.addComponent<eng::Rigidbody>();
        body.useGravity = false;
        bodies.push_back(&body);
    }
    const glm::vec3 velocity(3.0f, 2.0f, 3.2f);  // 5 m/s
    for (auto* b : bodies) b->setVelocity(velocity);
    int step = 0;
    for (auto _ : state) {
        if (++step % 200 == 0)
            for (auto* b : bodies) b->setVelocity(b->velocity().x > 0 ? -velocity : velocity);
        physics.fixedStep(eng::Time::kFixedStep);
    }
    std::uint64_t calls = 0;
    for (auto* c : counters) calls += c->calls;
    state.counters["trigger_calls_per_step"] = benchmark::Counter(static_cast<double>(calls) / static_cast<double>(step));
    state.counters["colliders"] = static_cast<double>(physics.colliderCount());
}

BENCHMARK(BM_PhysicsStep)
    ->ArgNames({"triggers", "crossing"})
    ->Args({0, 1})
    ->Args({1000, 1})
    ->Args({1000, 0})
    ->Unit(benchmark::kMicrosecond);

void BM_CollidersOnOneObject(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const bool body = state.range(1) != 0;
    eng::Engine engine;
    auto& physics = engine.service<eng::PhysicsWorld>();
    using Clock = std::chrono::steady_clock;
    double first = 0.0;  // seconds: making them and the first frame (which builds them in Bullet)
    double steady = 0.0;
    double destroyed = 0.0;
    auto since = [](Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); };
    for (auto _ : state) {
        auto t = Clock::now();
        eng::GameObject& o = engine.world().createObject("Many");
        if (body) o.addComponent<eng::Rigidbody>().useGravity = false;
        for (int i = 0; i < count; ++i) {
            auto& box = o.addComponent<eng::BoxCollider>();
            // Half a metre apart on a grid: no two touch, so Bullet's broad phase finds no pairs
            // among them and the figure is what the engine does per collider.
            box.center = {0.5f * static_cast<float>(i % 200), 0.5f * static_cast<float>(i / 200), 0.0f};
            box.size = glm::vec3(0.1f);
        }
        engine.frame(1.0 / 60.0);
        first += since(t);
        t = Clock::now();
        for (int f = 1; f < 60; ++f) engine.frame(1.0 / 60.0);
        steady += since(t);
        benchmark::DoNotOptimize(physics.colliderCount());
        t = Clock::now();
        engine.world().destroy(o);
        engine.frame(1.0 / 60.0);  // its colliders leave in the step, the object at the frame's end
        destroyed += since(t);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["first_ms"] = first / n * 1e3;
    state.counters["steady_ms"] = steady / n * 1e3;
    state.counters["destroy_ms"] = destroyed / n * 1e3;
}

BENCHMARK(BM_CollidersOnOneObject)
    ->ArgNames({"colliders", "body"})
    ->ArgsProduct({{2000, 8000, 32000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
    return bench::runAndReport(argc, argv, [](const bench::RatioReporter& reporter) {
        const double alone = reporter.time("BM_PhysicsStep/triggers:0/crossing:1");
        const double crossing = reporter.time("BM_PhysicsStep/triggers:1000/crossing:1");
        const double apart = reporter.time("BM_PhysicsStep/triggers:1000/crossing:0");
        if (alone > 0.0) {
            std::printf("\none step, 10 bodies alone: %.2f us\n", alone / 1e3);
            if (crossing >= 0.0)
                std::printf("with 1,000 static triggers, crossing them: %8.2f us  ratio %5.2f  (target <= 2.0: %s)\n",
                            crossing / 1e3, crossing / alone, crossing / alone <= 2.0 ? "met" : "MISSED");
            if (apart >= 0.0)
                std::printf("with 1,000 static triggers, beside them:   %8.2f us  ratio %5.2f\n", apart / 1e3,
                            apart / alone);
        }
        bool header = false;
        for (int body = 0; body <= 1; ++body) {
            for (int count : {2000, 8000, 32000}) {
                const std::string name =
                    "BM_CollidersOnOneObject/colliders:" + std::to_string(count) + "/body:" + std::to_string(body) +
                    "/iterations:2";
                const double t = reporter.time(name);
                if (t < 0.0) continue;
                if (!header) std::printf("\ncolliders on one object, made, 60 frames, destroyed:\n");
                header = true;
                std::printf("%6d colliders, %-10s %9.1f ms  %6.2f us per collider\n", count,
                            body ? "one body" : "no body", t / 1e6, t / 1e3 / count);
            }
        }
    });
}
