// The alternate front end's main menu: a button to the truck selector and two store links, the
// publisher's other apps and this game's page to rate it.
#pragma once

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"

class MainMenuManager : public eng::Component {
public:
    eng::Ref<eng::GameObject> loadingScreen;  // shown while the truck selector loads

    void onStart() override;

    void TruckSelection();
    void More();
    void RateUs();

    static void reflect(eng::TypeBuilder<MainMenuManager>& t);
};
