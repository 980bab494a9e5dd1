// What makes the sound. The audio system keeps the exact state of every source and writes the
// transcript; a backend only renders it. Headless runs use the silent backend; the window front
// end plugs in one that plays the clips' files.
//
// A voice is one source's sound, named by an id that stays the same while the source lives.
#pragma once

#include <cstdint>

namespace eng {

class AudioClip;

using VoiceId = std::uint32_t;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // The voice plays clip from its beginning, replacing whatever it played; `held` voices keep
    // silent at their place until released.
    virtual void start(VoiceId voice, const AudioClip& clip, float volume, bool loop, bool held) = 0;
    // Held: paused by its source or by the global audio pause. Released: sounds again from there.
    virtual void hold(VoiceId voice, bool held) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;  // 0 to 1
    virtual void setLoop(VoiceId voice, bool loop) = 0;
};

class SilentBackend final : public AudioBackend {
public:
    void start(VoiceId, const AudioClip&, float, bool, bool) override {}
    void hold(VoiceId, bool) override {}
    void stop(VoiceId) override {}
    void setVolume(VoiceId, float) override {}
    void setLoop(VoiceId, bool) override {}
};

}  // namespace eng
