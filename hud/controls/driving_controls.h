// The on-screen driving controls, drawn over the driving view: steer left, steer right,
// accelerate and brake (which reverses once the vehicle stands), each an element of its own
// (a pad) on the controls' canvas.
//
// A pad is held while a touch is on it: a finger, or the mouse, which the window makes a touch
// too. Several fingers work at once (steer and accelerate together); a finger that slides off a
// pad lets it go, and one that slides onto a pad holds it. A pad counts only where it is the
// topmost element, so a panel over the controls (pause, tips) keeps them from being held.
// The pads drive the vehicle through its driving input (source Screen): the steering follows the
// steer pads at a steady rate, as with keys. A held pad is drawn brighter.
//
// The pads are not buttons, so the button watcher and the ad triggers, which listen to buttons
// and toggles, never see them; touches that begin on a pad are claimed (engine/input/input.h),
// so probes of the 3D view leave them alone.
#pragma once

#include <array>

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"
#include "engine/ui/color.h"

class DrivingControls : public eng::Component {
public:
    enum class Pad { SteerLeft, SteerRight, Accelerate, Brake };
    static constexpr int kPadCount = 4;

    eng::Ref<eng::GameObject> vehicle;     // the object with the Vehicle driven
    eng::Ref<eng::GameObject> steerLeft;   // the pads' elements
    eng::Ref<eng::GameObject> steerRight;
    eng::Ref<eng::GameObject> accelerate;
    eng::Ref<eng::GameObject> brake;
    float steerRate = 3.0f;                        // steer units per second: full lock in a third of a second
    eng::Color idleColor{0.1f, 0.1f, 0.12f, 0.45f};  // a pad's image while not held
    eng::Color heldColor{1.0f, 0.8f, 0.25f, 0.8f};   // and while held

    // Held in this frame.
    bool held(Pad pad) const { return held_[static_cast<std::size_t>(pad)]; }
    // The pad whose element is the topmost one at a screen point (or holds it); none: -1.
    int padAt(glm::vec2 screenPoint) const;

    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

    static void reflect(eng::TypeBuilder<DrivingControls>& t);

private:
    eng::GameObject* element(int pad) const;
    void show(int pad, bool held);
    void letGo();

    std::array<bool, kPadCount> held_{};
    std::array<int, kPadCount> shown_{-1, -1, -1, -1};  // the look each pad has: -1 none yet, 0 idle, 1 held
    float steer_ = 0.0f;
    bool engaged_ = false;  // the pads hold a request in the driving input
};
