#include "app/autoplay/road.h"

#include <fmt/format.h>

#include "app/autoplay/autoplay.h"
#include "app/replay/session.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "game/menus/road_names.h"
#include "game/progress/catalogue.h"
#include "overlay/canvas/tavi_canvas_controller.h"

namespace app {

namespace {
constexpr double kSceneWait = 60.0;  // seconds of play a scene may take to come
}

void Road::step() {
    replay::stepFrame(engine_, frame_);
    hand_.pressReady();
}

bool Road::until(const std::function<bool()>& done, std::string_view what) {
    // Counts game time, not wall-clock time: at 1/60 s a frame the limit is about 3600 steps.
    // frame_ must be above zero, or the wait could never run out. A condition that already holds
    // costs no frame.
    for (double waited = 0.0; waited < kSceneWait; waited += frame_) {
        if (done()) return true;
        step();
    }
    engine_.console().error(fmt::format("autoplay: {} did not come", what));
    return false;
}

bool Road::enterGame() {
    if (!click(game::road::StartButton)) return false;
    // The loading ends on the canvas's information panel ("进入游戏").
    const auto informationShown = [] {
        // Looked up anew on each call; no canvas counts as not shown yet.
        const Tavi_CanvasController* canvas = Tavi_CanvasController::live();
        return canvas && canvas->PausePanel && canvas->PausePanel->activeInHierarchy();
    };
    // Both waits are needed, in this order: with no panel up yet inTheWay() is already false, so
    // the second alone could pass before the loading has ended.
    return until(informationShown, "the overlay's information panel") &&
           until([this] { return !hand_.inTheWay(); }, "the end of the overlay's panels");
}

bool Road::reach(std::string_view scene) {
    bool there = false;
    const auto arrived = [&] {
        // One frame in the scene: its start hooks have run.
        if (there) return true;
        // Answers false even when the scene has just been found, so until() steps once more before
        // the flag ends the wait.
        there = engine_.scenes().activeScene().name == scene && engine_.scenes().activeScene().loaded;
        return false;
    };
    return until(arrived, fmt::format("scene \"{}\"", scene));
}

bool Road::click(std::string_view name) {
    if (!until([this] { return !hand_.inTheWay(); }, "the end of the overlay's panels")) return false;
    eng::GameObject* object = engine_.world().find(name, true);
    // No such object and an object without a Button both end as null, and so in the same error
    // line.
    eng::Button* button = object ? object->getComponent<eng::Button>() : nullptr;
    if (!button) {
        engine_.console().error(fmt::format("autoplay: no button \"{}\" in scene \"{}\"", name, engine_.scenes().activeScene().name));
        return false;
    }
    // The click answers with the reason it was ignored; an empty string means it was taken.
    const std::string why = engine_.service<eng::UiSystem>().click(*button);
    if (!why.empty()) {
        engine_.console().error(fmt::format("autoplay: button \"{}\" ignored the click: {}", name, why));
        return false;
    }
    return true;
}

int playRoad(eng::Engine& engine, int levels, std::ostream& out) {
    Road road(engine, kAutoplayFrame);
    if (!engine.scenes().loadNow(0)) return -1;
    road.step();
    if (!road.enterGame() || !road.reach(game::scenes::MainMenu)) return -1;
    if (!road.click(game::road::PlayButton) || !road.reach(game::scenes::LevelSelection)) return -1;
    int completed = 0;
    for (int level = 0; level < levels; ++level) {
        if (!road.click(game::road::levelButton(level + 1)) || !road.reach(game::scenes::GamePlay)) return -1;
        const std::optional<LevelResult> result = driveLevel(engine);
        if (!result) return -1;
        out << describe(*result);
        // The level plays as stored: a choice the store refused leaves the one before it.
        if (result->level != level) out << fmt::format("; level {} was chosen, but the store kept level {}", level + 1, result->level + 1);
        out << '\n';
        // Another level completed in its place is not the chosen one completed.
        completed += result->completed && result->level == level;
        // On to the next level: from the complete panel to the level selection, from the failed
        // panel home and through the main menu again.
        if (result->completed) {
            if (!road.click(game::road::NextButton) || !road.reach(game::scenes::LevelSelection)) return -1;
        } else {
            if (!road.click(game::road::FailHomeButton) || !road.reach(game::scenes::MainMenu)) return -1;
            if (!road.click(game::road::PlayButton) || !road.reach(game::scenes::LevelSelection)) return -1;
        }
    }
    return completed;
}

}  // namespace app
