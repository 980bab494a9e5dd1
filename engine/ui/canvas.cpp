/*
 * Turns screen pixels into canvas units and keeps the settings that decide the ratio. Scene data
 * passes the checks in reflect(), while code goes through the setters, so scale() can divide by
 * the reference resolution and size() by the scale. Both read the Screen service on each call and
 * cache nothing, so a resized screen shows at once. A canvas is registered with UiSystem from
 * onEnable() until onDisable().
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/screen.h"
#include "engine/ui/ui_system.h"

namespace eng {

ENG_REGISTER(Canvas);

namespace {

void checkPositive(float v) {
    // Negated so that NaN, which fails every comparison, is refused along with zero and negative
    // values.
    if (!(v > 0.0f)) throw FieldError("must be above 0");
}

}  // namespace

void Canvas::reflect(TypeBuilder<Canvas>& t) {
    t.field("sortingOrder", &Canvas::sortingOrder_,
            [](int v) {
                if (v < kMinSortingOrder || v > kMaxSortingOrder)
                    throw FieldError("a sorting order lies from -32768 to 32767");
            })
        .field("scaleMode", &Canvas::scaleMode_)
        .field("scaleFactor", &Canvas::scaleFactor_, checkPositive)
        .field("referenceResolution", &Canvas::referenceResolution_,
               [](const glm::vec2& v) {
                   if (!(v.x > 0.0f && v.y > 0.0f)) throw FieldError("a reference resolution must be above 0 both ways");
               })
        .field("matchWidthOrHeight", &Canvas::match_, [](float v) {
            if (!(v >= 0.0f && v <= 1.0f)) throw FieldError("a match lies from 0 to 1");
        });
}

// Code gets the nearest allowed order, whereas scene data outside the range is refused: 40000
// becomes 32767 here but raises a FieldError in reflect().
void Canvas::setSortingOrder(int order) { sortingOrder_ = std::clamp(order, kMinSortingOrder, kMaxSortingOrder); }

void Canvas::setScaleFactor(float factor) {
    if (!(factor > 0.0f)) throw std::invalid_argument("a canvas scale factor must be above 0");
    scaleFactor_ = factor;
}

void Canvas::setReferenceResolution(glm::vec2 resolution) {
    if (!(resolution.x > 0.0f && resolution.y > 0.0f))
        throw std::invalid_argument("a reference resolution must be above 0 both ways");
    referenceResolution_ = resolution;
}

void Canvas::setMatchWidthOrHeight(float match) { match_ = std::clamp(match, 0.0f, 1.0f); }

float Canvas::scale() const {
    if (scaleMode_ == ScaleMode::ConstantPixelSize) return scaleFactor_;
    const Screen& screen = Engine::current().service<Screen>();
    // Without a screen area the logarithms below would have no finite result, so one unit counts
    // as one pixel.
    if (screen.width <= 0 || screen.height <= 0) return 1.0f;
    const float logWidth = std::log2(static_cast<float>(screen.width) / referenceResolution_.x);
    const float logHeight = std::log2(static_cast<float>(screen.height) / referenceResolution_.y);
    // With a 1280 by 720 reference, a 2560 by 720 screen gives logarithms 1 and 0; a match of 0.5
    // blends them to 0.5, a scale of about 1.41, where 0 would give 2 and 1 would give 1.
    return std::exp2(logWidth + (logHeight - logWidth) * match_);
}

glm::vec2 Canvas::size() const {
    const Screen& screen = Engine::current().service<Screen>();
    return glm::vec2(static_cast<float>(screen.width), static_cast<float>(screen.height)) / scale();
}

bool Canvas::isRootCanvas() const { return rootCanvasOf(gameObject()) == this; }

void Canvas::onEnable() { Engine::current().service<UiSystem>().addCanvas(*this); }
void Canvas::onDisable() {
    // Uses the lookup that may return null, so a canvas can still be disabled when no UiSystem is
    // present.
    if (UiSystem* ui = Engine::current().findService<UiSystem>()) ui->removeCanvas(*this);
}

Canvas* rootCanvasOf(const GameObject& object) {
    Canvas* found = nullptr;
    // Climbs to the top without stopping at the first hit; each canvas found higher up replaces
    // the one before, which leaves the outermost.
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject().getComponent<Canvas>()) found = c;
    return found;
}

}  // namespace eng
