/*
 * Points an arrow from the truck to the current leg's target and writes the ground distance beside
 * it. Each frame starts an empty drawing, works out the direction relative to the truck's heading
 * and then adds the arrow in the leg's colour. Without a target, a truck or a clear driving view,
 * the label and the drawing are left empty.
 */
#include "hud/guidance/target_arrow.h"

#include <cmath>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vector_graphic.h"
#include "hud/guidance/driving_view.h"
#include "hud/guidance/minimap_view.h"

namespace hud {

ENG_REGISTER(TargetArrow);

namespace {
const eng::Color kEdge{0.0f, 0.0f, 0.0f, 0.85f};
}  // namespace

void TargetArrow::reflect(eng::TypeBuilder<TargetArrow>& t) {
    t.field("truck", &TargetArrow::truck)
        .field("distanceLabel", &TargetArrow::distanceLabel);
}

void TargetArrow::onFrame() {
    if (!legs_) legs_ = LevelLegs::find(eng::World::current());
    auto* graphic = gameObject().getComponent<eng::VectorGraphic>();
    const auto* rect = gameObject().getComponent<eng::RectTransform>();
    // Shapes are begun before any early return, so the old arrow disappears; each later exit with
    // a graphic must call endShapes().
    if (graphic) graphic->beginShapes();
    // Zero stands for not pointing at anything; otherwise pointing_ has length 1.
    pointing_ = glm::vec2(0.0f);
    const auto target = legs_->target();
    if (!target || !truck || !drivingViewShows()) {
        if (distanceLabel) distanceLabel->setText("");
        if (graphic) graphic->endShapes();
        return;
    }
    const glm::vec3 p = truck->transform().position();
    const glm::vec3 f = truck->transform().forward();
    // A truck pointing almost straight up or down has no ground heading, so +z is used rather than
    // normalizing a near-zero vector.
    const glm::vec2 ahead = glm::length(glm::vec2(f.x, f.z)) > 1e-4f ? glm::normalize(glm::vec2(f.x, f.z)) : glm::vec2(0, 1);
    const glm::vec2 right(ahead.y, -ahead.x);
    const glm::vec2 d(target->x - p.x, target->z - p.z);
    const float distance = glm::length(d);
    if (distanceLabel) distanceLabel->setText(fmt::format("{} m", static_cast<long>(std::lround(distance))));
    // x is the share to the truck's right and y the share ahead: a target directly to the right
    // gives (1, 0). Within a millimetre the arrow points up.
    pointing_ = distance > 1e-3f ? glm::normalize(glm::vec2(glm::dot(d, right), glm::dot(d, ahead))) : glm::vec2(0, 1);
    if (!graphic) return;
    if (!rect) {
        graphic->endShapes();
        return;
    }

    // An arrow along pointing_: a head and a shaft, each convex, with a dark rim behind.
    const glm::vec2 size = rect->rect().size();
    const glm::vec2 c = size / 2.0f;
    const float r = std::min(size.x, size.y) / 2.0f;
    const glm::vec2 u = pointing_;
    const glm::vec2 s(u.y, -u.x);
    // Offsets are fractions of r: in a 100 by 100 element r is 50, so at(0.95, 0) lies 47.5 units
    // from the centre.
    auto at = [&](float along, float across) { return c + u * (along * r) + s * (across * r); };
    auto arrow = [&](float grow, eng::Color color) {
        // The head starts at 0.1 and the shaft ends at 0.15, so they overlap and leave no gap.
        graphic->addPolygon({at(0.95f + grow, 0.0f), at(0.1f - grow * 0.5f, -0.62f - grow), at(0.1f - grow * 0.5f, 0.62f + grow)},
                            color);
        graphic->addPolygon({at(0.15f, -0.24f - grow), at(0.15f, 0.24f + grow), at(-0.85f - grow, 0.24f + grow),
                             at(-0.85f - grow, -0.24f - grow)},
                            color);
    };
    // The rim is the same arrow grown by 0.1 and has to be drawn first, or it would cover the
    // coloured one.
    arrow(0.1f, kEdge);
    arrow(0.0f, legColor(legs_->leg()));
    graphic->endShapes();
}

}  // namespace hud
