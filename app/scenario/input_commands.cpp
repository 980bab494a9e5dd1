// The scenario commands of input: keys held, released and pressed for one frame, and touches.
// Keys are named as the engine's key names allow ("p", "space", "escape", "up", "112"); screen
// points are pixels from the bottom-left corner.
#include <fmt/format.h>

#include "app/scenario/command_set.h"
#include "app/scenario/scenario.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"

namespace app {

namespace {

// An unknown name ends the run here, because fail throws ScenarioError; the dereference is
// therefore reached only with a code present.
eng::KeyCode keyOf(Scenario& s, const std::string& name) {
    const auto code = eng::keyCodeFromName(name);
    if (!code) s.fail(fmt::format("unknown key {}", quote(name)));
    return *code;
}

eng::Input& input(Scenario& s) { return s.engine().service<eng::Input>(); }

// Reads the words at first and first + 1, so the caller must have both: "touch X Y" starts at 0,
// while "touch down ID X Y" starts at 1, past the ID.
glm::vec2 point(const Args& a, std::size_t first) {
    return {static_cast<float>(toNumber(a[first])), static_cast<float>(toNumber(a[first + 1]))};
}

// The bound is tested on the long long, before the narrowing to int: 1000 passes, 1001 stops the
// script.
int touchId(Scenario& s, const std::string& word) {
    const long long id = toInteger(word);
    if (id > 1000) s.fail("touch ids run from 0 to 1000");
    return static_cast<int>(id);
}

const CommandRegistrar registrar({
    {"key hold", {Form::Any}, {}, true, "key hold K...",
     [](Scenario& s, const Args& a) {
         // Names are resolved one at a time, so if the second of two is unknown, the first key is
         // already down when the run stops.
         for (const std::string& k : a) input(s).keyDown(keyOf(s, k));
     }},
    {"key release", {Form::Any}, {}, true, "key release K...",
     [](Scenario& s, const Args& a) {
         for (const std::string& k : a) input(s).keyUp(keyOf(s, k));
     }},
    {"key press", {Form::Any}, {}, false, "key press K",
     [](Scenario& s, const Args& a) {
         // A refused tap is treated as a fault of the script, which stops the run, and not as a
         // failed expectation, which would be counted and passed over.
         if (!input(s).keyTap(keyOf(s, a[0]))) s.fail(fmt::format("key press {}: the key is held; release it first", a[0]));
     }},
    {"touch", {Form::Number, Form::Number}, {}, false, "touch X Y",
     [](Scenario& s, const Args& a) { input(s).touchTap(point(a, 0)); }},
    {"touch down", {Form::Count, Form::Number, Form::Number}, {}, false, "touch down ID X Y",
     [](Scenario& s, const Args& a) { input(s).touchDown(touchId(s, a[0]), point(a, 1)); }},
    {"touch move", {Form::Count, Form::Number, Form::Number}, {}, false, "touch move ID X Y",
     [](Scenario& s, const Args& a) { input(s).touchMove(touchId(s, a[0]), point(a, 1)); }},
    {"touch up", {Form::Count}, {}, false, "touch up ID",
     [](Scenario& s, const Args& a) { input(s).touchUp(touchId(s, a[0])); }},
});

}  // namespace

}  // namespace app
