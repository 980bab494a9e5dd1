/*
 * Takes one SDL event at a time, lets the gamepad source claim it first, and turns the rest into
 * calls on the engine's input, UI and screen services. Mouse presses and fingers share one pool of
 * touch ids, and an id stays with its press from down through moves to up, so Input and the UI see
 * the same pointer. A release or move whose press is not on record is dropped.
 */
#include "app/window/event_router.h"

#include <algorithm>
#include <cmath>

#include "app/window/key_map.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"

namespace app {

// With a height of 720, window row 0 becomes 719.5 and row 719 becomes 0.5.
glm::vec2 EventRouter::screenPoint(int x, int y) const {
    const eng::Screen& screen = engine_.service<eng::Screen>();
    // The middle of the pixel, with y turned to grow upwards.
    return {static_cast<float>(x) + 0.5f, static_cast<float>(screen.height - y) - 0.5f};
}

// Fractions are clamped first, so a finger reported just outside the window lands on its edge. In
// an 800 by 600 window (0.25, 0.25) becomes (200, 450).
glm::vec2 EventRouter::fingerPoint(float x, float y) const {
    const eng::Screen& screen = engine_.service<eng::Screen>();
    const float w = static_cast<float>(screen.width);
    const float h = static_cast<float>(screen.height);
    return {std::clamp(x, 0.0f, 1.0f) * w, (1.0f - std::clamp(y, 0.0f, 1.0f)) * h};
}

// The loop ends because only finitely many ids are held. With the mouse on 0 and a finger on 2,
// the next touch gets 1; an empty mouse_ equals no id.
int EventRouter::freeTouchId() const {
    for (int id = 0;; ++id) {
        const bool taken = mouse_ == id || std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == id; });
        if (!taken) return id;
    }
}

void EventRouter::pointerDown(int id, glm::vec2 at) {
    engine_.service<eng::Input>().touchDown(id, at);
    engine_.service<eng::UiSystem>().pointerDown(at, id);
}

void EventRouter::pointerUp(int id, glm::vec2 at) {
    engine_.service<eng::Input>().touchUp(id);
    engine_.service<eng::UiSystem>().pointerUp(at, id);
}

void EventRouter::key(const SDL_KeyboardEvent& event) {
    eng::Input& input = engine_.service<eng::Input>();
    if (event.type == SDL_KEYDOWN) {
        // This stands before the repeat check below because some held keys go on sending menu
        // requests, while Input must see a single press.
        if (const auto intent = navIntent(event.keysym.sym, event.keysym.mod); intent && (!event.repeat || navRepeats(event.keysym.sym)))
            input.navigate(*intent);
    }
    if (event.repeat) return;
    const auto code = engineKey(event.keysym.sym);
    if (!code) return;
    if (event.type == SDL_KEYDOWN) input.keyDown(*code);
    else input.keyUp(*code);
}

// Forgetting the ids matters as much as releasing them: a button or finger release that arrives
// later finds no record and is ignored, and the next press starts from a free id.
void EventRouter::letGo() {
    engine_.service<eng::Input>().releaseAll();
    mouse_.reset();
    fingers_.clear();
}

bool EventRouter::handle(const SDL_Event& event) {
    eng::Input& input = engine_.service<eng::Input>();
    if (pads_.handle(event, input.gamepad())) return true;
    switch (event.type) {
        case SDL_QUIT: return false;
        case SDL_KEYDOWN:
        case SDL_KEYUP: key(event.key); return true;
        case SDL_MOUSEBUTTONDOWN:
            // Mouse events SDL makes from touches are skipped, as the finger events already cover
            // them. A second left press while one is held is ignored too, so the held touch keeps
            // its id.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || mouse_) return true;
            mouse_ = freeTouchId();
            pointerDown(*mouse_, screenPoint(event.button.x, event.button.y));
            return true;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !mouse_) return true;
            pointerUp(*mouse_, screenPoint(event.button.x, event.button.y));
            mouse_.reset();
            return true;
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
            const glm::vec2 at = screenPoint(event.motion.x, event.motion.y);
            eng::UiSystem& ui = engine_.service<eng::UiSystem>();
            // Hovering is reported with or without a button down; the touch and pointer moves
            // below need a held press.
            ui.hover(at);
            if (mouse_) {
                input.touchMove(*mouse_, at);
                ui.pointerMove(at, *mouse_);
            }
            return true;
        }
        case SDL_FINGERDOWN: {
            // Touches SDL makes up from the mouse (when asked to) are the mouse's already.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID || fingers_.count(event.tfinger.fingerId)) return true;
            // The id is taken before the finger enters the map, so the search sees only touches
            // already down.
            const int id = freeTouchId();
            fingers_[event.tfinger.fingerId] = id;
            pointerDown(id, fingerPoint(event.tfinger.x, event.tfinger.y));
            return true;
        }
        case SDL_FINGERMOTION:
            // Looked up with find, since indexing would add an unknown finger with id 0.
            if (auto it = fingers_.find(event.tfinger.fingerId); it != fingers_.end()) {
                const glm::vec2 at = fingerPoint(event.tfinger.x, event.tfinger.y);
                input.touchMove(it->second, at);
                engine_.service<eng::UiSystem>().pointerMove(at, it->second);
            }
            return true;
        case SDL_FINGERUP:
            if (auto it = fingers_.find(event.tfinger.fingerId); it != fingers_.end()) {
                pointerUp(it->second, fingerPoint(event.tfinger.x, event.tfinger.y));
                // Erased only after the release has used the id; from here a new touch may take
                // it.
                fingers_.erase(it);
            }
            return true;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                eng::Screen& screen = engine_.service<eng::Screen>();
                screen.width = event.window.data1;
                screen.height = event.window.data2;
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                letGo();
                // letGo() reaches Input and this router's records only, so the UI's pointers are
                // cancelled separately.
                engine_.service<eng::UiSystem>().cancelPointers();
            } else if (event.window.event == SDL_WINDOWEVENT_LEAVE) {
                engine_.service<eng::UiSystem>().pointerLeave();
            }
            return true;
        default: return true;
    }
}

}  // namespace app
