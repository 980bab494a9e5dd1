// The game's five sounds: the button click on one source, the music and the end-of-level jingles
// on the other. Game code anywhere asks for a sound by name through the static PlaySound; the
// manager enabled last is the one that plays.
#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/registry/statics.h"
#include "engine/registry/type_registry.h"

class SoundManager : public eng::Component {
public:
    enum class NameOfSounds : std::int32_t { Button = 0, MainMenu = 1, GamePlay = 2, LevelComplete = 3, LevelFail = 4 };

    eng::Ref<eng::AudioClip> button;
    eng::Ref<eng::AudioClip> MainMenu;
    eng::Ref<eng::AudioClip> GamePlay;
    eng::Ref<eng::AudioClip> LevelComplete;
    eng::Ref<eng::AudioClip> LevelFail;
    eng::Ref<eng::AudioSource> soundSource;
    eng::Ref<eng::AudioSource> musicSource;

    // The manager PlaySound uses; a destroyed one (its scene unloaded) counts as absent.
    static inline eng::Static<eng::Ref<SoundManager>> Instance{};

    // Plays the sound through Instance. With no live manager nothing plays.
    static void PlaySound(NameOfSounds id);

    void onEnable() override;

    static void reflect(eng::TypeBuilder<SoundManager>& t);

private:
    void playSound(const eng::Ref<eng::AudioClip>& sound, float volume, bool isLoop);
    void playMusic(const eng::Ref<eng::AudioClip>& sound, float volume, bool isLoop);
    static void play(eng::AudioSource& source, const eng::Ref<eng::AudioClip>& sound, float volume, bool isLoop);
};

template <>
struct eng::EnumNames<SoundManager::NameOfSounds> {
    static constexpr std::array<std::string_view, 5> names{"Button", "MainMenu", "GamePlay", "LevelComplete", "LevelFail"};
};
