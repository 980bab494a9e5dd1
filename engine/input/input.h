// Keys, touches, game controllers and menu navigation. The window front end and the scenario
// runner feed events between frames; components read the state during frames.
//
// - Held keys change at once, so a click fed right after a key goes down sees it held.
// - "Pressed this frame" and "released this frame" hold during the first frame that begins
//   after the event, and end with it.
// - A touch fed between frames shows phase Began in the next frame, then Moved or Stationary
//   each frame, and Ended in the first frame after it lifts; it is gone after that frame. Touches
//   are listed in the order they began.
// - A touch that begins on an on-screen control that takes touches for itself (a pedal) shows as
//   claimed for its whole life, so that probes of the 3D view leave it alone.
// - Game controllers: gamepad.h. Their menu requests join the navigation of the frame that
//   shows them.
#pragma once

#include <glm/vec2.hpp>

#include <functional>
#include <set>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/handle.h"
#include "engine/input/gamepad.h"
#include "engine/input/key_code.h"
#include "engine/input/touch.h"

namespace eng {

// What a player asks of a menu with keys or a gamepad, as the window's front end maps it:
// move the focus, press the focused control, go back (Escape, the phone's back key, a pad's B).
enum class NavIntent { Up, Down, Left, Right, Confirm, Back };

class Input : public Service, public FrameClient {
public:
    explicit Input(Engine& engine);
    ~Input() override;

    // ---- fed by the front end and the runner ----
    void keyDown(KeyCode code);
    void keyUp(KeyCode code);
    // A key press that lasts one frame: down now, released when the next frame ends. False (and
    // nothing happens) when the key is held already.
    bool keyTap(KeyCode code);
    // Lets go of every key and touch (the window lost the focus).
    void releaseAll();

    void touchDown(int id, glm::vec2 position);
    void touchMove(int id, glm::vec2 position);
    void touchUp(int id);
    // A touch that begins in the next frame at position and lifts when that frame ends; returns
    // its id (the lowest free one).
    int touchTap(glm::vec2 position);

    // A menu navigation request; it shows during the next frame only.
    void navigate(NavIntent intent);

    // Game controllers, fed and read (gamepad.h).
    Gamepad& gamepad() { return gamepad_; }
    const Gamepad& gamepad() const { return gamepad_; }

    // A control that takes touches for itself: asked, as each touch begins (at the start of the
    // frame that shows it), whether the touch at that screen point is its own. Owners are asked
    // while they live; one owner holds one claimer (adding again replaces it).
    void addTouchClaimer(const Component& owner, std::function<bool(glm::vec2)> claims);
    void removeTouchClaimer(const Component& owner);

    // ---- read by components ----
    bool keyHeld(KeyCode code) const { return held_.count(code) != 0; }
    bool keyPressed(KeyCode code) const { return pressed_.count(code) != 0; }
    bool keyReleased(KeyCode code) const { return released_.count(code) != 0; }
    const std::set<KeyCode>& heldKeys() const { return held_; }
    const std::set<KeyCode>& pressedKeys() const { return pressed_; }
    const std::set<KeyCode>& releasedKeys() const { return released_; }
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // The navigation requests of this frame, in the order they came.
    const std::vector<NavIntent>& navigation() const { return navigation_; }

    void frameBegin() override;
    void frameEnd() override;

private:
    struct Finger {
        int id = 0;
        glm::vec2 position{0.0f};  // where it is now (fed)
        glm::vec2 shown{0.0f};     // where the last frame saw it
        bool began = false;        // a frame has shown it
        bool lifting = false;      // lifted (or to lift): Ended in the next frame
        bool tap = false;          // lifts when the frame that shows it began ends
        bool claimed = false;      // taken by an on-screen control as it began
    };
    struct Claimer {
        Ref<const Component> owner;
        std::function<bool(glm::vec2)> claims;
    };
    Finger* liveFinger(int id);
    bool claimed(glm::vec2 position) const;

    Engine& engine_;
    std::set<KeyCode> held_, pressed_, released_;
    std::set<KeyCode> pressedNext_, releasedNext_;  // events for the next frame
    std::set<KeyCode> tapsNext_, tapsNow_;          // taps to release when a frame ends
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    std::vector<NavIntent> navigation_, navigationNext_;
    Gamepad gamepad_;
    std::vector<Claimer> claimers_;
};

inline Input& input() { return Engine::current().service<Input>(); }

}  // namespace eng
