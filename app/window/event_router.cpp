#include "app/window/event_router.h"

#include "app/window/key_map.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"

namespace app {

glm::vec2 EventRouter::screenPoint(int x, int y) const {
    const eng::Screen& screen = engine_.service<eng::Screen>();
    // The middle of the pixel, with y turned to grow upwards.
    return {static_cast<float>(x) + 0.5f, static_cast<float>(screen.height - y) - 0.5f};
}

void EventRouter::pointerDown(glm::vec2 at) {
    if (pressed_) return;
    pressed_ = true;
    engine_.service<eng::Input>().touchDown(0, at);
    engine_.service<eng::UiSystem>().pointerDown(at, 0);
}

void EventRouter::pointerUp(glm::vec2 at) {
    if (!pressed_) return;
    pressed_ = false;
    engine_.service<eng::Input>().touchUp(0);
    engine_.service<eng::UiSystem>().pointerUp(at, 0);
}

bool EventRouter::handle(const SDL_Event& event) {
    eng::Input& input = engine_.service<eng::Input>();
    switch (event.type) {
        case SDL_QUIT: return false;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (event.key.repeat) return true;
            const auto code = engineKey(event.key.keysym.sym);
            if (!code) return true;
            if (event.type == SDL_KEYDOWN) input.keyDown(*code);
            else input.keyUp(*code);
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) pointerDown(screenPoint(event.button.x, event.button.y));
            return true;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) pointerUp(screenPoint(event.button.x, event.button.y));
            return true;
        case SDL_MOUSEMOTION: {
            const glm::vec2 at = screenPoint(event.motion.x, event.motion.y);
            if (pressed_) input.touchMove(0, at);
            engine_.service<eng::UiSystem>().pointerMove(at, 0);
            return true;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                eng::Screen& screen = engine_.service<eng::Screen>();
                screen.width = event.window.data1;
                screen.height = event.window.data2;
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                input.releaseAll();
                pressed_ = false;
                engine_.service<eng::UiSystem>().pointerLeave();
            } else if (event.window.event == SDL_WINDOWEVENT_LEAVE) {
                engine_.service<eng::UiSystem>().pointerLeave();
            }
            return true;
        default: return true;
    }
}

}  // namespace app
