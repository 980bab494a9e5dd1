// The scenario commands of the publisher's tip manager, for the tip forms a scene binding
// cannot call (more than one argument):
//
//   tip delay "INFO" S                     a tip whose button is held back S seconds
//   tip callback TARGET METHOD VALUE "INFO"  a tip that later sends METHOD with VALUE to TARGET
//
// Both go to the surviving manager; with none the script is at fault.

#include "app/scenario/command_set.h"
#include "app/scenario/scenario.h"
#include "overlay/pause/tavi_pause_panel_manager.h"

namespace app {

namespace {

Tavi_PausePanelManager& manager(Scenario& s) {
    Tavi_PausePanelManager* live = Tavi_PausePanelManager::live();
    if (!live) s.fail("no Tavi_PausePanelManager is alive");
    return *live;
}

const CommandRegistrar registrar({
    {"tip delay", {Form::Any, Form::Int}, {}, false, "tip delay \"INFO\" S",
     [](Scenario& s, const Args& a) { manager(s).ShowTip(a[0], static_cast<std::int32_t>(toInteger(a[1]))); }},
    {"tip callback", {Form::Any, Form::Any, Form::Any, Form::Any}, {}, false, "tip callback TARGET METHOD VALUE \"INFO\"",
     [](Scenario& s, const Args& a) { manager(s).ShowTip(s.target(a[0]), a[1], a[2], a[3]); }},
});

}  // namespace

}  // namespace app
