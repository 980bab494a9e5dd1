// The truck carousel: items grouped by tag, stepped through with left and right buttons.
// Showing an item shows every item of its tag and hides the rest, so a truck and its panels
// appear together. The position points at the item the next step shows.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"

class TruckSelection : public eng::Component {
public:
    std::vector<eng::Ref<eng::GameObject>> itemList;
    // The carousel position: the index of the item the next step shows.
    std::int32_t itemSpot = 0;
    eng::Ref<eng::GameObject> mainMenuPanel;
    eng::Ref<eng::GameObject> truckSelectionPanel;

    void onStart() override;
    void InitializeItems();
    // Shows the group (the tag) of showAbleItem.
    void ShowItems(const eng::GameObject& showAbleItem);

    void RightSelection();
    void LeftSelection();
    void GotoMainMenu();
    void PlayTheGame();

    static void reflect(eng::TypeBuilder<TruckSelection>& t);

private:
    std::int32_t count() const { return static_cast<std::int32_t>(itemList.size()); }
};
