/*
 * Plays a level forward in fixed 1/60 s frames until a named moment. The start needs only the tips
 * panel closed and a short settling; later moments lend the vehicle to an autopilot, which drives
 * until the truck nears the target of the wanted leg. A moment that is not reached gives false.
 */
#include "app/window/moment.h"

#include <glm/geometric.hpp>

#include "app/autoplay/autopilot.h"
#include "app/autoplay/level_targets.h"
#include "app/autoplay/road.h"
#include "engine/core/engine.h"
#include "game/menus/road_names.h"
#include "platform/vehicle/keyboard_driver.h"

namespace app {

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr float kNear = 20.0f;           // m from the leg's target
constexpr double kGiveUp = 400.0;        // s of play
constexpr int kSettleFrames = 30;        // for the springs to come to rest at the start

}  // namespace

std::optional<Moment> momentNamed(std::string_view name) {
    if (name == "start") return Moment::Start;
    if (name == "loading") return Moment::Loading;
    if (name == "cages") return Moment::Cages;
    if (name == "final") return Moment::Final;
    return std::nullopt;
}

bool reachMoment(eng::Engine& engine, int level, Moment moment, std::string& problem) {
    // The start hooks set the level up and open the tips panel, which holds the level until closed.
    engine.frame(kFrame);
    Road road(engine, kFrame);
    if (!road.click(game::road::CloseTipsButton)) {
        problem = "the level's tips panel cannot be closed";
        return false;
    }
    if (moment == Moment::Start) {
        for (int i = 0; i < kSettleFrames; ++i) engine.frame(kFrame);
        return true;
    }
    std::optional<LevelTargets> targets = LevelTargets::find(engine.world(), level, problem);
    if (!targets) return false;
    // Final is what remains here, as Start has already returned; a new moment would also fall to
    // Parking unless given its own branch.
    const Leg wanted = moment == Moment::Loading ? Leg::Loading : moment == Moment::Cages ? Leg::Cages : Leg::Parking;
    platform::Vehicle& vehicle = targets->vehicle();
    auto* keys = targets->truck().getComponent<platform::KeyboardDriver>();
    const bool keysOn = keys && keys->enabled();
    if (keys) keys->setEnabled(false);
    Autopilot pilot(*targets);
    vehicle.setDriver(&pilot);
    const auto there = [&] {
        // Both tests are needed: the truck may pass close to a target while on another leg.
        return targets->leg() == wanted && glm::distance(targets->truck().transform().position(), targets->target(wanted)) < kNear;
    };
    bool reached = false;
    // Counts played time, not real time: about 24000 steps at most. The check comes before the
    // step, so a truck already there is not driven further.
    for (double played = 0.0; played < kGiveUp && !targets->failed() && !targets->completed(); played += kFrame) {
        if ((reached = there())) break;
        road.step();
    }
    // The pilot is a local, so the vehicle must let go of it before the function returns, reached
    // or not.
    vehicle.setDriver(nullptr);
    if (keys) keys->setEnabled(keysOn);
    if (!reached) problem = "the autopilot did not bring the truck there";
    return reached;
}

}  // namespace app
