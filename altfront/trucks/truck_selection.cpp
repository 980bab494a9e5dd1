#include "altfront/trucks/truck_selection.h"

#include "engine/core/engine.h"
#include "game/progress/catalogue.h"

ENG_REGISTER(TruckSelection);

void TruckSelection::reflect(eng::TypeBuilder<TruckSelection>& t) {
    t.field("itemList", &TruckSelection::itemList)
        .needs(eng::need())
        .field("itemSpot", &TruckSelection::itemSpot)
        .field("mainMenuPanel", &TruckSelection::mainMenuPanel)
        .needs(eng::need())
        .field("truckSelectionPanel", &TruckSelection::truckSelectionPanel)
        .needs(eng::need())
        .op("InitializeItems", &TruckSelection::InitializeItems)
        .op("RightSelection", &TruckSelection::RightSelection)
        .op("LeftSelection", &TruckSelection::LeftSelection)
        .op("GotoMainMenu", &TruckSelection::GotoMainMenu)
        .op("PlayTheGame", &TruckSelection::PlayTheGame);
}

void TruckSelection::onStart() { InitializeItems(); }

// The first item shows, whatever position the scene configured.
void TruckSelection::InitializeItems() {
    for (std::size_t i = 0; i < itemList.size(); ++i) itemList[i]->setActive(i == 0);
}

void TruckSelection::ShowItems(const eng::GameObject& showAbleItem) {
    // Copied: an item may be the one shown, and switching it must not change the group.
    const std::string tag = showAbleItem.tag();
    for (auto& item : itemList) item->setActive(item->compareTag(tag));
}

// Shows the item at the position, then moves on: the first press shows item 0 again.
void TruckSelection::RightSelection() {
    if (itemSpot == count()) itemSpot = 0;
    // A position of -1 (a left step from 0) has no item to show.
    if (itemSpot < 0 || itemSpot >= count()) return;
    ShowItems(*itemList[static_cast<std::size_t>(itemSpot)]);
    ++itemSpot;
}

// Shows the item at the position, then steps back; a step onto 0 turns into the last item,
// and a step from 0 leaves -1, after which left does nothing.
void TruckSelection::LeftSelection() {
    // Past the last item (after right showed it) there is no item to show either.
    if (itemSpot < 0 || itemSpot >= count()) return;
    ShowItems(*itemList[static_cast<std::size_t>(itemSpot)]);
    --itemSpot;
    if (itemSpot == 0) itemSpot = count() - 1;
}

void TruckSelection::GotoMainMenu() {
    truckSelectionPanel->setActive(false);
    mainMenuPanel->setActive(true);
}

void TruckSelection::PlayTheGame() { eng::scenes().loadSceneAsync(game::scenes::DorvCity); }
