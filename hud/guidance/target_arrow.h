// The arrow that points to the current target, as seen from the truck (straight up: ahead;
// to the right: turn right), with the distance to it in metres on a label ("120 m"). Drawn
// every frame into the VectorGraphic of its own element, in the colour of the target's marker;
// without a target (the level is over, or the scene has none), and while a panel lies over the
// middle of the driving view (driving_view.h), the arrow and the label are empty.
#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"
#include "engine/ui/text.h"
#include "hud/guidance/level_legs.h"

namespace hud {

class TargetArrow : public eng::Component {
public:
    eng::Ref<eng::GameObject> truck;
    eng::Ref<eng::Text> distanceLabel;  // may be empty

    void onFrame() override;

    // Where the arrow points as last drawn: a unit vector, x to the right, y up (ahead); zero
    // while there is no target.
    glm::vec2 pointing() const { return pointing_; }

    static void reflect(eng::TypeBuilder<TargetArrow>& t);

private:
    std::optional<LevelLegs> legs_;
    glm::vec2 pointing_{0.0f};
};

}  // namespace hud
