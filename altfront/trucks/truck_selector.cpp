#include "altfront/trucks/truck_selector.h"

#include "engine/core/engine.h"
#include "game/progress/catalogue.h"
#include "game/sound/sound_manager.h"

ENG_REGISTER(TruckSelector);

namespace {
using Sound = SoundManager::NameOfSounds;
}

void TruckSelector::reflect(eng::TypeBuilder<TruckSelector>& t) {
    t.field("truckTransform", &TruckSelector::truckTransform)
        .field("loadingScreen", &TruckSelector::loadingScreen)
        .needs(eng::need())
        .op("ToggleLeft", &TruckSelector::ToggleLeft)
        .op("ToggleRight", &TruckSelector::ToggleRight)
        .op("ConfirmSelectButton", &TruckSelector::ConfirmSelectButton)
        .op("GotoMainMenu", &TruckSelector::GotoMainMenu)
        // The screen copes with no truck, but then shows nothing to choose.
        .lint([](const TruckSelector& s) {
            std::vector<std::string> faults;
            if (s.gameObject().transform().childCount() == 0) faults.emplace_back("has no truck under it");
            return faults;
        });
}

void TruckSelector::onCreate() {
    index = eng::prefs().getInt(game::keys::TruckSelected, game::defaults::TruckSelected);
    truckList.clear();
    for (eng::Transform* child : transform().children()) truckList.emplace_back(child->gameObject());
    // All go off first, whatever the scene had active, so that exactly one truck is on afterwards.
    for (auto& truck : truckList) truck->setActive(false);
    // Without trucks the index keeps its stored value, and step returns early on the same
    // condition.
    if (truckList.empty()) return;
    // A choice stored by a scene with more trucks than this one shows the first truck here;
    // the stored value stays until a choice is confirmed.
    if (index < 0 || static_cast<std::size_t>(index) >= truckList.size()) index = 0;
    truckList[static_cast<std::size_t>(index)]->setActive(true);
    if (truckTransform) truckTransform->player = truckList[static_cast<std::size_t>(index)];
}

void TruckSelector::onStart() {
    // The global audio pause is left as the previous screen left it.
    eng::time().setTimeScale(1.0f);
    SoundManager::PlaySound(Sound::MainMenu);
}

void TruckSelector::ToggleLeft() { step(-1); }

void TruckSelector::ToggleRight() { step(1); }

void TruckSelector::step(std::int32_t by) {
    SoundManager::PlaySound(Sound::Button);
    if (truckList.empty()) return;
    const auto count = static_cast<std::int32_t>(truckList.size());
    // A single truck is switched off and on again.
    truckList[static_cast<std::size_t>(index)]->setActive(false);
    // Adding count keeps the left side of % from going negative: with 3 trucks, left from 0 gives
    // (0 - 1 + 3) % 3 = 2, and right from 2 gives (2 + 1 + 3) % 3 = 0.
    index = (index + by + count) % count;
    truckList[static_cast<std::size_t>(index)]->setActive(true);
}

void TruckSelector::ConfirmSelectButton() {
    SoundManager::PlaySound(Sound::Button);
    loadingScreen->setActive(true);
    // Written before the load is requested, so the next scene can read it. GotoMainMenu stores
    // nothing, so leaving that way keeps the earlier choice.
    eng::prefs().setInt(game::keys::TruckSelected, index);
    eng::scenes().loadSceneAsync(game::scenes::AltLevelSelection);
}

void TruckSelector::GotoMainMenu() {
    SoundManager::PlaySound(Sound::Button);
    loadingScreen->setActive(true);
    eng::scenes().loadSceneAsync(game::scenes::AltMainMenu);
}
