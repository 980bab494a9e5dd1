#include "engine/ui/controls.h"

#include "engine/core/engine.h"

namespace eng {

const SceneInfo& sceneOf(const GameObject& object) {
    const SceneManager& scenes = object.world().engine().scenes();
    const SceneInfo* info = scenes.scene(object.scene());
    // Every committed object lies in a scene the manager knows; staged ones in none yet.
    static const SceneInfo none{};
    return info ? *info : none;
}

}  // namespace eng
