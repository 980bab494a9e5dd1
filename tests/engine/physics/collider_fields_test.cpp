// Collider and body fields in scene files: negative sizes and the like are refused with the
// file, the object and the field named.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_file.h"

namespace {

struct FieldCase {
    const char* type;
    const char* fields;   // JSON
    const char* message;  // what the error names after the file and object; empty: accepted
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of FieldCase. It
// makes a failed case show its type and fields instead of raw bytes.
void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.type << ' ' << c.fields; }

class ColliderFields : public ::testing::TestWithParam<FieldCase> {};

TEST_P(ColliderFields, RefusedWithFileObjectAndFieldNamed) {
    const FieldCase& c = GetParam();
    eng::Engine engine;
    // The fields text is pasted in as JSON, so it must be a complete object. The object has an id
    // and no name, and the errors below call it by that id, "gate".
    const auto document = nlohmann::json::parse(std::string(R"({"objects": [{"id": "gate", "components": [{"type": ")") +
                                                c.type + R"(", "fields": )" + c.fields + "}]}]}");
    // An empty message marks a case that must be accepted; an exception from staging would fail
    // the test.
    if (!*c.message) {
        const eng::StagedObjects staged = eng::stageObjects(engine.world(), document, "Yard.json");
        ASSERT_EQ(staged.objects.size(), 1u);
        return;
    }
    try {
        eng::stageObjects(engine.world(), document, "Yard.json");
        // Reached when staging did not throw. FAIL records the failure and returns, so it does not
        // end up in the catch below.
        FAIL() << "accepted";
    } catch (const eng::AssetError& e) {
        // Compares the whole text, so a change to the wording or to the prefix with file and
        // object breaks these cases.
        EXPECT_EQ(std::string(e.what()), std::string("Yard.json: object \"gate\": ") + c.message);
    }
}

// The accepted cases pin the limits: a size of 0 and an angular drag of 0 are allowed, while a
// mass of 0 is refused. The axis is given by letter, so the number 3 fails and "Z" passes.
INSTANTIATE_TEST_SUITE_P(
    Values, ColliderFields,
    ::testing::Values(
        FieldCase{"BoxCollider", R"({"size": [1, -2, 1]})", "BoxCollider.size: a size must not be negative"},
        FieldCase{"BoxCollider", R"({"size": [0, 0, 0], "center": [0, -1, 0], "isTrigger": true})", ""},
        FieldCase{"SphereCollider", R"({"radius": -0.5})", "SphereCollider.radius: a radius must not be negative"},
        FieldCase{"CapsuleCollider", R"({"height": -1})", "CapsuleCollider.height: a height must not be negative"},
        FieldCase{"CapsuleCollider", R"({"radius": -1})", "CapsuleCollider.radius: a radius must not be negative"},
        FieldCase{"CapsuleCollider", R"({"axis": 3})", "CapsuleCollider.axis: expected X, Y or Z"},
        FieldCase{"CapsuleCollider", R"({"axis": "Z", "radius": 0.2, "height": 1})", ""},
        FieldCase{"Rigidbody", R"({"mass": 0})", "Rigidbody.mass: a mass must be more than 0"},
        FieldCase{"Rigidbody", R"({"drag": -1})", "Rigidbody.drag: a drag must not be negative"},
        FieldCase{"Rigidbody", R"({"mass": 2, "isKinematic": true, "useGravity": false, "angularDrag": 0})", ""}));

}  // namespace
