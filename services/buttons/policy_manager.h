// The privacy-policy button. On becoming active it asks the host "SetPolicy" whether to show
// itself; the answer "-1" hides it. A press asks the host "Policy" to open the publisher's
// privacy policy.
#pragma once

#include <string>
#include <string_view>

#include "services/buttons/service_element.h"

class PolicyManager : public services::ServiceButton {
public:
    PolicyManager();

    // Host call "SetPolicy" with the three strings in this order.
    void SetPolicy(const std::string& PolicyManagerName, const std::string& SetMethod, const std::string& testValue) const {
        ask(PolicyManagerName, SetMethod, testValue);
    }
    // The host's answer.
    void setPolicy(std::string_view value) { answer(value); }
    // Host call "Policy"; also what a press does.
    void Policy() { open(); }

    static void reflect(eng::TypeBuilder<PolicyManager>& t);
};
