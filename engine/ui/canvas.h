// The root of a user-interface tree. A canvas covers the whole screen; its scaler decides how
// many pixels one canvas unit takes, so that layouts written for a reference resolution keep
// their proportions on other screens. Canvases with a higher sorting order are drawn above, and
// take pointer events first. A canvas inside another canvas is laid out as an ordinary element
// of the outer one, and is sorted with it.
#pragma once

#include <array>
#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"

namespace eng {

class Canvas : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    static constexpr int kMinSortingOrder = -32768;
    static constexpr int kMaxSortingOrder = 32767;

    int sortingOrder() const { return sortingOrder_; }
    // Kept within kMinSortingOrder to kMaxSortingOrder.
    void setSortingOrder(int order);

    ScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(ScaleMode mode) { scaleMode_ = mode; }
    // Pixels per canvas unit with ConstantPixelSize.
    float scaleFactor() const { return scaleFactor_; }
    void setScaleFactor(float factor);
    // With ScaleWithScreenSize: the screen size, in pixels, for which one canvas unit is one pixel.
    glm::vec2 referenceResolution() const { return referenceResolution_; }
    void setReferenceResolution(glm::vec2 resolution);
    // With ScaleWithScreenSize: 0 follows the screen's width, 1 its height, between them a blend
    // (on a logarithmic scale, so that halving and doubling weigh the same).
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float match);

    // Pixels per canvas unit on the current screen.
    float scale() const;
    // The canvas's own size in canvas units: the screen divided by scale().
    glm::vec2 size() const;
    // No canvas above this one in the hierarchy.
    bool isRootCanvas() const;

    void onEnable() override;
    void onDisable() override;

    static void reflect(TypeBuilder<Canvas>& t);

private:
    int sortingOrder_ = 0;
    ScaleMode scaleMode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1.0f;
    glm::vec2 referenceResolution_{1280.0f, 720.0f};
    float match_ = 0.0f;
};

template <>
struct EnumNames<Canvas::ScaleMode> {
    static constexpr std::array names{"ConstantPixelSize", "ScaleWithScreenSize"};
};

// The outermost canvas at or above object; null when it lies under none.
Canvas* rootCanvasOf(const GameObject& object);

}  // namespace eng
