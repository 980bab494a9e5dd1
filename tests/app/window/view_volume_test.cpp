// Culling: what a camera's clip volume may show, and spheres that follow a mesh's transform.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "app/window/view_volume.h"

namespace {

TEST(ViewVolume, KeepsSpheresThatReachIntoTheViewAndDropsTheRest) {
    // Looking down -z from the origin, 90 degrees wide, from 1 to 100 m.
    const app::ViewVolume v(glm::perspective(glm::radians(90.0f), 1.0f, 1.0f, 100.0f));
    struct Case {
        glm::vec3 centre;
        float radius;
        bool shown;
    } cases[] = {
        {{0, 0, -10}, 1, true},     // ahead
        {{0, 0, 10}, 1, false},     // behind
        {{0, 0, 10}, 11, true},     // behind, but reaching past the eye
        {{30, 0, -10}, 1, false},   // off to the right
        {{30, 0, -10}, 15, true},   // reaching in from the right
        {{0, 0, -120}, 5, false},   // beyond the far plane
        {{0, 0, -103}, 5, true},    // across it
    };
    for (const Case& c : cases) EXPECT_EQ(v.mayShow(c.centre, c.radius), c.shown) << c.centre.x << " " << c.centre.z << " r " << c.radius;
}

TEST(ViewVolume, WorldSpheresMoveWithTheMeshAndGrowWithItsLargestScale) {
    glm::mat4 world = glm::translate(glm::mat4(1.0f), {5, 0, 0});
    world = glm::rotate(world, glm::radians(90.0f), {0, 1, 0});
    world = glm::scale(world, {1, 3, 2});
    const app::Sphere s = app::worldSphere(world, {1, 0, 0}, 0.5f);
    EXPECT_NEAR(s.centre.x, 5.0f, 1e-5f);
    EXPECT_NEAR(s.centre.z, -1.0f, 1e-5f);
    EXPECT_NEAR(s.radius, 1.5f, 1e-5f);
}

}  // namespace
