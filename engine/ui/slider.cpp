/*
 * Keeps a number within a range, shows it through the anchors of a fill and a handle rectangle,
 * and tells listeners when it changes. Value setters go through set and range or rounding setters
 * through refit; both fit the number, move the visuals and only then invoke onValueChanged_, so a
 * listener finds the anchors already up to date. A pointer press becomes a fraction of the
 * slider's screen rectangle and takes the same path as setValue.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/ui/pointer_event.h"

namespace eng {

ENG_REGISTER(Slider);

void Slider::reflect(TypeBuilder<Slider>& t) {
    reflectSelectable(t);
    t.field("minValue", &Slider::minValue_)
        .field("maxValue", &Slider::maxValue_)
        .field("wholeNumbers", &Slider::wholeNumbers_)
        .field("value", &Slider::value_)
        .field("direction", &Slider::direction_)
        .field("fillRect", &Slider::fillRect_)
        .field("handleRect", &Slider::handleRect_)
        .field("onValueChanged", &Slider::onValueChanged_)
        .op("SetValue", &Slider::SetValue)
        .op("SetMinValue", &Slider::SetMinValue)
        .op("SetMaxValue", &Slider::SetMaxValue);
}

float Slider::fit(float v) const {
    if (v > maxValue_) v = maxValue_;
    // Last, so that the minimum wins over a maximum below it; NaN becomes the minimum too.
    if (!(v >= minValue_)) v = minValue_;
    // Rounding follows the clamp: with a range of 0 to 10, 12.4 becomes 10 and 3.6 becomes 4.
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::set(float v, bool notify) {
    const float before = value();
    value_ = fit(v);
    updateVisuals();
    // Setting the value it already has stays silent, so a listener that writes the same value back
    // starts no loop.
    if (notify && value_ != before) onValueChanged_.invoke(*this, value_);
}

void Slider::setValue(float v) { set(v, true); }
void Slider::setValueWithoutNotify(float v) { set(v, false); }

// A new range or rounding refits the value; a value that moves because of it is a change.
void Slider::refit(float before) {
    value_ = fit(before);
    updateVisuals();
    if (value_ != before) onValueChanged_.invoke(*this, value_);
}

void Slider::setMinValue(float v) {
    // Read before the bound changes, so that refit compares against the value under the old range.
    const float before = value();
    minValue_ = v;
    refit(before);
}

void Slider::setMaxValue(float v) {
    const float before = value();
    maxValue_ = v;
    refit(before);
}

void Slider::setWholeNumbers(bool on) {
    const float before = value();
    wholeNumbers_ = on;
    refit(before);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero.
    if (maxValue_ == minValue_) return 0.0f;
    return (value() - minValue_) / (maxValue_ - minValue_);
}

void Slider::setNormalizedValue(float fraction) { setValue(minValue_ + (maxValue_ - minValue_) * fraction); }

void Slider::setDirection(Direction direction) {
    direction_ = direction;
    updateVisuals();
}

void Slider::setFillRect(RectTransform* rect) {
    fillRect_ = rect;
    updateVisuals();
}

void Slider::setHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    updateVisuals();
}

// Only the anchors along the slider's axis move; those across it keep their values. At n = 0.3 the
// fill spans 0 to 0.3 with the handle at 0.3; reversed, it spans 0.7 to 1 with the handle at 0.7.
void Slider::updateVisuals() {
    const int axis = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    const bool reversed = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect_.get()) {
        glm::vec2 low = fill->anchorMin();
        glm::vec2 high = fill->anchorMax();
        low[axis] = reversed ? 1.0f - n : 0.0f;
        high[axis] = reversed ? 1.0f : n;
        fill->setAnchorMin(low);
        fill->setAnchorMax(high);
    }
    if (RectTransform* handle = handleRect_.get()) {
        glm::vec2 low = handle->anchorMin();
        glm::vec2 high = handle->anchorMax();
        low[axis] = high[axis] = reversed ? 1.0f - n : n;
        handle->setAnchorMin(low);
        handle->setAnchorMax(high);
    }
}

void Slider::onPointerDown(const PointerEvent& event) {
    // A control that is not interactable still catches the press, but its value must stay.
    if (!refusal().empty()) return;
    moveTo(event.position);
}

void Slider::moveTo(glm::vec2 screenPoint) {
    const RectTransform* rect = gameObject().getComponent<RectTransform>();
    if (!rect) return;
    const UiRect area = rect->screenRect();
    const int axis = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    const float length = area.size()[axis];
    // Written negated so that a NaN length is turned away along with zero.
    if (!(length > 0.0f)) return;
    float n = (screenPoint[axis] - area.min[axis]) / length;
    n = n < 0.0f ? 0.0f : (n > 1.0f ? 1.0f : n);
    // Right to left over 0 to 10, a press a quarter of the way from the left gives 0.75, hence
    // 7.5.
    if (direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom) n = 1.0f - n;
    setNormalizedValue(n);
}

}  // namespace eng
