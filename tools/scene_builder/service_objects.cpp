#include "tools/scene_builder/service_objects.h"

#include "engine/ui/image.h"
#include "services/buttons/email_manager.h"
#include "services/buttons/more_game_manager.h"
#include "services/buttons/policy_manager.h"
#include "tools/scene_builder/scene_parts.h"

namespace tools {

namespace {

const Layout kFill{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}};

// A pressable element in the top right corner, `row` buttons down, with an empty label that
// the component's set-up captions.
eng::GameObject& cornerButton(const std::string& id, eng::GameObject& panel, int row) {
    const glm::vec2 at{-20.0f, -20.0f - 70.0f * static_cast<float>(row)};
    const Layout corner{{1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, at, {180.0f, 56.0f}};
    eng::GameObject& button = makeElement(id, "ServiceButton", panel, corner);
    button.addComponent<eng::Image>().setColor({1.0f, 1.0f, 1.0f, 0.85f});
    makeLabel(id + "/label", "Label", button, kFill, "", 26, eng::Color::black());
    return button;
}

}  // namespace

void addServiceObjects(eng::GameObject& panel) {
    eng::GameObject& email = makeElement("canvas/menu/email", "EmailLabel", panel, kFill);
    makeLabel("canvas/menu/email/label", "EmailText", email, kFill, "", 20, eng::Color::white());
    // In the editor's way: attaching runs each component's set-up.
    email.addComponent<EmailManager>();
    cornerButton("canvas/menu/more-games", panel, 0).addComponent<MoreGameManager>();
    cornerButton("canvas/menu/policy", panel, 1).addComponent<PolicyManager>();
}

}  // namespace tools
