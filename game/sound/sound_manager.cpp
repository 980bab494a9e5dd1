/*
 * Routes a sound id from the static PlaySound to the live manager's clip and starts it on one of
 * two audio sources. The click goes to soundSource and everything else to musicSource, so a click
 * leaves the music's clip, volume and loop setting alone. A level-end jingle takes the place of
 * the music on the shared source.
 */
#include "game/sound/sound_manager.h"


ENG_REGISTER(SoundManager);

void SoundManager::reflect(eng::TypeBuilder<SoundManager>& t) {
    t.field("button", &SoundManager::button)
        .field("MainMenu", &SoundManager::MainMenu)
        .field("GamePlay", &SoundManager::GamePlay)
        .field("LevelComplete", &SoundManager::LevelComplete)
        .field("LevelFail", &SoundManager::LevelFail)
        .field("soundSource", &SoundManager::soundSource)
        .needs(eng::need())
        .field("musicSource", &SoundManager::musicSource)
        .needs(eng::need())
        .staticOp("PlaySound", +[](std::int32_t id) { PlaySound(static_cast<NameOfSounds>(id)); });
}

void SoundManager::onEnable() { Instance = this; }

void SoundManager::PlaySound(NameOfSounds id) {
    const eng::Ref<SoundManager> manager = Instance;
    // A scene without a manager (or a request after its scene was unloaded) stays silent.
    if (!manager) return;
    // Ids that arrive through the registered operation are cast without a range check, so a number
    // such as 7 ends in default and plays nothing.
    switch (id) {
        case NameOfSounds::Button: manager->playSound(manager->button, 1.0f, false); break;
        case NameOfSounds::MainMenu: manager->playMusic(manager->MainMenu, 1.0f, true); break;
        case NameOfSounds::GamePlay: manager->playMusic(manager->GamePlay, 1.0f, true); break;
        case NameOfSounds::LevelComplete: manager->playMusic(manager->LevelComplete, 1.0f, false); break;
        case NameOfSounds::LevelFail: manager->playMusic(manager->LevelFail, 1.0f, false); break;
        default: break;
    }
}

void SoundManager::playSound(const eng::Ref<eng::AudioClip>& sound, float volume, bool isLoop) {
    play(*soundSource, sound, volume, isLoop);
}

void SoundManager::playMusic(const eng::Ref<eng::AudioClip>& sound, float volume, bool isLoop) {
    play(*musicSource, sound, volume, isLoop);
}

void SoundManager::play(eng::AudioSource& source, const eng::Ref<eng::AudioClip>& sound, float volume, bool isLoop) {
    // Clip, volume and loop are all set on each request, before play, because the source still
    // holds the previous sound's settings.
    source.setClip(sound.get());
    source.setVolume(volume);
    source.setLoop(isLoop);
    source.play();
}
