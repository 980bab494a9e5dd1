// The scenario commands of the mobile-ads stand-in's simulated network, and expectations on
// its transcript lines.
//
//   ads fill on|off        loads that complete from now on fill, or fail with "no fill"
//   ads delay S            loads take S real seconds
//   expect ads "TEXT"      an ads line TEXT after the last matched one
//   expect noads "TEXT"    no ads line TEXT after the last matched one
#include "app/scenario/command_set.h"
#include "app/scenario/runner.h"
#include "app/scenario/scenario.h"
#include "platform/ads/mobile_ads.h"

namespace app {

namespace {

platform::AdNetwork& network(Scenario& s) { return platform::MobileAds::of(s.engine()).network(); }

const CommandRegistrar registrar({
    {"ads fill", {Form::Any}, {}, false, "ads fill on|off",
     [](Scenario& s, const Args& a) {
         if (a[0] != "on" && a[0] != "off") s.fail("ads fill takes on or off");
         network(s).setFill(a[0] == "on");
     }},
    {"ads delay", {Form::Number}, {}, false, "ads delay S",
     [](Scenario& s, const Args& a) {
         try {
             network(s).setLoadDelay(toNumber(a[0]));
         } catch (const std::invalid_argument& e) {
             s.fail(e.what());
         }
     }},
    {"expect ads", {Form::Any}, {}, false, "expect ads \"TEXT\"",
     [](Scenario& s, const Args& a) { expectChannelLine(s, "ads", a[0]); }},
    {"expect noads", {Form::Any}, {}, false, "expect noads \"TEXT\"",
     [](Scenario& s, const Args& a) { expectNoChannelLine(s, "ads", a[0]); }},
});

}  // namespace

}  // namespace app
