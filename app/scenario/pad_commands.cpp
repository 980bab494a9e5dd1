// The scenario commands of game controllers: pads plugged in and pulled out, their buttons held
// and released, their sticks and triggers moved. Pads are numbered from 0; a command without a
// pad number works pad 0 (`pad hold 3 a` holds A on pad 3). Buttons: a b x y back start leftshoulder rightshoulder dpadup dpaddown
// dpadleft dpadright; axes: leftx lefty rightx righty (-1 to 1, y up) lefttrigger righttrigger
// (0 to 1).
#include <fmt/format.h>

#include "app/scenario/command_set.h"
#include "app/scenario/scenario.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"

namespace app {

namespace {

eng::Gamepad& pads(Scenario& s) { return s.engine().service<eng::Input>().gamepad(); }

eng::PadButton buttonOf(Scenario& s, const std::string& name) {
    const auto b = eng::padButtonFromName(name);
    if (!b) s.fail(fmt::format("unknown pad button {}", quote(name)));
    return *b;
}

int padOf(const Args& a, std::size_t at) { return a.size() > at ? static_cast<int>(toInteger(a[at])) : 0; }

// Buttons held or let go: the words after an optional pad number.
void buttons(Scenario& s, const Args& a, bool down) {
    const bool numbered = fitsForm(a[0], Form::Count);
    if (numbered && a.size() == 1) s.fail("no button named after the pad number");
    const int pad = numbered ? padOf(a, 0) : 0;
    for (std::size_t i = numbered ? 1 : 0; i < a.size(); ++i) pads(s).setButton(pad, buttonOf(s, a[i]), down);
}

const CommandRegistrar registrar({
    {"pad plug", {}, {Form::Count}, false, "pad plug [PAD]", [](Scenario& s, const Args& a) { pads(s).connect(padOf(a, 0)); }},
    {"pad unplug", {}, {Form::Count}, false, "pad unplug [PAD]",
     [](Scenario& s, const Args& a) { pads(s).disconnect(padOf(a, 0)); }},
    {"pad hold", {Form::Any}, {}, true, "pad hold [PAD] BUTTON...",
     [](Scenario& s, const Args& a) { buttons(s, a, true); }},
    {"pad release", {Form::Any}, {}, true, "pad release [PAD] BUTTON...",
     [](Scenario& s, const Args& a) { buttons(s, a, false); }},
    {"pad axis", {Form::Any, Form::Number}, {Form::Count}, false, "pad axis AXIS VALUE [PAD]",
     [](Scenario& s, const Args& a) {
         const auto axis = eng::padAxisFromName(a[0]);
         if (!axis) s.fail(fmt::format("unknown pad axis {}", quote(a[0])));
         pads(s).setAxis(padOf(a, 2), *axis, static_cast<float>(toNumber(a[1])));
     }},
});

}  // namespace

}  // namespace app
