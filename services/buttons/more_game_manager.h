// The more-games button. On becoming active it asks the host "SetMoreGame" whether to show
// itself; the answer "-1" hides it. A press asks the host "MoreGame" to open the publisher's
// page of more games.
#pragma once

#include <string>
#include <string_view>

#include "services/buttons/service_element.h"

class MoreGameManager : public services::ServiceButton {
public:
    MoreGameManager();

    // Host call "SetMoreGame" with the three strings in this order.
    void SetMoreGame(const std::string& MoreGameManagerName, const std::string& SetMethod, const std::string& testValue) const {
        ask(MoreGameManagerName, SetMethod, testValue);
    }
    // The host's answer.
    void setMoreGame(std::string_view value) { answer(value); }
    // Host call "MoreGame"; also what a press does.
    void MoreGame() { open(); }

    static void reflect(eng::TypeBuilder<MoreGameManager>& t);
};
