// Sound through SDL_mixer: each of the engine's voices plays on a mixer channel of its own.
// The engine keeps the exact state of every sound (audio_backend.h) and stops a clip that does
// not loop when its length has passed; this only makes it heard.
#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace app {

// The audio device, open while it lives. Throws WindowError when there is none.
class MixerDevice {
public:
    MixerDevice();
    ~MixerDevice();
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;
};

// Needs an open MixerDevice for its whole life.
class MixerBackend final : public eng::AudioBackend {
public:
    static constexpr int kChannels = 32;  // sounds heard at once; more start silent
    // One more mixer channel beyond the voices', for the window's own sounds (vehicle_sounds.h).
    static constexpr int kPresentationChannel = kChannels;
    static constexpr int kVoiceGroup = 1;  // the mixer's group tag of the voices' channels

    MixerBackend();
    ~MixerBackend() override;

    void start(eng::VoiceId voice, const eng::AudioClip& clip, float volume, bool loop, bool held) override;
    void hold(eng::VoiceId voice, bool held) override;
    void stop(eng::VoiceId voice) override;
    void setVolume(eng::VoiceId voice, float volume) override;
    void setLoop(eng::VoiceId voice, bool loop) override;

    // Once a frame: a voice turned to looping after it started goes round again at its end.
    void pump();

    // The channel the voice sounds on; -1 when it is silent (ended, stopped, no file).
    int channelOf(eng::VoiceId voice) const;

private:
    struct Voice {
        int channel = -1;
        Mix_Chunk* chunk = nullptr;
        bool loop = false;
    };
    Mix_Chunk* chunkFor(const eng::AudioClip& clip);
    int ownChannel(eng::VoiceId voice) const;

    std::unordered_map<eng::VoiceId, Voice> voices_;
    std::vector<eng::VoiceId> owners_;  // by channel: the voice that last started there
    std::map<std::filesystem::path, Mix_Chunk*> chunks_;
};

}  // namespace app
