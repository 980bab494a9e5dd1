// The guidance over a driving view, on a canvas of its own above the game's (below the
// publisher's overlay): nothing on it catches the pointer, so the game's buttons under it work.
//   top left:   the minimap, the speed below it;
//   top middle: the arrow to the target, below the countdown, the distance below the arrow;
//   middle:     the goal of the leg that has just begun, for four seconds, below the distance.
// The arrow, its distance and the goal step back while a panel lies over the view.
#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/outline.h"
#include "engine/ui/text.h"
#include "engine/ui/vector_graphic.h"
#include "hud/guidance/leg_goal.h"
#include "hud/guidance/minimap_view.h"
#include "hud/guidance/speed_readout.h"
#include "hud/guidance/target_arrow.h"
#include "platform/vehicle/vehicle.h"
#include "tools/scene_builder/player_aids_parts.h"
#include "tools/scene_builder/scene_parts.h"

namespace tools::aids {

namespace {

using eng::GameObject;

constexpr int kAboveTheGame = 1;
const Layout kFill{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}};

Layout fromTopLeft(glm::vec2 position, glm::vec2 size) { return {{0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, position, size}; }
Layout fromTop(glm::vec2 position, glm::vec2 size) { return {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, position, size}; }

// A white label with a dark outline, readable over any ground, that lets the pointer through.
eng::Text& hudLabel(const std::string& id, const std::string& name, GameObject& parent, const Layout& layout,
                    const std::string& text, int size) {
    GameObject& o = makeLabel(id, name, parent, layout, text, size, eng::Color::white());
    auto& label = *o.getComponent<eng::Text>();
    label.setRaycastTarget(false);
    label.setFontStyle(eng::FontStyle::Bold);
    auto& outline = o.addComponent<eng::Outline>();
    outline.setEffectColor({0.0f, 0.0f, 0.0f, 0.85f});
    outline.setEffectDistance({2.0f, -2.0f});
    return label;
}

}  // namespace

void addGuidance(GameObject& truck, const std::string& freeGoal) {
    GameObject& canvas = makeCanvas("guidance", "GuidanceCanvas");
    canvas.getComponent<eng::Canvas>()->setSortingOrder(kAboveTheGame);

    GameObject& map = makeElement("guidance/minimap", "GuidanceMinimap", canvas, fromTopLeft({20.0f, -20.0f}, {230.0f, 230.0f}));
    map.addComponent<eng::VectorGraphic>();
    map.addComponent<hud::MinimapView>().truck = &truck;

    eng::Text& speed =
        hudLabel("guidance/speed", "GuidanceSpeed", canvas, fromTopLeft({20.0f, -256.0f}, {230.0f, 44.0f}), "0 km/h", 32);
    speed.gameObject().addComponent<hud::SpeedReadout>().vehicle = truck.getComponent<platform::Vehicle>();

    GameObject& arrow = makeElement("guidance/arrow", "GuidanceArrow", canvas, fromTop({0.0f, -88.0f}, {84.0f, 84.0f}));
    arrow.addComponent<eng::VectorGraphic>();
    auto& pointer = arrow.addComponent<hud::TargetArrow>();
    pointer.truck = &truck;
    pointer.distanceLabel = &hudLabel("guidance/distance", "GuidanceDistance", canvas, fromTop({0.0f, -176.0f}, {240.0f, 40.0f}), "", 30);

    GameObject& goal = makeElement("guidance/goal", "GuidanceGoal", canvas, kFill);
    auto& banner = goal.addComponent<hud::LegGoalBanner>();
    GameObject& panel = makeElement("guidance/goal/panel", "GuidanceGoalPanel", goal,
                                    {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 84.0f}, {820.0f, 84.0f}});
    auto& shade = panel.addComponent<eng::Image>();
    shade.setColor({0.0f, 0.0f, 0.0f, 0.55f});
    shade.setRaycastTarget(false);
    banner.label = &hudLabel("guidance/goal/panel/text", "GuidanceGoalText", panel, kFill, "", 38);
    panel.setActive(false);
    banner.panel = &panel;
    banner.loadingGoal = "Drive to the animals and load them";
    banner.cagesGoal = "Bring the animals to the cages";
    banner.parkingGoal = "Park on the green marker";
    banner.freeGoal = freeGoal;
}

}  // namespace tools::aids
