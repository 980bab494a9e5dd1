// A source plays one clip at a time. Play always starts the clip from its beginning, replacing
// whatever the source played; pause holds the sound at its place and resume goes on from there;
// stop ends it. A source on an inactive object or disabled cannot play, and switching it off
// stops its sound. See audio_system.h for the lines each change writes.
#pragma once

#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/core/component.h"
#include "engine/registry/type_registry.h"

namespace eng {

class AudioSource : public Component {
public:
    // The clip that the next play starts; changing it leaves the current sound alone.
    const Ref<AudioClip>& clip() const { return clip_; }
    void setClip(AudioClip* clip) { clip_ = clip; }
    float volume() const { return volume_; }
    void setVolume(float volume);  // kept within 0 to 1
    // What the player's settings make of the source's sound: the backend hears volume x gain.
    // Not saved with the scene; the volume the code sets stays as it is.
    float outputGain() const { return outputGain_; }
    void setOutputGain(float gain);  // kept within 0 to 1
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    // A source that ignores the global audio pause goes on while it is on (overlay music).
    bool ignorePause() const { return ignorePause_; }
    void setIgnorePause(bool ignore);
    // Plays the clip whenever the source becomes active.
    bool playOnEnable() const { return playOnEnable_; }
    void setPlayOnEnable(bool play) { playOnEnable_ = play; }

    void play();
    void pause();
    void resume();
    void stop();

    // From play until stop or the end of a clip that does not loop; false while paused by pause().
    // A sound held by the global pause still counts as playing.
    bool isPlaying() const { return hasSound_ && !paused_; }
    bool isPaused() const { return hasSound_ && paused_; }
    // Has a sound that does not advance now: paused, or held by the global audio pause.
    bool isHeld() const;
    // The clip sounding (or held), and how far into it, in seconds; null and 0 when silent.
    const AudioClip* playingClip() const { return playing_.get(); }
    double time() const { return hasSound_ ? position_ : 0.0; }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // By name, for scene bindings and scenario calls; an empty name clears the clip.
    void SetClip(std::string_view name);

    static void reflect(TypeBuilder<AudioSource>& t);

private:
    friend class AudioSystem;
    // Moves the sound on by seconds of real time; false once a clip that does not loop ended.
    bool advance(double seconds);
    void release();

    Ref<AudioClip> clip_;
    float volume_ = 1.0f;
    float outputGain_ = 1.0f;
    bool loop_ = false;
    bool playOnEnable_ = false;
    bool ignorePause_ = false;

    bool hasSound_ = false;  // started and not yet stopped or ended
    Ref<AudioClip> playing_;
    double position_ = 0.0;  // seconds into playing_
    bool paused_ = false;
    VoiceId voice_ = 0;
};

}  // namespace eng
