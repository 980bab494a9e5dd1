/*
 * Looks the level's objects up once in find, then answers every query from their current active
 * state. No progress is stored here, so leg, completed and failed follow the scene as its objects
 * are switched on and off. leg picks the stage, and target turns a stage into the position to
 * steer for. An instance is usable only once find has filled it, since vehicle and target
 * dereference handles without testing them.
 */
#include "app/autoplay/level_targets.h"

#include <algorithm>

#include "engine/core/world.h"
#include "game/level/level_end.h"
#include "game/level/level_setup.h"
#include "platform/vehicle/vehicle.h"

namespace app {

namespace {

// An unset handle counts as inactive, so the any_of searches can run over lists that hold empty
// handles.
bool active(const eng::Ref<eng::GameObject>& object) { return object && object->activeInHierarchy(); }

}  // namespace

const char* legName(Leg leg) {
    switch (leg) {
        case Leg::Loading: return "loading";
        case Leg::Cages: return "cages";
        case Leg::Parking: return "parking";
        default: return "done";
    }
}

std::optional<LevelTargets> LevelTargets::find(eng::World& world, int level, std::string& problem) {
    LevelTargets t;
    t.level_ = level;
    // A negative level wraps to a huge index here, so the size test on the cages' trucksList
    // rejects it.
    const auto index = static_cast<std::size_t>(level);
    const auto managers = eng::componentsOfType<Pelorin_GamplayManager>(world);
    if (managers.empty() || !managers[0]->trucksList || !managers[0]->trucksList->getComponent<platform::Vehicle>()) {
        problem = "no Pelorin_GamplayManager whose trucksList has a Vehicle";
        return std::nullopt;
    }
    t.truck_ = managers[0]->trucksList;
    for (auto* loader : eng::componentsOfType<Pelorin_LoaderPosition>(world)) t.loaders_.emplace_back(loader->gameObject());
    const auto cages = eng::componentsOfType<Pelorin_MoveToCagesPosition>(world);
    if (cages.empty() || index >= cages[0]->trucksList.size()) {
        problem = "no Pelorin_MoveToCagesPosition with a trucksList entry for the level";
        return std::nullopt;
    }
    t.cageTarget_ = cages[0]->gameObject();
    t.cageEntry_ = cages[0]->trucksList[index];
    const auto finishes = eng::componentsOfType<Pelorin_LevelEndFinalPosition>(world);
    if (finishes.empty()) {
        problem = "no Pelorin_LevelEndFinalPosition";
        return std::nullopt;
    }
    t.finish_ = finishes[0];
    t.failPanels_.push_back(finishes[0]->levelFailPanel);
    // Detectors may share one panel; each distinct panel is kept once.
    for (auto* water : eng::componentsOfType<Pelorin_WaterDetector>(world))
        if (std::find(t.failPanels_.begin(), t.failPanels_.end(), water->levelFailPanel) == t.failPanels_.end())
            t.failPanels_.push_back(water->levelFailPanel);
    return t;
}

platform::Vehicle& LevelTargets::vehicle() const { return *truck_->getComponent<platform::Vehicle>(); }

Leg LevelTargets::leg() const {
    if (completed() || failed()) return Leg::Done;
    if (std::any_of(loaders_.begin(), loaders_.end(), active)) return Leg::Loading;
    // This test has to precede the one for parking: the final marker is already active while the
    // cages are still to be reached, so the reverse order would skip this leg.
    if (active(cageEntry_)) return Leg::Cages;
    if (finish_ && finish_->gameObject().activeInHierarchy()) return Leg::Parking;
    return Leg::Done;
}

glm::vec3 LevelTargets::target(Leg leg) const {
    switch (leg) {
        case Leg::Loading:
            for (const auto& loader : loaders_)
                if (active(loader)) return loader->transform().position();
            break;
        case Leg::Cages: return cageTarget_->transform().position();
        case Leg::Parking: return finish_->gameObject().transform().position();
        default: break;
    }
    // Reached for Done, and for Loading when no loader is active any more: the target is then
    // where the truck already stands.
    return truck_->transform().position();
}

bool LevelTargets::completed() const { return finish_ && active(finish_->levelCompletePanel); }

bool LevelTargets::failed() const { return std::any_of(failPanels_.begin(), failPanels_.end(), active); }

std::optional<float> LevelTargets::secondsLeft() const {
    if (!finish_ || !finish_->gameObject().activeInHierarchy()) return std::nullopt;
    return finish_->timeLeft.at(static_cast<std::size_t>(level_));
}

}  // namespace app
