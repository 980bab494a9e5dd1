// Cameras: rays through screen points, their agreement with the drawing matrices, and the list
// of enabled cameras.
#include "engine/camera/camera.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <string>
#include <vector>

#include "engine/camera/cameras.h"
#include "engine/core/engine.h"
#include "engine/core/screen.h"

namespace {

// Checks that the camera's rays, screen points and drawing matrices describe one and the same
// view, then the ordering of enabled cameras and the limits on lens fields. Screen points are in
// pixels with y growing upwards, so the top-left corner is at 0, 720. Each test starts its own
// engine first, because the helper creates its camera objects in the running one.
constexpr glm::vec2 kScreen{1280.0f, 720.0f};

// Compares component by component, so a failure shows which axis is off.
void expectNear(const glm::vec3& found, const glm::vec3& wanted, float tolerance = 1e-4f) {
    EXPECT_NEAR(found.x, wanted.x, tolerance);
    EXPECT_NEAR(found.y, wanted.y, tolerance);
    EXPECT_NEAR(found.z, wanted.z, tolerance);
}

eng::Camera& makeCamera(const std::string& name, glm::vec3 position, glm::vec3 euler, float depth = 0.0f) {
    eng::GameObject& object = eng::createObject(name);
    object.transform().setPosition(position);
    object.transform().setEulerAngles(euler);
    auto& camera = object.addComponent<eng::Camera>();
    camera.depth = depth;
    return camera;
}

TEST(Camera, RaysLeaveTheNearPlaneThroughTheScreenPoint) {
    eng::Engine engine;
    // At distance 1 the view reaches t, about 0.577, upwards and t * a, about 1.026, sideways.
    // These are the edge directions used in the table.
    const float t = std::tan(glm::radians(30.0f));  // half the default 60 degree view
    const float a = kScreen.x / kScreen.y;
    const struct {
        const char* what;
        glm::vec3 position, euler;
        glm::vec2 point;
        // The part along the camera's forward axis is 1 in all rows. The origin check below relies
        // on this when it multiplies by the near distance.
        glm::vec3 direction;  // before normalising
    } cases[] = {
        {"centre looks forward", {0, 1, -10}, {0, 0, 0}, {640, 360}, {0, 0, 1}},
        {"right edge is +x", {0, 0, 0}, {0, 0, 0}, {1280, 360}, {t * a, 0, 1}},
        {"top-left corner", {0, 0, 0}, {0, 0, 0}, {0, 720}, {-t * a, t, 1}},
        {"turned right", {2, 0, 0}, {0, 90, 0}, {640, 360}, {1, 0, 0}},
        {"looking down, screen top is +z", {0, 20, 0}, {90, 0, 0}, {640, 720}, {0, -1, t}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Camera& camera = makeCamera("Cam", c.position, c.euler);
        const eng::Ray ray = camera.screenPointToRay(c.point, kScreen);
        const glm::vec3 direction = glm::normalize(c.direction);
        expectNear(ray.direction, direction);
        // On the near plane: 0.3 m along the forward axis from the camera.
        const glm::vec3 forward = camera.transform().forward();
        EXPECT_NEAR(glm::dot(ray.origin - c.position, forward), camera.nearClip, 1e-5f);
        // For the right edge the origin is 0.3 * (1.026, 0, 1), about (0.308, 0, 0.3). Scaling the
        // normalised direction instead would stop short of the near plane.
        expectNear(ray.origin, c.position + c.direction * camera.nearClip);
    }
}

TEST(Camera, ScreenPointsRaysAndDrawingMatricesAgree) {
    eng::Engine engine;
    // Turned about all three axes and off the origin, so that a wrong rotation order or sign
    // cannot cancel out.
    eng::Camera& camera = makeCamera("Cam", {3, -2, 7}, {25, 140, 10});
    camera.fieldOfView = 75.0f;
    // The view matrix applies first, taking world points into camera space, and the projection
    // follows.
    const glm::mat4 clip = camera.projectionMatrix(kScreen.x / kScreen.y) * camera.viewMatrix();
    for (const glm::vec3 world : {glm::vec3(0, 0, 0), glm::vec3(-4, 1, 2), glm::vec3(10, -3, -5)}) {
        const glm::vec3 screen = camera.worldToScreenPoint(world, kScreen);
        // Points behind the camera or before the near plane have no ray that runs forward to them,
        // so the comparison makes no sense there.
        if (screen.z <= camera.nearClip) continue;
        // The ray through the point's pixel passes through the point.
        const eng::Ray ray = camera.screenPointToRay(glm::vec2(screen), kScreen);
        const glm::vec3 toPoint = world - ray.origin;
        expectNear(glm::normalize(toPoint), ray.direction, 1e-4f);
        // OpenGL drawing puts it on the same pixel, in front of the eye.
        const glm::vec4 c = clip * glm::vec4(world, 1.0f);
        // Must hold before the division by w below, which would mirror a point behind the eye.
        ASSERT_GT(c.w, 0.0f);
        // Clip coordinates run from -1 to 1 after the division; 0 becomes 0.5 and then pixel 640
        // across or 360 up.
        const glm::vec2 pixel = (glm::vec2(c) / c.w + 1.0f) * 0.5f * kScreen;
        EXPECT_NEAR(pixel.x, screen.x, 0.01f);
        EXPECT_NEAR(pixel.y, screen.y, 0.01f);
    }
    // The screen size comes from eng::Screen when not given.
    engine.service<eng::Screen>().width = 640;
    engine.service<eng::Screen>().height = 480;
    // 320, 240 is the centre only for a 640 by 480 screen, so a size kept from before would turn
    // the ray away from forward.
    expectNear(camera.screenPointToRay({320, 240}).direction, camera.transform().forward());
}

std::vector<std::string> names(const std::vector<eng::Camera*>& list) {
    std::vector<std::string> out;
    for (const eng::Camera* c : list) out.push_back(c->name());
    return out;
}

TEST(Cameras, EnabledCamerasByDepthThenActivationOrder) {
    using Names = std::vector<std::string>;
    eng::Engine engine;
    eng::Camera& a = makeCamera("A", {}, {}, 0.0f);
    eng::Camera& b = makeCamera("B", {}, {}, -1.0f);
    eng::Camera& c = makeCamera("C", {}, {}, 0.0f);
    eng::Camera& d = makeCamera("D", {}, {}, 5.0f);
    // Lowest depth first: B at -1, then A and C, which tie at 0 and keep their order of
    // activation, then D at 5.
    EXPECT_EQ(names(eng::cameras().enabled()), (Names{"B", "A", "C", "D"}));
    // No camera has the "MainCamera" tag yet, and being first in the list does not make one the
    // main camera.
    EXPECT_EQ(eng::cameras().main(), nullptr);

    a.setEnabled(false);
    // Switching off the whole object removes its camera from the list just as disabling the
    // component does.
    d.gameObject().setActive(false);
    EXPECT_EQ(names(eng::cameras().enabled()), (Names{"B", "C"}));
    a.setEnabled(true);  // back, after C among equal depths
    c.gameObject().setTag("MainCamera");
    EXPECT_EQ(names(eng::cameras().enabled()), (Names{"B", "C", "A"}));
    EXPECT_EQ(eng::cameras().main(), &c);
    b.depth = 1.0f;  // depth is read when the list is asked for
    eng::destroy(c.gameObject());
    // The destruction asked for above is carried out by the frame.
    engine.frame(1.0 / 60.0);
    // B now has depth 1 and so comes after A at 0, without having been enabled again.
    EXPECT_EQ(names(eng::cameras().enabled()), (Names{"A", "B"}));
}

TEST(Camera, FieldsRefuseLensesThatCannotBe) {
    eng::Engine engine;
    eng::Camera& camera = makeCamera("Cam", {}, {});
    eng::NullReader reader;
    const struct {
        const char* field;
        float value;
        // The angle must lie strictly between 0 and 180 degrees and the clip distances above 0,
        // while depth may be negative.
        bool accepted;
    } cases[] = {
        {"fieldOfView", 90.0f, true}, {"fieldOfView", 0.0f, false}, {"fieldOfView", 180.0f, false},
        {"nearClip", 0.01f, true},    {"nearClip", 0.0f, false},    {"farClip", -5.0f, false},
        {"depth", -3.0f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + std::to_string(c.value));
        const eng::Field* field = camera.type().findField(c.field);
        ASSERT_NE(field, nullptr);
        if (c.accepted) EXPECT_NO_THROW(field->read(camera, c.value, reader));
        else EXPECT_THROW(field->read(camera, c.value, reader), eng::FieldError);
    }
    // One camera serves all rows, so the 90 accepted first must outlive the refused 0 and 180.
    EXPECT_EQ(camera.fieldOfView, 90.0f);  // refused values leave the field alone
    EXPECT_EQ(camera.nearClip, 0.01f);
}

}  // namespace
