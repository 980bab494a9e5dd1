// A scene of many user-interface controls for the benchmarks: small panels, each with nine
// children (images with buttons, labels, images with toggles), one child in nine inactive.
#pragma once

#include <cstddef>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace bench {

inline eng::GameObject& element(const char* name, eng::GameObject* parent, glm::vec2 at, glm::vec2 size) {
    eng::GameObject& o = eng::World::current().createObject(name, parent ? &parent->transform() : nullptr);
    auto& rect = o.addComponent<eng::RectTransform>();
    rect.setAnchoredPosition(at);
    rect.setSizeDelta(size);
    return o;
}

// Panels until `objects` objects exist.
inline void buildPanels(std::size_t objects) {
    std::size_t made = 0;
    while (made < objects) {
        eng::GameObject& panel = element("Panel", nullptr, {0, 0}, {400, 300});
        panel.addComponent<eng::Image>();
        ++made;
        for (int i = 0; i < 9 && made < objects; ++i, ++made) {
            eng::GameObject& child = element("Child", &panel, {0, 0}, {40, 40});
            switch (i % 3) {
                case 0: child.addComponent<eng::Image>(); child.addComponent<eng::Button>(); break;
                case 1: child.addComponent<eng::Text>(); break;
                default: child.addComponent<eng::Image>(); child.addComponent<eng::Toggle>(); break;
            }
            if (i == 4) child.setActive(false);  // inactive controls count too
        }
    }
}

}  // namespace bench
