/*
 * Ties the panel's controls to the preference store in both directions. Listeners added in onStart
 * write each change to the store, while Open fills the controls from it through the WithoutNotify
 * setters, so those listeners do not run and write the values back. The music controls belong to
 * other components, so Open and Close both refresh them across the whole world.
 */
#include "hud/settings/player_settings.h"

#include <string>

#include "engine/core/engine.h"
#include "game/sound/sound_manager.h"
#include "hud/settings/effects_volume.h"
#include "hud/settings/settings_keys.h"
#include "overlay/music/tavi_bgm_manager.h"
#include "overlay/music/tavi_music_setting.h"

namespace hud {

ENG_REGISTER(PlayerSettings);

void PlayerSettings::reflect(eng::TypeBuilder<PlayerSettings>& t) {
    t.field("panel", &PlayerSettings::panel)
        .field("soundSlider", &PlayerSettings::soundSlider)
        .field("soundLabel", &PlayerSettings::soundLabel)
        .field("fullScreenToggle", &PlayerSettings::fullScreenToggle)
        .op("Open", &PlayerSettings::Open)
        .op("Close", &PlayerSettings::Close);
}

void showStoredMusicSettings() {
    // Without the music the settings components stay as the scene made them.
    if (!Tavi_BgmManager::live()) return;
    eng::Prefs& prefs = eng::prefs();
    // Absent keys read as on and step 6, the same defaults Tavi_MusicSetting::onStart uses, so
    // both agree on an empty store.
    const bool on = prefs.getInt(Tavi_BgmManager::BGM_TYPE, 1) == 1;
    const int step = prefs.getInt(Tavi_BgmManager::BGM_VOLUME_TYPE, 6);
    for (const auto& object : eng::World::current().objects()) {
        if (object->isDestroying()) continue;
        for (Tavi_MusicSetting* music : object->getComponents<Tavi_MusicSetting>()) {
            if (music->_BGMController) music->_BGMController->setIsOnWithoutNotify(on);
            if (music->_volumeSlider) music->_volumeSlider->setValueWithoutNotify(static_cast<float>(step));
            if (music->_volumeValue) music->_volumeValue->setText("音量：" + std::to_string(step));
        }
    }
}

void PlayerSettings::showSound(int step) {
    if (soundLabel) soundLabel->setText(std::to_string(step));
}

void PlayerSettings::onStart() {
    if (soundSlider)
        soundSlider->onValueChanged().add(*this, [this](float value) {
            const int step = static_cast<int>(value);
            // The step must be stored before applyAll runs, because each EffectsVolume reads its
            // gain back from the store.
            eng::prefs().setInt(settings::SoundVolume, step);
            showSound(step);
            EffectsVolume::applyAll();
        });
    if (fullScreenToggle)
        fullScreenToggle->onValueChanged().add(*this, [](bool on) { eng::prefs().setInt(settings::FullScreen, on ? 1 : 0); });
}

void PlayerSettings::Open() {
    SoundManager::PlaySound(SoundManager::NameOfSounds::Button);
    // Turns the gain back into a step. Adding 0.5 before the cast rounds to the nearest whole, so
    // a product slightly under 7 still gives 7 and not 6.
    const int step = static_cast<int>(settings::soundGain() * 10.0f + 0.5f);
    if (soundSlider) soundSlider->setValueWithoutNotify(static_cast<float>(step));
    showSound(step);
    if (fullScreenToggle) fullScreenToggle->setIsOnWithoutNotify(settings::fullScreen());
    showStoredMusicSettings();
    if (panel) panel->setActive(true);
}

void PlayerSettings::Close() {
    SoundManager::PlaySound(SoundManager::NameOfSounds::Button);
    if (panel) panel->setActive(false);
    showStoredMusicSettings();
}

}  // namespace hud
