/*
 * Measures a panel laid out in the scene and runs its opening and closing on request. A request
 * stops an animation in the other direction, then starts its own unless that is already running;
 * the label changes in the end hooks, not here.
 */
#include "overlay/popout/pop_out_controller.h"

#include <string>
#include <vector>


ENG_REGISTER(PopOutController);

void PopOutController::reflect(eng::TypeBuilder<PopOutController>& t) {
    reflectShared(t);
    t.field("Btn_text", &PopOutController::Btn_text)
        .needs(eng::need())
        .field("_openStr", &PopOutController::_openStr)
        .field("_closeStr", &PopOutController::_closeStr)
        .field("_image", &PopOutController::_image)
        .op("OpenPanel", static_cast<void (PopOutController::*)()>(&PopOutController::OpenPanel))
        .op("OpenPanel", &PopOutController::OpenPanelWith)
        // The start hook resizes the object's own rectangle.
        .ownNeeds(eng::need().has<eng::RectTransform>());
}

void PopOutController::onStart() {
    // Replaces any _rect set in the scene, and must precede the size read below.
    _rect = gameObject().getComponent<eng::RectTransform>();
    const glm::vec2 size = _rect->sizeDelta();
    // Any direction but Vertical takes the width: a 40 x 300 rectangle popping horizontally gets
    // initSize 40 and, with popSize 87.5, opens to 127.5.
    initSize = _popOutDirection == popDir::Vertical ? size.y : size.x;
    SetSize(initSize);
    Btn_text->setText(_closeStr);
}

void PopOutController::OpenPanel() {
    if (PanelInCloseAnimal) stopAnimation();
    // An opening already under way goes on.
    if (!PanelInOpenAnimal) startOpening();
}

void PopOutController::ClosePanel() {
    // The stop clears the opening flag, so the two animations do not drive the size together.
    if (PanelInOpenAnimal) stopAnimation();
    if (!PanelInCloseAnimal) startClosing();
}
