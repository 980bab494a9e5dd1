// The menu focus of UiSystem: which controls take it, how the direction keys move it, what
// Confirm and Back press. The first request puts the focus on the first control in reading
// order, passing over a way back that stands in a row of its own (a Home button in a corner). A control takes the focus when the pointer could press it at its
// centre now (reachable), so the focus keeps to the topmost panel and skips a level button
// whose lock catches the pointer. Moving goes to the nearest control whose centre lies that way:
// nearest by the gap between the two rectangles along the direction, a gap across it counting
// twice (so a wide slider right below a small toggle is nearer than a toggle two rows down); a
// focused slider takes Left and Right as steps of its value (1 with whole numbers, else a tenth
// of its range).
#include <algorithm>
#include <cmath>

#include "engine/core/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/navigation_back.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_system.h"

namespace eng {

namespace {

UiRect rectOf(const Selectable& control) {
    const RectTransform* rect = control.gameObject().getComponent<RectTransform>();
    return rect ? rect->screenRect() : UiRect{};
}

glm::vec2 centreOf(const Selectable& control) { return rectOf(control).center(); }

// How far `to` lies from `from` going `way` (a unit axis): the gap between the rectangles along
// it and across it (0 where they overlap).
glm::vec2 gapsBetween(const UiRect& from, const UiRect& to, glm::vec2 way) {
    const int along = way.x != 0.0f ? 0 : 1;
    const int across = 1 - along;
    const float gap = way[along] > 0.0f ? to.min[along] - from.max[along] : from.min[along] - to.max[along];
    const float side = std::max({0.0f, to.min[across] - from.max[across], from.min[across] - to.max[across]});
    return {std::max(0.0f, gap), side};
}

const NavigationBack* backMark(const Selectable& control) {
    const NavigationBack* mark = control.gameObject().getComponent<NavigationBack>();
    return mark && mark->enabled() ? mark : nullptr;
}

// Screen pixels a unit step of each intent moves by.
glm::vec2 directionOf(NavIntent intent) {
    switch (intent) {
        case NavIntent::Up: return {0.0f, 1.0f};
        case NavIntent::Down: return {0.0f, -1.0f};
        case NavIntent::Left: return {-1.0f, 0.0f};
        case NavIntent::Right: return {1.0f, 0.0f};
        default: return {0.0f, 0.0f};
    }
}

bool isDirection(NavIntent intent) { return directionOf(intent) != glm::vec2(0.0f); }

// A way back that sits in a row of its own (Home in a corner) is no place to start from; one
// in a row with others (Resume beside Restart) is.
bool backAlone(const Selectable& control, const std::vector<Selectable*>& candidates) {
    if (!backMark(control)) return false;
    const RectTransform* rect = control.gameObject().getComponent<RectTransform>();
    const float half = rect ? rect->screenRect().height() / 2.0f : 0.0f;
    const float y = centreOf(control).y;
    return std::none_of(candidates.begin(), candidates.end(),
                        [&](const Selectable* s) { return s != &control && std::abs(centreOf(*s).y - y) <= half; });
}

// A driving view's pause button among the controls: the keys drive.
bool inPlayAmong(const std::vector<Selectable*>& candidates) {
    return std::any_of(candidates.begin(), candidates.end(), [](const Selectable* s) {
        const NavigationBack* mark = backMark(*s);
        return mark && mark->inPlay;
    });
}

// Left and Right on a horizontal slider, Up and Down on a vertical one, change its value.
bool stepSlider(Slider& slider, NavIntent intent) {
    using D = Slider::Direction;
    const bool horizontal = slider.direction() == D::LeftToRight || slider.direction() == D::RightToLeft;
    float sign = 0.0f;
    if (horizontal && (intent == NavIntent::Left || intent == NavIntent::Right)) sign = intent == NavIntent::Right ? 1.0f : -1.0f;
    if (!horizontal && (intent == NavIntent::Up || intent == NavIntent::Down)) sign = intent == NavIntent::Up ? 1.0f : -1.0f;
    if (sign == 0.0f) return false;
    if (slider.direction() == D::RightToLeft || slider.direction() == D::TopToBottom) sign = -sign;
    const float step = slider.wholeNumbers() ? 1.0f : (slider.maxValue() - slider.minValue()) / 10.0f;
    slider.setValue(slider.value() + sign * step);
    return true;
}

}  // namespace

bool UiSystem::reachable(const Selectable& control) const {
    if (!control.refusal().empty()) return false;
    const RectTransform* rect = control.gameObject().getComponent<RectTransform>();
    if (!rect) return false;
    const glm::vec2 c = rect->screenRect().center();
    const Screen& screen = Engine::current().service<Screen>();
    if (c.x < 0.0f || c.y < 0.0f || c.x > static_cast<float>(screen.width) || c.y > static_cast<float>(screen.height))
        return false;
    return controlFrom(raycast(c)) == &control;
}

std::vector<Selectable*> UiSystem::focusable() const {
    std::vector<Selectable*> found;
    for (Selectable* control : allControls<Selectable>())
        if (reachable(*control)) found.push_back(control);
    // Reading order: rows of 8 pixels from the top, then from the left.
    auto key = [](const Selectable* s) {
        const glm::vec2 c = centreOf(*s);
        return std::pair(-std::floor(c.y / 8.0f), c.x);
    };
    std::stable_sort(found.begin(), found.end(), [&](const Selectable* a, const Selectable* b) { return key(a) < key(b); });
    return found;
}

Selectable* UiSystem::focused() const {
    Selectable* control = focus_.get();
    return control && reachable(*control) ? control : nullptr;
}

void UiSystem::setFocus(Selectable* control) { focus_ = control; }

bool UiSystem::drivingView() const { return inPlayAmong(focusable()); }

bool UiSystem::takeNavigationFrame(std::uint64_t frame) {
    if (frame == navigationFrame_) return false;
    navigationFrame_ = frame;
    return true;
}

bool UiSystem::pressBack(const std::vector<Selectable*>& candidates) {
    // The marked control drawn last lies on top.
    Selectable* back = nullptr;
    std::size_t backAt = 0;
    const std::vector<DrawItem> items = drawList();
    for (Selectable* s : candidates) {
        if (!backMark(*s)) continue;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].element == &s->gameObject() && (!back || i >= backAt)) {
                back = s;
                backAt = i;
            }
    }
    if (!back) return false;
    return click(*back).empty();
}

bool UiSystem::navigate(NavIntent intent) {
    const std::vector<Selectable*> candidates = focusable();
    if (intent == NavIntent::Back) return pressBack(candidates);
    // The keys drive the truck: no focus to move or press.
    if (inPlayAmong(candidates) || candidates.empty()) return false;

    Selectable* current = focus_.get();
    if (!current || std::find(candidates.begin(), candidates.end(), current) == candidates.end()) {
        // The first request shows where the focus is: on the first control in reading order
        // that is not a way back standing alone.
        auto first = std::find_if(candidates.begin(), candidates.end(),
                                  [&](const Selectable* s) { return !backAlone(*s, candidates); });
        focus_ = first != candidates.end() ? *first : candidates.front();
        return true;
    }
    if (intent == NavIntent::Confirm) {
        if (!current->takesClicks()) return false;
        return click(*current).empty();
    }
    if (auto* slider = dynamic_cast<Slider*>(current); slider && stepSlider(*slider, intent)) return true;
    if (!isDirection(intent)) return false;

    const UiRect from = rectOf(*current);
    const glm::vec2 way = directionOf(intent);
    Selectable* best = nullptr;
    float bestScore = 0.0f;
    for (Selectable* s : candidates) {
        if (s == current) continue;
        const glm::vec2 d = centreOf(*s) - from.center();
        if (d.x * way.x + d.y * way.y < 1.0f) continue;
        const glm::vec2 gaps = gapsBetween(from, rectOf(*s), way);
        const float score = gaps.x + 2.0f * gaps.y;
        if (!best || score < bestScore) {
            best = s;
            bestScore = score;
        }
    }
    if (!best) return false;
    focus_ = best;
    return true;
}

}  // namespace eng
