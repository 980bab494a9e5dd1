// The scenario commands of menu navigation and of the pointer between presses, as the window's
// keys, gamepad and mouse give them, and of what the player's settings change:
//   navigate up|down|left|right|confirm|back   a navigation request, shown during the next frame
//   pointer down|move|up X Y                   the mouse (pointer 0) at a screen point
//   expect focus TARGET|none                   the control with the menu focus
//   expect hovered TARGET|none                 the control under the mouse
//   expect gain TARGET F                       the output gain of TARGET's audio source
//   quiet begin host|ads                       counts that channel's lines from here on
//   expect quiet host|ads                      no host call (answers from the host do not
//                                              count) or mobile-ads line since the last
//                                              `quiet begin` or `expect quiet` of that channel
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "app/scenario/command_set.h"
#include "app/scenario/runner.h"
#include "app/scenario/scenario.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"

namespace app {

namespace {

constexpr std::array<std::pair<std::string_view, eng::NavIntent>, 6> kIntents{{
    {"up", eng::NavIntent::Up},
    {"down", eng::NavIntent::Down},
    {"left", eng::NavIntent::Left},
    {"right", eng::NavIntent::Right},
    {"confirm", eng::NavIntent::Confirm},
    {"back", eng::NavIntent::Back},
}};

eng::UiSystem& ui(Scenario& s) { return s.engine().service<eng::UiSystem>(); }

glm::vec2 point(const Args& a) { return {static_cast<float>(toNumber(a[0])), static_cast<float>(toNumber(a[1]))}; }

std::string nameOf(const eng::Selectable* control) { return control ? quote(control->gameObject().name()) : "none"; }

void expectControl(Scenario& s, const std::string& what, const std::string& target, const eng::Selectable* found) {
    const bool held = target == "none" ? found == nullptr : found && &found->gameObject() == &s.target(target);
    s.expect(held, fmt::format("{} {}", what, target), nameOf(found));
}

// How many lines of each channel the last `expect quiet` saw.
struct QuietMarks {
    std::map<std::string, std::size_t, std::less<>> seen;
};

void checkQuietChannel(Scenario& s, const std::string& channel) {
    if (channel != "host" && channel != "ads") s.fail(fmt::format("quiet takes host or ads, not {}", quote(channel)));
}

const CommandRegistrar registrar({
    {"navigate", {Form::Any}, {}, false, "navigate up|down|left|right|confirm|back",
     [](Scenario& s, const Args& a) {
         for (const auto& [name, intent] : kIntents)
             if (a[0] == name) return s.engine().service<eng::Input>().navigate(intent);
         s.fail(fmt::format("navigate takes up, down, left, right, confirm or back, not {}", quote(a[0])));
     }},
    {"pointer down", {Form::Number, Form::Number}, {}, false, "pointer down X Y",
     [](Scenario& s, const Args& a) {
         ui(s).hover(point(a));
         ui(s).pointerDown(point(a));
     }},
    {"pointer move", {Form::Number, Form::Number}, {}, false, "pointer move X Y",
     [](Scenario& s, const Args& a) {
         ui(s).hover(point(a));
         ui(s).pointerMove(point(a));
     }},
    {"pointer up", {Form::Number, Form::Number}, {}, false, "pointer up X Y",
     [](Scenario& s, const Args& a) {
         ui(s).hover(point(a));
         ui(s).pointerUp(point(a));
     }},
    {"expect focus", {Form::Any}, {}, false, "expect focus TARGET|none",
     [](Scenario& s, const Args& a) { expectControl(s, "focus on", a[0], ui(s).focused()); }},
    {"expect hovered", {Form::Any}, {}, false, "expect hovered TARGET|none",
     [](Scenario& s, const Args& a) { expectControl(s, "hovered", a[0], ui(s).hovered()); }},
    {"expect gain", {Form::Any, Form::Number}, {}, false, "expect gain TARGET F",
     [](Scenario& s, const Args& a) {
         const auto* source = s.target(a[0]).getComponent<eng::AudioSource>();
         if (!source) s.fail(fmt::format("{} has no AudioSource", quote(a[0])));
         const float gain = source->outputGain();
         s.expect(std::abs(gain - toNumber(a[1])) <= 1e-4, fmt::format("{} gain {}", a[0], a[1]), fmt::format("{}", gain));
     }},
    {"quiet begin", {Form::Any}, {}, false, "quiet begin host|ads",
     [](Scenario& s, const Args& a) {
         checkQuietChannel(s, a[0]);
         s.state<QuietMarks>().seen[a[0]] = s.state<ChannelLines>().lines[a[0]].size();
     }},
    {"expect quiet", {Form::Any}, {}, false, "expect quiet host|ads",
     [](Scenario& s, const Args& a) {
         checkQuietChannel(s, a[0]);
         const std::vector<std::string>& lines = s.state<ChannelLines>().lines[a[0]];
         std::size_t& seen = s.state<QuietMarks>().seen[a[0]];
         const std::size_t from = std::min(seen, lines.size());
         seen = lines.size();
         std::string found = "none";
         for (std::size_t i = from; i < lines.size() && found == "none"; ++i)
             if (a[0] != "host" || !std::string_view(lines[i]).starts_with("message ")) found = quote(lines[i]);
         s.expect(found == "none", fmt::format("no {} line", a[0]), found);
     }},
});

}  // namespace

}  // namespace app
