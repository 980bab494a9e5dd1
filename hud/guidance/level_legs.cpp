/*
 * Finds the level's objects once and then derives the current leg from which of them are active.
 * find() stores handles only; leg(), target() and route() read the objects anew on each call, so
 * nothing needs updating when the game switches something on or off. The final marker decides
 * whether there is a level at all.
 */
#include "hud/guidance/level_legs.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "game/level/level_end.h"
#include "game/level/level_setup.h"
#include "game/progress/catalogue.h"

namespace hud {

namespace {

bool active(const eng::Ref<eng::GameObject>& object) { return object && object->activeInHierarchy(); }

template <class T>
eng::Ref<T> entryOf(const std::vector<eng::Ref<T>>& list, int index) {
    // A negative index or one past the end gives an empty reference; with 5 entries, 0 to 4 are
    // valid.
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)] : eng::Ref<T>();
}

}  // namespace

LevelLegs LevelLegs::find(eng::World& world) {
    LevelLegs legs;
    const auto finishes = eng::componentsOfType<Pelorin_LevelEndFinalPosition>(world);
    if (finishes.empty()) return legs;
    legs.level_ = eng::prefs().getInt(game::keys::CurrentLevelNumber, game::defaults::CurrentLevelNumber);
    legs.finish_ = finishes[0];
    legs.failPanels_.push_back(finishes[0]->levelFailPanel);
    for (auto* water : eng::componentsOfType<Pelorin_WaterDetector>(world)) legs.failPanels_.push_back(water->levelFailPanel);
    for (auto* loader : eng::componentsOfType<Pelorin_LoaderPosition>(world)) {
        legs.loaders_.emplace_back(loader->gameObject());
        // The first loader with an entry for this level supplies the final point; later loaders
        // are asked only while it is still empty.
        if (!legs.finalPoint_) legs.finalPoint_ = entryOf(loader->finalPositions, legs.level_);
    }
    if (const auto cages = eng::componentsOfType<Pelorin_MoveToCagesPosition>(world); !cages.empty()) {
        legs.cageTarget_ = cages[0]->gameObject();
        legs.cageEntry_ = entryOf(cages[0]->trucksList, legs.level_);
    }
    if (const auto managers = eng::componentsOfType<Pelorin_GamplayManager>(world); !managers.empty()) legs.manager_ = managers[0];
    return legs;
}

Leg LevelLegs::leg() const {
    if (!finish_) return Leg::None;
    // The panels are tested first, so Done wins even if a loading point or the final marker is
    // still active underneath.
    if (active(finish_->levelCompletePanel) || std::any_of(failPanels_.begin(), failPanels_.end(), active)) return Leg::Done;
    if (std::any_of(loaders_.begin(), loaders_.end(), active)) return Leg::Loading;
    // With no loading point active, a final marker that is off also means Done.
    if (!finish_->gameObject().activeInHierarchy()) return Leg::Done;
    // Cages is returned only with a cage target present, which target() relies on when it
    // dereferences cageTarget_.
    return active(cageEntry_) && cageTarget_ ? Leg::Cages : Leg::Parking;
}

std::optional<glm::vec3> LevelLegs::target() const {
    switch (leg()) {
        case Leg::Loading:
            // With several loading points active, the first in the order found is the target.
            for (const auto& loader : loaders_)
                if (active(loader)) return loader->transform().position();
            break;
        case Leg::Cages: return cageTarget_->transform().position();
        case Leg::Parking: return finish_->gameObject().transform().position();
        default: break;
    }
    return std::nullopt;
}

std::vector<glm::vec3> LevelLegs::route() const {
    std::vector<glm::vec3> points;
    // Empty references are skipped, so the route may have fewer points than stages, or none.
    auto add = [&](const eng::Ref<eng::GameObject>& object) {
        if (object) points.push_back(object->transform().position());
    };
    if (manager_) {
        add(entryOf(manager_->trucksStartPositons, level_));
        add(entryOf(manager_->RandomLoaderAnimals, level_));
        add(entryOf(manager_->finalPointsInCages, level_));
    }
    add(finalPoint_);
    return points;
}

}  // namespace hud
