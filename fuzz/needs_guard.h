// What the scene-load harnesses leave out for now: scenes in which a component lacks what it
// needs of the objects its fields refer to. Loading does not check that yet (a known fault
// that is being fixed in the loader: the load then dereferences null), so such inputs would
// only find that one fault again and again. Remove this guard once loads refuse such scenes.
//
// The needs are learnt from the repository's scenes (assets/scenes and tests/assets/*/scenes):
// a field that refers to an object in every scene that sets it must refer to one, and that
// object must carry every component type that all the objects it refers to there carry. A
// scene whose lints (`check`'s checks of each component) report a fault is skipped too.
#pragma once

#include <nlohmann/json.hpp>

namespace fuzz {

// True when the document is a scene whose load could trip over a missing need.
bool lacksANeed(const nlohmann::json& document);

}  // namespace fuzz
