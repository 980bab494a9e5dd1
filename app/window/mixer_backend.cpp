#include "app/window/mixer_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/window/window_error.h"
#include "engine/audio/audio_clip.h"

namespace app {

namespace {

// Out-of-range volumes are clamped; 0.5 becomes 64 of SDL_mixer's 128.
int mixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

MixerDevice::MixerDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw WindowError(std::string("no sound: ") + SDL_GetError());
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        const std::string why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw WindowError("no sound: " + why);
    }
    Mix_AllocateChannels(MixerBackend::kChannels + 1);
    // Voices take only their own channels, never the window's own one after them.
    Mix_GroupChannels(0, MixerBackend::kChannels - 1, MixerBackend::kVoiceGroup);
}

MixerDevice::~MixerDevice() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MixerBackend::MixerBackend() : owners_(kChannels, 0) {}

// Channels are halted first, since playing ones still read the chunks' samples.
MixerBackend::~MixerBackend() {
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
}

// Null is cached too, so callers must expect it each time for an unreadable file.
Mix_Chunk* MixerBackend::chunkFor(const eng::AudioClip& clip) {
    if (clip.file().empty()) return nullptr;  // made by code: nothing to hear
    if (auto it = chunks_.find(clip.file()); it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(clip.file().c_str());
    chunks_[clip.file()] = chunk;  // a file SDL_mixer cannot read stays silent, asked once
    return chunk;
}

// If voice 5 ended on channel 3 and voice 9 started there, owners_[3] is 9 and voice 5 gets -1, so
// stopping voice 5 cannot cut off voice 9.
int MixerBackend::ownChannel(eng::VoiceId voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end() || it->second.channel < 0) return -1;
    // A channel whose sound ended may since carry another voice's.
    return owners_[it->second.channel] == voice ? it->second.channel : -1;
}

// Mix_Playing counts a paused channel as playing, so a held voice still reports its channel.
int MixerBackend::channelOf(eng::VoiceId voice) const {
    const int channel = ownChannel(voice);
    return channel >= 0 && Mix_Playing(channel) ? channel : -1;
}

void MixerBackend::start(eng::VoiceId voice, const eng::AudioClip& clip, float volume, bool loop, bool held) {
    stop(voice);
    Voice& v = voices_[voice];
    v.loop = loop;
    v.chunk = chunkFor(clip);
    if (!v.chunk) return;
    const int channel = Mix_GroupAvailable(kVoiceGroup);
    if (channel < 0 || channel >= kChannels) return;
    // A held voice starts muted and paused, so not a sample of it is heard before it is released.
    Mix_Volume(channel, held ? 0 : mixVolume(volume));
    if (Mix_PlayChannel(channel, v.chunk, loop ? -1 : 0) < 0) return;
    if (held) {
        Mix_Pause(channel);
        Mix_Volume(channel, mixVolume(volume));
    }
    v.channel = channel;
    owners_[channel] = voice;
}

void MixerBackend::hold(eng::VoiceId voice, bool held) {
    const int channel = ownChannel(voice);
    if (channel < 0) return;
    if (held) Mix_Pause(channel);
    else Mix_Resume(channel);
}

void MixerBackend::stop(eng::VoiceId voice) {
    const int channel = ownChannel(voice);
    if (channel >= 0) {
        Mix_HaltChannel(channel);
        // Zero means no owner, as in the constructor.
        owners_[channel] = 0;
    }
    voices_.erase(voice);
}

void MixerBackend::setVolume(eng::VoiceId voice, float volume) {
    if (const int channel = ownChannel(voice); channel >= 0) Mix_Volume(channel, mixVolume(volume));
}

void MixerBackend::setLoop(eng::VoiceId voice, bool loop) {
    // A looping chunk that should stop looping is stopped by the engine at the end of its pass.
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.loop = loop;
}

// Restarts a looping voice only if its channel has fallen silent and is still its own. The volume
// belongs to the channel, so it carries over.
void MixerBackend::pump() {
    for (auto& [voice, v] : voices_) {
        const int channel = ownChannel(voice);
        if (!v.loop || !v.chunk || channel < 0 || Mix_Playing(channel)) continue;
        Mix_PlayChannel(channel, v.chunk, -1);
    }
}

}  // namespace app
