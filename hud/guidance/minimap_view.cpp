/*
 * Redraws a truck-centred map every frame from level parts and features gathered once. redraw()
 * first sets the centre, heading and scale that mapPoint() uses, then adds shapes from back to
 * front: background, water, roads, target, truck, border. The target is read from the legs each
 * time, so it follows the level while roads and water stay as first collected.
 */
#include "hud/guidance/minimap_view.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vector_graphic.h"

namespace hud {

ENG_REGISTER(MinimapView);

namespace {

const eng::Color kBackground{0.1f, 0.13f, 0.16f, 0.94f};
const eng::Color kBorder{0.9f, 0.92f, 0.95f, 0.9f};
const eng::Color kRoad{0.62f, 0.62f, 0.6f, 1.0f};
const eng::Color kWater{0.2f, 0.45f, 0.95f, 1.0f};
const eng::Color kTruck{1.0f, 1.0f, 1.0f, 1.0f};
const eng::Color kTruckEdge{0.0f, 0.0f, 0.0f, 1.0f};
constexpr float kTargetRadius = 7.0f;  // canvas units
constexpr float kTruckLength = 18.0f;  // canvas units

constexpr int kCircleCorners = 16;

std::array<glm::vec2, kCircleCorners> circle(glm::vec2 c, float r) {
    std::array<glm::vec2, kCircleCorners> points;
    for (int i = 0; i < kCircleCorners; ++i) {
        // Corners lie 22.5 degrees apart, and the first is not repeated at the end.
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(kCircleCorners);
        points[static_cast<std::size_t>(i)] = c + r * glm::vec2(std::cos(a), std::sin(a));
    }
    return points;
}

}  // namespace

eng::Color legColor(Leg leg) {
    switch (leg) {
        case Leg::Loading: return {1.0f, 0.85f, 0.1f, 1.0f};
        case Leg::Cages: return {1.0f, 0.5f, 0.1f, 1.0f};
        case Leg::Parking: return {0.2f, 0.9f, 0.3f, 1.0f};
        // None and Done end up white, but target() is empty for both, so neither the map nor the
        // arrow draws that colour.
        default: return {1.0f, 1.0f, 1.0f, 1.0f};
    }
}

void MinimapView::reflect(eng::TypeBuilder<MinimapView>& t) {
    t.field("truck", &MinimapView::truck).field("range", &MinimapView::range);
}

glm::vec2 MinimapView::mapPoint(glm::vec2 ground) const {
    const glm::vec2 d = ground - centre_;
    // right is the heading turned a quarter clockwise: (0, 1) gives (1, 0). With the truck at (10,
    // 20) facing that way and one unit per metre, ground point (40, 20) lands 30 units right of
    // the middle.
    const glm::vec2 right(forward_.y, -forward_.x);
    return middle_ + unitsPerMetre_ * glm::vec2(glm::dot(d, right), glm::dot(d, forward_));
}

void MinimapView::onFrame() {
    // The level's parts are in place once the scene has loaded; look once.
    if (!legs_) {
        // Features need the legs for the fallback route, so the legs are found first.
        legs_ = LevelLegs::find(eng::World::current());
        features_ = MapFeatures::collect(eng::World::current(), *legs_);
    }
    redraw();
}

void MinimapView::redraw() {
    auto* graphic = gameObject().getComponent<eng::VectorGraphic>();
    const auto* rect = gameObject().getComponent<eng::RectTransform>();
    if (!graphic || !rect) return;
    const glm::vec2 size = rect->rect().size();
    middle_ = size / 2.0f;
    // The shorter side sets the scale: a 200 by 200 element at range 90 gets 100 / 90, about 1.11
    // units per metre. The floor of 1 prevents division by zero or a negative range.
    unitsPerMetre_ = std::min(size.x, size.y) / 2.0f / std::max(range, 1.0f);
    if (truck) {
        const glm::vec3 p = truck->transform().position();
        const glm::vec3 f = truck->transform().forward();
        centre_ = {p.x, p.z};
        const glm::vec2 flat(f.x, f.z);
        // A truck pointing almost straight up or down has no usable ground heading, so the last
        // one is kept.
        if (glm::length(flat) > 1e-4f) forward_ = glm::normalize(flat);
    }

    graphic->beginShapes();
    graphic->addPolygon({{0, 0}, {size.x, 0}, size, {0, size.y}}, kBackground);
    for (const MapWater& water : features_.water) {
        std::array<glm::vec2, 4> corners;
        for (std::size_t i = 0; i < corners.size(); ++i) corners[i] = mapPoint(water.corners[i]);
        graphic->addPolygon(corners, kWater);
    }
    for (const MapRoad& road : features_.roads) {
        // clear() keeps the capacity, so redrawing normally needs no new allocation here.
        points_.clear();
        for (const glm::vec2& p : road.points) points_.push_back(mapPoint(p));
        // Roads never get thinner than 2 units, however large the range.
        graphic->addLine(points_, std::max(2.0f, road.width * unitsPerMetre_), kRoad);
    }
    if (const auto target = legs_->target()) {
        glm::vec2 at = mapPoint({target->x, target->z});
        // A target off the map sits on its edge, in its direction.
        const glm::vec2 half = middle_ - glm::vec2(kTargetRadius + 2.0f);
        const glm::vec2 d = at - middle_;
        // The larger ratio tells how far the target overshoots the inset edge. With half = (91,
        // 91) and d = (182, 45.5), over is 2 and the marker moves to (91, 22.75) from the middle,
        // its direction unchanged.
        const float over = std::max(std::abs(d.x) / half.x, std::abs(d.y) / half.y);
        if (over > 1.0f) at = middle_ + d / over;
        graphic->addPolygon(circle(at, kTargetRadius + 2.0f), kTruckEdge);
        graphic->addPolygon(circle(at, kTargetRadius), legColor(legs_->leg()));
    }
    // The truck, pointing up.
    const glm::vec2 m = middle_;
    const float l = kTruckLength;
    // The larger dark triangle goes first, leaving a rim round the white one.
    graphic->addPolygon({m + glm::vec2(0, l * 0.62f), m + glm::vec2(-l * 0.45f, -l * 0.45f), m + glm::vec2(l * 0.45f, -l * 0.45f)},
                        kTruckEdge);
    graphic->addPolygon({m + glm::vec2(0, l * 0.5f), m + glm::vec2(-l * 0.33f, -l * 0.36f), m + glm::vec2(l * 0.33f, -l * 0.36f)},
                        kTruck);
    // A line is not closed by itself, so the first corner is repeated; drawn last, the border
    // stays on top of roads and water.
    graphic->addLine({{0, 0}, {size.x, 0}, size, {0, size.y}, {0, 0}}, 3.0f, kBorder);
    graphic->endShapes();
}

}  // namespace hud
