// Transforms: the Euler convention, world values through parents, and reparenting.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/string_cast.hpp>

#include <cmath>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/transform.h"

namespace {

using glm::vec3;

::testing::AssertionResult Near(const vec3& a, const vec3& b, float tolerance = 1e-4f) {
    // Compares component by component, so the tolerance limits the error on each axis and not the
    // distance.
    if (glm::all(glm::lessThan(glm::abs(a - b), vec3(tolerance)))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << glm::to_string(a) << " vs " << glm::to_string(b);
}

// The same rotation (q and -q are).
::testing::AssertionResult SameRotation(const glm::quat& a, const glm::quat& b) {
    // For unit quaternions the dot product is 1 for equal ones and -1 for q and -q, so its
    // absolute value is near 1 just when the rotations match.
    if (std::abs(std::abs(glm::dot(a, b)) - 1.0f) < 1e-5f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << glm::to_string(a) << " vs " << glm::to_string(b);
}

// The first three cases fix the sense of each axis, the last three the order. For {90, 90, 0}, x
// first takes forward to (0, -1, 0) and y leaves it there; y first would have given (1, 0, 0).
TEST(Transform, EulerAnglesTurnZThenXThenY) {
    struct Case {
        vec3 euler;
        vec3 in;
        vec3 out;
    };
    const vec3 forward(0, 0, 1);
    const vec3 right(1, 0, 0);
    const Case cases[] = {
        {{0, 90, 0}, forward, {1, 0, 0}},   // y turns forward towards +x
        {{90, 0, 0}, forward, {0, -1, 0}},  // x pitches forward down
        {{0, 0, 90}, right, {0, 1, 0}},     // z rolls right up
        {{90, 90, 0}, forward, {0, -1, 0}}, // x before y
        {{90, 0, 90}, right, {0, 0, 1}},    // z before x
        {{0, 90, 90}, right, {0, 1, 0}},    // z before y
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(glm::to_string(c.euler));
        EXPECT_TRUE(Near(eng::quatFromEuler(c.euler) * c.in, c.out));
    }
}

TEST(Transform, EulerAnglesRoundTrip) {
    // With x below 90 or above 270 and all angles within [0, 360), the angles themselves must come
    // back, not just an equal rotation.
    const vec3 cases[] = {{0, 0, 0},    {30, 45, 60},  {10, 200, 350}, {300, 90, 45},
                          {0, 270, 0},  {89, 10, 20},  {271, 359, 1},  {45, 180, 180}};
    for (const vec3& e : cases) {
        SCOPED_TRACE(glm::to_string(e));
        EXPECT_TRUE(Near(eng::eulerFromQuat(eng::quatFromEuler(e)), e, 1e-2f));
    }
    // Out-of-range and straight up or down: other angles, the same rotation, within [0, 360).
    const vec3 folded[] = {{-30, -45, 400}, {120, 0, 0}, {90, 30, 20}, {270, 10, 40}, {0, -0.0001f, 0}};
    // These have more than one set of angles. {120, 0, 0} is the same rotation as {60, 180, 180},
    // and at x = 90 the y and z turns share an axis, so {90, 30, 20} equals {90, 10, 0}. Hence
    // rotations are compared here, not angles.
    for (const vec3& e : folded) {
        SCOPED_TRACE(glm::to_string(e));
        const vec3 back = eng::eulerFromQuat(eng::quatFromEuler(e));
        EXPECT_TRUE(SameRotation(eng::quatFromEuler(back), eng::quatFromEuler(e))) << glm::to_string(back);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            // Strictly below 360: a y of -0.0001 has to wrap to just under 360 and not round up to
            // it.
            EXPECT_LT(back[i], 360.0f);
        }
    }
}

class TransformTree : public ::testing::Test {
protected:
    TransformTree()
        : parent(eng::createObject("Parent").transform()),
          child(engine.world().createObject("Child", &parent).transform()) {
        parent.setLocalPosition({1, 2, 3});
        parent.setLocalEulerAngles({0, 90, 0});
        parent.setLocalScale({2, 2, 2});
        child.setLocalPosition({1, 0, 0});
        child.setLocalEulerAngles({0, 90, 0});
    }
    // Declared before the two references because their initialisers create objects in its world.
    eng::Engine engine;
    eng::Transform& parent;
    eng::Transform& child;
};

TEST_F(TransformTree, WorldValuesGoThroughTheParent) {
    // The local (1, 0, 0) is scaled to (2, 0, 0), turned by 90 degrees about y to (0, 0, -2), then
    // moved by (1, 2, 3) to (1, 2, 1).
    EXPECT_TRUE(Near(child.position(), {1, 2, 1}));
    EXPECT_TRUE(Near(child.eulerAngles(), {0, 180, 0}));
    EXPECT_TRUE(Near(child.forward(), {0, 0, -1}));
    EXPECT_TRUE(Near(child.lossyScale(), {2, 2, 2}));

    child.setPosition({5, 2, 3});
    EXPECT_TRUE(Near(child.position(), {5, 2, 3}));
    // The same steps backwards: (5, 2, 3) less the parent's position is (4, 0, 0), turned back (0,
    // 0, 4), and divided by the scale (0, 0, 2).
    EXPECT_TRUE(Near(child.localPosition(), {0, 0, 2}));
    child.setEulerAngles({0, 0, 0});
    // A world angle of 0 under a parent turned by 90 needs -90, which reads back as 270.
    EXPECT_TRUE(Near(child.localEulerAngles(), {0, 270, 0}));

    auto& grandchild = engine.world().createObject("G", &child).transform();
    grandchild.setLocalPosition({0, 0, 1});
    // The child now has no world rotation but still the scale of 2, so one unit along z becomes
    // two: (5, 2, 3) gives (5, 2, 5).
    EXPECT_TRUE(Near(grandchild.position(), {5, 2, 5}));
}

TEST_F(TransformTree, SetParentKeepsWorldValuesOrLocalOnes) {
    auto& other = eng::createObject("Other").transform();
    other.setLocalPosition({-4, 0, 0});
    other.setLocalEulerAngles({0, 0, 90});
    // Each pass makes its own Moved. The one from the first pass ends up without a parent, so it
    // does not disturb the child counts of the second.
    for (bool keepWorld : {true, false}) {
        SCOPED_TRACE(keepWorld);
        auto& moved = engine.world().createObject("Moved", &parent).transform();
        moved.setLocalPosition({0, 1, 0});
        moved.setLocalEulerAngles({10, 20, 30});
        const vec3 worldPosition = moved.position();
        const glm::quat worldRotation = moved.rotation();
        const vec3 worldScale = moved.lossyScale();
        const vec3 localPosition = moved.localPosition();
        moved.setParent(&other, keepWorld);
        EXPECT_EQ(moved.parent(), &other);
        EXPECT_EQ(other.child(other.childCount() - 1), &moved);
        EXPECT_EQ(parent.childCount(), 1u);
        if (keepWorld) {
            EXPECT_TRUE(Near(moved.position(), worldPosition));
            EXPECT_TRUE(SameRotation(moved.rotation(), worldRotation));
            EXPECT_TRUE(Near(moved.lossyScale(), worldScale));
        } else {
            EXPECT_TRUE(Near(moved.localPosition(), localPosition));
            // The kept local (0, 1, 0) is turned by 90 degrees about z to (-1, 0, 0) and added to
            // (-4, 0, 0).
            EXPECT_TRUE(Near(moved.position(), vec3(-5, 0, 0)));
        }
        moved.setParent(nullptr, true);
        EXPECT_EQ(moved.parent(), nullptr);
        EXPECT_EQ(other.childCount(), 0u);
        if (keepWorld) {
            // Without a parent local and world values are the same, so the position from before
            // both moves shows up as the local one.
            EXPECT_TRUE(Near(moved.localPosition(), worldPosition));
        }
    }
}

TEST_F(TransformTree, HierarchyQueries) {
    auto& second = engine.world().createObject("Second", &parent).transform();
    auto& leaf = engine.world().createObject("Leaf", &second).transform();
    // The path starts at the children of the object asked, so it does not contain the name Parent.
    EXPECT_EQ(parent.find("Second/Leaf"), &leaf);
    EXPECT_EQ(parent.find("Second/Nope"), nullptr);
    EXPECT_EQ(leaf.root().gameObject().name(), "Parent");
    EXPECT_TRUE(leaf.isChildOf(parent));
    EXPECT_FALSE(parent.isChildOf(leaf));
    EXPECT_EQ(second.siblingIndex(), 1u);
    second.setSiblingIndex(0);
    EXPECT_EQ(parent.child(0), &second);
    // Moving Second to the front shifts Child from 0 to 1.
    EXPECT_EQ(child.siblingIndex(), 1u);
    // Leaf is below parent, so this would close a loop. It is refused with an exception and the
    // hierarchy stays as it was.
    EXPECT_THROW(parent.setParent(&leaf), std::logic_error);
    EXPECT_EQ(parent.parent(), nullptr);
}

}  // namespace
