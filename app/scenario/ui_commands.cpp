// The scenario commands of the user interface: clicks and presses on controls and elements, taps
// at screen points, and expectations on labels, images, sliders and interactability.
#include <fmt/format.h>

#include <cmath>

#include "app/scenario/command_set.h"
#include "app/scenario/scenario.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_system.h"

namespace app {

namespace {

// The first component of type C on the target; a target without one is a fault of the script.
template <class C>
C& componentOf(Scenario& s, const std::string& target, std::string_view what) {
    eng::GameObject& object = s.target(target);
    // dynamic_cast also accepts classes derived from C, so asking for a base such as
    // eng::Selectable finds whichever control the object carries.
    for (const auto& c : object.components())
        if (auto* found = dynamic_cast<C*>(c.get()); found && !c->isDestroying()) return *found;
    // fail must not return, as there is no component left to refer to. `what` supplies the
    // readable type name for the message.
    s.fail(fmt::format("target {}: {} has no {}", target, quote(object.name()), what));
}

// Unlike componentOf<eng::Selectable>, this passes over a control whose takesClicks() is false and
// goes on to the object's later components.
eng::Selectable& clickable(Scenario& s, const std::string& target) {
    eng::GameObject& object = s.target(target);
    for (const auto& c : object.components())
        if (auto* control = dynamic_cast<eng::Selectable*>(c.get()); control && !c->isDestroying() && control->takesClicks())
            return *control;
    s.fail(fmt::format("target {}: {} has no Button or Toggle", target, quote(object.name())));
}

eng::UiSystem& ui(Scenario& s) { return s.engine().service<eng::UiSystem>(); }

// Floats as the components keep them: a few units in the last place apart count as equal, so
// that 0.99999934 (a hundred steps of 0.01) still differs from 1.
bool sameFloat(float found, double wanted) {
    // The margin is absolute up to 1 and relative above it: 2.5e-7 for a wanted 0.5 or 1, 2.5e-5
    // for a wanted 100. For 0.99999934 against 1 the difference is about 6.6e-7, so the two
    // differ. A NaN on either side is never equal.
    return std::abs(static_cast<double>(found) - wanted) <= 2.5e-7 * std::max(1.0, std::abs(wanted));
}

void click(Scenario& s, const Args& a) {
    // The UI system answers with the reason it refused the click, or an empty string. A refusal
    // becomes a note and not a failure, so a script that needs the click to work has to check its
    // effect with an expect command.
    const std::string why = ui(s).click(clickable(s, a[0]));
    if (!why.empty()) s.note(fmt::format("click {} ignored: {}", a[0], why));
}

void press(Scenario& s, const Args& a) {
    eng::GameObject& object = s.target(a[0]);
    // Any element with a RectTransform will do, whether or not it carries a control; that is what
    // sets press apart from click.
    if (!object.getComponent<eng::RectTransform>())
        s.fail(fmt::format("target {}: {} is no user-interface element (it has no RectTransform)", a[0], quote(object.name())));
    const std::string why = ui(s).press(object);
    if (!why.empty()) s.note(fmt::format("press {} ignored: {}", a[0], why));
}

void tap(Scenario& s, const Args& a) {
    const glm::vec2 point(static_cast<float>(toNumber(a[0])), static_cast<float>(toNumber(a[1])));
    const eng::PointerResult result = ui(s).tap(point);
    const std::string where = fmt::format("tap {} {}", a[0], a[1]);
    // Hitting nothing and hitting something that ignored the tap are told apart in the notes; a
    // tap that was taken leaves none.
    if (!result.hit) s.note(where + ": nothing under the pointer");
    else if (!result.ignored.empty()) s.note(fmt::format("{} ignored: {}", where, result.ignored));
}

// The table is handed over while static objects are initialized, so no function here has to be
// called to add the commands. Each entry lists the forms of its arguments in order, and the
// handler reads a[0], a[1] by those positions, so forms, usage text and handler must change
// together.
const CommandRegistrar registrar({
    {"click", {Form::Any}, {}, false, "click TARGET", click},
    {"press", {Form::Any}, {}, false, "press TARGET", press},
    {"tap", {Form::Number, Form::Number}, {}, false, "tap X Y", tap},
    {"expect text", {Form::Any, Form::Any}, {}, false, "expect text TARGET \"TEXT\"",
     [](Scenario& s, const Args& a) {
         const std::string& text = componentOf<eng::Text>(s, a[0], "Text").text();
         // The comparison is exact: case, spaces and line breaks all count.
         s.expect(text == a[1], fmt::format("{} text {}", a[0], quote(a[1])), quote(text));
     }},
    {"expect fill", {Form::Any, Form::Number}, {}, false, "expect fill TARGET F",
     [](Scenario& s, const Args& a) {
         const float fill = componentOf<eng::Image>(s, a[0], "Image").fillAmount();
         // The expected number is shown as the script wrote it and the found one in fmt's shortest
         // exact form, so a near miss such as 0.99999934 is not rounded to 1 in the message.
         s.expect(sameFloat(fill, toNumber(a[1])), fmt::format("{} fill {}", a[0], a[1]), fmt::format("{}", fill));
     }},
    {"expect value", {Form::Any, Form::Number}, {}, false, "expect value TARGET F",
     [](Scenario& s, const Args& a) {
         const float value = componentOf<eng::Slider>(s, a[0], "Slider").value();
         s.expect(sameFloat(value, toNumber(a[1])), fmt::format("{} value {}", a[0], a[1]), fmt::format("{}", value));
     }},
    {"expect interactable", {Form::Any, Form::Bool}, {}, false, "expect interactable TARGET true|false",
     [](Scenario& s, const Args& a) {
         const bool on = componentOf<eng::Selectable>(s, a[0], "Button, Toggle or Slider").interactable();
         // The argument has the form Bool, so whatever is not "true" is taken as false.
         s.expect(on == (a[1] == "true"), fmt::format("{} interactable {}", a[0], a[1]), on ? "true" : "false");
     }},
});

}  // namespace

}  // namespace app
