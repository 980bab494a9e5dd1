/*
 * Turns one shared scene into the chosen level. At start the components read the zero-based level
 * from the preferences and use it to index parallel per-level lists, hiding the alternatives
 * before showing the entry they need. Later, trigger calls move play along: the loading marker
 * gives way to the final destination marker, the cage target switches off its level's entry, and
 * water freezes time and shows the fail panel. The components don't call one another; they share
 * the stored level and the scene objects they refer to.
 */
#include "game/level/level_setup.h"

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "game/progress/catalogue.h"
#include "game/sound/sound_manager.h"

ENG_REGISTER(Pelorin_GamplayManager);
ENG_REGISTER(Pelorin_RandomeIndexGenerator);
ENG_REGISTER(Pelorin_LoaderPosition);
ENG_REGISTER(Pelorin_MoveToCagesPosition);
ENG_REGISTER(Pelorin_WaterDetector);

namespace {

// Zero-based: the level-selection screen stores the button's number minus one, so button 1 gives 0
// and picks the first entry of each list.
std::int32_t storedLevel() { return eng::prefs().getInt(game::keys::CurrentLevelNumber, game::defaults::CurrentLevelNumber); }

// Per-level lists are indexed with the stored level without a range check of the game's own;
// at() turns a level the scene has no entry for into an error line instead of a wild read.
template <class T>
T& entry(std::vector<eng::Ref<T>>& list, std::int32_t index) {
    // A negative index turns into a huge unsigned value, so at() rejects it just as it rejects
    // index 10 in a list of ten.
    return *list.at(static_cast<std::size_t>(index));
}

// A per-level list: an entry for every level.
eng::Need perLevel() { return eng::need().entries(game::kLevelCount, "one per level"); }

// Copies the spot's placement once; the object does not follow the spot afterwards. Without
// withRotation the object keeps the rotation it had.
void placeLike(eng::GameObject& object, eng::GameObject& spot, bool withRotation) {
    object.transform().setPosition(spot.transform().position());
    if (withRotation) object.transform().setRotation(spot.transform().rotation());
}

}  // namespace

// ---- Pelorin_GamplayManager --------------------------------------------------------------

void Pelorin_GamplayManager::reflect(eng::TypeBuilder<Pelorin_GamplayManager>& t) {
    // truckTransform is the one field here declared without a need, which is why onStart tests it
    // before use.
    t.field("RandomLoaderAnimals", &Pelorin_GamplayManager::RandomLoaderAnimals)
        .needs(perLevel())
        .field("trucksList", &Pelorin_GamplayManager::trucksList)
        .needs(eng::need())
        .field("trucksStartPositons", &Pelorin_GamplayManager::trucksStartPositons)
        .needs(perLevel())
        .field("finalPointsInCages", &Pelorin_GamplayManager::finalPointsInCages)
        .needs(perLevel())
        .field("finalPositionInCagesPrefabe", &Pelorin_GamplayManager::finalPositionInCagesPrefabe)
        .needs(eng::need())
        .field("truckTransform", &Pelorin_GamplayManager::truckTransform);
}

void Pelorin_GamplayManager::onStart() {
    // Every group goes off first, so whatever the scene was saved with, only the chosen level's
    // group is on at the end.
    for (auto& group : RandomLoaderAnimals) group->setActive(false);
    if (truckTransform) truckTransform->player = trucksList;
    levelNo = storedLevel();
    SoundManager::PlaySound(SoundManager::NameOfSounds::GamePlay);
    finalPositionInCagesPrefabe->setActive(true);
    // The first lookup by level in this method. An index outside the list throws here, before any
    // animal group is shown or the truck is moved.
    placeLike(*finalPositionInCagesPrefabe, entry(finalPointsInCages, levelNo), true);
    entry(RandomLoaderAnimals, levelNo).setActive(true);
    placeLike(*trucksList, entry(trucksStartPositons, levelNo), true);
}

// ---- Pelorin_RandomeIndexGenerator --------------------------------------------------------

void Pelorin_RandomeIndexGenerator::reflect(eng::TypeBuilder<Pelorin_RandomeIndexGenerator>& t) {
    // The 10 here and the upper bound of the draw in onStart belong together: raising only the
    // bound would let the draw pick an index that a list meeting this need may lack.
    t.field("RandomLoaderAnimals", &Pelorin_RandomeIndexGenerator::RandomLoaderAnimals)
        .needs(eng::need().entries(10, "the draw picks one of the first 10"));
}

void Pelorin_RandomeIndexGenerator::onStart() {
    for (auto& variant : RandomLoaderAnimals) variant->setActive(false);
    // The draw ignores the list's length: entries after index 9 are never shown.
    const std::int32_t i = eng::random().range(0, 10);
    entry(RandomLoaderAnimals, i).setActive(true);
}

// ---- Pelorin_LoaderPosition ---------------------------------------------------------------

void Pelorin_LoaderPosition::reflect(eng::TypeBuilder<Pelorin_LoaderPosition>& t) {
    t.field("loadedAnimalsInTrucks", &Pelorin_LoaderPosition::loadedAnimalsInTrucks)
        .needs(perLevel())
        .field("trucksList", &Pelorin_LoaderPosition::trucksList)
        .field("finalPositions", &Pelorin_LoaderPosition::finalPositions)
        .needs(perLevel())
        .field("finalDistinationPrefabe", &Pelorin_LoaderPosition::finalDistinationPrefabe)
        .needs(eng::need());
}

void Pelorin_LoaderPosition::onStart() {
    levelNo = storedLevel();
    for (auto& set : loadedAnimalsInTrucks) set->setActive(false);
    // Compared index by index, so a level outside the list switches nothing on.
    for (std::size_t i = 0; i < loadedAnimalsInTrucks.size(); ++i)
        if (static_cast<std::int32_t>(i) == levelNo) loadedAnimalsInTrucks[i]->setActive(true);
}

// No tag is checked, so any collider that stays in the marker counts, not just the truck's. The
// level is the one cached in onStart.
void Pelorin_LoaderPosition::onTriggerStay(eng::Collider&) {
    // Switching the marker off first ends its trigger calls: the loading happens once.
    gameObject().setActive(false);
    finalDistinationPrefabe->setActive(true);
    // Only the position is taken from the level's final point; the destination marker keeps its
    // own rotation, unlike the cage target and the truck in Pelorin_GamplayManager.
    placeLike(*finalDistinationPrefabe, entry(finalPositions, levelNo), false);
    entry(loadedAnimalsInTrucks, levelNo).setActive(true);
}

// ---- Pelorin_MoveToCagesPosition ----------------------------------------------------------

void Pelorin_MoveToCagesPosition::reflect(eng::TypeBuilder<Pelorin_MoveToCagesPosition>& t) {
    // Only trucksList is declared with a need, because it is the one list the trigger reads.
    t.field("loadedAnimalsInTrucks", &Pelorin_MoveToCagesPosition::loadedAnimalsInTrucks)
        .field("trucksList", &Pelorin_MoveToCagesPosition::trucksList)
        .needs(perLevel())
        .field("moveToCages", &Pelorin_MoveToCagesPosition::moveToCages)
        .field("finalPointsInCages", &Pelorin_MoveToCagesPosition::finalPointsInCages)
        .field("engineCanBeControllable", &Pelorin_MoveToCagesPosition::engineCanBeControllable)
        .field("finalPositionInCagesPrefabe", &Pelorin_MoveToCagesPosition::finalPositionInCagesPrefabe);
}

void Pelorin_MoveToCagesPosition::onStart() { levelNo = storedLevel(); }

// Can run again on each physics step while something stays inside; switching the same entry off
// again changes nothing. No tag is checked here either.
void Pelorin_MoveToCagesPosition::onTriggerStay(eng::Collider&) { entry(trucksList, levelNo).setActive(false); }

// ---- Pelorin_WaterDetector ----------------------------------------------------------------

void Pelorin_WaterDetector::reflect(eng::TypeBuilder<Pelorin_WaterDetector>& t) {
    t.field("levelFailPanel", &Pelorin_WaterDetector::levelFailPanel).needs(eng::need());
}

void Pelorin_WaterDetector::onTriggerEnter(eng::Collider& other) {
    // Each "Player" collider that enters gets past this test, so a truck with several may run the
    // lines below more than once. Repeating them only adds log lines, as the time scale and the
    // panel are set to fixed values.
    if (!other.gameObject().compareTag("Player")) return;
    eng::time().setTimeScale(0.0f);
    levelFailPanel->setActive(true);
    eng::log("level Failed ");
}
