#include "overlay/video_icon/play_video_icon.h"

#include "engine/core/engine.h"

ENG_REGISTER(PlayVideoIcon);

void PlayVideoIcon::reflect(eng::TypeBuilder<PlayVideoIcon>& t) {
    t.field("_chi", &PlayVideoIcon::_chi).staticOp("ShowVideoIcon", &PlayVideoIcon::ShowVideoIcon);
}

void PlayVideoIcon::ShowVideoIcon(bool type) {
    if (!ShowPlayerVideoIcon->empty()) ShowPlayerVideoIcon->raise(type);
}

void PlayVideoIcon::onEnable() {
    ShowPlayerVideoIcon->subscribe(*_chi, &eng::GameObject::setActive);
    subscribed_ = _chi;
}

void PlayVideoIcon::onDisable() {
    if (eng::GameObject* icon = subscribed_.get()) ShowPlayerVideoIcon->unsubscribe(*icon, &eng::GameObject::setActive);
    subscribed_.reset();
}

void PlayVideoIcon::onEditorAttach() {
    if (name() != "Tavi_PlayVideoIconManager") gameObject().setName("Tavi_PlayVideoIconManager");
    const auto& children = transform().children();
    _chi = children.empty() ? nullptr : &children.front()->gameObject();
}
