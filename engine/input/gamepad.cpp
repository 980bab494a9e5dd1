/*
 * Merges the state of several pads into one virtual controller and turns it into menu requests.
 * Events write per-pad buttons and axes at once, while presses wait in a next-frame buffer until
 * frameBegin shows them and frameEnd clears them. Reads such as held and axis combine the pads on
 * each call. frameBegin also compares the merged direction with the one it remembers, to choose
 * between a first move, a timed repeat and nothing.
 */
#include "engine/input/gamepad.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"

namespace eng {

namespace {

// The position in this table is the enum value, so the order must match PadButton; a swapped pair
// would parse to the wrong button.
constexpr std::array<std::string_view, kPadButtonCount> kButtonNames{
    "a", "b", "x", "y", "back", "start", "leftshoulder", "rightshoulder", "dpadup", "dpaddown", "dpadleft", "dpadright"};
constexpr std::array<std::string_view, kPadAxisCount> kAxisNames{"leftx", "lefty", "rightx", "righty", "lefttrigger",
                                                                 "righttrigger"};

bool isTrigger(PadAxis a) { return a == PadAxis::LeftTrigger || a == PadAxis::RightTrigger; }

constexpr int kNone = -1;
int dir(NavIntent intent) { return static_cast<int>(intent); }

}  // namespace

std::optional<PadButton> padButtonFromName(std::string_view name) {
    for (std::size_t i = 0; i < kButtonNames.size(); ++i)
        if (kButtonNames[i] == name) return static_cast<PadButton>(i);
    return std::nullopt;
}

std::optional<PadAxis> padAxisFromName(std::string_view name) {
    for (std::size_t i = 0; i < kAxisNames.size(); ++i)
        if (kAxisNames[i] == name) return static_cast<PadAxis>(i);
    return std::nullopt;
}

void Gamepad::connect(int pad) { pads_.try_emplace(pad); }

void Gamepad::disconnect(int pad) { pads_.erase(pad); }

void Gamepad::setButton(int pad, PadButton button, bool down) {
    // Read before the write and across all pads: a second pad pressing A while the first holds it
    // makes no new press.
    const bool before = held(button);
    pads_[pad].buttons[index(button)] = down;
    if (!before && down) pressedNext_[index(button)] = true;
}

void Gamepad::setAxis(int pad, PadAxis axis, float value) {
    // std::clamp would let NaN through, and axis() could then not compare it, so non-finite values
    // count as rest.
    if (!std::isfinite(value)) value = 0.0f;
    pads_[pad].axes[index(axis)] = std::clamp(value, isTrigger(axis) ? 0.0f : -1.0f, 1.0f);
}

void Gamepad::releaseAll() {
    // The pads stay connected, and a press already waiting in pressedNext_ still shows.
    for (auto& [id, pad] : pads_) pad = Pad{};
}

bool Gamepad::held(PadButton button) const {
    return std::any_of(pads_.begin(), pads_.end(), [&](const auto& p) { return p.second.buttons[index(button)]; });
}

float Gamepad::axis(PadAxis axis) const {
    float best = 0.0f;
    for (const auto& [id, pad] : pads_) {
        const float v = pad.axes[index(axis)];
        // The sign survives: -0.8 on one pad beats 0.5 on another. On a tie the lower pad id wins.
        if (std::abs(v) > std::abs(best)) best = v;
    }
    return best;
}

glm::vec2 Gamepad::leftStick() const {
    auto live = [](float v) {
        // Rescaled so that there is no jump at the edge of the dead zone: 0.15 gives 0, 0.575
        // gives 0.5, 1 gives 1.
        const float beyond = std::max(0.0f, std::abs(v) - kStickDeadZone) / (1.0f - kStickDeadZone);
        return std::copysign(std::min(1.0f, beyond), v);
    };
    return {live(axis(PadAxis::LeftX)), live(axis(PadAxis::LeftY))};
}

int Gamepad::heldDirection() {
    if (held(PadButton::DpadUp)) return dir(NavIntent::Up);
    if (held(PadButton::DpadDown)) return dir(NavIntent::Down);
    if (held(PadButton::DpadLeft)) return dir(NavIntent::Left);
    if (held(PadButton::DpadRight)) return dir(NavIntent::Right);
    const float x = axis(PadAxis::LeftX);
    const float y = axis(PadAxis::LeftY);
    // A stick direction already held lasts until the stick comes most of the way back.
    if (direction_ == dir(NavIntent::Left) && x < -kNavRelease) return direction_;
    // At x = 0.4 a held Right goes on, but a stick coming from rest gives nothing, as that takes
    // 0.5. The gap stops jitter around one threshold from firing repeated moves.
    if (direction_ == dir(NavIntent::Right) && x > kNavRelease) return direction_;
    if (direction_ == dir(NavIntent::Up) && y > kNavRelease) return direction_;
    if (direction_ == dir(NavIntent::Down) && y < -kNavRelease) return direction_;
    if (std::max(std::abs(x), std::abs(y)) < kNavPush) return kNone;
    // An exact diagonal goes to the vertical: x = y = 0.6 gives Up.
    if (std::abs(x) > std::abs(y)) return dir(x < 0.0f ? NavIntent::Left : NavIntent::Right);
    return dir(y > 0.0f ? NavIntent::Up : NavIntent::Down);
}

void Gamepad::frameBegin(float realSeconds, std::vector<NavIntent>& navigation) {
    pressed_ = pressedNext_;
    pressedNext_.fill(false);
    if (pressed(PadButton::A)) navigation.push_back(NavIntent::Confirm);
    if (pressed(PadButton::B) || pressed(PadButton::Back) || pressed(PadButton::Start))
        navigation.push_back(NavIntent::Back);

    const int now = heldDirection();
    if (now == kNone) {
        direction_ = kNone;
    } else if (now != direction_) {
        direction_ = now;
        repeatIn_ = kNavRepeatDelay;
        navigation.push_back(static_cast<NavIntent>(now));
    } else {
        repeatIn_ -= std::max(0.0f, realSeconds);
        // One move a frame at most: a long frame does not pile moves up.
        if (repeatIn_ <= 0.0f) {
            // The overshoot is carried to keep the rate steady: 0.05 s left and a 0.1 s frame give
            // -0.05, then 0.07. After a 0.5 s frame the sum is negative, so it becomes 0 and the
            // next frame moves again.
            repeatIn_ = std::max(repeatIn_ + kNavRepeatEvery, 0.0f);
            navigation.push_back(static_cast<NavIntent>(now));
        }
    }
}

void Gamepad::frameEnd() { pressed_.fill(false); }

}  // namespace eng
