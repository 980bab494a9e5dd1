// Game controllers, as components see them during a frame. The window's front end feeds the
// controllers' events (hot-plugged pads come and go), the scenario runner its pad commands.
//
// - Several pads count as one: a button is held while any pad holds it, an axis reads the pad
//   that pushes it furthest from rest.
// - "Pressed this frame" holds during the first frame that begins after a button went down, as
//   for keys.
// - Menus: A asks to confirm, B, Back and Start to go back; the d-pad and the left stick ask to
//   move the focus, once as they are pushed, then again after a delay at a steady rate while
//   held (real time, so it works while the game is frozen).
#pragma once

#include <glm/vec2.hpp>

#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace eng {

enum class NavIntent;

enum class PadButton { A, B, X, Y, Back, Start, LeftShoulder, RightShoulder, DpadUp, DpadDown, DpadLeft, DpadRight };
inline constexpr int kPadButtonCount = 12;

// Sticks run from -1 to 1 with x to the right and y up; triggers from 0 (released) to 1.
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };
inline constexpr int kPadAxisCount = 6;

// "a", "start", "dpadleft", ...; "lefttrigger", ...; nothing for other names.
std::optional<PadButton> padButtonFromName(std::string_view name);
std::optional<PadAxis> padAxisFromName(std::string_view name);

class Gamepad {
public:
    static constexpr float kStickDeadZone = 0.15f;  // of a stick's travel: reads as rest
    static constexpr float kNavPush = 0.5f;         // a stick pushed this far moves the focus
    static constexpr float kNavRelease = 0.35f;     // and must come back within this to do it again
    static constexpr float kNavRepeatDelay = 0.4f;  // s held before the focus moves again
    static constexpr float kNavRepeatEvery = 0.12f; // s between moves after that

    // ---- fed by the front end and the runner; pads are told apart by any id ----
    void connect(int pad);
    // Its buttons let go, its axes come to rest.
    void disconnect(int pad);
    // A pad not yet connected is connected by its first event.
    void setButton(int pad, PadButton button, bool down);
    void setAxis(int pad, PadAxis axis, float value);  // kept within the axis's range
    // Every pad's buttons let go and axes come to rest (the window lost the focus).
    void releaseAll();

    // ---- read by components ----
    int padCount() const { return static_cast<int>(pads_.size()); }
    bool connected() const { return !pads_.empty(); }
    bool held(PadButton button) const;
    bool pressed(PadButton button) const { return pressed_[index(button)]; }
    float axis(PadAxis axis) const;
    // The left stick with its dead zone taken out (0 within it, growing to 1 at full travel).
    glm::vec2 leftStick() const;

    // Frame steps, run by Input: the presses of this frame, and the menu requests they make.
    void frameBegin(float realSeconds, std::vector<NavIntent>& navigation);
    void frameEnd();

private:
    struct Pad {
        std::array<bool, kPadButtonCount> buttons{};
        std::array<float, kPadAxisCount> axes{};
    };
    static std::size_t index(PadButton b) { return static_cast<std::size_t>(b); }
    static std::size_t index(PadAxis a) { return static_cast<std::size_t>(a); }
    // The direction the d-pad or the stick asks for now; none: -1.
    int heldDirection();

    std::map<int, Pad> pads_;
    std::array<bool, kPadButtonCount> pressed_{}, pressedNext_{};
    int direction_ = -1;      // the NavIntent held (Up, Down, Left or Right), -1: none
    float repeatIn_ = 0.0f;   // s until it repeats
};

}  // namespace eng
