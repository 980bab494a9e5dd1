// Small helpers for building scenes by code: objects with readable ids, trigger volumes, animal
// figures and user-interface elements.
#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/game_object.h"
#include "engine/registry/value.h"
#include "engine/ui/color.h"

namespace eng {
class BoxCollider;
}

namespace tools {

// A new object under parent (a root without one) at a local position and heading (degrees
// about y), with `id` as its id in the file.
eng::GameObject& makeObject(const std::string& id, const std::string& name, eng::GameObject* parent = nullptr,
                            glm::vec3 position = glm::vec3(0.0f), float heading = 0.0f);

// A trigger box of `size` (m) standing on the ground: its object stands `height` above the
// ground (m), and the box reaches from half a metre below the ground up to size.y - 0.5.
eng::BoxCollider& addGroundTrigger(eng::GameObject& object, glm::vec3 size, float height);

// A figure (an animal, a cage): an object sized like it (scale in metres), drawn as a box of
// that colour, no behaviour.
eng::GameObject& makeFigure(const std::string& id, const std::string& name, eng::GameObject& parent, glm::vec3 position,
                            glm::vec3 size, eng::Color color);
// A coloured flat patch on the ground under a marker that stands `height` above it (m).
void addGroundPatch(eng::GameObject& object, glm::vec2 size, float height, eng::Color color);

// A user-interface element under parent: anchors, pivot, position and size in canvas units.
struct Layout {
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 position{0.0f};
    glm::vec2 size{100.0f};
};
eng::GameObject& makeElement(const std::string& id, const std::string& name, eng::GameObject& parent, const Layout& layout);
// A text label on a new element.
eng::GameObject& makeLabel(const std::string& id, const std::string& name, eng::GameObject& parent, const Layout& layout,
                           const std::string& text, int fontSize, eng::Color color);
// A full-canvas element with a tinted image (a panel, an overlay).
eng::GameObject& makePanel(const std::string& id, const std::string& name, eng::GameObject& parent, eng::Color tint);
// A button with a label whose click calls `operation` (with `argument`, if any) on the first
// component of type `type` on target.
eng::GameObject& makeButton(const std::string& id, const std::string& name, eng::GameObject& parent, const Layout& layout,
                            const std::string& label, eng::GameObject& target, std::string_view type,
                            std::string_view operation, const eng::Arg& argument = {});
// A canvas scaled with the screen from 1280 x 720.
eng::GameObject& makeCanvas(const std::string& id, const std::string& name);

// The sound manager with its two sources and the game's five clips.
eng::GameObject& makeSoundManager();
// The ad bridge's object and the interstitial manager, which every menu scene holds.
void makeAdObjects();

}  // namespace tools
