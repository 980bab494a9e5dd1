// What the 3D view shows: dressed objects by their renderers, the others by their colliders,
// with physics's own scaling; nothing of inactive objects or disabled parts.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/draw_list.h"
#include "engine/render/shape_renderer.h"
#include "engine/scene/scene_file.h"

namespace {

using eng::GameObject;
using eng::Shape;
using eng::ShapeDraw;

// The translation sits in the fourth column of the world matrix, so this is the point where the
// unit shape's own centre ends up.
glm::vec3 origin(const ShapeDraw& d) { return glm::vec3(d.world[3]); }
// The lengths of the first three columns give the full extents along the shape's own axes, because
// a unit shape is one unit across. Rotation does not change them, and a mirrored axis would still
// read as positive.
glm::vec3 axes(const ShapeDraw& d) {
    return {glm::length(glm::vec3(d.world[0])), glm::length(glm::vec3(d.world[1])), glm::length(glm::vec3(d.world[2]))};
}

// Compares with a tolerance, since the expected values pass through matrix products and need not
// come out bit for bit.
void expectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Picks the entries by object address and keeps their order in the full list. The capsule checks
// below index into that order.
std::vector<ShapeDraw> of(const std::vector<ShapeDraw>& all, const GameObject& object) {
    std::vector<ShapeDraw> out;
    for (const ShapeDraw& d : all)
        if (d.object == &object) out.push_back(d);
    return out;
}

class DrawList : public ::testing::Test {
protected:
    eng::Engine engine;

    // Makes a root object, so with no parent its local scale is also its world scale.
    GameObject& object(const char* name, glm::vec3 position, glm::vec3 scale = glm::vec3(1.0f)) {
        GameObject& o = engine.world().createObject(name);
        o.transform().setPosition(position);
        o.transform().setLocalScale(scale);
        return o;
    }
};

TEST_F(DrawList, RendererShapeFollowsItsObjectCentreAndSize) {
    GameObject& parent = object("Parent", {10, 0, 0}, glm::vec3(2.0f));
    // The ball hangs under the scaled parent, so position, centre and size must all pass through
    // the parent's matrix.
    GameObject& ball = engine.world().createObject("Ball", &parent.transform());
    ball.transform().setLocalPosition({1, 0, 0});
    auto& r = ball.addComponent<eng::ShapeRenderer>();
    r.shape = Shape::Sphere;
    // Three different sizes make swapped axes show up.
    r.size = {1, 2, 3};
    r.center = {0, 1, 0};
    r.color = {0.1f, 0.2f, 0.3f, 1.0f};
    // A dressed object shows its renderer only, not its collider.
    ball.addComponent<eng::BoxCollider>();

    const auto shapes = of(eng::collectShapes(engine.world()), ball);
    // Exactly one entry also proves that the box collider added nothing.
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].shape, Shape::Sphere);
    EXPECT_EQ(shapes[0].color, r.color);
    expectNear(origin(shapes[0]), {12, 2, 0});  // (10,0,0) + 2 x ((1,0,0) + (0,1,0))
    // The parent's scale of 2 applies to the size: 2 x (1, 2, 3).
    expectNear(axes(shapes[0]), {2, 4, 6});
}

TEST_F(DrawList, CollidersShowWithPhysicsScalingAndTheirKindOfColour) {
    // The scale is uneven, so the box's centre offset and its size must each be multiplied axis by
    // axis.
    GameObject& wall = object("Wall", {0, 0, 5}, {2, 1, 1});
    auto& box = wall.addComponent<eng::BoxCollider>();
    box.size = {1, 2, 3};
    box.center = {1, 0, 0};
    GameObject& zone = object("Zone", {0, 0, 0}, {1, 3, 2});
    auto& sphere = zone.addComponent<eng::SphereCollider>();
    sphere.radius = 0.5f;
    sphere.isTrigger = true;
    GameObject& post = object("Post", {0, 0, -5}, {1, 2, 1});
    // A kinematic body is not pulled by gravity, so the post is still at its start position after
    // the frame and the exact origins below hold.
    post.addComponent<eng::Rigidbody>().isKinematic = true;
    auto& capsule = post.addComponent<eng::CapsuleCollider>();
    capsule.radius = 0.5f;
    capsule.height = 2.0f;  // 4 m long with the scale of 2 along y: a 3 m straight part
    engine.frame(0.02);     // the body joins physics, so its collider counts as a body's

    const auto all = eng::collectShapes(engine.world());
    const auto walls = of(all, wall);
    ASSERT_EQ(walls.size(), 1u);
    EXPECT_EQ(walls[0].shape, Shape::Box);
    EXPECT_EQ(walls[0].color, eng::kStaticColliderColor);
    // The offset is scaled as well: (0, 0, 5) + (2 x 1, 0, 0).
    expectNear(origin(walls[0]), {2, 0, 5});
    // Size times scale on each axis: (1 x 2, 2 x 1, 3 x 1).
    expectNear(axes(walls[0]), {2, 2, 3});

    const auto zones = of(all, zone);
    ASSERT_EQ(zones.size(), 1u);
    EXPECT_EQ(zones[0].shape, Shape::Sphere);
    EXPECT_EQ(zones[0].color, eng::kTriggerColliderColor);
    // Triggers must stay see-through, whatever exact colour the constant has.
    EXPECT_LT(zones[0].color.a, 1.0f);
    // The diameter is 2 x 0.5 x 3, where 3 is the largest of the scales (1, 3, 2). Taking each
    // axis by itself would give an ellipsoid.
    expectNear(axes(zones[0]), glm::vec3(3.0f));  // a ball, by the largest scale

    const auto posts = of(all, post);
    // One capsule becomes three entries in a fixed order: the straight part, then the lower ball,
    // then the upper one.
    ASSERT_EQ(posts.size(), 3u);
    EXPECT_EQ(posts[0].shape, Shape::Cylinder);
    // The scaled height is 2 x 2 = 4 and the diameter is 1, so the part between the two ball
    // centres is 4 - 1 = 3 long.
    expectNear(axes(posts[0]), {1, 3, 1});
    for (int end : {1, 2}) {
        EXPECT_EQ(posts[end].shape, Shape::Sphere);
        expectNear(axes(posts[end]), glm::vec3(1.0f));
        EXPECT_EQ(posts[end].color, eng::kBodyColliderColor);
    }
    // The ball centres lie at the ends of the straight part, half of 3 below and above the post's
    // position.
    expectNear(origin(posts[1]), {0, -1.5f, -5});
    expectNear(origin(posts[2]), {0, 1.5f, -5});
}

TEST_F(DrawList, InactiveObjectsAndDisabledPartsShowNothing) {
    GameObject& hidden = object("Hidden", {0, 0, 0});
    hidden.addComponent<eng::ShapeRenderer>();
    // Switched off after the renderer was added, so the part itself is still enabled and only the
    // object's state can hide it.
    hidden.setActive(false);
    // A disabled renderer hides its object, colliders included.
    GameObject& off = object("Off", {0, 0, 0});
    off.addComponent<eng::ShapeRenderer>().setEnabled(false);
    off.addComponent<eng::BoxCollider>();
    GameObject& bare = object("Bare", {0, 0, 0});
    bare.addComponent<eng::BoxCollider>().setEnabled(false);
    GameObject& gone = object("Gone", {0, 0, 0});
    gone.addComponent<eng::ShapeRenderer>();
    // No frame runs between this call and the check, so an object must leave the list as soon as
    // it is destroyed.
    engine.world().destroy(gone);

    // All four objects share this one check, so a failure does not tell which of them was shown.
    EXPECT_TRUE(eng::collectShapes(engine.world()).empty());
}

TEST(ShapeRendererFields, SceneFilesSetThemByNameAndRefuseNegativeSizes) {
    eng::Engine engine;
    const auto document = nlohmann::json::parse(R"({"objects": [{"id": "drum", "components": [{"type": "ShapeRenderer",
        "fields": {"shape": "Cylinder", "size": [1, 2, 3], "center": [0, 1, 0], "color": [0.5, 0.25, 1, 0.5]}}]}]})");
    const eng::StagedObjects staged = eng::stageObjects(engine.world(), document, "Yard.json");
    ASSERT_EQ(staged.objects.size(), 1u);
    const auto* r = staged.objects[0]->getComponent<eng::ShapeRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->shape, Shape::Cylinder);
    EXPECT_EQ(r->size, glm::vec3(1, 2, 3));
    EXPECT_EQ(r->center, glm::vec3(0, 1, 0));
    // Every number in the document has an exact binary value, so these fields can be compared with
    // plain equality.
    EXPECT_EQ(r->color, (eng::Color{0.5f, 0.25f, 1.0f, 0.5f}));

    const auto bad = nlohmann::json::parse(
        R"({"objects": [{"id": "drum", "components": [{"type": "ShapeRenderer", "fields": {"size": [1, -2, 3]}}]}]})");
    try {
        eng::stageObjects(engine.world(), bad, "Yard.json");
        // Reached only when staging did not throw. An exception of another type passes the handler
        // below and fails the test too.
        FAIL() << "accepted";
    } catch (const eng::AssetError& e) {
        // Looks for the reason as a part of the message, so text around it may change freely.
        EXPECT_NE(std::string(e.what()).find("a size must not be negative"), std::string::npos) << e.what();
    }
    const auto unknown = nlohmann::json::parse(
        R"({"objects": [{"id": "drum", "components": [{"type": "ShapeRenderer", "fields": {"shape": "Cone"}}]}]})");
    // A name that is not in the enum is refused rather than falling back to a default shape.
    EXPECT_THROW(eng::stageObjects(engine.world(), unknown, "Yard.json"), eng::AssetError);
}

}  // namespace
