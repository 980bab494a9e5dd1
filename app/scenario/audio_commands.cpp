// The scenario commands of audio: the global audio pause, and expectations on sources and on the
// transcript's audio lines.
#include <fmt/format.h>

#include "app/scenario/command_set.h"
#include "app/scenario/runner.h"
#include "app/scenario/scenario.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"

namespace app {

namespace {

// Takes only the exact lowercase words; anything else fails the script instead of passing for
// "off".
bool onOff(Scenario& s, const std::string& word) {
    if (word != "on" && word != "off") s.fail(fmt::format("expected on or off, found {}", quote(word)));
    return word == "on";
}

// The order matters where several states hold at once: paused wins over held, and held over
// playing.
std::string stateOf(const eng::AudioSource& source) {
    if (source.isPaused()) return "paused";
    if (source.isHeld()) return "held";
    return source.isPlaying() ? "playing" : "stopped";
}

// expect sound TARGET playing|held|paused|stopped [CLIP]
void expectSound(Scenario& s, const Args& a) {
    // The command's form lets any word through the parser, so the state word is checked here, when
    // the command runs.
    const std::string& wanted = a[1];
    if (wanted != "playing" && wanted != "held" && wanted != "paused" && wanted != "stopped")
        s.fail(fmt::format("expected playing, held, paused or stopped, found {}", quote(wanted)));
    auto* source = s.target(a[0]).getComponent<eng::AudioSource>();
    // This relies on fail() not returning, since source is dereferenced right after.
    if (!source) s.fail(fmt::format("{} has no AudioSource", quote(a[0])));
    std::string found = stateOf(*source);
    std::string expected = wanted;
    // The clip counts only when the script names one. If "playing horn" is wanted and the source
    // plays a clip named "engine", found becomes "playing engine" and the expectation fails. With
    // no playing clip, found stays the bare state and cannot match either.
    if (a.size() > 2) {
        expected += " " + a[2];
        if (const eng::AudioClip* clip = source->playingClip()) found += " " + clip->name();
    }
    s.expect(found == expected, fmt::format("{} {}", a[0], expected), found);
}

// Constructing this object is what puts the commands in the table; nothing else uses it.
const CommandRegistrar registrar({
    {"audiopause", {Form::Any}, {}, false, "audiopause on|off",
     [](Scenario& s, const Args& a) { s.engine().service<eng::AudioSystem>().setPaused(onOff(s, a[0])); }},
    {"expect audiopause", {Form::Any}, {}, false, "expect audiopause on|off",
     [](Scenario& s, const Args& a) {
         const bool wanted = onOff(s, a[0]);
         // The service may be absent; that reads as not paused, so "expect audiopause off" then
         // holds.
         const auto* system = s.engine().findService<eng::AudioSystem>();
         const bool paused = system && system->paused();
         s.expect(paused == wanted, "audio pause " + a[0], paused ? "on" : "off");
     }},
    {"expect sound", {Form::Any, Form::Any}, {Form::Any}, false, "expect sound TARGET playing|held|paused|stopped [CLIP]",
     expectSound},
    {"expect audio", {Form::Any}, {}, false, "expect audio \"TEXT\"",
     [](Scenario& s, const Args& a) { expectChannelLine(s, "audio", a[0]); }},
    {"expect noaudio", {Form::Any}, {}, false, "expect noaudio \"TEXT\"",
     [](Scenario& s, const Args& a) { expectNoChannelLine(s, "audio", a[0]); }},
});

}  // namespace

}  // namespace app
