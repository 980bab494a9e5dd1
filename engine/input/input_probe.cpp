/*
 * Logs each frame's key presses, releases and touches as the Input service shows them, and the
 * held keys on request, with the same prefix on every line.
 */
#include "engine/input/input_probe.h"

#include <fmt/format.h>

#include "engine/input/input.h"

namespace eng {

ENG_REGISTER(InputProbe);

void InputProbe::reflect(TypeBuilder<InputProbe>& t) {
    t.field("label", &InputProbe::label).op("ReportHeld", &InputProbe::ReportHeld);
}

void InputProbe::onFrame() {
    const Input& in = input();
    const auto frame = time().frameCount();
    for (KeyCode code : in.pressedKeys()) log(fmt::format("{} frame {}: pressed {}", prefix(), frame, keyName(code)));
    for (KeyCode code : in.releasedKeys()) log(fmt::format("{} frame {}: released {}", prefix(), frame, keyName(code)));
    for (const Touch& touch : in.touches())
        log(fmt::format("{} frame {}: touch {} {} {} {}", prefix(), frame, touch.id, touchPhaseName(touch.phase),
                        touch.position.x, touch.position.y));
}

void InputProbe::ReportHeld() {
    std::string keys;
    // Keys come in ascending code order, each with a leading space: Space (32) and p (112) held
    // together give "LABEL holds space p".
    for (KeyCode code : input().heldKeys()) keys += " " + keyName(code);
    log(prefix() + " holds" + (keys.empty() ? " nothing" : keys));
}

}  // namespace eng
