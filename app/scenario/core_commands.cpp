// The scenario commands of the engine core: scenes, frames, time, calls, store, random, and
// expectations on the log, the store, objects and scenes.
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/replay/session.h"
#include "app/scenario/command_set.h"
#include "app/scenario/runner.h"
#include "app/scenario/scenario.h"
#include "engine/core/engine.h"
#include "engine/registry/type_registry.h"

namespace app {

namespace {

void runFrames(Scenario& s, long long count, double delta) {
    // Tested before the loop, so even "frames 0" is refused in edit mode. fail doesn't return.
    if (s.engine().world().mode() == eng::World::Mode::Edit) s.fail("edit mode runs no frames");
    for (long long i = 0; i < count; ++i) replay::stepFrame(s.engine(), delta);
}

// A '#' with something after it marks a build index, and a lone "#" is taken as a scene name. "#2"
// loads index 2, while "#2a" fails because the digits end before the word does.
void load(Scenario& s, const Args& a) {
    auto& scenes = s.engine().scenes();
    bool ok;
    if (a[0].size() > 1 && a[0][0] == '#') {
        int index = 0;
        const std::string digits = a[0].substr(1);
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        if (ec != std::errc() || end != digits.data() + digits.size()) s.fail("load " + a[0] + ": bad build index");
        ok = scenes.loadNow(index);
    } else {
        ok = scenes.loadNow(a[0]);
    }
    if (!ok) s.fail("load " + a[0] + " failed");
}

// The flag picks both the lines and the mark, which must belong together: a mark is a position in
// its own list.
void expectLine(Scenario& s, bool errors, const std::string& text) {
    expectAfterMark(s, s.lines(errors), s.mark(errors), errors ? "error line" : "log line", text);
}

// Overloads are tried in the order given, and the first whose parameters match in number and
// accept each word is run. Where two would fit, that order decides.
void callStatic(Scenario& s, const std::string& name, const std::vector<const eng::StaticOperation*>& overloads,
                const Args& words) {
    for (const eng::StaticOperation* op : overloads) {
        if (op->params.size() != words.size()) continue;
        // Fresh for each overload, so values parsed for one that turned out not to fit don't reach
        // the next.
        std::vector<eng::Arg> args(words.size());
        bool fits = true;
        for (std::size_t i = 0; i < words.size() && fits; ++i) fits = eng::parseArg(words[i], op->params[i], args[i]);
        if (!fits) continue;
        // An exception from the operation becomes a console error and the script goes on. The
        // return below is reached in that case too, so a failed call isn't tried again with
        // another overload.
        try {
            op->call(args);
        } catch (const std::exception& e) {
            s.engine().console().error(fmt::format("{} failed: {}", name, e.what()));
        }
        return;
    }
    s.fail(fmt::format("no form of {} takes these {} arguments", name, words.size()));
}

// call TARGET OPERATION [ARG] or call Type.OPERATION [ARG...]
void call(Scenario& s, const Args& a) {
    const std::string& head = a[0];
    const auto dot = head.find('.');
    // Targets such as @Type.field contain a dot as well, so the leading '@' or '#' rules them out
    // before the dot is taken as a type separator.
    if (head[0] != '@' && head[0] != '#' && dot != std::string::npos) {
        auto overloads = eng::TypeRegistry::instance().findStatic(head.substr(0, dot), head.substr(dot + 1));
        // With no static operation of that name the word is still tried as a target, since an
        // object's name may hold a dot. Once overloads exist, callStatic has the last word and a
        // misfit fails there.
        if (!overloads.empty()) return callStatic(s, head, overloads, {a.begin() + 1, a.end()});
    }
    // The command is registered as variadic with one required word, because a static call may have
    // no arguments or several. The tighter limit for targets has to be checked here.
    if (a.size() < 2 || a.size() > 3) s.fail("usage: call TARGET OPERATION [ARG] | call Type.OPERATION [ARG...]");
    eng::GameObject& object = s.target(head);
    const std::string& operation = a[1];
    // The first component not being destroyed that has the operation decides the outcome. If none
    // of its overloads fits, the script fails without looking at later components.
    for (const auto& component : object.components()) {
        if (component->isDestroying()) continue;
        auto overloads = component->type().overloads(operation);
        if (overloads.empty()) continue;
        eng::Arg arg;
        for (const eng::Operation* op : overloads) {
            // Two words want an overload without an argument, three want one whose argument kind
            // can parse the third. arg is reused between tries but is passed on only after a
            // successful parse.
            const bool fits = a.size() == 2 ? op->arg == eng::ArgKind::None
                                            : op->arg != eng::ArgKind::None && eng::parseArg(a[2], op->arg, arg);
            if (!fits) continue;
            eng::Component& target = *component;
            // Instance operations run through the world's dispatch, with target and operation
            // name, not by a direct call. Unlike callStatic, nothing is caught here.
            s.engine().world().dispatch(target, operation, [&] { op->call(target, arg); });
            return;
        }
        // Only the first overload's argument kind is named, even if the operation has several.
        s.fail(fmt::format("{}.{} takes {}", component->type().name, operation, eng::argKindName(overloads.front()->arg)));
    }
    s.fail(fmt::format("no component of {} has an operation {}", quote(object.name()), operation));
}

// The functions rely on the forms beside them: a[0] exists because it is required, while an
// optional argument needs a size test. In "seconds", rounding up makes 0.51 s (30.6 frames) run 31
// frames, and the small 1e-9 taken off first keeps a product a hair above a whole number from
// adding one more.
const CommandRegistrar registrar({
    {"load", {Form::Any}, {}, false, "load SCENE | load #INDEX", load},
    {"frames", {Form::Repeats}, {Form::FrameSeconds}, false, "frames N [DT]",
     [](Scenario& s, const Args& a) {
         const double delta = a.size() > 1 ? toNumber(a[1]) : 1.0 / 60.0;
         runFrames(s, toInteger(a[0]), delta);
     }},
    {"seconds", {Form::RunSeconds}, {}, false, "seconds S",
     [](Scenario& s, const Args& a) {
         // Whole 1/60 s frames until at least S seconds have passed.
         runFrames(s, static_cast<long long>(std::ceil(toNumber(a[0]) * 60.0 - 1e-9)), 1.0 / 60.0);
     }},
    {"timescale", {Form::TimeScale}, {}, false, "timescale F",
     [](Scenario& s, const Args& a) {
         // The clock may refuse a value by throwing; turning that into fail reports it as the
         // script's error.
         try {
             s.engine().time().setTimeScale(static_cast<float>(toNumber(a[0])));
         } catch (const std::invalid_argument& e) {
             s.fail(e.what());
         }
     }},
    {"call", {Form::Any}, {}, true, "call TARGET OPERATION [ARG] | call Type.OPERATION [ARG...]", call},
    {"store set", {Form::Any, Form::Int}, {}, false, "store set KEY N",
     [](Scenario& s, const Args& a) { s.engine().prefs().setInt(a[0], static_cast<std::int32_t>(toInteger(a[1]))); }},
    {"store clear", {}, {}, false, "store clear", [](Scenario& s, const Args&) { s.engine().prefs().deleteAll(); }},
    {"seed", {Form::Count}, {}, false, "seed N",
     [](Scenario& s, const Args& a) { s.engine().random().seed(static_cast<std::uint64_t>(toInteger(a[0]))); }},
    {"expect log", {Form::Any}, {}, false, "expect log \"TEXT\"", [](Scenario& s, const Args& a) { expectLine(s, false, a[0]); }},
    {"expect error", {Form::Any}, {}, false, "expect error \"TEXT\"", [](Scenario& s, const Args& a) { expectLine(s, true, a[0]); }},
    // Across channels: "host: ShowADOnPlay()" then "audio: SoundSource play button", in order.
    {"expect line", {Form::Any}, {}, false, "expect line \"CHANNEL: TEXT\"",
     [](Scenario& s, const Args& a) {
         // This transcript and its mark are shared with expect noline, which starts searching
         // where the last match here left off.
         ChannelLines& channels = s.state<ChannelLines>();
         expectAfterMark(s, channels.transcript, channels.transcriptMark, "transcript line", a[0]);
     }},
    {"expect noline", {Form::Any}, {}, false, "expect noline \"CHANNEL: TEXT\"",
     [](Scenario& s, const Args& a) {
         ChannelLines& channels = s.state<ChannelLines>();
         const auto& lines = channels.transcript;
         // The mark isn't moved, so repeated checks look at the same stretch plus whatever was
         // added since. It must not exceed the number of lines, or the start would lie past the
         // end.
         const bool seen = std::find(lines.begin() + static_cast<std::ptrdiff_t>(channels.transcriptMark), lines.end(), a[0]) != lines.end();
         s.expect(!seen, "no transcript line " + quote(a[0]) + " after the last match", "one");
     }},
    {"expect nolog", {Form::Any}, {}, false, "expect nolog \"TEXT\"",
     [](Scenario& s, const Args& a) {
         const auto& logs = s.lines(false);
         bool seen = false;
         // Judges only the lines logged so far and leaves the mark alone, so a later expect log
         // still starts from the same place.
         for (std::size_t i = s.mark(false); i < logs.size(); ++i) seen = seen || logs[i] == a[0];
         s.expect(!seen, "no log line " + quote(a[0]), "one");
     }},
    {"expect store", {Form::Any, Form::IntOrAbsent}, {}, false, "expect store KEY N|absent",
     [](Scenario& s, const Args& a) {
         auto& prefs = s.engine().prefs();
         // hasKey is asked first because getInt's fallback of 0 would make a missing key look like
         // a stored 0.
         const std::string found = prefs.hasKey(a[0]) ? std::to_string(prefs.getInt(a[0], 0)) : "absent";
         // Converting the number and printing it again evens out its spelling, so "007" matches a
         // stored 7 in the text comparison.
         const std::string wanted = a[1] == "absent" ? a[1] : std::to_string(toInteger(a[1]));
         s.expect(found == wanted, a[0] + " = " + wanted, found);
     }},
    {"expect active", {Form::Any, Form::Bool}, {}, false, "expect active TARGET true|false",
     [](Scenario& s, const Args& a) {
         const bool active = s.target(a[0]).activeInHierarchy();
         // Form::Bool admits just "true" and "false", so anything other than "true" means false
         // here.
         s.expect(active == (a[1] == "true"), a[0] + " active " + a[1], active ? "true" : "false");
     }},
    {"expect timescale", {Form::Number}, {}, false, "expect timescale F",
     [](Scenario& s, const Args& a) {
         const float scale = s.engine().time().timeScale();
         // The clock keeps a float: 0.3 comes back about 0.00000001 off, which an exact comparison
         // with the double would reject.
         s.expect(std::abs(scale - toNumber(a[0])) < 1e-6, "time scale " + a[0], fmt::format("{}", scale));
     }},
    {"expect scene", {Form::Any}, {}, false, "expect scene NAME",
     [](Scenario& s, const Args& a) {
         const std::string& name = s.engine().scenes().activeScene().name;
         s.expect(name == a[0], "scene " + quote(a[0]), quote(name));
     }},
    {"expect count", {Form::Any, Form::Count}, {}, false, "expect count NAME N",
     [](Scenario& s, const Args& a) {
         const auto count = s.engine().world().findAll(a[0]).size();
         // The size is cast to signed so that both sides of the comparison have the same type;
         // Form::Count already rules out a negative N.
         s.expect(static_cast<long long>(count) == toInteger(a[1]), fmt::format("{} objects named {}", a[1], quote(a[0])),
                  std::to_string(count));
     }},
});

}  // namespace

}  // namespace app
