// Every screen of every shipped scene, laid out on a 16:9 window, a 4:3 tablet and a tall phone
// (19.5:9, held sideways): no two controls of one screen overlap and none leaves the screen.
// Controls are the buttons, toggles and sliders, and the elements that take presses of their
// own (the service buttons); a lock picture, which only keeps the pointer off its button, is
// none.
//
// A screen is what one panel shows: the controls under a panel that covers its whole canvas
// (an element stretched over it with a picture that catches the pointer), or under the canvas
// itself outside such panels. Which of a panel's controls happen to be switched on at load does
// not count: any of them may show together. Pop-out panels are laid out open.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/click_blocker.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "overlay/popout/pop_out_panel.h"

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = fs::path(TRUCK_SOURCE_DIR) / "assets";

struct ScreenSize {
    const char* name;
    int width, height;
};
constexpr ScreenSize kSizes[] = {{"16:9", 1280, 720}, {"4:3", 1024, 768}, {"19.5:9", 2340, 1080}};

std::vector<std::string> shippedScenes() {
    std::ifstream in(kAssets / "build.json");
    const nlohmann::json list = nlohmann::json::parse(in);
    return list.at("scenes").get<std::vector<std::string>>();
}

// A panel that covers its canvas: stretched over its parent with no margin, with a picture
// that catches the pointer, directly under a root canvas or under another such panel.
bool coversCanvas(const eng::GameObject& object) {
    const auto* rect = object.getComponent<eng::RectTransform>();
    const auto* image = object.getComponent<eng::Image>();
    if (!rect || !image || !image->raycastTarget() || object.getComponent<eng::Canvas>()) return false;
    return rect->anchorMin() == glm::vec2(0.0f) && rect->anchorMax() == glm::vec2(1.0f) && rect->sizeDelta() == glm::vec2(0.0f);
}

// The screen a control belongs to: its nearest covering panel, else its root canvas.
const eng::GameObject* screenOf(const eng::GameObject& control) {
    for (const eng::Transform* t = control.transform().parent(); t; t = t->parent()) {
        const eng::GameObject& o = t->gameObject();
        if (coversCanvas(o)) return &o;
        if (const auto* canvas = o.getComponent<eng::Canvas>(); canvas && canvas->isRootCanvas()) return &o;
    }
    return nullptr;
}

bool isControl(const eng::GameObject& object) {
    if (object.getComponent<eng::ClickBlocker>()) return false;
    for (const auto& c : object.components())
        if (dynamic_cast<const eng::Selectable*>(c.get()) || c->type().hasPointerDownHook) return true;
    return false;
}

bool overlap(const eng::UiRect& a, const eng::UiRect& b) {
    return a.min.x < b.max.x - 0.5f && b.min.x < a.max.x - 0.5f && a.min.y < b.max.y - 0.5f && b.min.y < a.max.y - 0.5f;
}

std::string where(const eng::UiRect& r) {
    return "(" + std::to_string(static_cast<int>(r.min.x)) + ", " + std::to_string(static_cast<int>(r.min.y)) + ")-(" +
           std::to_string(static_cast<int>(r.max.x)) + ", " + std::to_string(static_cast<int>(r.max.y)) + ")";
}

// The faults of one scene at one size, a line each.
std::vector<std::string> layoutFaults(const std::string& scene, const ScreenSize& size) {
    eng::EngineOptions options;
    options.assets = kAssets;
    options.seed = 0;
    eng::Engine engine(std::move(options));
    eng::Screen& screen = engine.service<eng::Screen>();
    screen.width = size.width;
    screen.height = size.height;
    if (!engine.scenes().loadNow(scene)) return {"the scene does not load"};
    for (const auto& object : engine.world().objects())
        if (auto* popOut = object->getComponent<PopOutPanel>(); popOut && object->getComponent<eng::RectTransform>()) {
            auto* rect = object->getComponent<eng::RectTransform>();
            glm::vec2 open = rect->sizeDelta();
            open[popOut->_popOutDirection == PopOutPanel::popDir::Vertical ? 1 : 0] += popOut->popSize;
            rect->setSizeDelta(open);
        }

    std::vector<std::string> faults;
    std::map<const eng::GameObject*, std::vector<const eng::GameObject*>> screens;
    for (const auto& object : engine.world().objects())
        if (object->getComponent<eng::RectTransform>() && isControl(*object)) screens[screenOf(*object)].push_back(object.get());
    const eng::UiRect whole{{0.0f, 0.0f}, {static_cast<float>(size.width), static_cast<float>(size.height)}};
    for (const auto& [panel, controls] : screens) {
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const eng::GameObject& a = *controls[i];
            const eng::UiRect ra = a.getComponent<eng::RectTransform>()->screenRect();
            if (ra.min.x < whole.min.x - 0.5f || ra.min.y < whole.min.y - 0.5f || ra.max.x > whole.max.x + 0.5f ||
                ra.max.y > whole.max.y + 0.5f)
                faults.push_back("\"" + a.name() + "\" " + where(ra) + " leaves the screen");
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                const eng::GameObject& b = *controls[j];
                if (&a == &b || a.transform().isChildOf(b.transform()) || b.transform().isChildOf(a.transform())) continue;
                const eng::UiRect rb = b.getComponent<eng::RectTransform>()->screenRect();
                if (overlap(ra, rb))
                    faults.push_back("\"" + a.name() + "\" " + where(ra) + " overlaps \"" + b.name() + "\" " + where(rb));
            }
        }
    }
    return faults;
}

TEST(ScreenLayout, EveryScreenKeepsItsControlsApartAndOnTheScreenAtEverySize) {
    const std::vector<std::string> scenes = shippedScenes();
    ASSERT_FALSE(scenes.empty());
    for (const std::string& scene : scenes)
        for (const ScreenSize& size : kSizes) {
            SCOPED_TRACE(scene + " at " + size.name);
            for (const std::string& fault : layoutFaults(scene, size)) ADD_FAILURE() << fault;
        }
}

}  // namespace
