// Scene-placed triggers that, at their start, wire every button and toggle of the loaded
// scenes (inactive ones too) to one fixed advertisement: ShowADOnPlay to
// TaviADManager::ShowADOnPlay(), ShowADOnAnyWhere to TaviADManager::ShowADOnAnyWhere().
//
// The wiring happens once; controls made later or loaded with later scenes are not wired. The
// listeners stay on the controls after the trigger's scene is gone, and come in addition to
// the button watcher's. A control kept across loads gets one listener of each kind of
// trigger, however often a scene with that trigger is loaded.
#pragma once

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"

class ShowADOnPlay : public eng::Component {
public:
    void onStart() override;
    // Puts the object at the origin and names it "ShowADOnPlay".
    void onEditorAttach() override;
};

class ShowADOnAnyWhere : public eng::Component {
public:
    void onStart() override;
    // Puts the object at the origin and names it "ShowADOnAnyWhere".
    void onEditorAttach() override;
};
