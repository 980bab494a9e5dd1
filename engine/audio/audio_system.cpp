/*
 * Steps all sounding sources once per frame and relays the global pause and backend changes to
 * their voices. Sources enter the list through play and leave through release, so the list tells
 * which voices the backend must be told about. The references in it may go null when a source is
 * gone, hence the checks in each walk.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_source.h"

namespace eng {

AudioSystem::AudioSystem(Engine& engine) : engine_(engine), backend_(std::make_unique<SilentBackend>()) {
    engine.addFrameClient(*this);
}

AudioSystem::~AudioSystem() { engine_.removeFrameClient(*this); }

// Sources paused on their own are skipped: the backend already holds them, and ending the global
// pause must not release them.
void AudioSystem::setPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    write(paused ? "pause on" : "pause off");
    for (const Ref<AudioSource>& ref : sounding_) {
        AudioSource* source = ref.get();
        if (source && !source->ignorePause_ && !source->paused_) backend_->hold(source->voice_, paused);
    }
}

void AudioSystem::setBackend(std::unique_ptr<AudioBackend> backend) {
    // The new backend takes over every sound from its beginning.
    for (const Ref<AudioSource>& ref : sounding_)
        if (AudioSource* s = ref.get()) backend_->stop(s->voice_);
    // Null falls back to the silent backend, so backend() can dereference without a check. The old
    // voices are stopped first, while their backend still exists.
    backend_ = backend ? std::move(backend) : std::make_unique<SilentBackend>();
    for (const Ref<AudioSource>& ref : sounding_)
        if (AudioSource* s = ref.get()) backend_->start(s->voice_, *s->playing_, s->volume_ * s->outputGain_, s->loop_, s->isHeld());
}

void AudioSystem::frameBegin() {
    const double delta = engine_.time().realDeltaTime();
    // advance() may end a sound, which removes it from the list: walk a copy, kept between
    // frames so that a steady frame allocates nothing.
    walking_.assign(sounding_.begin(), sounding_.end());
    for (const Ref<AudioSource>& ref : walking_)
        if (AudioSource* source = ref.get(); source && !source->advance(delta)) source->release();
    // Drops references whose source went away without passing through removeSounding.
    std::erase_if(sounding_, [](const Ref<AudioSource>& ref) { return !ref; });
}

void AudioSystem::addSounding(AudioSource& source) {
    // A source replayed while sounding is already listed; a second entry would advance it twice
    // per frame.
    if (std::find(sounding_.begin(), sounding_.end(), &source) == sounding_.end()) sounding_.emplace_back(&source);
}

void AudioSystem::removeSounding(AudioSource& source) {
    std::erase_if(sounding_, [&](const Ref<AudioSource>& ref) { return ref.get() == &source || !ref; });
}

void AudioSystem::write(std::string_view line) { engine_.console().emit("audio", line); }

}  // namespace eng
