/*
 * Keeps the music source and the stored on/off choice in step. Raising BGM_ON or BGM_OFF leads to
 * BGM_Play or BGM_Stop, which store the choice and then drive the source, so a caller that raises
 * a list need not write the store itself. The handlers are subscribed at creation, so the raise in
 * onStart already reaches them.
 */
#include "overlay/music/tavi_bgm_manager.h"

#include <string>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/core/engine.h"

ENG_REGISTER(Tavi_BgmManager);

void Tavi_BgmManager::reflect(eng::TypeBuilder<Tavi_BgmManager>& t) {
    t.field("_aud", &Tavi_BgmManager::_aud)
        .field("_backGroundMusic", &Tavi_BgmManager::_backGroundMusic)
        .op("BGM_Play", &Tavi_BgmManager::BGM_Play)
        .op("BGM_Stop", &Tavi_BgmManager::BGM_Stop)
        // The creation hook takes the object's own source, whatever _aud names.
        .ownNeeds(eng::need().has<eng::AudioSource>());
}

Tavi_BgmManager* Tavi_BgmManager::live() {
    Tavi_BgmManager* current = instance.get().get();
    return current && !current->isDestroying() ? current : nullptr;
}

void Tavi_BgmManager::onCreate() {
    _aud = gameObject().getComponent<eng::AudioSource>();
    BGM_ON->subscribe(*this, &Tavi_BgmManager::BGM_Play);
    BGM_OFF->subscribe(*this, &Tavi_BgmManager::BGM_Stop);
    if (eng::takeSingleton(instance, *this)) eng::keepOnLoad(gameObject());
}

void Tavi_BgmManager::onStart() {
    // The clip is set before the raise, so that BGM_Play compares against and starts the new one.
    if (_backGroundMusic) _aud->setClip(_backGroundMusic.get());
    if (eng::prefs().getInt(BGM_TYPE, 1) == 1) BGM_ON->raise();
    else BGM_OFF->raise();
}

void Tavi_BgmManager::onDestroy() {
    BGM_ON->unsubscribe(*this, &Tavi_BgmManager::BGM_Play);
    BGM_OFF->unsubscribe(*this, &Tavi_BgmManager::BGM_Stop);
}

void Tavi_BgmManager::onEditorAttach() {
    eng::Transform& t = transform();
    t.setLocalPosition(glm::vec3(0.0f));
    t.setLocalScale(glm::vec3(1.0f));
    t.setLocalEulerAngles(glm::vec3(0.0f));
    if (name() != "Tavi_BGM Manager") gameObject().setName("Tavi_BGM Manager");
    eng::AudioSource* source = gameObject().getComponent<eng::AudioSource>();
    // Added only when the object has none, so an existing source keeps its clip and is merely set
    // to loop and to ignore the pause.
    if (!source) source = &gameObject().addComponent<eng::AudioSource>();
    _aud = source;
    source->setLoop(true);
    source->setIgnorePause(true);
}

void Tavi_BgmManager::BGM_Play() {
    eng::log("BGM 开启");
    eng::prefs().setInt(BGM_TYPE, 1);
    // Music switched back on goes on where it was paused; music already playing its clip is
    // not started again.
    const bool sameClip = _aud->playingClip() == _aud->clip().get();
    // A clip swapped while the music was paused fails the sameClip test and takes the play branch,
    // so the new clip starts and the old one is not resumed.
    if (_aud->isPaused() && sameClip) _aud->resume();
    else if (!_aud->isPlaying() || !sameClip) _aud->play();
}

void Tavi_BgmManager::BGM_Stop() {
    eng::log("BGM 关闭");
    eng::prefs().setInt(BGM_TYPE, 0);
    _aud->pause();
}
