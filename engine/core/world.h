// The object model: every scene object and component, the hierarchy, activation and
// destruction, and the per-frame lists of start and frame hooks.
//
// Invariants:
// - A component's creation hook runs once, when its object is first active in the hierarchy;
//   becomes-active follows it when the component is enabled. Both run component by component,
//   object by object in the order the objects were added (file order for loaded scenes).
// - `live_` is true exactly between a component's becomes-active and becomes-inactive hooks.
// - An object or component marked for destruction gets no hook until the destruction is
//   carried out (end of frame, or scene unload), which runs becomes-inactive (when live) and
//   is-destroyed (when created), then unregisters it: handles to it read as empty from then on.
//   Its memory is released only once no hook of the current step can still be running.
// - Hooks never throw into the engine: an exception ends that hook with an error line.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/name_index.h"

namespace eng {

class Engine;

class World {
public:
    enum class Mode { Play, Edit };

    World(Engine& engine, Mode mode);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& current();
    Mode mode() const { return mode_; }
    Engine& engine() const { return engine_; }

    // Scene every new root object goes to (the active scene, set by the scene manager).
    void setDefaultScene(SceneHandle scene) { defaultScene_ = scene; }
    SceneHandle defaultScene() const { return defaultScene_; }
    // The pseudo-scene of objects kept across scene loads.
    SceneHandle keptScene() const { return keptScene_; }

    // A new active object in the default scene, under parent when given.
    GameObject& createObject(std::string name, Transform* parent = nullptr);
    Component& addComponent(GameObject& object, const TypeInfo& type);

    // Loaders build objects first without hooks ("staged", owned by the loader), then commit
    // them all at once; dropping staged objects runs no hook.
    std::unique_ptr<GameObject> stageObject(std::string name);
    Component& stageComponent(GameObject& object, const TypeInfo& type);
    // Adds the staged objects to the world in `scene` (roots go to it) and runs activation
    // hooks object by object in the given order.
    void commit(std::vector<std::unique_ptr<GameObject>> staged, SceneHandle scene);

    void setActive(GameObject& object, bool active);
    void setEnabled(Component& component, bool enabled);
    void reparent(Transform& transform, Transform* parent, bool keepWorld);
    void setName(GameObject& object, std::string name);

    // Deferred destruction, carried out at the end of the frame.
    void destroy(GameObject& object);
    void destroy(Component& component);
    // Marks the object's root to survive scene loads.
    void keep(GameObject& object);

    // Every committed object in the order it was added, including ones marked for destruction
    // and, until the end of the step, destroyed ones (isDestroying() is true for both).
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    // First object with the name (in the order added) that is not marked for destruction.
    GameObject* find(std::string_view name, bool includeInactive) const {
        const FindMemo& memo = lastFind_;
        if (memo.epoch == findEpoch_ && memo.includeInactive == includeInactive && sameName(memo.name, name))
            return memo.found;
        return findAndRemember(name, includeInactive);
    }
    std::vector<GameObject*> findAll(std::string_view name) const;
    std::vector<GameObject*> roots(SceneHandle scene) const;
    std::size_t rootIndex(const GameObject& object) const;

    // Frame steps.
    void runStarts();
    void runFrameHooks();
    // Calls hook on every live component of every live object (scene-loaded hooks).
    void forEachLiveComponent(const std::function<void(Component&)>& visit);
    void flushDestroyed();
    // Releases the memory of destroyed objects; only where no hook can be running.
    void releaseDestroyed();
    // Destroys every object of scene now (scene unload), with becomes-inactive and is-destroyed.
    void unloadScene(SceneHandle scene);
    void destroyAll();

    // Runs f as hook `hook` of component, turning exceptions into error lines.
    template <class F>
    void dispatch(Component& component, std::string_view hook, F&& f);
    void reportHookFailure(const Component& component, std::string_view hook, std::string_view what);

private:
    GameObject* findAndRemember(std::string_view name, bool includeInactive) const;
    void indexName(GameObject& object);
    void unindexName(GameObject& object);
    void refreshSubtree(GameObject& root);
    void activateComponents(GameObject& object);
    void activateComponent(Component& component);
    void deactivateComponents(GameObject& object);
    void queueStart(Component& component);
    void markDestroying(GameObject& object);
    void carryOutDestroy(GameObject& object);
    void carryOutDestroy(Component& component);
    void detachFromFrameList(Component& component);
    void addToFrameList(Component& component);
    void updateFrameReady(Component& component);
    void releaseDead();

    Engine& engine_;
    Mode mode_;
    SceneHandle defaultScene_ = kNoScene;
    SceneHandle keptScene_;
    std::uint64_t nextSerial_ = 1;

    std::vector<std::unique_ptr<GameObject>> objects_;
    NameIndex byName_;
    // The last find by name and its answer, good while findEpoch_ stays: the epoch moves on with
    // everything that can change what a find returns (names indexed or not, objects switched on
    // or off, marked for destruction). Repeated finds and messages to one name skip the lookup.
    struct FindMemo {
        std::string name;
        GameObject* found = nullptr;
        std::uint64_t epoch = 0;
        bool includeInactive = false;
    };
    mutable FindMemo lastFind_;
    std::uint64_t findEpoch_ = 1;
    // Components with a frame hook, in creation order; `ready` (live and started) sits beside
    // the pointer so the frame loop reads one cache line per entry.
    struct FrameEntry {
        Component* component;
        bool ready;
    };
    std::vector<FrameEntry> frameList_;
    bool frameListHoles_ = false;
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> destroyComponentQueue_;
    // Destroyed components not yet released: hooks up the stack may still be using them.
    // Destroyed objects stay in objects_ (marked dead) until released for the same reason.
    std::vector<std::unique_ptr<Component>> deadComponents_;
    bool deadObjects_ = false;
};

}  // namespace eng

namespace eng {

template <class F>
void World::dispatch(Component& component, std::string_view hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        reportHookFailure(component, hook, e.what());
    } catch (...) {
        reportHookFailure(component, hook, "unknown exception");
    }
}

// Every component of type T on the world's objects that are not being destroyed, active or not,
// in the order of the objects.
template <class T>
std::vector<T*> componentsOfType(const World& world) {
    std::vector<T*> found;
    for (const auto& object : world.objects())
        if (!object->isDestroying())
            for (T* c : object->getComponents<T>()) found.push_back(c);
    return found;
}

}  // namespace eng
