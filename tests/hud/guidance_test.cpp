// The guidance of the shipped gameplay scene, level 1: the arrow to the target turns with the
// truck, the minimap turns the world about the truck, and the speed is the truck's over the
// ground.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/vector_graphic.h"
#include "hud/guidance/minimap_view.h"
#include "hud/guidance/target_arrow.h"
#include "platform/vehicle/vehicle.h"

namespace {

// Level 1 in play: its tips panel closed.
struct Level {
    Level() : engine(options()) {
        EXPECT_TRUE(engine.scenes().loadNow("Pelorin_GamePlay"));
        frames(1);
        auto* close = engine.world().find("CloseTipsButton", true)->getComponent<eng::Button>();
        EXPECT_EQ(engine.service<eng::UiSystem>().click(*close), "");
        frames(1);
    }
    static eng::EngineOptions options() {
        eng::EngineOptions o;
        o.assets = std::filesystem::path(TRUCK_SOURCE_DIR) / "assets";
        o.seed = 0;
        return o;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(1.0 / 60.0);
    }
    template <class T>
    T& the() {
        for (const auto& o : engine.world().objects())
            if (T* c = o->getComponent<T>()) return *c;
        throw std::runtime_error("no such component");
    }
    eng::GameObject& truck() { return *engine.world().find("Truck", true); }
    void turnTruck(float degrees) {
        truck().transform().setEulerAngles({0.0f, degrees, 0.0f});
        frames(1);
    }

    eng::Engine engine;
};

void expectNear(glm::vec2 found, glm::vec2 wanted) {
    EXPECT_NEAR(found.x, wanted.x, 1e-3f) << found.x << ", " << found.y;
    EXPECT_NEAR(found.y, wanted.y, 1e-3f) << found.x << ", " << found.y;
}

TEST(Guidance, TheArrowAndTheMapTurnWithTheTruck) {
    Level level;
    hud::TargetArrow& arrow = level.the<hud::TargetArrow>();
    hud::MinimapView& map = level.the<hud::MinimapView>();
    // Level 1 starts 60 m south of the loading point (0, -40 in its area), facing it.
    const glm::vec3 target = level.engine.world().find("LoadingPoint1", true)->transform().position();
    const glm::vec2 ground(target.x, target.z);
    const glm::vec2 middle(115.0f, 115.0f);  // the map is 230 units square
    const float perMetre = 115.0f / map.range;
    expectNear(arrow.pointing(), {0.0f, 1.0f});
    expectNear(map.mapPoint(ground), middle + glm::vec2(0.0f, 60.0f * perMetre));

    level.turnTruck(90.0f);  // facing +x: the target is on the left
    expectNear(arrow.pointing(), {-1.0f, 0.0f});
    expectNear(map.mapPoint(ground), middle + glm::vec2(-60.0f * perMetre, 0.0f));
    level.turnTruck(-135.0f);  // facing south-west: behind, on the right
    expectNear(arrow.pointing(), glm::normalize(glm::vec2(1.0f, -1.0f)));
    // The drawing follows: the tip of the coloured head (the last shape but one) lies that way
    // from the middle of the 84-unit element.
    const auto& shapes = arrow.gameObject().getComponent<eng::VectorGraphic>()->shapes();
    ASSERT_GE(shapes.size(), 2u);
    const glm::vec2 tip = shapes[shapes.size() - 2].points.at(0);
    EXPECT_GT(tip.x, 42.0f + 20.0f);
    EXPECT_LT(tip.y, 42.0f - 20.0f);
}

TEST(Guidance, TheSpeedIsTheTrucksOverTheGround) {
    Level level;
    auto& vehicle = *level.truck().getComponent<platform::Vehicle>();
    vehicle.setThrottle(1.0f);
    level.frames(120);
    const glm::vec3 v = vehicle.velocity();
    const long kmh = std::lround(glm::length(glm::vec2(v.x, v.z)) * 3.6f);
    EXPECT_GT(kmh, 5);
    auto* label = level.engine.world().find("GuidanceSpeed", true)->getComponent<eng::Text>();
    EXPECT_EQ(label->text(), std::to_string(kmh) + " km/h");
}

}  // namespace
