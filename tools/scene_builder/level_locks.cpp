// Level buttons and their locks: the number large on the button; the lock an opaque tile over
// it with a padlock drawn from shapes and "Locked" below it, catching the pointer so that a
// locked level cannot be started from the screen (its button's handler, called by name, still
// starts whatever it is given).
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/click_blocker.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/vector_graphic.h"
#include "tools/scene_builder/player_aids_parts.h"
#include "tools/scene_builder/scene_parts.h"

namespace tools::aids {

namespace {

const eng::Color kTile{0.14f, 0.15f, 0.19f, 1.0f};
const eng::Color kBody{0.95f, 0.75f, 0.2f, 1.0f};
const eng::Color kShackle{0.82f, 0.84f, 0.88f, 1.0f};
const eng::Color kKeyhole{0.14f, 0.15f, 0.19f, 1.0f};
constexpr int kNumberSize = 80;

// A padlock in a box of 64 x 74 units: a shackle (half a ring and two legs) over a body.
void drawPadlock(eng::VectorGraphic& g) {
    std::vector<glm::vec2> shackle{{16.0f, 38.0f}};
    for (int i = 0; i <= 12; ++i) {
        const float a = 3.14159265f * (1.0f - static_cast<float>(i) / 12.0f);
        shackle.push_back({32.0f + 16.0f * std::cos(a), 52.0f + 16.0f * std::sin(a)});
    }
    shackle.push_back({48.0f, 38.0f});
    g.addLine(shackle, 7.0f, kShackle);
    g.addPolygon({{4.0f, 4.0f}, {60.0f, 4.0f}, {60.0f, 42.0f}, {4.0f, 42.0f}}, kBody);
    std::vector<glm::vec2> hole;
    for (int i = 0; i < 12; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 12.0f;
        hole.push_back({32.0f + 5.5f * std::cos(a), 27.0f + 5.5f * std::sin(a)});
    }
    g.addPolygon(hole, kKeyhole);
    g.addPolygon({{29.5f, 12.0f}, {34.5f, 12.0f}, {34.5f, 26.0f}, {29.5f, 26.0f}}, kKeyhole);
}

}  // namespace

void restyleLevelLocks(const std::string& kind, int count) {
    for (int number = 1; number <= count; ++number) {
        const std::string n = std::to_string(number);
        auto* digits = named(kind + "Level" + n + "ButtonLabel").getComponent<eng::Text>();
        digits->setFontSize(kNumberSize);
        digits->setFontStyle(eng::FontStyle::Bold);

        eng::GameObject& lock = named(kind + "Lock" + n);
        lock.getComponent<eng::Image>()->setColor(kTile);
        lock.addComponent<eng::ClickBlocker>();
        const Layout icon{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 14.0f}, {64.0f, 74.0f}};
        eng::GameObject& padlock = makeElement(lock.fileId() + "/padlock", kind + "Padlock" + n, lock, icon);
        drawPadlock(padlock.addComponent<eng::VectorGraphic>());
        padlock.transform().setSiblingIndex(0);

        auto* label = named(kind + "LockLabel" + n).getComponent<eng::Text>();
        label->setFontSize(24);
        auto* rect = label->gameObject().getComponent<eng::RectTransform>();
        rect->setAnchorMin({0.0f, 0.0f});
        rect->setAnchorMax({1.0f, 0.0f});
        rect->setPivot({0.5f, 0.0f});
        rect->setAnchoredPosition({0.0f, 6.0f});
        rect->setSizeDelta({0.0f, 34.0f});
    }
}

}  // namespace tools::aids
