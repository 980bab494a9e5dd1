// The SDL_mixer backend on SDL's dummy audio driver (no sound card needed): each voice on a
// channel of its own, held voices paused, a channel reused by another voice left to it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/window/mixer_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/wav.h"

namespace {

namespace fs = std::filesystem;

// The device is opened once for the suite while each test has a MixerBackend of its own, so voice
// ids start over from 1. The tests command the backend by voice id and look at the outcome through
// SDL_mixer by channel.
class Mixer : public ::testing::Test {
protected:
    // The driver variable must be set before the device is opened, because SDL reads it when its
    // audio starts.
    static void SetUpTestSuite() {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Long enough that no check below can outlast it.
        std::ofstream(file_, std::ios::binary) << eng::encodeWav(8000, 60.0);
        device_ = std::make_unique<app::MixerDevice>();
    }
    static void TearDownTestSuite() {
        // The device goes first, then the file its clips were read from.
        device_.reset();
        fs::remove(file_);
    }

    static inline fs::path file_ = fs::temp_directory_path() / ("truckgame-mixer-" + std::to_string(::getpid()) + ".wav");
    static inline std::unique_ptr<app::MixerDevice> device_;
    eng::AudioClip clip_{"tone", 60.0, file_};
    app::MixerBackend mixer_;
};

TEST_F(Mixer, VoicesPlayHoldAndStopOnTheirOwnChannels) {
    mixer_.start(1, clip_, 1.0f, false, false);
    mixer_.start(2, clip_, 0.5f, true, false);
    const int one = mixer_.channelOf(1), two = mixer_.channelOf(2);
    ASSERT_GE(one, 0);
    ASSERT_GE(two, 0);
    EXPECT_NE(one, two);
    // A volume of -1 asks for the current value without changing it.
    EXPECT_EQ(Mix_Volume(two, -1), MIX_MAX_VOLUME / 2);
    mixer_.hold(1, true);
    EXPECT_TRUE(Mix_Paused(one));
    EXPECT_FALSE(Mix_Paused(two));
    mixer_.hold(1, false);
    EXPECT_FALSE(Mix_Paused(one));
    mixer_.setVolume(1, 0.25f);
    // A quarter of MIX_MAX_VOLUME, which is 128, is 32.
    EXPECT_EQ(Mix_Volume(one, -1), 32);
    mixer_.stop(1);
    EXPECT_EQ(mixer_.channelOf(1), -1);
    EXPECT_FALSE(Mix_Playing(one));
    EXPECT_EQ(mixer_.channelOf(2), two);
}

TEST_F(Mixer, AHeldStartWaitsPausedAtItsVolume) {
    mixer_.start(1, clip_, 0.5f, false, true);
    const int channel = mixer_.channelOf(1);
    ASSERT_GE(channel, 0);
    EXPECT_TRUE(Mix_Paused(channel));
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
}

TEST_F(Mixer, ClipsWithoutAFileAndVoicesBeyondTheChannelsAreSilent) {
    const eng::AudioClip made("made", 1.0);
    mixer_.start(1, made, 1.0f, false, false);
    EXPECT_EQ(mixer_.channelOf(1), -1);
    // The ids from 10 up take every channel, so 99 finds none left. This needs kChannels below 90,
    // or 99 would itself be among them.
    for (eng::VoiceId v = 10; v < 10 + app::MixerBackend::kChannels; ++v) mixer_.start(v, clip_, 1.0f, false, false);
    mixer_.start(99, clip_, 1.0f, false, false);
    EXPECT_EQ(mixer_.channelOf(99), -1);
}

TEST_F(Mixer, AnEndedVoiceLeavesItsChannelToTheNextVoice) {
    mixer_.start(1, clip_, 1.0f, false, false);
    const int channel = mixer_.channelOf(1);
    Mix_HaltChannel(channel);  // as when the clip comes to its end
    mixer_.start(2, clip_, 1.0f, false, false);
    // The checks below mean something only if both voices have had the same channel.
    ASSERT_EQ(mixer_.channelOf(2), channel);
    // Voice 1 no longer owns the channel: these calls must neither pause nor halt voice 2, which
    // plays there now.
    mixer_.hold(1, true);
    mixer_.stop(1);
    EXPECT_TRUE(Mix_Playing(channel));
    EXPECT_FALSE(Mix_Paused(channel));
    EXPECT_EQ(mixer_.channelOf(2), channel);
}

TEST_F(Mixer, AVoiceTurnedToLoopingGoesRoundAgainAtItsEnd) {
    mixer_.start(1, clip_, 1.0f, false, false);
    mixer_.start(2, clip_, 1.0f, false, false);
    const int looping = mixer_.channelOf(1), once = mixer_.channelOf(2);
    // Looping is turned on after the start, when the clip is already playing. Once both channels
    // have stopped, pump must leave the looping voice playing and the other one silent.
    mixer_.setLoop(1, true);
    Mix_HaltChannel(looping);
    Mix_HaltChannel(once);
    mixer_.pump();
    EXPECT_TRUE(Mix_Playing(looping));
    EXPECT_FALSE(Mix_Playing(once));
}

}  // namespace
