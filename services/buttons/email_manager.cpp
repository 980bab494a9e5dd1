/*
 * Turns the host's answer into the text of a mail label and, in the editor, gives that label its
 * first text and style. ServiceElement sends the request and handles the hiding answer; both paths
 * here write through EmailNum, which reflect declares as needed.
 */
#include "services/buttons/email_manager.h"

#include "engine/ui/button.h"
#include "engine/ui/outline.h"
#include "engine/ui/rect_transform.h"

ENG_REGISTER(EmailManager);

namespace {
// ServiceElement keeps a reference to these words, not a copy, so they must outlive every
// EmailManager. The third must stay equal to the operation name registered in reflect.
constexpr services::ServiceWords kWords{"Tavi_EmailManager", "SetEmail", "setEmail", "邮箱检测器已就绪", "邮箱管理器名字已重置"};
constexpr eng::Color kGray{0.5f, 0.5f, 0.5f, 1.0f};
}  // namespace

EmailManager::EmailManager() : ServiceElement(kWords, "1234567890") {}

void EmailManager::reflect(eng::TypeBuilder<EmailManager>& t) {
    // The label that shows the address the host answers with.
    t.field("EmailNum", &EmailManager::EmailNum)
        .needs(eng::need())
        .field("TestValue", &EmailManager::TestValue)
        .op("setEmail", &EmailManager::setEmail);
}

std::string EmailManager::address(std::string_view account) {
    return "客服邮箱：" + std::string(account) + std::string(services::kMailDomain);
}

void EmailManager::onEnable() {
    ServiceElement::onEnable();
    if (auto* button = gameObject().getComponent<eng::Button>()) button->setEnabled(false);
}

void EmailManager::setEmail(std::string_view value) {
    // Only exactly "-1" stops here, leaving the old text in place; an empty value goes on and
    // shows the prefix directly followed by the domain.
    if (hideOnMinusOne(value)) return;
    EmailNum->setText(address(value));
}

void EmailManager::onEditorAttach() {
    prepare();
    // A zero-sized rectangle 5 units in from the parent's top left corner; the text runs out of it.
    auto* rect = gameObject().getComponent<eng::RectTransform>();
    if (!rect) rect = &gameObject().addComponent<eng::RectTransform>();
    rect->setInsetAndSizeFromParentEdge(eng::RectTransform::Edge::Left, 5.0f, 0.0f);
    rect->setInsetAndSizeFromParentEdge(eng::RectTransform::Edge::Top, 5.0f, 0.0f);
    // A label that is already set keeps its text and style when set-up runs again; the anchoring
    // above is redone each time.
    if (EmailNum) return;
    EmailNum = gameObject().getComponentInChildren<eng::Text>(true);
    EmailNum->setColor(kGray);
    EmailNum->setText(address(TestValue));
    EmailNum->setFontStyle(eng::FontStyle::Bold);
    EmailNum->setAlignment(eng::TextAnchor::UpperLeft);
    EmailNum->setHorizontalOverflow(eng::HorizontalWrapMode::Overflow);
    EmailNum->setVerticalOverflow(eng::VerticalWrapMode::Overflow);
    EmailNum->setFontSize(20);
    eng::GameObject& labelObject = EmailNum->gameObject();
    // An outline already on the label keeps its own colour and distance.
    if (!labelObject.getComponent<eng::Outline>()) {
        auto& outline = labelObject.addComponent<eng::Outline>();
        outline.setEffectColor(eng::Color::white());
        outline.setEffectDistance({2.0f, 2.0f});
    }
}
