/*
 * Buffers events fed between frames and shows them to components for exactly one frame. Key events
 * change the held set at once and queue a press or release; frameBegin moves the queues into the
 * visible sets and builds the touch list from the fingers, and frameEnd clears the sets, releases
 * taps and drops ended fingers. The two must alternate, because frameEnd matches fingers to
 * touches by index.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace eng {

Input::Input(Engine& engine) : engine_(engine) { engine.addFrameClient(*this); }

Input::~Input() { engine_.removeFrameClient(*this); }

void Input::keyDown(KeyCode code) {
    // A repeated down event for a held key, such as keyboard auto-repeat, makes no second press.
    if (!held_.insert(code).second) return;
    pressedNext_.insert(code);
}

void Input::keyUp(KeyCode code) {
    if (held_.erase(code) == 0) return;
    releasedNext_.insert(code);
    // Cancels a waiting tap; otherwise a key let go and pressed again before the frame ends would
    // be released by the old tap.
    tapsNext_.erase(code);
    tapsNow_.erase(code);
}

bool Input::keyTap(KeyCode code) {
    if (keyHeld(code)) return false;
    keyDown(code);
    tapsNext_.insert(code);
    return true;
}

void Input::releaseAll() {
    // A copy, because keyUp erases from held_ during the loop.
    const std::set<KeyCode> held = held_;
    for (KeyCode code : held) keyUp(code);
    for (Finger& finger : fingers_) finger.lifting = true;
    gamepad_.releaseAll();
}

Input::Finger* Input::liveFinger(int id) {
    // Lifting fingers are passed over, so an id can be used again while its old touch still has to
    // show Ended.
    for (auto it = fingers_.rbegin(); it != fingers_.rend(); ++it)
        if (it->id == id && !it->lifting) return &*it;
    return nullptr;
}

void Input::touchDown(int id, glm::vec2 position) {
    if (Finger* finger = liveFinger(id)) {
        finger->position = position;
        return;
    }
    fingers_.push_back({id, position, position});
}

void Input::touchMove(int id, glm::vec2 position) {
    if (Finger* finger = liveFinger(id)) finger->position = position;
}

void Input::touchUp(int id) {
    if (Finger* finger = liveFinger(id)) finger->lifting = true;
}

int Input::touchTap(glm::vec2 position) {
    // Fingers still lifting count as taken too: with 0, 1 and 3 listed, the tap gets 2.
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == id; })) ++id;
    Finger finger{id, position, position};
    finger.tap = true;
    fingers_.push_back(finger);
    return id;
}

void Input::navigate(NavIntent intent) { navigationNext_.push_back(intent); }

void Input::addTouchClaimer(const Component& owner, std::function<bool(glm::vec2)> claims) {
    // Besides replacing this owner's claimer, this sweeps out those whose owners are gone.
    removeTouchClaimer(owner);
    claimers_.push_back({Ref<const Component>(&owner), std::move(claims)});
}

void Input::removeTouchClaimer(const Component& owner) {
    std::erase_if(claimers_, [&](const Claimer& c) { return !c.owner || c.owner.get() == &owner; });
}

bool Input::claimed(glm::vec2 position) const {
    return std::any_of(claimers_.begin(), claimers_.end(),
                       [&](const Claimer& c) { return c.owner && c.claims && c.claims(position); });
}

void Input::frameBegin() {
    navigation_.swap(navigationNext_);
    navigationNext_.clear();
    // Runs after the swap, so pad requests follow the ones fed through navigate().
    gamepad_.frameBegin(engine_.time().realDeltaTime(), navigation_);
    pressed_ = std::move(pressedNext_);
    released_ = std::move(releasedNext_);
    pressedNext_.clear();
    releasedNext_.clear();
    tapsNow_.merge(tapsNext_);
    tapsNext_.clear();

    touches_.clear();
    for (Finger& finger : fingers_) {
        Touch touch;
        touch.id = finger.id;
        touch.position = finger.position;
        // Lifting is not looked at here, so a touch that went down and up between two frames still
        // shows Began, then Ended in the next.
        if (!finger.began) {
            finger.began = true;
            finger.claimed = claimed(finger.position);
            touch.phase = TouchPhase::Began;
        } else {
            touch.deltaPosition = finger.position - finger.shown;
            // Ended wins over Moved; deltaPosition still carries the last movement.
            touch.phase = finger.lifting                             ? TouchPhase::Ended
                          : touch.deltaPosition != glm::vec2(0.0f) ? TouchPhase::Moved
                                                                     : TouchPhase::Stationary;
        }
        touch.claimed = finger.claimed;
        finger.shown = finger.position;
        touches_.push_back(touch);
    }
}

void Input::frameEnd() {
    navigation_.clear();
    gamepad_.frameEnd();
    pressed_.clear();
    released_.clear();
    // Moved to a local because keyUp erases from tapsNow_. The releases it queues show in the next
    // frame.
    const std::set<KeyCode> taps = std::move(tapsNow_);
    tapsNow_.clear();
    for (KeyCode code : taps) keyUp(code);

    // A finger shown as ended is gone; one fed during this frame is shown by the next.
    // The first touches_.size() fingers are the ones this frame showed; later ones were added
    // during it.
    const std::size_t shown = touches_.size();
    std::vector<Finger> kept;
    kept.reserve(fingers_.size());
    for (std::size_t i = 0; i < fingers_.size(); ++i) {
        Finger& finger = fingers_[i];
        const bool wasShown = i < shown;
        // Judged by the phase shown, not by lifting: a finger lifted during this frame must stay
        // to show Ended in the next.
        if (wasShown && touches_[i].phase == TouchPhase::Ended) continue;
        if (wasShown && finger.tap) finger.lifting = true;
        kept.push_back(finger);
    }
    fingers_ = std::move(kept);
}

}  // namespace eng
