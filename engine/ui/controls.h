// Every control of the loaded scenes, for code that watches them all (an advertising layer that
// listens to every button and toggle). Objects kept across scene loads belong to the
// kept-objects scene; objects of resource assets exist only once instantiated, so controls of
// trees that were never instantiated are not found.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/selectable.h"

namespace eng {

// Every control of type T (Button, Toggle, Slider, or Selectable for all) on the objects of the
// loaded scenes and the kept objects, active or not, in the order the objects were added to the
// world, and on one object in component order. Controls marked for destruction are left out.
template <class T>
std::vector<T*> allControls(const World& world) {
    static_assert(std::is_base_of_v<Selectable, T>);
    // Every component of one registered type has the same C++ type, so one cast per type
    // answers for all of them (a scene has a few dozen types and many thousand components).
    std::vector<std::pair<const TypeInfo*, bool>> kinds;
    auto isT = [&kinds](Component& c) {
        const TypeInfo* type = &c.type();
        for (const auto& [known, is] : kinds)
            if (known == type) return is;
        const bool is = dynamic_cast<T*>(&c) != nullptr;
        kinds.emplace_back(type, is);
        return is;
    };
    std::vector<T*> found;
    for (const auto& object : world.objects()) {
        if (object->isDestroying()) continue;
        for (const auto& c : object->components())
            if (!c->isDestroying() && isT(*c)) found.push_back(static_cast<T*>(c.get()));
    }
    return found;
}

template <class T>
std::vector<T*> allControls() {
    return allControls<T>(World::current());
}

// The scene an object belongs to: its loaded scene, or the kept-objects scene
// (SceneManager::keptScene()) for objects kept across loads.
const SceneInfo& sceneOf(const GameObject& object);

}  // namespace eng
