// The scenario commands of the physics: trigger calls without the simulation, placing objects,
// and an expectation on where an object is.
#include <fmt/format.h>

#include <cmath>

#include "app/scenario/command_set.h"
#include "app/scenario/scenario.h"
#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"

namespace app {

namespace {

// trigger enter|stay|exit TARGET COLLIDER [N]
void trigger(Scenario& s, const Args& a) {
    eng::TriggerPhase phase;
    if (a[0] == "enter") phase = eng::TriggerPhase::Enter;
    else if (a[0] == "stay") phase = eng::TriggerPhase::Stay;
    else if (a[0] == "exit") phase = eng::TriggerPhase::Exit;
    else s.fail("trigger: expected enter, stay or exit, found " + quote(a[0]));
    eng::GameObject& target = s.target(a[1]);
    eng::GameObject& source = s.target(a[2]);
    eng::Collider* other = source.getComponent<eng::Collider>();
    if (!other) s.fail(fmt::format("trigger: {} has no collider", quote(source.name())));
    const long long count = a.size() > 3 ? toInteger(a[3]) : 1;
    const eng::Ref<eng::GameObject> ref(target);
    auto& physics = s.engine().service<eng::PhysicsWorld>();
    for (long long i = 0; i < count; ++i) {
        // As in the simulation, a switched-off trigger gets no calls (a call may switch it off).
        if (!ref || !target.activeInHierarchy() || target.isDestroying()) {
            s.note(fmt::format("trigger: {} is inactive, {} of {} calls not delivered", quote(target.name()),
                               count - i, count));
            return;
        }
        physics.deliver(phase, target, *other);
    }
}

// place TARGET X Y Z | place TARGET at TARGET2
void place(Scenario& s, const Args& a) {
    eng::GameObject& object = s.target(a[0]);
    glm::vec3 position;
    if (a.size() == 3 && a[1] == "at") {
        position = s.target(a[2]).transform().position();
    } else if (a.size() == 4 && fitsForm(a[1], Form::Number) && fitsForm(a[2], Form::Number) &&
               fitsForm(a[3], Form::Number)) {
        position = glm::vec3(static_cast<float>(toNumber(a[1])), static_cast<float>(toNumber(a[2])),
                             static_cast<float>(toNumber(a[3])));
    } else {
        s.fail("usage: place TARGET X Y Z | place TARGET at TARGET2");
    }
    // The physics world sees the move at its next step or ray test.
    object.transform().setPosition(position);
}

// expect position TARGET X Y Z [TOLERANCE]: the world position, each axis within the tolerance
// (metres, default 0.001).
void expectPosition(Scenario& s, const Args& a) {
    const glm::vec3 found = s.target(a[0]).transform().position();
    const glm::vec3 wanted(static_cast<float>(toNumber(a[1])), static_cast<float>(toNumber(a[2])),
                           static_cast<float>(toNumber(a[3])));
    const double tolerance = a.size() > 4 ? toNumber(a[4]) : 0.001;
    bool held = true;
    for (int i = 0; i < 3; ++i) held = held && std::abs(found[i] - wanted[i]) <= tolerance;
    s.expect(held, fmt::format("{} at ({}, {}, {}) within {}", a[0], a[1], a[2], a[3], tolerance),
             fmt::format("({:.4f}, {:.4f}, {:.4f})", found.x, found.y, found.z));
}

const CommandRegistrar registrar({
    {"trigger", {Form::Any, Form::Any, Form::Any}, {Form::Repeats}, false, "trigger enter|stay|exit TARGET COLLIDER [N]",
     trigger},
    {"place", {Form::Any, Form::Any, Form::Any}, {Form::Any}, false, "place TARGET X Y Z | place TARGET at TARGET2",
     place},
    {"expect position", {Form::Any, Form::Number, Form::Number, Form::Number}, {Form::Number}, false,
     "expect position TARGET X Y Z [TOLERANCE]", expectPosition},
});

}  // namespace

}  // namespace app
