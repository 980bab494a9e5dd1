// What both pop-out panels share: a layout rectangle that slides out of a screen edge by growing
// along one axis, following an easing curve over AnimaTime seconds of scaled time, one size
// step at the end of each frame, and slides back along the same curve mirrored.
//
// States: closed (size initSize) -> opening -> open (initSize + popSize, _openPanel) ->
// closing -> closed. A request for the other direction during an animation stops it and
// starts the other one from the beginning of its curve; ChangePanelState acts only when no
// animation runs. The panel's size is its rectangle's size relative to its anchors (width and
// height for anchors that meet in one point); the other axis keeps PanelWidth or PanelHeight.
#pragma once

#include <array>
#include <cstdint>

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"
#include "engine/registry/type_registry.h"
#include "engine/routine/routine.h"
#include "engine/ui/rect_transform.h"

class PopOutPanel : public eng::Component {
public:
    // The axis the panel grows along; any other value leaves the size alone.
    enum class popDir : std::int32_t { Horizontal = 0, Vertical = 1 };

    float initSize = 0.0f;  // size along the pop axis when closed
    float popSize = 87.5f;  // growth when open
    float PanelWidth = 300.0f;   // width kept while popping vertically
    float PanelHeight = 300.0f;  // height kept while popping horizontally
    eng::Ref<eng::RectTransform> _rect;
    popDir _popOutDirection = popDir::Horizontal;
    bool _openPanel = false;
    eng::AnimationCurve OpenCurve;  // evaluated at times 0 to 1
    float AnimaTime = 1.0f;         // seconds of one opening or closing
    bool PanelInOpenAnimal = false;
    bool PanelInCloseAnimal = false;

    bool PanelInAnimal() const { return PanelInOpenAnimal || PanelInCloseAnimal; }

    virtual void OpenPanel() = 0;
    virtual void ClosePanel() = 0;
    // Closes an open panel, opens a closed one; nothing during an animation.
    void ChangePanelState();

    void SetSize(float value);
    void SetWidth(float width);
    void SetHeight(float height);

    eng::Routine OpenAnimal();
    eng::Routine CloseAnimal();

protected:
    // Ends either animation (every routine of this component) and clears its flag; true when
    // one ran.
    bool stopAnimation();
    void startOpening();
    void startClosing();
    // One opening or closing: a size step at the end of every frame, then the end state.
    eng::Routine animate(bool opening);
    // Run when an animation has reached its end.
    virtual void onOpened() {}
    virtual void onClosed() {}

    // Registers the fields and operations both panels share.
    template <class T>
    static void reflectShared(eng::TypeBuilder<T>& t) {
        t.field("popSize", &T::popSize)
            .field("PanelWidth", &T::PanelWidth)
            .field("PanelHeight", &T::PanelHeight)
            .field("_rect", &T::_rect)
            .field("_popOutDirection", &T::_popOutDirection)
            .field("OpenCurve", &T::OpenCurve)
            .field("AnimaTime", &T::AnimaTime)
            .op("ClosePanel", &T::ClosePanel)
            .op("ChangePanelState", &T::ChangePanelState)
            .op("SetSize", &T::SetSize)
            .op("SetWidth", &T::SetWidth)
            .op("SetHeight", &T::SetHeight);
    }
};

template <>
struct eng::EnumNames<PopOutPanel::popDir> {
    static constexpr std::array names{"Horizontal", "Vertical"};
};
