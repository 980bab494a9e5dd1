// Audio sources: play from the start replacing, pause and resume, the end of a clip in real
// time, the global audio pause, what the backend is told, and the transcript's audio lines.
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fmt/format.h>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"

namespace {

using Lines = std::vector<std::string>;

// Tells what the backend heard, one line a call.
struct RecordingBackend final : eng::AudioBackend {
    explicit RecordingBackend(Lines& calls) : calls(&calls) {}
    void start(eng::VoiceId v, const eng::AudioClip& clip, float volume, bool loop, bool held) override {
        calls->push_back(fmt::format("start {} {} {}{}{}", v, clip.name(), volume, loop ? " loop" : "", held ? " held" : ""));
    }
    void hold(eng::VoiceId v, bool held) override { calls->push_back(fmt::format("hold {} {}", v, held ? "on" : "off")); }
    void stop(eng::VoiceId v) override { calls->push_back(fmt::format("stop {}", v)); }
    void setVolume(eng::VoiceId v, float volume) override { calls->push_back(fmt::format("volume {} {}", v, volume)); }
    void setLoop(eng::VoiceId v, bool loop) override { calls->push_back(fmt::format("loop {} {}", v, loop ? "on" : "off")); }
    Lines* calls;
};

class AudioSourceTest : public ::testing::Test {
protected:
    eng::AudioSource& source(const std::string& name, const std::string& clip, bool loop = false) {
        eng::GameObject& object = eng::createObject(name);
        auto& s = object.addComponent<eng::AudioSource>();
        s.setClip(&made(clip));
        s.setLoop(loop);
        return s;
    }
    // Clips made by code, once per name (this engine has no assets folder).
    eng::AudioClip& made(const std::string& name) {
        try {
            return clips.load(name);
        } catch (const eng::AudioClipError&) {
            return clips.add(name, lengths.at(name));
        }
    }
    // 1/60 s frames until seconds have passed.
    void run(double seconds) {
        for (int i = 0, n = static_cast<int>(std::ceil(seconds * 60.0 - 1e-9)); i < n; ++i) engine.frame(1.0 / 60.0);
    }
    Lines audio() const { return console.texts("audio"); }

    Lines calls;  // of the recording backend, which outlives each test's body
    eng::Engine engine;
    eng::ConsoleCapture console{engine.console()};
    eng::AudioClips& clips = eng::audioClips();
    std::map<std::string, double> lengths{{"jingle", 0.5}, {"menu", 1.0}, {"click", 0.1}, {"bgm", 2.0}};
};

TEST_F(AudioSourceTest, PlayStartsFromTheBeginningReplacingWhatPlays) {
    auto& music = source("Music", "jingle");
    music.play();
    run(0.3);
    EXPECT_NEAR(music.time(), 0.3, 1e-6);
    music.play();  // again: from the start, so it ends 0.5 s from now, not 0.2 s
    EXPECT_EQ(music.time(), 0.0);
    run(0.45);
    EXPECT_TRUE(music.isPlaying());
    run(0.05);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(music.playingClip(), nullptr);

    // Another clip replaces the one playing at once; the loop flag shows in the line.
    music.play();
    music.setClip(&made("menu"));
    EXPECT_EQ(music.playingClip()->name(), "jingle");  // a new clip waits for the next play
    music.setLoop(true);
    music.play();
    EXPECT_EQ(music.playingClip()->name(), "menu");
    EXPECT_EQ(audio(), (Lines{"Music play jingle", "Music play jingle", "Music play jingle", "Music play menu loop"}));
}

TEST_F(AudioSourceTest, ClipsEndAfterTheirLengthInRealTimeWhileNotPaused) {
    auto& jingle = source("Jingle", "jingle");
    auto& music = source("Music", "menu", true);
    engine.time().setTimeScale(0.0f);  // sounds run on real time
    jingle.play();
    music.play();
    run(0.2);
    jingle.pause();
    EXPECT_FALSE(jingle.isPlaying());
    EXPECT_TRUE(jingle.isPaused());
    run(2.0);  // paused: the clip does not get any further
    EXPECT_NEAR(jingle.time(), 0.2, 1e-6);
    jingle.pause();  // already paused: no second line
    jingle.resume();
    run(0.25);
    EXPECT_TRUE(jingle.isPlaying());
    run(0.05);
    EXPECT_FALSE(jingle.isPlaying());

    // The looping music went round: 2.5 s into a 1 s clip.
    EXPECT_TRUE(music.isPlaying());
    EXPECT_NEAR(music.time(), 0.5, 1e-4);
    music.setLoop(false);  // ends at the end of the round it is in
    run(0.45);
    EXPECT_TRUE(music.isPlaying());
    run(0.05);
    EXPECT_FALSE(music.isPlaying());
    music.stop();  // nothing plays: no line
    EXPECT_EQ(audio(), (Lines{"Jingle play jingle", "Music play menu loop", "Jingle pause", "Jingle resume"}));
}

TEST_F(AudioSourceTest, GlobalPauseHoldsSourcesThatDoNotIgnoreIt) {
    eng::audio().setBackend(std::make_unique<RecordingBackend>(calls));
    auto& music = source("Music", "menu", true);
    auto& bgm = source("Bgm", "bgm", true);
    bgm.setIgnorePause(true);
    auto& click = source("Click", "click");
    music.play();
    bgm.play();
    run(0.1);

    eng::audio().setPaused(true);
    EXPECT_TRUE(music.isHeld());
    EXPECT_TRUE(music.isPlaying());  // held, not paused: it goes on when the pause lifts
    EXPECT_FALSE(bgm.isHeld());
    click.play();  // requested under the pause: held from its start
    EXPECT_TRUE(click.isHeld());
    music.pause();
    run(1.0);
    EXPECT_NEAR(music.time(), 0.1, 1e-6);
    EXPECT_NEAR(bgm.time(), 1.1, 1e-4);
    EXPECT_EQ(click.time(), 0.0);

    eng::audio().setPaused(true);  // no change: no line
    eng::audio().setPaused(false);
    EXPECT_TRUE(music.isPaused());  // its own pause outlasts the global one
    run(0.1);
    EXPECT_FALSE(click.isPlaying());
    music.resume();
    EXPECT_FALSE(music.isHeld());

    EXPECT_EQ(audio(), (Lines{"Music play menu loop", "Bgm play bgm loop", "pause on", "Click play click", "Music pause",
                              "pause off", "Music resume"}));
    // The backend hears the effective state: held or not, whatever the reason.
    EXPECT_EQ(calls, (Lines{"start 1 menu 1 loop", "start 2 bgm 1 loop", "hold 1 on", "start 3 click 1 held",
                            "hold 3 off", "stop 3", "hold 1 off"}));
}

TEST_F(AudioSourceTest, BackendFollowsVolumeLoopAndIgnoreChanges) {
    eng::audio().setBackend(std::make_unique<RecordingBackend>(calls));
    auto& music = source("Music", "menu");
    music.setVolume(2.0f);  // kept within 0 to 1; silent: nothing to tell
    EXPECT_EQ(music.volume(), 1.0f);
    music.play();
    music.setVolume(-1.0f);
    music.setLoop(true);
    eng::audio().setPaused(true);
    music.setIgnorePause(true);
    music.setIgnorePause(true);
    music.stop();
    EXPECT_EQ(calls, (Lines{"start 1 menu 1", "volume 1 0", "loop 1 on", "hold 1 on", "hold 1 off", "stop 1"}));
}

TEST_F(AudioSourceTest, SwitchedOffSourcesStopAndCannotPlay) {
    auto& music = source("Music", "menu", true);
    music.play();
    music.gameObject().setActive(false);
    EXPECT_FALSE(music.isPlaying());
    music.play();
    music.gameObject().setActive(true);
    music.setEnabled(false);
    music.play();
    music.setEnabled(true);
    music.setPlayOnEnable(true);
    music.gameObject().setActive(false);
    music.gameObject().setActive(true);  // becomes active: plays
    eng::destroy(music.gameObject());
    engine.frame(1.0 / 60.0);
    EXPECT_EQ(audio(), (Lines{"Music play menu loop", "Music stop", "Music play menu loop", "Music stop"}));
    EXPECT_EQ(console.texts("error"), (Lines{"Music: an audio source that is switched off cannot play",
                                             "Music: an audio source that is switched off cannot play"}));
}

}  // namespace
