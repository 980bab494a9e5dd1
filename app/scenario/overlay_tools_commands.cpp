// Scenario expectations that the overlay's music settings and pop-out panels need: the size of
// a layout rectangle, the volume of an audio source and the state of a toggle.
#include <fmt/format.h>

#include <cmath>

#include "app/scenario/command_set.h"
#include "app/scenario/scenario.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"

namespace app {

namespace {

template <class C>
C& componentOf(Scenario& s, const std::string& target, std::string_view what) {
    C* found = s.target(target).getComponent<C>();
    if (!found) s.fail(fmt::format("{} has no {}", quote(target), what));
    return *found;
}

// Sizes and volumes come out of float arithmetic over many frames: values 0.0001 apart count as
// equal.
bool near(float found, double wanted) { return std::abs(static_cast<double>(found) - wanted) <= 1e-4; }

// expect size TARGET W H: the rectangle's size relative to its anchors (its width and height
// for anchors that meet in one point).
void expectSize(Scenario& s, const Args& a) {
    const glm::vec2 size = componentOf<eng::RectTransform>(s, a[0], "RectTransform").sizeDelta();
    s.expect(near(size.x, toNumber(a[1])) && near(size.y, toNumber(a[2])), fmt::format("{} size {} x {}", a[0], a[1], a[2]),
             fmt::format("{} x {}", size.x, size.y));
}

const CommandRegistrar registrar({
    {"expect size", {Form::Any, Form::Number, Form::Number}, {}, false, "expect size TARGET W H", expectSize},
    {"expect volume", {Form::Any, Form::Number}, {}, false, "expect volume TARGET F",
     [](Scenario& s, const Args& a) {
         const float volume = componentOf<eng::AudioSource>(s, a[0], "AudioSource").volume();
         s.expect(near(volume, toNumber(a[1])), fmt::format("{} volume {}", a[0], a[1]), fmt::format("{}", volume));
     }},
    {"expect ison", {Form::Any, Form::Bool}, {}, false, "expect ison TARGET true|false",
     [](Scenario& s, const Args& a) {
         const bool on = componentOf<eng::Toggle>(s, a[0], "Toggle").isOn();
         s.expect(on == (a[1] == "true"), fmt::format("{} is on {}", a[0], a[1]), on ? "true" : "false");
     }},
});

}  // namespace

}  // namespace app
