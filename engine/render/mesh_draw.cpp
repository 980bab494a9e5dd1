/*
 * Gathers the frame's mesh draws in one pass over the world, letting each enabled source append as
 * many entries as it likes to one list.
 */
#include "engine/render/mesh_draw.h"

#include "engine/core/world.h"

namespace eng {

std::vector<MeshDraw> collectMeshes(const World& world) {
    std::vector<MeshDraw> out;
    for (const auto& owned : world.objects()) {
        const GameObject& object = *owned;
        if (!object.activeInHierarchy() || object.isDestroying()) continue;
        for (MeshSource* source : object.getComponents<MeshSource>())
            if (source->isActiveAndEnabled()) source->collectDraws(out);
    }
    return out;
}

}  // namespace eng
