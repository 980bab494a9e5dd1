#include "app/autoplay/road.h"

#include <fmt/format.h>

#include "app/autoplay/autoplay.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "game/menus/road_names.h"
#include "game/progress/catalogue.h"

namespace app {

namespace {
constexpr double kSceneWait = 60.0;  // seconds of play a scene may take to come
}

bool Road::reach(std::string_view scene) {
    for (double waited = 0.0; waited < kSceneWait; waited += frame_) {
        const bool there = engine_.scenes().activeScene().name == scene && engine_.scenes().activeScene().loaded;
        engine_.frame(frame_);
        // One frame in the scene: its start hooks have run.
        if (there) return true;
    }
    engine_.console().error(fmt::format("autoplay: scene \"{}\" did not come", scene));
    return false;
}

bool Road::click(std::string_view name) {
    eng::GameObject* object = engine_.world().find(name, true);
    eng::Button* button = object ? object->getComponent<eng::Button>() : nullptr;
    if (!button) {
        engine_.console().error(fmt::format("autoplay: no button \"{}\" in scene \"{}\"", name, engine_.scenes().activeScene().name));
        return false;
    }
    const std::string why = engine_.service<eng::UiSystem>().click(*button);
    if (!why.empty()) {
        engine_.console().error(fmt::format("autoplay: button \"{}\" ignored the click: {}", name, why));
        return false;
    }
    return true;
}

int playRoad(eng::Engine& engine, int levels, std::ostream& out) {
    Road road(engine, kAutoplayFrame);
    if (!engine.scenes().loadNow(0) || !road.reach(game::scenes::MainMenu)) return -1;
    if (!road.click(game::road::PlayButton) || !road.reach(game::scenes::LevelSelection)) return -1;
    int completed = 0;
    for (int level = 0; level < levels; ++level) {
        if (!road.click(game::road::levelButton(level + 1)) || !road.reach(game::scenes::GamePlay)) return -1;
        const std::optional<LevelResult> result = driveLevel(engine, level);
        if (!result) return -1;
        out << describe(*result) << '\n';
        completed += result->completed;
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
