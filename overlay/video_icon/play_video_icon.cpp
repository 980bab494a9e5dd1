/*
 * Links icons to one static callback list: enabling a component subscribes its icon's setActive,
 * disabling removes it, and ShowVideoIcon raises the list with the wanted state.
 */
#include "overlay/video_icon/play_video_icon.h"

#include <string>
#include <vector>

#include "engine/core/engine.h"

ENG_REGISTER(PlayVideoIcon);

void PlayVideoIcon::reflect(eng::TypeBuilder<PlayVideoIcon>& t) {
    t.field("_chi", &PlayVideoIcon::_chi)
        .needs(eng::need())
        .staticOp("ShowVideoIcon", &PlayVideoIcon::ShowVideoIcon);
}

void PlayVideoIcon::ShowVideoIcon(bool type) {
    if (!ShowPlayerVideoIcon->empty()) ShowPlayerVideoIcon->raise(type);
}

void PlayVideoIcon::onEnable() {
    // The subscriber is the icon object, not this component, so onDisable() has to name the same
    // object and method to remove it.
    ShowPlayerVideoIcon->subscribe(*_chi, &eng::GameObject::setActive);
}

void PlayVideoIcon::onDisable() {
    // An icon destroyed on its own has already left the list's live entries.
    if (eng::GameObject* icon = _chi.get()) ShowPlayerVideoIcon->unsubscribe(*icon, &eng::GameObject::setActive);
}

void PlayVideoIcon::onEditorAttach() {
    if (name() != "Tavi_PlayVideoIconManager") gameObject().setName("Tavi_PlayVideoIconManager");
    const auto& children = transform().children();
    // Without children the reference becomes null; with several, the first one is the icon.
    _chi = children.empty() ? nullptr : &children.front()->gameObject();
}
