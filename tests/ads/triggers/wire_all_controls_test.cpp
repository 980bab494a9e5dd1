// Attached in the editor, each start-up trigger puts its object at the origin and names it
// after itself, the name scenes and look-ups know it by.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <string>

#include "ads/triggers/wire_all_controls.h"
#include "engine/core/engine.h"

namespace {

TEST(TriggerEditor, AttachingATriggerNamesItsObjectAndPutsItAtTheOrigin) {
    for (const char* type : {"ShowADOnPlay", "ShowADOnAnyWhere"}) {
        SCOPED_TRACE(type);
        eng::EngineOptions options;
        options.mode = eng::World::Mode::Edit;
        eng::Engine engine(std::move(options));
        engine.scenes().createScene("Edit");
        eng::GameObject& object = eng::createObject("Placed");
        object.transform().setPosition({3.0f, 4.0f, 5.0f});
        object.transform().setEulerAngles({0.0f, 90.0f, 0.0f});
        object.transform().setLocalScale({2.0f, 2.0f, 2.0f});
        object.addComponent(*eng::TypeRegistry::instance().find(type));
        EXPECT_EQ(object.name(), type);
        EXPECT_EQ(object.transform().position(), glm::vec3(0.0f));
        EXPECT_NEAR(glm::length(object.transform().localEulerAngles()), 0.0f, 1e-4f);
        EXPECT_EQ(object.transform().localScale(), glm::vec3(1.0f));
    }
}

}  // namespace
