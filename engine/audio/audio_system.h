// The engine's audio: the global audio pause, the sources that have a sound, the backend that
// renders them, and the transcript's audio lines (console channel "audio"):
//
//   SOURCE play CLIP [loop]   a source starts CLIP from its beginning, replacing its sound
//   SOURCE pause              a playing source is paused
//   SOURCE resume             a paused source goes on from where it was
//   SOURCE stop               a source's sound is stopped (also when it is switched off)
//   pause on | pause off      the global audio pause changes
//
// SOURCE is the name of the source's object. A clip that does not loop ends quietly after its
// length. Sounds advance in real time (the time scale does not touch them) at the start of each
// frame, while neither their source's pause nor the global pause holds them.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/engine.h"

namespace eng {

class AudioSource;

class AudioSystem : public Service, public FrameClient {
public:
    explicit AudioSystem(Engine& engine);
    ~AudioSystem() override;

    // The global audio pause holds every source that does not ignore it. It outlives scene loads.
    bool paused() const { return paused_; }
    void setPaused(bool paused);

    AudioBackend& backend() { return *backend_; }
    void setBackend(std::unique_ptr<AudioBackend> backend);

    void frameBegin() override;

private:
    friend class AudioSource;
    VoiceId newVoice() { return ++lastVoice_; }
    void addSounding(AudioSource& source);
    void removeSounding(AudioSource& source);
    void write(std::string_view line);

    Engine& engine_;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<Ref<AudioSource>> sounding_;  // sources with a sound, in the order they started
    std::vector<Ref<AudioSource>> walking_;   // scratch for frameBegin
    VoiceId lastVoice_ = 0;
    bool paused_ = false;
};

inline AudioSystem& audio() { return Engine::current().service<AudioSystem>(); }

}  // namespace eng
