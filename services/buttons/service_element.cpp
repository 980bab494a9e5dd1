/*
 * Carries the exchange between service elements and the host: questions and page requests both
 * leave through TaviADManager::ShowAD, and answers are checked for the hiding value.
 */
#include "services/buttons/service_element.h"

#include "ads/tavi_ad_manager.h"
#include "engine/core/engine.h"
#include "engine/ui/text.h"

namespace services {

// The name is read at each enabling, so a renamed object asks under its current name.
void ServiceElement::onEnable() { ask(name(), std::string(words_.answer), TestValue); }

void ServiceElement::ask(const std::string& target, const std::string& method, const std::string& value) const {
    TaviADManager::ShowAD(std::string(words_.askMethod), target, method, value);
}

bool ServiceElement::hideOnMinusOne(std::string_view value) {
    // Exact match: "-10" or "-1 " returns false and leaves the object showing.
    if (value != "-1") return false;
    eng::log("隐藏" + name());
    gameObject().setActive(false);
    return true;
}

void ServiceElement::prepare() {
    eng::log(words_.ready);
    // A second set-up finds the name right and logs only the ready line.
    if (name() != words_.objectName) {
        eng::log(words_.renamed);
        gameObject().setName(std::string(words_.objectName));
    }
}

void ServiceButton::onPointerDown(const eng::PointerEvent&) { open(); }

void ServiceButton::onEditorAttach() {
    prepare();
    if (auto* label = gameObject().getComponentInChildren<eng::Text>(true)) {
        eng::log(page_.captionLine);
        label->setText(std::string(page_.caption));
    }
}

void ServiceButton::open() const { TaviADManager::ShowAD(std::string(page_.method)); }

}  // namespace services
