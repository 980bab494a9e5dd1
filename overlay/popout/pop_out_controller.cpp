#include "overlay/popout/pop_out_controller.h"

#include <string>
#include <vector>

#include "engine/registry/lint_checks.h"

ENG_REGISTER(PopOutController);

void PopOutController::reflect(eng::TypeBuilder<PopOutController>& t) {
    reflectShared(t);
    t.field("Btn_text", &PopOutController::Btn_text)
        .field("_openStr", &PopOutController::_openStr)
        .field("_closeStr", &PopOutController::_closeStr)
        .field("_image", &PopOutController::_image)
        .op("OpenPanel", static_cast<void (PopOutController::*)()>(&PopOutController::OpenPanel))
        .op("OpenPanel", &PopOutController::OpenPanelWith)
        .lint([](const PopOutController& p) {
            std::vector<std::string> faults;
            // The start hook resizes the object's own rectangle.
            if (!p.gameObject().getComponent<eng::RectTransform>()) faults.emplace_back("its object has no RectTransform");
            eng::requireSet(faults, "Btn_text", p.Btn_text);
            return faults;
        });
}

void PopOutController::onStart() {
    _rect = gameObject().getComponent<eng::RectTransform>();
    const glm::vec2 size = _rect->sizeDelta();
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
    if (PanelInOpenAnimal) stopAnimation();
    if (!PanelInCloseAnimal) startClosing();
}
