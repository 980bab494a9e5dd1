// A listener bound in a scene file: call operation `operation` of the target object's first
// component of type `type`, with a fixed argument or none, or (dynamic) with the value the
// control reports (the new state of a toggle, the new value of a slider). In files:
//
//   {"target": "gui", "type": "GuiThing", "operation": "LevelClicked", "argument": 7}
//   {"target": "probe", "type": "HookProbe", "operation": "SetPeerActive", "dynamic": true}
//
// Bindings are checked when they are made: the target exists, carries the type, and the type
// has the operation with a fitting argument.
#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/registry/field_traits.h"
#include "engine/registry/value.h"

namespace eng {

class Component;
struct TypeInfo;

struct Binding {
    Ref<GameObject> target;
    const TypeInfo* type = nullptr;
    std::string operation;
    ArgKind kind = ArgKind::None;  // the argument kind of the chosen operation
    Arg argument;                  // the fixed argument; unused when dynamic
    bool dynamic = false;
};

// A checked binding; throws FieldError saying what does not fit. `valueKind` is the kind of
// value the control reports (ArgKind::None for a click), for dynamic bindings.
Binding makeBinding(GameObject& target, std::string_view typeName, std::string_view operation,
                    const Arg& argument, bool dynamic, ArgKind valueKind);

// Reads one binding of a file; throws FieldError.
Binding readBinding(const json& j, FieldReader& reader, ArgKind valueKind);
json writeBinding(const Binding& binding, FieldWriter& writer);

// Calls the binding's operation, with `value` when it is dynamic. A target that is gone, or a
// failing operation, gives an error line that names `source`.
void callBinding(const Binding& binding, const Component& source, const Arg& value);

}  // namespace eng
