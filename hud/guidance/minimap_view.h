// The minimap in a corner of the driving view: a top-down map around the truck, turned so that
// the truck always points up, drawn every frame into the VectorGraphic of its own element. It
// shows the roads, the water, the current target (the colour of its marker on the ground; at
// the map's edge, in its direction, while it lies farther away) and the truck as an arrow in
// the middle. It reads the scene and writes only its own drawing.
#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"
#include "hud/guidance/level_legs.h"
#include "hud/guidance/map_features.h"

namespace hud {

class MinimapView : public eng::Component {
public:
    eng::Ref<eng::GameObject> truck;
    float range = 90.0f;  // m from the middle of the map to its edges

    void onFrame() override;

    // Where a ground point (x, z in m) lies on the map as last drawn: canvas units from the
    // element's lower-left corner.
    glm::vec2 mapPoint(glm::vec2 ground) const;

    static void reflect(eng::TypeBuilder<MinimapView>& t);

private:
    void redraw();

    std::optional<LevelLegs> legs_;
    MapFeatures features_;
    std::vector<glm::vec2> points_;  // a road's points on the map, kept from frame to frame
    glm::vec2 centre_{0.0f};   // the truck, m
    glm::vec2 forward_{0.0f, 1.0f};
    glm::vec2 middle_{0.0f};   // canvas units
    float unitsPerMetre_ = 1.0f;
};

// The colour of a leg's marker on the ground, for the map and the arrow.
eng::Color legColor(Leg leg);

}  // namespace hud
