// Where the level set-up puts things: the truck and the cage target take both the position and
// the rotation of their level's spots, the final destination marker only the position of its
// final point; the minimap, when there is one, follows the truck.
#include "game/level/level_setup.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "game/progress/catalogue.h"

namespace {

using eng::GameObject;

// A quaternion and its negative are the same rotation, hence the absolute value. For unit
// quaternions the dot product is the cosine of half the angle between them, so the tolerance lets
// through about half a degree. The closest spots, the final points 3 degrees apart, give cos 1.5 =
// 0.99966 and still count as different.
bool sameRotation(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) > 1.0f - 1e-5f; }
bool samePosition(const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b) < 1e-3f; }

// One spot per level, each turned its own way, so a copied rotation shows which spot it came from.
GameObject& spot(const std::string& name, int level, float z, float heading) {
    GameObject& s = eng::createObject(name + std::to_string(level));
    // The x tells the level and the z the kind of spot (0 start, 40 cage, 80 final), so a position
    // taken from the wrong list or the wrong level misses by far more than the tolerance.
    s.transform().setPosition({level * 100.0f, 0.0f, z});
    s.transform().setEulerAngles({0.0f, heading, 0.0f});
    return s;
}

TEST(LevelSetup, TruckAndCageTargetTakeTheLevelsSpotsWholeTheFinalMarkerOnlyItsPlace) {
    struct Case {
        int level;
        bool minimap;
    };
    const Case cases[] = {{0, true}, {4, true}, {9, true}, {4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << (c.minimap ? " with" : " without") << " a minimap");
        eng::Engine engine;
        // The level has to be in the store before the frame below, whose start hooks place the
        // truck and the cage target by it.
        eng::prefs().setInt(game::keys::CurrentLevelNumber, c.level);

        GameObject& truck = eng::createObject("Truck");
        // No start spot has a heading of 5 (they run 10, 30, 50 and so on), so a match with the
        // spot can only come from a copied rotation.
        truck.transform().setEulerAngles({0.0f, 5.0f, 0.0f});
        GameObject& cageTarget = eng::createObject("CageTarget");
        // Off at first, so finding it active later shows that the set-up switched it on; the final
        // marker begins the same way.
        cageTarget.setActive(false);
        GameObject& finalMarker = eng::createObject("FinalMarker");
        finalMarker.setActive(false);
        // The final points head from 90 degrees upwards, so a marker still at 7 has not taken its
        // point's rotation.
        finalMarker.transform().setEulerAngles({0.0f, 7.0f, 0.0f});
        const glm::quat finalTurn = finalMarker.transform().rotation();
        GameObject& mapObject = eng::createObject("Map");
        auto& map = mapObject.addComponent<platform::Minimap>();

        GameObject& managerObject = eng::createObject("Manager");
        auto& manager = managerObject.addComponent<Pelorin_GamplayManager>();
        GameObject& loaderObject = eng::createObject("LoadingMarker");
        auto& loader = loaderObject.addComponent<Pelorin_LoaderPosition>();
        // Every list gets one entry per level, because the level is used directly as the index
        // into each of them.
        for (int i = 0; i < game::kLevelCount; ++i) {
            manager.trucksStartPositons.emplace_back(&spot("Start", i, 0.0f, 10.0f + 20.0f * i));
            manager.finalPointsInCages.emplace_back(&spot("CagePoint", i, 40.0f, 200.0f + 15.0f * i));
            manager.RandomLoaderAnimals.emplace_back(&eng::createObject("Group" + std::to_string(i)));
            loader.finalPositions.emplace_back(&spot("FinalPoint", i, 80.0f, 90.0f + 3.0f * i));
            loader.loadedAnimalsInTrucks.emplace_back(&eng::createObject("Loaded" + std::to_string(i)));
        }
        manager.trucksList = &truck;
        manager.finalPositionInCagesPrefabe = &cageTarget;
        // Without a minimap the manager's field stays unset, and the frame must still place
        // everything else.
        if (c.minimap) manager.truckTransform = &map;
        loader.finalDistinationPrefabe = &finalMarker;
        engine.frame(1.0 / 60.0);

        const auto level = static_cast<std::size_t>(c.level);
        const eng::Transform& start = manager.trucksStartPositons[level]->transform();
        const eng::Transform& cagePoint = manager.finalPointsInCages[level]->transform();
        EXPECT_TRUE(samePosition(truck.transform().position(), start.position()));
        EXPECT_TRUE(sameRotation(truck.transform().rotation(), start.rotation()));
        EXPECT_TRUE(cageTarget.activeSelf());
        EXPECT_TRUE(samePosition(cageTarget.transform().position(), cagePoint.position()));
        EXPECT_TRUE(sameRotation(cageTarget.transform().rotation(), cagePoint.rotation()));
        for (int i = 0; i < game::kLevelCount; ++i)
            EXPECT_EQ(manager.RandomLoaderAnimals[static_cast<std::size_t>(i)]->activeSelf(), i == c.level) << i;
        // The map object exists in both kinds of case; left unassigned, it must not be given a
        // player.
        EXPECT_EQ(map.player.get(), c.minimap ? &truck : nullptr);

        eng::Collider& anything = truck.addComponent<eng::BoxCollider>();
        // Called directly with a collider of the truck, so the result doesn't depend on physics
        // steps or on where the truck stands.
        loader.onTriggerStay(anything);
        const eng::Transform& finalPoint = loader.finalPositions[level]->transform();
        EXPECT_TRUE(finalMarker.activeSelf());
        EXPECT_TRUE(samePosition(finalMarker.transform().position(), finalPoint.position()));
        EXPECT_TRUE(sameRotation(finalMarker.transform().rotation(), finalTurn)) << "the loading moves, never turns";
    }
}

}  // namespace
