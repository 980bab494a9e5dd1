// The scenario commands of the engine's edit mode, in which scene-building code runs: no frame
// runs and no play hook, and attaching a component runs its editor attach hook. Expectations
// then read what the hook built.
//
//   edit                the first command of a script: the script runs in edit mode
//   attach TARGET Type  attaches a component of that type to TARGET (edit mode only)
#include <fmt/format.h>

#include "app/scenario/command_set.h"
#include "app/scenario/runner.h"
#include "app/scenario/scenario.h"
#include "engine/core/engine.h"
#include "engine/registry/type_registry.h"

namespace app {

namespace {

bool editing(Scenario& s) { return s.engine().world().mode() == eng::World::Mode::Edit; }

void attach(Scenario& s, const Args& a) {
    if (!editing(s)) s.fail("attach runs in edit mode only: start the script with edit");
    const eng::TypeInfo* type = eng::TypeRegistry::instance().find(a[1]);
    if (!type || type->kind != eng::TypeInfo::Kind::Component || !type->make)
        s.fail(fmt::format("unknown component type {}", quote(a[1])));
    s.engine().world().addComponent(s.target(a[0]), *type);
}

const CommandRegistrar registrar({
    {"edit", {}, {}, false, "edit",
     [](Scenario& s, const Args&) {
         if (!editing(s)) s.fail("edit must be the first command of the script");
     }},
    {"attach", {Form::Any, Form::Any}, {}, false, "attach TARGET Type", attach},
});

}  // namespace

bool startsInEditMode(const std::vector<Command>& script) { return !script.empty() && script.front().name == "edit"; }

}  // namespace app
