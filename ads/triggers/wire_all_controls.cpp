#include "ads/triggers/wire_all_controls.h"

#include "ads/listened_once.h"
#include "ads/tavi_ad_manager.h"
#include "ads/tavi_kuo_zhan.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/registry/statics.h"
#include "engine/ui/toggle.h"

ENG_REGISTER(ShowADOnPlay);
ENG_REGISTER(ShowADOnAnyWhere);

namespace {

// Each kind of trigger wires a control once: a control kept across loads meets the trigger of
// every visit to its scene again.
void wireAllControls(void (*advert)(), ads::ListenedOnce& wired) {
    for (eng::Button* button : eng::allControls<eng::Button>())
        if (wired.mark(*button)) button->onClick().add(advert);
    // One listener serves every toggle; it ignores the new value.
    const eng::UiEvent<bool>::Listener onToggle = [advert](bool) { advert(); };
    for (eng::Toggle* toggle : eng::allControls<eng::Toggle>())
        if (wired.mark(*toggle)) toggle->onValueChanged().add(onToggle);
}

eng::Static<ads::ListenedOnce> wiredOnPlay{};
eng::Static<ads::ListenedOnce> wiredOnAnyWhere{};

void placeMarker(eng::Component& trigger, const char* name) {
    Tavi_KuoZhan::Zero(trigger.transform());
    trigger.gameObject().setName(name);
}

}  // namespace

void ShowADOnPlay::onStart() { wireAllControls(&TaviADManager::ShowADOnPlay, wiredOnPlay); }
void ShowADOnPlay::onEditorAttach() { placeMarker(*this, "ShowADOnPlay"); }

void ShowADOnAnyWhere::onStart() { wireAllControls(&TaviADManager::ShowADOnAnyWhere, wiredOnAnyWhere); }
void ShowADOnAnyWhere::onEditorAttach() { placeMarker(*this, "ShowADOnAnyWhere"); }
