// Press components of user-interface elements that call the host directly.
//
// ClickAD: every (N+1)-th pointer-down on its element, N = 弹出广告的点击次数, calls the host
// method named after _adtype, with no arguments ("ShowTestTable" and "ShowOV" go out as they
// are). A failed call is dropped without a line.
// OV_ClickAD: its pointer-down does nothing; it offers a static host call that logs failures.
#pragma once

#include <cstdint>
#include <string>

#include "ads/catalogue/ad_type.h"
#include "engine/core/component.h"
#include "engine/registry/type_registry.h"

class ClickAD : public eng::Component {
public:
    ADClass _adtype = ADClass::ShowADOnAnyWhere;
    // Presses to let pass before an advertisement.
    std::int32_t 弹出广告的点击次数 = 0;

    void onPointerDown(const eng::PointerEvent&) override;
    void ShowAD();

    std::int32_t clickTime() const { return ClickTime; }

    static void reflect(eng::TypeBuilder<ClickAD>& t);

private:
    std::int32_t ClickTime = 0;  // presses since the last advertisement
};

class OV_ClickAD : public eng::Component {
public:
    void onPointerDown(const eng::PointerEvent&) override {}
    // Calls the host method ADName; a failure logs "接口：ADName没有实现。".
    static void ShowAD(const std::string& ADName);

    static void reflect(eng::TypeBuilder<OV_ClickAD>& t);
};
