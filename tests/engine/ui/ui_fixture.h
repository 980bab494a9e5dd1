// Small builders for user-interface tests: canvases and elements made by code, and a component
// whose operations and pointer-down handler write log lines ("NAME Hit", "NAME pressed").
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/engine.h"
#include "engine/registry/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"

namespace uitest {

class UiTarget : public eng::Component {
public:
    void Hit() { eng::log(name() + " Hit"); }
    void Take(int v) { eng::log(name() + " Take int " + std::to_string(v)); }
    void Take(float v) { eng::log(name() + " Take float " + std::to_string(v)); }
    void Flag(bool v) { eng::log(name() + " Flag " + (v ? "true" : "false")); }
    void Say(const std::string& text) { eng::log(name() + " Say " + text); }
    void Fail() { throw std::runtime_error("boom"); }
    void onPointerDown(const eng::PointerEvent&) override { eng::log(name() + " pressed"); }

    static void reflect(eng::TypeBuilder<UiTarget>& t) {
        t.op("Hit", &UiTarget::Hit)
            .op("Take", static_cast<void (UiTarget::*)(int)>(&UiTarget::Take))
            .op("Take", static_cast<void (UiTarget::*)(float)>(&UiTarget::Take))
            .op("Flag", &UiTarget::Flag)
            .op("Say", &UiTarget::Say)
            .op("Fail", &UiTarget::Fail);
    }
};
inline const eng::TypeInfo& uiTargetType = eng::registerType<UiTarget>("UiTarget");

// A root canvas of one pixel per unit.
inline eng::GameObject& makeCanvas(std::string name, int sortingOrder = 0) {
    eng::GameObject& o = eng::createObject(std::move(name));
    o.addComponent<eng::RectTransform>();
    o.addComponent<eng::Canvas>().setSortingOrder(sortingOrder);
    return o;
}

// An element anchored at its parent's centre, `position` from it, `size` large.
inline eng::GameObject& makeElement(std::string name, eng::GameObject& parent, glm::vec2 position, glm::vec2 size) {
    eng::GameObject& o = eng::World::current().createObject(std::move(name), &parent.transform());
    auto& rect = o.addComponent<eng::RectTransform>();
    rect.setAnchoredPosition(position);
    rect.setSizeDelta(size);
    return o;
}

// An element with an image and a button.
inline eng::Button& makeButton(std::string name, eng::GameObject& parent, glm::vec2 position, glm::vec2 size) {
    eng::GameObject& o = makeElement(std::move(name), parent, position, size);
    o.addComponent<eng::Image>();
    return o.addComponent<eng::Button>();
}

}  // namespace uitest
