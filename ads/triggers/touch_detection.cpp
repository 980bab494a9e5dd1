/*
 * Polls input each frame and turns new touches into name lookups for the button watcher. onFrame
 * drives everything: key presses lead to test or to closing the panel, touches to report. Both
 * report and test gather names in the order of the enabled cameras and pass one formatted text to
 * the panel, but only report raises the count n.
 */
#include "ads/triggers/touch_detection.h"

#include <glm/geometric.hpp>

#include <string>
#include <vector>

#include "engine/core/singleton.h"
#include "ads/triggers/test_panel.h"
#include "ads/watcher/show_ad_manager.h"
#include "engine/camera/camera.h"
#include "engine/camera/cameras.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

ENG_REGISTER(TouchDetection);

namespace {
constexpr float kReach = 10.0f;  // metres from the camera's position
constexpr eng::KeyCode kCameraReportKey = 'p';
constexpr eng::KeyCode kClosePanelKey = 'l';
}  // namespace

void TouchDetection::reflect(eng::TypeBuilder<TouchDetection>& t) { t.op("test", &TouchDetection::test); }

void TouchDetection::onCreate() {
    if (eng::takeSingleton(instance, *this)) eng::keepOnLoad(gameObject());
}

void TouchDetection::onFrame() {
    const eng::Input& input = eng::input();
    if (input.keyPressed(kCameraReportKey)) test();
    if (input.keyPressed(kClosePanelKey)) ads::test_panel::closeLive();
    // Touches come after the keys, so one that begins in the same frame as the close key brings
    // the panel up again.
    for (const eng::Touch& touch : input.touches())
        if (touch.phase == eng::TouchPhase::Began && !touch.claimed) report(touch);
}

void TouchDetection::report(const eng::Touch& touch) {
    std::vector<std::string> hits;
    eng::PhysicsWorld& physics = eng::engine().service<eng::PhysicsWorld>();
    for (eng::Camera* camera : eng::cameras().enabled()) {
        // The ray starts on the near plane (nothing nearer is seen) and ends kReach from the
        // camera itself, not kReach beyond the near plane.
        const eng::Ray ray = camera->screenPointToRay(touch.position);
        // With the ray origin 0.3 from the camera, 9.7 remains; an origin 10 or more away leaves
        // nothing to cast, so that camera is skipped.
        const float reach = kReach - glm::distance(ray.origin, camera->transform().position());
        if (reach <= 0.0f) continue;
        const std::optional<eng::RayHit> hit = physics.raycast(ray.origin, ray.direction, reach);
        if (!hit) continue;
        const std::string name = hit->collider->gameObject().name();
        hits.push_back(name);
        // Runs once per camera that hits: an object struck through two cameras is clicked and
        // listed twice for one touch.
        ShowADManager::ClickEvent(name);
    }
    // A touch that hit nothing still counts and shows an empty list.
    ++n;
    ads::test_panel::show(ads::test_panel::touchReport(n, hits));
}

void TouchDetection::test() {
    std::vector<std::string> names;
    int number = 0;
    for (eng::Camera* camera : eng::cameras().enabled()) {
        eng::log("Camera " + std::to_string(++number) + " Name:" + camera->name());
        names.push_back(camera->name());
    }
    ads::test_panel::show(ads::test_panel::cameraReport(names));
}
