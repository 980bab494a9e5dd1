// The settings panel of the main menu: the overlay music on or off and its volume (the music's
// own settings component, Tavi_MusicSetting, sits on the panel and does the work), the sound
// effects' volume, full screen, and the controls written out. Open and Close are bound to the
// menu's Settings button and the panel's Back button.
//
// Opening shows the stored values on the panel's controls without counting as a change;
// closing shows them on the scene's other music settings too (the menu's pop-out panel), so
// that both say the same. The sound volume and full screen are stored under keys of our own
// (settings_keys.h) as they change; the sound volume applies at once (EffectsVolume), full
// screen in the window front end.
#pragma once

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace hud {

class PlayerSettings : public eng::Component {
public:
    eng::Ref<eng::GameObject> panel;
    eng::Ref<eng::Slider> soundSlider;  // steps 0 to 10
    eng::Ref<eng::Text> soundLabel;     // may be empty
    eng::Ref<eng::Toggle> fullScreenToggle;

    void onStart() override;

    void Open();
    void Close();

    static void reflect(eng::TypeBuilder<PlayerSettings>& t);

private:
    void showSound(int step);
};

// Shows the stored music choices on every music settings component of the loaded scenes (its
// toggle, slider and label), without raising anything; nothing while no music manager lives.
void showStoredMusicSettings();

}  // namespace hud
