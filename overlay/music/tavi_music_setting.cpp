/*
 * Binds a toggle and a slider to the store and the live music manager. The toggle raises the
 * manager's lists and leaves the storing to their handlers, while the slider's step is stored
 * here. Since onStart fills the slider before it listens, it calls BGM_Volume_Setting once itself
 * to bring the label and the source's volume in line.
 */
#include "overlay/music/tavi_music_setting.h"

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "overlay/music/tavi_bgm_manager.h"

ENG_REGISTER(Tavi_MusicSetting);

void Tavi_MusicSetting::reflect(eng::TypeBuilder<Tavi_MusicSetting>& t) {
    t.field("_BGMController", &Tavi_MusicSetting::_BGMController)
        .needs(eng::need())
        .field("_volumeValue", &Tavi_MusicSetting::_volumeValue)
        .field("_volumeSlider", &Tavi_MusicSetting::_volumeSlider)
        .needs(eng::need())
        .op("BGM_Volume_Setting", &Tavi_MusicSetting::BGM_Volume_Setting);
}

void Tavi_MusicSetting::onStart() {
    if (!Tavi_BgmManager::live()) return;
    eng::Prefs& prefs = eng::prefs();
    // Shown before the listeners are added, so that showing the stored state switches nothing.
    _BGMController->setIsOn(prefs.getInt(Tavi_BgmManager::BGM_TYPE, 1) == 1);
    _volumeSlider->setMaxValue(10.0f);
    _volumeSlider->setValue(static_cast<float>(prefs.getInt(Tavi_BgmManager::BGM_VOLUME_TYPE, 6)));
    _volumeSlider->onValueChanged().add(*this, [this](float) { BGM_Volume_Setting(); });
    _BGMController->onValueChanged().add(*this, [](bool on) {
        // Asked again on each change, since the manager may have gone after this screen started.
        if (!Tavi_BgmManager::live()) return;
        if (on) Tavi_BgmManager::BGM_ON->raise();
        else Tavi_BgmManager::BGM_OFF->raise();
    });
    BGM_Volume_Setting();
}

void Tavi_MusicSetting::BGM_Volume_Setting() {
    Tavi_BgmManager* manager = Tavi_BgmManager::live();
    if (!manager) return;
    const float value = _volumeSlider->value();
    const int step = static_cast<int>(value);  // toward zero
    eng::prefs().setInt(Tavi_BgmManager::BGM_VOLUME_TYPE, step);
    if (_volumeValue) _volumeValue->setText("音量：" + std::to_string(step));
    // The volume follows the unrounded slider value: at 6.7 the store and label hold 6 while the
    // source plays at 0.67.
    manager->_aud->setVolume(value / 10.0f);
}
