// What the publisher's service elements (the customer-service e-mail label, the more-games and
// privacy-policy buttons) have in common: the host decides whether each is shown. Every time
// an element becomes active it asks the host, naming its own scene object as the one to answer;
// the answer "-1" hides the element, any other keeps it. Until the host answers, and when it
// cannot (no host, no such method), the element stays as the scene set it up.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"

namespace eng {
struct PointerEvent;
}

namespace services {

// The mail domain of the customer-service address, a setting of this build.
inline constexpr std::string_view kMailDomain = "@tavigame.com";

// What one kind of element sends and says.
struct ServiceWords {
    std::string_view objectName;  // its scene object's name after set-up: "Tavi_MoreGameManager"
    std::string_view askMethod;   // host method asked on becoming active: "SetMoreGame"
    std::string_view answer;      // the host's answer operation: "setMoreGame"
    std::string_view ready;       // set-up line
    std::string_view renamed;     // set-up line when the object gets its name
};

// The page a service button opens, and its caption.
struct ServicePage {
    std::string_view method;       // host method that opens the page: "MoreGame"
    std::string_view captionLine;  // set-up line when the caption is set
    std::string_view caption;      // "更多精彩"
};

class ServiceElement : public eng::Component {
public:
    // The callback value sent with the host request.
    std::string TestValue;

    // Asks the host: askMethod(object name, answer, TestValue).
    void onEnable() override;

protected:
    ServiceElement(const ServiceWords& words, std::string testValue) : TestValue(std::move(testValue)), words_(words) {}

    // The host call askMethod(target, method, value); a failure is the bridge's logged line.
    void ask(const std::string& target, const std::string& method, const std::string& value) const;
    // The answer "-1" (exactly) logs "隐藏" + the object's name and switches the object off.
    bool hideOnMinusOne(std::string_view value);
    // Set-up, first steps: the ready line; the object's name, when it differs.
    void prepare();

private:
    const ServiceWords& words_;
};

// A service button: a press asks the host to open its page.
class ServiceButton : public ServiceElement {
public:
    void onPointerDown(const eng::PointerEvent& event) override;
    // Set-up: ready line, name, and the caption of its first text label, when it has one.
    void onEditorAttach() override;

protected:
    ServiceButton(const ServiceWords& words, const ServicePage& page) : ServiceElement(words, "1"), page_(page) {}

    // The host call page.method() without arguments.
    void open() const;
    // The host's answer: "-1" hides the button, anything else leaves it shown.
    void answer(std::string_view value) { hideOnMinusOne(value); }

private:
    const ServicePage& page_;
};

}  // namespace services
