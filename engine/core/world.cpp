/*
 * Runs the life of objects and components: staging builds them without hooks, commit puts them in
 * objects_ and the name index, and activation then calls their hooks. Flags are settled before
 * hooks run, because a hook may call back into nearly any method here; loops therefore go by
 * index, hold Refs and check again before each call. Destruction has two stages: destroy() marks
 * and queues, and flushDestroyed() runs the last hooks, unregisters and then frees memory. The
 * frame list and start queue refer to components owned by their objects, so entries are blanked or
 * emptied before that memory goes.
 */
#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/registry/type_registry.h"

namespace eng {

namespace {
// Written to a root's scene_ by keep(), so that unloading a loaded scene passes the root over.
// Loaded scenes must not use this handle.
constexpr SceneHandle kKeptScene = -1;
}

World::World(Engine& engine, Mode mode) : engine_(engine), mode_(mode), keptScene_(kKeptScene) {}

// Destroy hooks run from here, and they reach the engine's scheduler and console, so both must
// still exist when the world is destroyed.
World::~World() { destroyAll(); }

World& World::current() { return Engine::current().world(); }

// ---- creation ---------------------------------------------------------------------------

std::unique_ptr<GameObject> World::stageObject(std::string name) {
    // The serial is taken at staging, not at commit, and components draw from the same counter.
    // Name lookups use it to decide which of several objects comes first.
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    object->serial_ = nextSerial_++;
    return object;
}

// Builds and attaches without running a hook or touching the frame list; commit() or
// addComponent() does that later. Throws std::logic_error when the type has no factory or makes
// something other than a Component.
Component& World::stageComponent(GameObject& object, const TypeInfo& type) {
    std::unique_ptr<Object> made = type.make ? type.make() : nullptr;
    auto* raw = dynamic_cast<Component*>(made.get());
    if (!raw) throw std::logic_error("type " + type.name + " cannot be attached as a component");
    // Ownership moves over only after the cast has succeeded; on the throw above, `made` still
    // owns the object and deletes it.
    made.release();
    std::unique_ptr<Component> component(raw);
    component->object_ = &object;
    component->type_ = &type;
    component->serial_ = nextSerial_++;
    object.components_.push_back(std::move(component));
    return *object.components_.back();
}

GameObject& World::createObject(std::string name, Transform* parent) {
    auto staged = stageObject(std::move(name));
    GameObject& object = *staged;
    // Attached before commit, which walks up the parents to work out the active flag and gives the
    // scene only to objects without a parent.
    if (parent) object.transform_.attach(parent, parent->childCount());
    std::vector<std::unique_ptr<GameObject>> one;
    one.push_back(std::move(staged));
    commit(std::move(one), defaultScene_);
    return object;
}

Component& World::addComponent(GameObject& object, const TypeInfo& type) {
    Component& component = stageComponent(object, type);
    // On a staged object this is all: commit() will enter the component in the frame list and run
    // its hooks together with the rest.
    if (!object.committed_) return component;
    if (type.hasFrameHook) addToFrameList(component);
    if (mode_ == Mode::Edit) {
        // In edit mode this hook stands in for creation and becomes-active, so created_ and live_
        // stay false and the component never becomes ready for frame hooks.
        dispatch(component, "editor attach hook", [&] { component.onEditorAttach(); });
    } else if (object.activeInHierarchy_ && !object.destroying_) {
        activateComponent(component);
    }
    return component;
}

void World::commit(std::vector<std::unique_ptr<GameObject>> staged, SceneHandle scene) {
    // Flags first, so that hooks see the whole tree in its final state. Files may list a child
    // before its parent, so walk up to the first object committed earlier (or the root).
    for (auto& owned : staged) {
        bool active = true;
        for (const Transform* t = &owned->transform_; t; t = t->parent()) {
            const GameObject& o = t->gameObject();
            // A committed object's flag already sums up everything above it, so the walk can stop
            // there. Staged objects have no such flag yet and are judged by activeSelf_: a child
            // under a staged parent that is switched off gets false, whatever its own setting.
            if (o.committed_) {
                active = o.activeInHierarchy_;
                break;
            }
            if (!o.activeSelf_) {
                active = false;
                break;
            }
        }
        owned->activeInHierarchy_ = active;
    }
    std::vector<Ref<GameObject>> order;
    order.reserve(staged.size());
    objects_.reserve(objects_.size() + staged.size());
    for (auto& owned : staged) {
        GameObject& object = *owned;
        // Held as a Ref because a hook of an earlier object may get this one destroyed before its
        // turn; the Ref then reads as empty and the object is skipped.
        order.emplace_back(&object);
        object.committed_ = true;
        if (!object.transform_.parent()) object.scene_ = scene;
        indexName(object);
        for (auto& c : object.components_)
            if (c->type_->hasFrameHook) addToFrameList(*c);
        objects_.push_back(std::move(owned));
    }
    if (mode_ == Mode::Edit) return;
    // Hooks in order; one that switches a later object off or on is seen when the loop gets there.
    for (const Ref<GameObject>& ref : order)
        if (GameObject* object = ref.get()) activateComponents(*object);
}

// ---- activation ---------------------------------------------------------------------------

void World::activateComponents(GameObject& object) {
    // Hooks may add components to this object: index, not iterators.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        // Checked before each component, since the hook of the previous one may have switched the
        // object off or destroyed it.
        if (!object.activeInHierarchy_ || object.destroying_) return;
        activateComponent(*object.components_[i]);
    }
}

// Brings a component as far as its state allows, and may be called repeatedly: created_ and live_
// keep each hook from running twice. Both are set before their hook, so a hook that leads back
// here finds the step already taken.
void World::activateComponent(Component& c) {
    GameObject& object = *c.object_;
    if (c.destroying_) return;
    if (!c.created_) {
        c.created_ = true;
        dispatch(c, "creation hook", [&] { c.onCreate(); });
    }
    // Everything is tested again because the creation hook may have disabled the component,
    // switched its object off or requested destruction. If it disabled and re-enabled the
    // component, the nested call has already set live_, and becomes-active is not repeated.
    if (c.enabled_ && !c.live_ && !c.destroying_ && object.activeInHierarchy_ && !object.destroying_) {
        c.live_ = true;
        updateFrameReady(c);
        dispatch(c, "becomes-active hook", [&] { c.onEnable(); });
        queueStart(c);
    }
}

void World::deactivateComponents(GameObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        // Routines stop with the object even when the component is disabled. Disabling only the
        // component, in setEnabled(), leaves them running.
        if (c.routineCount_ > 0) engine_.scheduler().stopRoutinesOf(c);
        if (c.live_ && !c.destroying_) {
            c.live_ = false;
            updateFrameReady(c);
            dispatch(c, "becomes-inactive hook", [&] { c.onDisable(); });
        }
    }
}

void World::queueStart(Component& c) {
    // One pending entry per component: switching it off and on twice before the start step still
    // gives a single start.
    if (c.started_ || c.startQueued_) return;
    c.startQueued_ = true;
    startQueue_.emplace_back(&c);
}

// Recomputes the active flags from root downwards, then runs hooks for the objects whose flag
// changed, parents first. Switching off A with an active child B and a child C that was already
// off records A and B; C and everything below it is left alone.
void World::refreshSubtree(GameObject& root) {
    struct Change {
        Ref<GameObject> object;
        bool active;
    };
    std::vector<Change> changes;
    auto visit = [&](auto& self, GameObject& object, bool parentActive) -> void {
        const bool now = parentActive && object.activeSelf_;
        if (now != object.activeInHierarchy_) {
            object.activeInHierarchy_ = now;
            ++findEpoch_;
            changes.push_back({&object, now});
        } else if (!now) {
            return;  // already inactive: nothing below changes
        }
        for (Transform* child : object.transform_.children_) self(self, child->gameObject(), now);
    };
    const Transform* parent = root.transform_.parent();
    visit(visit, root, !parent || parent->gameObject().activeInHierarchy_);
    if (mode_ == Mode::Edit) return;
    for (const Change& change : changes) {
        GameObject* object = change.object.get();
        // An earlier hook may have flipped this object again. The nested refresh has then handled
        // it, so a record that no longer matches the flag is dropped.
        if (!object || object->destroying_ || object->activeInHierarchy_ != change.active) continue;
        if (change.active) activateComponents(*object);
        else deactivateComponents(*object);
    }
}

void World::setActive(GameObject& object, bool active) {
    if (object.activeSelf_ == active) return;
    object.activeSelf_ = active;
    // A staged object only stores the setting; commit() derives the hierarchy flag from it.
    if (!object.committed_) return;
    refreshSubtree(object);
}

void World::setEnabled(Component& c, bool enabled) {
    if (c.enabled_ == enabled) return;
    c.enabled_ = enabled;
    GameObject& object = *c.object_;
    if (!object.committed_ || mode_ == Mode::Edit || c.destroying_ || object.destroying_) return;
    // With the object inactive or the component not yet created, storing enabled_ is enough:
    // activateComponent() reads it when the object becomes active.
    if (!object.activeInHierarchy_ || !c.created_) return;
    if (enabled) {
        activateComponent(c);
    } else if (c.live_) {
        c.live_ = false;
        updateFrameReady(c);
        dispatch(c, "becomes-inactive hook", [&] { c.onDisable(); });
    }
}

void World::reparent(Transform& transform, Transform* parent, bool keepWorld) {
    // Tested before anything changes, so the throw leaves the hierarchy as it was. A cycle would
    // make the recursive walks over children endless.
    if (parent && parent->isChildOf(transform)) throw std::logic_error("cannot parent an object under itself");
    if (transform.parent_ == parent) return;
    // World values and scene are read before detach(), while the old chain of parents still
    // determines them.
    const glm::vec3 position = transform.position();
    const glm::quat rotation = transform.rotation();
    const glm::vec3 scale = transform.lossyScale();
    GameObject& object = transform.gameObject();
    const SceneHandle scene = object.scene();
    transform.detach();
    if (parent) transform.attach(parent, parent->childCount());
    else object.scene_ = scene;  // a new root stays in the scene it was in
    if (keepWorld) {
        transform.setPosition(position);
        transform.setRotation(rotation);
        const glm::vec3 parentScale = parent ? parent->lossyScale() : glm::vec3(1.0f);
        // Local scale is the old world scale divided by the new parent's, per axis: world scale 2
        // under a parent of scale 4 becomes 0.5.
        transform.setLocalScale(scale / parentScale);
    }
    // Moving from an active parent to an inactive one switches the whole subtree off, and the
    // reverse may switch it on.
    if (object.committed_) refreshSubtree(object);
}

void World::setName(GameObject& object, std::string name) {
    // Must come before the name changes, because removal looks the object up under its current
    // name_.
    if (object.committed_) unindexName(object);
    object.name_ = std::move(name);
    if (object.committed_) indexName(object);
}

void World::indexName(GameObject& object) {
    byName_.add(object, object.name_);
    ++findEpoch_;
}

void World::unindexName(GameObject& object) {
    byName_.remove(object, object.name_);
    ++findEpoch_;
}

void World::keep(GameObject& object) {
    // The scene is decided by the root, so keeping a child keeps its entire tree.
    GameObject& root = object.transform_.root().gameObject();
    if (root.committed_) root.scene_ = keptScene_;
}

// ---- queries ----------------------------------------------------------------------------

GameObject* World::findAndRemember(std::string_view name, bool includeInactive) const {
    // Slow path of find(): takes the match with the lowest serial and stores the answer, including
    // a miss. The stored pointer is good only while findEpoch_ stands still, so a new kind of
    // change that affects lookups must advance the epoch too.
    FindMemo& memo = lastFind_;
    GameObject* best = nullptr;
    if (const std::vector<GameObject*>* named = byName_.find(name)) {
        for (GameObject* object : *named) {
            if (object->destroying_ || (!includeInactive && !object->activeInHierarchy_)) continue;
            if (!best || object->serial_ < best->serial_) best = object;
        }
    }
    memo.name.assign(name);
    memo.found = best;
    memo.epoch = findEpoch_;
    memo.includeInactive = includeInactive;
    return best;
}

std::vector<GameObject*> World::findAll(std::string_view name) const {
    std::vector<GameObject*> found;
    const std::vector<GameObject*>* named = byName_.find(name);
    if (!named) return found;
    for (GameObject* object : *named)
        if (!object->destroying_) found.push_back(object);
    std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->serial_ < b->serial_; });
    return found;
}

std::vector<GameObject*> World::roots(SceneHandle scene) const {
    std::vector<GameObject*> found;
    for (const auto& object : objects_)
        if (!object->transform_.parent() && object->scene_ == scene && !object->destroying_ && object->committed_)
            found.push_back(object.get());
    return found;
}

// Counts the roots of the object's scene that come before it in objects_: for roots A, B and C of
// one scene, C gets 2.
std::size_t World::rootIndex(const GameObject& object) const {
    std::size_t index = 0;
    for (const auto& o : objects_) {
        if (o.get() == &object) return index;
        if (!o->transform_.parent() && o->scene_ == object.scene_) ++index;
    }
    return index;
}

// ---- frame steps --------------------------------------------------------------------------

void World::runStarts() {
    // Start hooks may enable further components; those start in this same step.
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i].get();
        if (!c) continue;
        // Cleared even when the start is then skipped, so a component that was switched off before
        // its start can queue again when it next becomes active.
        c->startQueued_ = false;
        if (c->started_ || !c->live_ || c->destroying_) continue;
        c->started_ = true;
        updateFrameReady(*c);
        dispatch(*c, "start hook", [&] { c->onStart(); });
    }
    startQueue_.clear();
}

void World::runFrameHooks() {
    // Components added during this step are not started yet, so the bound is the size now.
    const std::size_t count = frameList_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Copied, because a frame hook that adds a component can make frameList_ reallocate.
        // `ready` is read only when the loop arrives, so a component disabled by an earlier hook
        // is skipped in the same frame.
        const FrameEntry entry = frameList_[i];
        if (entry.ready) {
            Component* c = entry.component;
            try {
                c->onFrame();
            } catch (const std::exception& e) {
                reportHookFailure(*c, "frame hook", e.what());
            } catch (...) {
                reportHookFailure(*c, "frame hook", "unknown exception");
            }
        }
    }
}

// Collects first and visits afterwards, so visitors may add or destroy objects; a component that
// stopped being live in between is left out.
void World::forEachLiveComponent(const std::function<void(Component&)>& visit) {
    std::vector<Ref<Component>> live;
    for (const auto& object : objects_) {
        if (object->destroying_ || !object->activeInHierarchy_) continue;
        for (const auto& c : object->components_)
            if (c->live_ && !c->destroying_) live.emplace_back(c.get());
    }
    for (const Ref<Component>& ref : live)
        if (Component* c = ref.get(); c && c->live_ && !c->destroying_) visit(*c);
}

void World::reportHookFailure(const Component& component, std::string_view hook, std::string_view what) {
    // Gives a line such as: Door on "Gate": start hook failed: no key
    engine_.console().error(std::string(component.type().name) + " on \"" + component.name() + "\": " +
                            std::string(hook) + " failed: " + std::string(what));
}

// ---- destruction --------------------------------------------------------------------------

void World::destroy(GameObject& object) {
    if (object.destroying_) return;
    if (!object.committed_) throw std::logic_error("destroy of an object that is not in the world");
    markDestroying(object);
    // Only the requested object is queued, as its descendants are carried out with it. If a child
    // was queued separately, its Ref is empty once the parent has gone.
    destroyQueue_.emplace_back(&object);
}

void World::destroy(Component& c) {
    if (c.destroying_) return;
    c.destroying_ = true;
    detachFromFrameList(c);
    if (c.routineCount_ > 0) engine_.scheduler().stopRoutinesOf(c);
    destroyComponentQueue_.emplace_back(&c);
}

void World::markDestroying(GameObject& object) {
    object.destroying_ = true;
    ++findEpoch_;
    for (auto& c : object.components_) {
        c->destroying_ = true;
        detachFromFrameList(*c);
        // Routines are not hooks, but they too get nothing more once destruction is requested.
        if (c->routineCount_ > 0) engine_.scheduler().stopRoutinesOf(*c);
    }
    for (Transform* child : object.transform_.children_) markDestroying(child->gameObject());
}

void World::addToFrameList(Component& c) {
    c.frameSlot_ = static_cast<std::uint32_t>(frameList_.size());
    frameList_.push_back({&c, false});
    updateFrameReady(c);
}

void World::updateFrameReady(Component& c) {
    if (c.frameSlot_ != UINT32_MAX) frameList_[c.frameSlot_].ready = c.live_ && c.started_ && !c.destroying_;
}

void World::detachFromFrameList(Component& c) {
    if (c.frameSlot_ == UINT32_MAX) return;
    // Blanked rather than erased, because the frame loop may be running and the other components'
    // slots must stay valid. releaseDestroyed() closes the gaps.
    frameList_[c.frameSlot_] = {nullptr, false};
    c.frameSlot_ = UINT32_MAX;
    frameListHoles_ = true;
}

// Final teardown of one component, ending in unregister(); callers check isRegistered() or a Ref
// so that it runs once. live_ is cleared before the hook so that becomes-inactive cannot repeat.
void World::carryOutDestroy(Component& c) {
    Scheduler& scheduler = engine_.scheduler();
    if (c.routineCount_ > 0) scheduler.stopRoutinesOf(c);
    scheduler.cancelInvokesOf(c);
    detachFromFrameList(c);
    if (c.live_) {
        c.live_ = false;
        dispatch(c, "becomes-inactive hook", [&] { c.onDisable(); });
    }
    if (c.created_ && mode_ == Mode::Play) dispatch(c, "is-destroyed hook", [&] { c.onDestroy(); });
    if (c.routineCount_ > 0) scheduler.stopRoutinesOf(c);  // hooks above may have started some
    scheduler.cancelInvokesOf(c);
    detachFromFrameList(c);
    c.unregister();
}

void World::carryOutDestroy(GameObject& root) {
    // Every object of the tree, parents before children, components in order.
    std::vector<GameObject*> tree;
    auto collect = [&](auto& self, GameObject& object) -> void {
        tree.push_back(&object);
        for (Transform* child : object.transform_.children_) self(self, child->gameObject());
    };
    collect(collect, root);
    for (GameObject* object : tree)
        for (std::size_t i = 0; i < object->components_.size(); ++i)
            if (object->components_[i]->isRegistered()) carryOutDestroy(*object->components_[i]);
    // Hooks may have added children or components meanwhile; they go with the tree, silently.
    tree.clear();
    // Collected again because the hooks may have changed the tree. Objects are unregistered only
    // now, so during the first pass the hooks could still reach every object of the tree through
    // handles.
    collect(collect, root);
    for (GameObject* object : tree) {
        for (auto& c : object->components_) {
            c->destroying_ = true;
            if (c->isRegistered()) carryOutDestroy(*c);
        }
        object->destroying_ = true;
        object->dead_ = true;
        unindexName(*object);
        object->unregister();
    }
    // Takes the root out of its parent's child list before the memory is released, so the
    // surviving parent keeps no pointer to it.
    root.transform_.detach();
    deadObjects_ = true;
}

void World::flushDestroyed() {
    // Destroy hooks may request more destruction; carry that out in this same step.
    while (!destroyQueue_.empty() || !destroyComponentQueue_.empty()) {
        // Moved into a local, since the hooks below may append to the member queue while this
        // batch is being walked. Their requests are picked up by the next turn of the outer loop.
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (const Ref<GameObject>& ref : objects)
            if (GameObject* object = ref.get()) carryOutDestroy(*object);
        auto components = std::move(destroyComponentQueue_);
        destroyComponentQueue_.clear();
        for (const Ref<Component>& ref : components) {
            Component* c = ref.get();
            if (!c) continue;
            GameObject& object = *c->object_;
            carryOutDestroy(*c);
            // Looked up only after the hooks have run, as they may have added components and
            // shifted the vector. The component is parked in deadComponents_ instead of being
            // deleted, because its code may still be on the stack.
            auto it = std::find_if(object.components_.begin(), object.components_.end(),
                                   [&](const auto& p) { return p.get() == c; });
            if (it != object.components_.end()) {
                deadComponents_.push_back(std::move(*it));
                object.components_.erase(it);
            }
        }
    }
    releaseDestroyed();
}

void World::releaseDestroyed() {
    if (deadObjects_) {
        // Children of a dead root are dead too and go in the same sweep.
        std::erase_if(objects_, [](const auto& p) { return p->dead_; });
        deadObjects_ = false;
    }
    if (frameListHoles_) {
        // Closes the gaps in order and renumbers the slots: with A, a gap and B, B moves from slot
        // 2 to slot 1. Skipping the renumbering would make updateFrameReady() write to another
        // component's entry.
        std::erase_if(frameList_, [](const FrameEntry& e) { return e.component == nullptr; });
        for (std::size_t i = 0; i < frameList_.size(); ++i)
            frameList_[i].component->frameSlot_ = static_cast<std::uint32_t>(i);
        frameListHoles_ = false;
    }
    deadComponents_.clear();
}

void World::unloadScene(SceneHandle scene) {
    // Hooks of the unloaded objects may create objects: go by index and re-check.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        // The reference survives growth of objects_, which moves the owning pointers but not the
        // objects. Dead objects stay in the list until releaseDestroyed(), so indices do not shift
        // during the loop.
        GameObject& object = *objects_[i];
        if (object.dead_ || object.transform_.parent() || object.scene_ != scene) continue;
        if (!object.destroying_) markDestroying(object);
        carryOutDestroy(object);
    }
}

void World::destroyAll() {
    // Destroy hooks may create objects; keep going until none is left.
    for (bool any = true; any;) {
        any = false;
        for (std::size_t i = 0; i < objects_.size(); ++i) {
            GameObject& object = *objects_[i];
            // Only living roots are handled, as children go with their root. The outer loop ends
            // after a pass that finds none, so a destroy hook that creates a new root every time
            // would keep it going.
            if (object.dead_ || object.transform_.parent()) continue;
            if (!object.destroying_) markDestroying(object);
            carryOutDestroy(object);
            any = true;
        }
    }
    destroyQueue_.clear();
    destroyComponentQueue_.clear();
    releaseDestroyed();
    startQueue_.clear();
    byName_.clear();
    ++findEpoch_;
}

}  // namespace eng
