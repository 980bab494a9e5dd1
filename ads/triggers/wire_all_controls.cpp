#include "ads/triggers/wire_all_controls.h"

#include "ads/tavi_ad_manager.h"
#include "ads/tavi_kuo_zhan.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/toggle.h"

ENG_REGISTER(ShowADOnPlay);
ENG_REGISTER(ShowADOnAnyWhere);

namespace {

void wireAllControls(void (*advert)()) {
    for (eng::Button* button : eng::allControls<eng::Button>()) button->onClick().add(advert);
    // One listener serves every toggle; it ignores the new value.
    const eng::UiEvent<bool>::Listener onToggle = [advert](bool) { advert(); };
    for (eng::Toggle* toggle : eng::allControls<eng::Toggle>()) toggle->onValueChanged().add(onToggle);
}

void placeMarker(eng::Component& trigger, const char* name) {
    Tavi_KuoZhan::Zero(trigger.transform());
    trigger.gameObject().setName(name);
}

}  // namespace

void ShowADOnPlay::onStart() { wireAllControls(&TaviADManager::ShowADOnPlay); }
void ShowADOnPlay::onEditorAttach() { placeMarker(*this, "ShowADOnPlay"); }

void ShowADOnAnyWhere::onStart() { wireAllControls(&TaviADManager::ShowADOnAnyWhere); }
void ShowADOnAnyWhere::onEditorAttach() { placeMarker(*this, "ShowADOnAnyWhere"); }
