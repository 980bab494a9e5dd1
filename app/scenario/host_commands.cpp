// The scenario commands of the host activity: choose the backend, configure the simulator,
// send messages as the host, and expect host lines.
//
//   host none | host sim                 no activity / a fresh simulator with its defaults
//   host jni                             the Java host (where this build has one)
//   host implement all|METHOD...         the simulator implements all, or only these
//   host fail METHOD...                  these methods throw when called
//   host answer METHOD VALUE             the method's answers carry VALUE
//   host silent METHOD...                these methods never answer
//   host delay S                         answers come S real seconds after the call
//   host send OBJECT OPERATION VALUE     an engine message from the host, now
//   expect host "TEXT"                   a host line TEXT after the last matched one
//   expect nohost "TEXT"                 no host line TEXT after the last matched one
//   expect hostcalls N                   N host calls since the start of the script
//
// The configuring commands switch to a fresh simulator when none is in force.
#include <fmt/format.h>

#include <set>

#include "app/options.h"
#include "app/scenario/command_set.h"
#include "app/scenario/runner.h"
#include "app/scenario/scenario.h"
#include "platform/host/host.h"
#include "platform/host/host_simulator.h"

namespace app {

namespace {

constexpr std::string_view kMessagePrefix = "message ";

platform::Host& host(Scenario& s) { return platform::Host::of(s.engine()); }

platform::HostSimulator& simulator(Scenario& s) {
    platform::Host& h = host(s);
    if (platform::HostSimulator* sim = h.simulator()) return *sim;
    return h.useSimulator();
}

const CommandRegistrar registrar({
    {"host none", {}, {}, false, "host none", [](Scenario& s, const Args&) { host(s).useNone(); }},
    {"host sim", {}, {}, false, "host sim", [](Scenario& s, const Args&) { host(s).useSimulator(); }},
    {"host jni", {}, {}, false, "host jni",
     [](Scenario& s, const Args&) {
         if (const std::string why = prepareHost(HostMode::Jni); !why.empty()) s.fail(why);
         useHost(s.engine(), HostMode::Jni);
     }},
    {"host implement", {Form::Any}, {}, true, "host implement all|METHOD...",
     [](Scenario& s, const Args& a) {
         if (a.size() == 1 && a[0] == "all") return simulator(s).implementAll();
         simulator(s).implementOnly(std::set<std::string, std::less<>>(a.begin(), a.end()));
     }},
    {"host fail", {Form::Any}, {}, true, "host fail METHOD...",
     [](Scenario& s, const Args& a) {
         for (const std::string& method : a) simulator(s).makeThrow(method);
     }},
    {"host answer", {Form::Any, Form::Any}, {}, false, "host answer METHOD VALUE",
     [](Scenario& s, const Args& a) { simulator(s).setAnswer(a[0], a[1]); }},
    {"host silent", {Form::Any}, {}, true, "host silent METHOD...",
     [](Scenario& s, const Args& a) {
         for (const std::string& method : a) simulator(s).setSilent(method);
     }},
    {"host delay", {Form::Number}, {}, false, "host delay S",
     [](Scenario& s, const Args& a) {
         try {
             simulator(s).setAnswerDelay(toNumber(a[0]));
         } catch (const std::invalid_argument& e) {
             s.fail(e.what());
         }
     }},
    {"host send", {Form::Any, Form::Any, Form::Any}, {}, false, "host send OBJECT OPERATION VALUE",
     [](Scenario& s, const Args& a) { host(s).send({a[0], a[1], a[2]}); }},
    {"expect host", {Form::Any}, {}, false, "expect host \"TEXT\"",
     [](Scenario& s, const Args& a) { expectChannelLine(s, "host", a[0]); }},
    {"expect nohost", {Form::Any}, {}, false, "expect nohost \"TEXT\"",
     [](Scenario& s, const Args& a) { expectNoChannelLine(s, "host", a[0]); }},
    {"expect hostcalls", {Form::Count}, {}, false, "expect hostcalls N",
     [](Scenario& s, const Args& a) {
         long long calls = 0;
         for (const std::string& line : s.state<ChannelLines>().lines["host"])
             if (!std::string_view(line).starts_with(kMessagePrefix)) ++calls;
         s.expect(calls == toInteger(a[0]), a[0] + " host calls", std::to_string(calls));
     }},
});

}  // namespace

}  // namespace app
