// One physics step (sync, Bullet's step, pose write-back, trigger calls) with 1,000 static
// trigger boxes and 10 bodies moving through them, against the same bodies without the
// triggers. The bodies fly without gravity at 5 m/s and turn back every 4 s, so that they keep
// crossing triggers: each step has enter, stay and exit calls to a counting component.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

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
    std::vector<eng::Rigidbody*> bodies;
    for (int i = 0; i < 10; ++i) {
        eng::GameObject& o = engine.world().createObject("Body");
        o.transform().setPosition({1.0f + 1.7f * i, 0.5f + 1.9f * i, 0.3f * i});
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

BENCHMARK(BM_PhysicsStep)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
