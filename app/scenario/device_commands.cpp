// The scenario commands of the device: its package identifier, and expectations on the
// addresses the game asks it to open.
//
//   device package ID      the application's package identifier from now on
//   expect url "ADDRESS"   an address ADDRESS was opened after the last matched one
//   expect nourl "ADDRESS" no such address after the last matched one
#include "app/scenario/command_set.h"
#include "app/scenario/runner.h"
#include "app/scenario/scenario.h"
#include "platform/device/device.h"

namespace app {

namespace {

const CommandRegistrar registrar({
    {"device package", {Form::Any}, {}, false, "device package ID",
     [](Scenario& s, const Args& a) { s.engine().service<platform::Device>().setPackageIdentifier(a[0]); }},
    {"expect url", {Form::Any}, {}, false, "expect url \"ADDRESS\"",
     [](Scenario& s, const Args& a) { expectChannelLine(s, "url", a[0]); }},
    {"expect nourl", {Form::Any}, {}, false, "expect nourl \"ADDRESS\"",
     [](Scenario& s, const Args& a) { expectNoChannelLine(s, "url", a[0]); }},
});

}  // namespace

}  // namespace app
