/*
 * Counts presses on an element and calls a host method once enough have gone by; a second
 * component only offers a static host call.
 */
#include "ads/triggers/click_ad.h"

#include <climits>

#include "ads/host_call.h"
#include "engine/core/engine.h"

ENG_REGISTER(ClickAD);
ENG_REGISTER(OV_ClickAD);

void ClickAD::reflect(eng::TypeBuilder<ClickAD>& t) {
    // A value outside ADClass has no member name, so ShowAD would ask the host for a method with
    // an empty name; the check refuses it.
    t.field("_adtype", &ClickAD::_adtype,
            [](ADClass value) {
                if (memberName(value).empty()) throw eng::FieldError("not an ADClass member");
            })
        .field("弹出广告的点击次数", &ClickAD::弹出广告的点击次数)
        .op("ShowAD", &ClickAD::ShowAD);
}

void ClickAD::onPointerDown(const eng::PointerEvent&) {
    // A count at the top stays there instead of wrapping (the threshold may be the largest integer).
    if (ClickTime < INT32_MAX) ++ClickTime;
    // With a threshold of 2, presses 1 and 2 pass and press 3 calls the host; with 0 each press
    // does.
    if (ClickTime > 弹出广告的点击次数) {
        ClickTime = 0;
        ShowAD();
    }
}

void ClickAD::ShowAD() { ads::callHostActivity(std::string(memberName(_adtype))); }

void OV_ClickAD::reflect(eng::TypeBuilder<OV_ClickAD>& t) { t.staticOp("ShowAD", &OV_ClickAD::ShowAD); }

void OV_ClickAD::ShowAD(const std::string& ADName) {
    if (!ads::callHostActivity(ADName)) eng::log("接口：" + ADName + "没有实现。");
}
