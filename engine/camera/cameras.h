// The enabled cameras of the engine: a camera is listed from its becomes-active hook to its
// becomes-inactive hook. The list is ordered by depth; cameras of equal depth stay in the order
// they became active.
#pragma once

#include <vector>

#include "engine/core/engine.h"

namespace eng {

class Camera;

class Cameras : public Service {
public:
    explicit Cameras(Engine&) {}

    std::vector<Camera*> enabled() const;
    // The first enabled camera tagged "MainCamera"; null when there is none.
    Camera* main() const;

private:
    friend class Camera;
    void add(Camera& camera);
    void remove(Camera& camera);

    std::vector<Ref<Camera>> cameras_;  // in the order they became active
};

inline Cameras& cameras() { return Engine::current().service<Cameras>(); }

}  // namespace eng
