/*
 * Turns the touches of each frame into one driving request. onFrame rebuilds held_ from the
 * touches, recolours the pads, moves steer_ towards the held direction and then sends a request or
 * releases it. engaged_ remembers that a request is outstanding, so the release goes out once.
 * Disabling withdraws both the touch claim and the request.
 */
#include "hud/controls/driving_controls.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "platform/vehicle/vehicle.h"

ENG_REGISTER(DrivingControls);

void DrivingControls::reflect(eng::TypeBuilder<DrivingControls>& t) {
    t.field("vehicle", &DrivingControls::vehicle)
        .field("steerLeft", &DrivingControls::steerLeft)
        .field("steerRight", &DrivingControls::steerRight)
        .field("accelerate", &DrivingControls::accelerate)
        .field("brake", &DrivingControls::brake)
        .field("steerRate", &DrivingControls::steerRate,
               [](float v) {
                   // The negated comparison also rejects NaN, which a plain v <= 0 test would let
                   // through.
                   if (!(v > 0.0f)) throw eng::FieldError("a steer rate must be more than 0");
               })
        .field("idleColor", &DrivingControls::idleColor)
        .field("heldColor", &DrivingControls::heldColor);
}

eng::GameObject* DrivingControls::element(int pad) const {
    switch (static_cast<Pad>(pad)) {
        case Pad::SteerLeft: return steerLeft.get();
        case Pad::SteerRight: return steerRight.get();
        case Pad::Accelerate: return accelerate.get();
        case Pad::Brake: return brake.get();
    }
    return nullptr;
}

int DrivingControls::padAt(glm::vec2 screenPoint) const {
    const eng::GameObject* hit = eng::engine().service<eng::UiSystem>().raycast(screenPoint);
    if (!hit) return -1;
    // Pads are tried in enum order and the first match wins; element() must therefore know every
    // index below kPadCount.
    for (int pad = 0; pad < kPadCount; ++pad) {
        const eng::GameObject* e = element(pad);
        if (e && hit->transform().isChildOf(e->transform())) return pad;
    }
    return -1;
}

void DrivingControls::onEnable() {
    // The claimer captures this, so onDisable has to remove it. It calls the same padAt as
    // onFrame, so a claimed point is one that would hold a pad.
    eng::input().addTouchClaimer(*this, [this](glm::vec2 p) { return padAt(p) >= 0; });
}

void DrivingControls::onDisable() {
    eng::input().removeTouchClaimer(*this);
    letGo();
}

void DrivingControls::letGo() {
    // Clearing held_ and steer_ makes held() report false while disabled and starts the steering
    // from straight on the next enable.
    held_.fill(false);
    steer_ = 0.0f;
    if (engaged_)
        if (platform::Vehicle* v = vehicle ? vehicle->getComponent<platform::Vehicle>() : nullptr)
            v->release(platform::DriveSource::Screen);
    engaged_ = false;
}

void DrivingControls::show(int pad, bool held) {
    const int look = held ? 1 : 0;
    if (shown_[static_cast<std::size_t>(pad)] == look) return;
    eng::GameObject* e = element(pad);
    eng::Image* image = e ? e->getComponent<eng::Image>() : nullptr;
    // Leaves shown_ unchanged, so a pad without an image is tried again in the next frame.
    if (!image) return;
    image->setColor(held ? heldColor : idleColor);
    shown_[static_cast<std::size_t>(pad)] = look;
}

void DrivingControls::onFrame() {
    held_.fill(false);
    for (const eng::Touch& touch : eng::input().touches()) {
        // A finger being lifted is still listed with phase Ended; counting it would keep its pad
        // held for one more frame.
        if (touch.phase == eng::TouchPhase::Ended) continue;
        if (const int pad = padAt(touch.position); pad >= 0) held_[static_cast<std::size_t>(pad)] = true;
    }
    for (int pad = 0; pad < kPadCount; ++pad) show(pad, held_[static_cast<std::size_t>(pad)]);

    platform::Vehicle* v = vehicle ? vehicle->getComponent<platform::Vehicle>() : nullptr;
    if (!v) return;
    // Both steer pads together give 1 - 1 = 0, which counts as no steering.
    const float turn = (held(Pad::SteerRight) ? 1.0f : 0.0f) - (held(Pad::SteerLeft) ? 1.0f : 0.0f);
    const bool any = turn != 0.0f || held(Pad::Accelerate) || held(Pad::Brake);
    if (!any && !engaged_) return;
    // The step scales with frame time: at rate 3 and 0.02 s it is 0.06, so full lock takes about
    // 17 frames.
    steer_ = platform::approach(steer_, turn, steerRate * eng::time().deltaTime());
    // After the pads are let go, the steering still returns to straight.
    engaged_ = any || steer_ != 0.0f;
    if (!engaged_) {
        v->release(platform::DriveSource::Screen);
        return;
    }
    v->request(platform::DriveSource::Screen,
               {steer_, held(Pad::Accelerate) ? 1.0f : 0.0f, held(Pad::Brake) ? 1.0f : 0.0f, 0.0f});
}
