// The customer-service e-mail label. On becoming active it asks the host "SetEmail" which
// mailbox to show; the host answers with the account, or "-1" to hide the label. The label
// shows "客服邮箱：" + account + the build's mail domain; until the host answers it shows the
// set-up text, made from TestValue.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/text.h"
#include "services/buttons/service_element.h"

class EmailManager : public services::ServiceElement {
public:
    // The label that shows the address; set-up takes the first label below when it is empty.
    eng::Ref<eng::Text> EmailNum;

    EmailManager();

    // Asks the host; a button on the same object is disabled, so the label takes no presses.
    void onEnable() override;
    // Set-up: ready line, name, anchoring to the parent's top left corner and, while EmailNum
    // is empty, the label's text and style.
    void onEditorAttach() override;

    // Host call "SetEmail" with the three strings in this order.
    void SetEmail(const std::string& EmailManagerName, const std::string& SetMethod, const std::string& testValue) const {
        ask(EmailManagerName, SetMethod, testValue);
    }
    // The host's answer: "-1" hides the label, any other value is the account to show.
    void setEmail(std::string_view value);

    // "客服邮箱：" + account + the mail domain.
    static std::string address(std::string_view account);

    static void reflect(eng::TypeBuilder<EmailManager>& t);
};
