// A slider: a value between a minimum and a maximum, optionally whole numbers only. The value is
// always kept within the range (and rounded to the nearest whole number, halves away from zero,
// when wholeNumbers is on), also after the range or wholeNumbers change. Every change of the
// value, by code or by the pointer, runs the value-changed listeners with the new value (scene
// bindings first); a value that comes out the same changes nothing.
//
// A press on an interactable slider moves the value to the pressed point, and a drag of that
// pointer (UiSystem::pointerMove) keeps moving it. The fill and handle
// rectangles, when given, follow the value (their anchors along the slider's axis), so a front
// end only draws rectangles.
#pragma once

#include <array>

#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace eng {

class Slider : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    void setMinValue(float v);
    void setMaxValue(float v);
    void setWholeNumbers(bool on);

    float value() const { return fit(value_); }
    void setValue(float v);
    void setValueWithoutNotify(float v);
    // The value as a fraction of the range (0 when the range is empty).
    float normalizedValue() const;
    void setNormalizedValue(float fraction);

    Direction direction() const { return direction_; }
    void setDirection(Direction direction);
    RectTransform* fillRect() const { return fillRect_.get(); }
    RectTransform* handleRect() const { return handleRect_.get(); }
    void setFillRect(RectTransform* rect);
    void setHandleRect(RectTransform* rect);

    UiEvent<float>& onValueChanged() { return onValueChanged_; }
    const UiEvent<float>& onValueChanged() const { return onValueChanged_; }

    void onEnable() override { updateVisuals(); }
    void onPointerDown(const PointerEvent& event) override;
    // Moves the value to the point of the slider's length nearest a screen point (pixels).
    void moveTo(glm::vec2 screenPoint);

    // Operations for scene bindings and scenario calls.
    void SetValue(float v) { setValue(v); }
    void SetMaxValue(float v) { setMaxValue(v); }
    void SetMinValue(float v) { setMinValue(v); }

    static void reflect(TypeBuilder<Slider>& t);

private:
    // v within the range, rounded when whole numbers are on.
    float fit(float v) const;
    // Stores the value that v fits to; runs listeners when it differs from the one before.
    void set(float v, bool notify);
    // Fits the value again after the range or rounding changed; `before` is the value until then.
    void refit(float before);
    void updateVisuals();

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    // As given; value() fits it, so that the fields of a file may come in any order.
    float value_ = 0.0f;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    UiEvent<float> onValueChanged_;
};

template <>
struct EnumNames<Slider::Direction> {
    static constexpr std::array names{"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"};
};

}  // namespace eng
