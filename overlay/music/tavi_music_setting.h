// The settings of the overlay music on a screen: an on/off toggle and a volume slider of steps
// 0 to 10 with an optional label. The choices live in the store ("BGM_TYPE",
// "BGM_VOLUME_TYPE", absent: on and 6). Without a live music manager the controls stay as the
// scene made them and do nothing.
#pragma once

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

class Tavi_MusicSetting : public eng::Component {
public:
    eng::Ref<eng::Toggle> _BGMController;
    // Shows "音量：" and the step; may be empty.
    eng::Ref<eng::Text> _volumeValue;
    eng::Ref<eng::Slider> _volumeSlider;

    // Shows the stored choices, then listens to both controls.
    void onStart() override;

    // Stores the slider's whole step, shows it and sets the music volume to value / 10.
    void BGM_Volume_Setting();

    static void reflect(eng::TypeBuilder<Tavi_MusicSetting>& t);
};
