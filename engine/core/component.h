// Base of every behaviour attached to a scene object.
//
// Hooks are virtual functions with empty defaults; the engine calls them in the order described
// in world.h and engine.h. A component type only pays for the frame hook when it overrides it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace eng {

class Collider;
struct PointerEvent;
class Routine;
struct TypeInfo;

using RoutineId = std::uint64_t;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *object_; }
    Transform& transform() const { return object_->transform(); }
    const std::string& name() const { return object_->name(); }
    const TypeInfo& type() const { return *type_; }

    bool enabled() const { return enabled_; }
    // Enabling or disabling runs becomes-active / becomes-inactive at once when the object is
    // active in the hierarchy.
    void setEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and its becomes-active hook has run.
    bool isActiveAndEnabled() const { return live_; }
    // Marked for destruction (alone or with its object).
    bool isDestroying() const { return destroying_; }

    // Timed routines. A routine runs at once until its first wait; it stops when this object
    // becomes inactive or is destroyed, or when stopped here. Starting one on an inactive
    // object is refused with an error line and returns 0.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    // Delayed self-calls of a registered operation without arguments, after seconds of scaled
    // time. They run even while the object is inactive; destruction cancels them.
    void invoke(std::string_view operation, double seconds);
    void cancelInvoke();
    void cancelInvoke(std::string_view operation);
    bool isInvoking(std::string_view operation) const;

    // Engine hooks.
    virtual void onCreate() {}
    virtual void onStart() {}
    virtual void onFrame() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onSceneLoaded(int /*buildIndex*/) {}
    virtual void onPointerDown(const PointerEvent&) {}
    // Runs in edit mode only, when code attaches or resets the component.
    virtual void onEditorAttach() {}

private:
    friend class World;
    friend class GameObject;
    friend class Scheduler;

    GameObject* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    std::uint64_t serial_ = 0;
    std::uint32_t frameSlot_ = UINT32_MAX;  // index in the world's frame list
    std::uint32_t routineCount_ = 0;
    bool enabled_ = true;
    bool created_ = false;     // creation hook has run
    bool started_ = false;     // start hook has run (or is running)
    bool live_ = false;        // becomes-active ran and becomes-inactive has not
    bool destroying_ = false;  // marked for destruction, alone or with its object
    bool startQueued_ = false;
};

}  // namespace eng

#include "engine/core/game_object_inl.h"
