// A fresh engine with a few helpers to build physics scenes by code, and a component that
// records the trigger calls of its object as "enter Ball" lines.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace physics_test {

using eng::GameObject;
using Lines = std::vector<std::string>;

// Writes "PHASE OTHER" (prefixed with its label when set) to the shared list; `then` runs
// after each line (a hook that does mischief).
class TriggerRecorder : public eng::Component {
public:
    std::string label;
    Lines* lines = nullptr;
    std::function<void(const std::string& phase, eng::Collider& other)> then;

    void onTriggerEnter(eng::Collider& other) override { note("enter", other); }
    void onTriggerStay(eng::Collider& other) override { note("stay", other); }
    void onTriggerExit(eng::Collider& other) override { note("exit", other); }

private:
    void note(const std::string& phase, eng::Collider& other) {
        lines->push_back((label.empty() ? "" : label + " ") + phase + " " + other.name());
        if (then) then(phase, other);
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    eng::Engine engine;
    eng::ConsoleCapture console{engine.console()};
    eng::PhysicsWorld& physics = engine.service<eng::PhysicsWorld>();
    Lines calls;

    GameObject& object(const std::string& name, glm::vec3 position, GameObject* parent = nullptr) {
        GameObject& o = engine.world().createObject(name, parent ? &parent->transform() : nullptr);
        o.transform().setPosition(position);
        return o;
    }
    eng::BoxCollider& box(GameObject& o, glm::vec3 size, bool trigger = false) {
        auto& c = o.addComponent<eng::BoxCollider>();
        c.size = size;
        c.isTrigger = trigger;
        return c;
    }
    eng::SphereCollider& sphere(GameObject& o, float radius, bool trigger = false) {
        auto& c = o.addComponent<eng::SphereCollider>();
        c.radius = radius;
        c.isTrigger = trigger;
        return c;
    }
    eng::Rigidbody& body(GameObject& o, bool kinematic = false, bool gravity = true) {
        auto& b = o.addComponent<eng::Rigidbody>();
        b.isKinematic = kinematic;
        b.useGravity = gravity;
        return b;
    }
    TriggerRecorder& recorder(GameObject& o, std::string label = "") {
        auto& r = o.addComponent<TriggerRecorder>();
        r.lines = &calls;
        r.label = std::move(label);
        return r;
    }
    // A static trigger box of 2 m at position, recording its calls.
    GameObject& zone(const std::string& name, glm::vec3 position, std::string label = "") {
        GameObject& o = object(name, position);
        box(o, glm::vec3(2.0f), true);
        recorder(o, std::move(label));
        return o;
    }
    // A kinematic sphere of radius 0.25 m that goes only where code places it.
    GameObject& token(const std::string& name, glm::vec3 position) {
        GameObject& o = object(name, position);
        sphere(o, 0.25f);
        body(o, true);
        return o;
    }
    // Steps of 0.02 s, one per frame.
    void steps(int count) {
        for (int i = 0; i < count; ++i) engine.frame(eng::Time::kFixedStep);
    }
    Lines take() { return std::exchange(calls, {}); }
};

}  // namespace physics_test
