#include "tools/scene_builder/scene_parts.h"

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace tools {

namespace {
constexpr float kBelowGround = 0.5f;  // m a trigger box reaches under the ground
}  // namespace

eng::GameObject& makeObject(const std::string& id, const std::string& name, eng::GameObject* parent, glm::vec3 position,
                            float heading) {
    eng::GameObject& o = eng::World::current().createObject(name, parent ? &parent->transform() : nullptr);
    o.setFileId(id);
    o.transform().setLocalPosition(position);
    if (heading != 0.0f) o.transform().setLocalEulerAngles({0.0f, heading, 0.0f});
    return o;
}

eng::BoxCollider& addGroundTrigger(eng::GameObject& object, glm::vec3 size, float height) {
    auto& box = object.addComponent<eng::BoxCollider>();
    box.isTrigger = true;
    box.size = size;
    box.center = {0.0f, size.y / 2 - kBelowGround - height, 0.0f};
    return box;
}

eng::GameObject& makeFigure(const std::string& id, const std::string& name, eng::GameObject& parent, glm::vec3 position,
                            glm::vec3 size) {
    eng::GameObject& figure = makeObject(id, name, &parent, position);
    figure.transform().setLocalScale(size);
    return figure;
}

eng::GameObject& makeElement(const std::string& id, const std::string& name, eng::GameObject& parent, const Layout& layout) {
    eng::GameObject& o = makeObject(id, name, &parent);
    auto& rect = o.addComponent<eng::RectTransform>();
    rect.setAnchorMin(layout.anchorMin);
    rect.setAnchorMax(layout.anchorMax);
    rect.setPivot(layout.pivot);
    rect.setAnchoredPosition(layout.position);
    rect.setSizeDelta(layout.size);
    return o;
}

eng::GameObject& makeLabel(const std::string& id, const std::string& name, eng::GameObject& parent, const Layout& layout,
                           const std::string& text, int fontSize, eng::Color color) {
    eng::GameObject& o = makeElement(id, name, parent, layout);
    auto& label = o.addComponent<eng::Text>();
    label.setText(text);
    label.setFontSize(fontSize);
    label.setAlignment(eng::TextAnchor::MiddleCenter);
    label.setColor(color);
    return o;
}

}  // namespace tools
