/*
 * Keeps one source's playback state (clip sounding, position, pause flag) and passes each change
 * on to the audio backend under the source's voice id. From play to release the source sits in the
 * audio system's sounding list; the system's frame step calls advance and releases the source once
 * that returns false. Setters change the stored value at any time but reach the backend only while
 * there is a sound.
 */
#include "engine/audio/audio_source.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace eng {

ENG_REGISTER(AudioSource);

namespace {

// Frame sums land a hair below a clip's end; do not let that cost a frame.
constexpr double kEndSlack = 1e-9;

// Refuses a field value such as 1.5 with an error, where setVolume would clamp it to 1.
void checkVolume(float volume) {
    if (volume < 0.0f || volume > 1.0f) throw FieldError(fmt::format("a volume lies between 0 and 1, not {}", volume));
}

}  // namespace

void AudioSource::reflect(TypeBuilder<AudioSource>& t) {
    t.field("clip", &AudioSource::clip_)
        .field("volume", &AudioSource::volume_, checkVolume)
        .field("loop", &AudioSource::loop_)
        .field("playOnEnable", &AudioSource::playOnEnable_)
        .field("ignorePause", &AudioSource::ignorePause_)
        .op("Play", &AudioSource::play)
        .op("Pause", &AudioSource::pause)
        .op("Resume", &AudioSource::resume)
        .op("Stop", &AudioSource::stop)
        .op("SetClip", &AudioSource::SetClip)
        .op("SetVolume", &AudioSource::setVolume)
        .op("SetLoop", &AudioSource::setLoop)
        .op("SetIgnorePause", &AudioSource::setIgnorePause);
}

// The source's own pause holds it even if it ignores the global one. Without an audio system the
// global pause counts as off.
bool AudioSource::isHeld() const {
    if (!hasSound_) return false;
    if (paused_) return true;
    const AudioSystem* system = Engine::current().findService<AudioSystem>();
    return !ignorePause_ && system && system->paused();
}

void AudioSource::setVolume(float volume) {
    // NaN is handled first because clamp would let it through. The backend hears the product:
    // volume 0.5 with gain 0.5 gives 0.25.
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    if (hasSound_) audio().backend().setVolume(voice_, volume_ * outputGain_);
}

void AudioSource::setOutputGain(float gain) {
    outputGain_ = std::isnan(gain) ? 0.0f : std::clamp(gain, 0.0f, 1.0f);
    if (hasSound_) audio().backend().setVolume(voice_, volume_ * outputGain_);
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    if (hasSound_) audio().backend().setLoop(voice_, loop_);
}

void AudioSource::setIgnorePause(bool ignore) {
    const bool wasHeld = isHeld();
    ignorePause_ = ignore;
    // With the global pause on, a playing source that starts to ignore it is released here; one
    // stopped by pause() is held before and after, so the backend hears nothing.
    if (hasSound_ && wasHeld != isHeld()) audio().backend().hold(voice_, isHeld());
}

void AudioSource::play() {
    if (!enabled() || !gameObject().activeInHierarchy()) {
        Engine::current().console().error(fmt::format("{}: an audio source that is switched off cannot play", name()));
        return;
    }
    AudioClip* clip = clip_.get();
    if (!clip) {
        // Nothing replaces the current sound.
        stop();
        return;
    }
    AudioSystem& system = audio();
    // 0 means no voice yet, as newVoice counts from 1. Later plays reuse the id, so the backend
    // replaces the old sound.
    if (!voice_) voice_ = system.newVoice();
    hasSound_ = true;
    playing_ = clip;
    position_ = 0.0;
    paused_ = false;
    system.addSounding(*this);
    system.write(fmt::format("{} play {}{}", name(), clip->name(), loop_ ? " loop" : ""));
    // isHeld is asked after paused_ is cleared, so only the global pause can make the new sound
    // start silent.
    system.backend().start(voice_, *clip, volume_ * outputGain_, loop_, isHeld());
}

void AudioSource::pause() {
    if (!hasSound_ || paused_) return;
    const bool wasHeld = isHeld();
    paused_ = true;
    AudioSystem& system = audio();
    system.write(name() + " pause");
    // Under the global pause the backend already holds the voice.
    if (!wasHeld) system.backend().hold(voice_, true);
}

void AudioSource::resume() {
    if (!hasSound_ || !paused_) return;
    paused_ = false;
    AudioSystem& system = audio();
    system.write(name() + " resume");
    // If the global pause still holds the source, the voice stays silent until setPaused(false)
    // releases it.
    if (!isHeld()) system.backend().hold(voice_, false);
}

void AudioSource::stop() {
    if (!hasSound_) return;
    audio().write(name() + " stop");
    release();
}

// Ends the sound without a transcript line, which is how a finished clip goes quiet; stop writes
// its line first. A second call does nothing.
void AudioSource::release() {
    if (!hasSound_) return;
    hasSound_ = false;
    playing_.reset();
    position_ = 0.0;
    paused_ = false;
    if (AudioSystem* system = Engine::current().findService<AudioSystem>()) {
        system->backend().stop(voice_);
        system->removeSounding(*this);
    }
}

bool AudioSource::advance(double seconds) {
    const AudioClip* clip = playing_.get();
    if (!clip) return false;
    if (isHeld()) return true;
    position_ += seconds;
    const double length = clip->length();
    if (position_ + kEndSlack < length) return true;
    if (!loop_) return false;
    // Carries the overshoot into the next round: 2.15 s into a 2 s clip becomes 0.15. The
    // zero-length case avoids fmod by 0, which gives NaN.
    position_ = length > 0.0 ? std::fmod(position_ + kEndSlack, length) : 0.0;
    if (position_ < kEndSlack) position_ = 0.0;
    return true;
}

void AudioSource::onEnable() {
    if (playOnEnable_) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::onDestroy() { release(); }

void AudioSource::SetClip(std::string_view name) {
    if (name.empty()) {
        clip_ = nullptr;
        return;
    }
    // An unknown name leaves the previous clip in place.
    if (AudioClip* clip = audioClips().find(name)) clip_ = clip;
}

}  // namespace eng
