/*
 * Keeps handles to active cameras in arrival order and builds a fresh list sorted by depth for
 * each query.
 */
#include "engine/camera/cameras.h"

#include <algorithm>

#include "engine/camera/camera.h"

namespace eng {

std::vector<Camera*> Cameras::enabled() const {
    std::vector<Camera*> list;
    list.reserve(cameras_.size());
    for (const Ref<Camera>& ref : cameras_)
        if (Camera* camera = ref.get()) list.push_back(camera);
    // Lowest depth comes first; the stable sort is what keeps arrival order among cameras of equal
    // depth.
    std::stable_sort(list.begin(), list.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return list;
}

Camera* Cameras::main() const {
    for (Camera* camera : enabled())
        if (camera->gameObject().compareTag("MainCamera")) return camera;
    return nullptr;
}

void Cameras::add(Camera& camera) {
    if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end()) cameras_.emplace_back(&camera);
}

void Cameras::remove(Camera& camera) {
    // Handles whose camera is already gone are swept out too, so dead entries do not pile up.
    std::erase_if(cameras_, [&](const Ref<Camera>& ref) { return ref.get() == &camera || !ref; });
}

}  // namespace eng
