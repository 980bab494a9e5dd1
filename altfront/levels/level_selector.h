// The alternate level selector: ten level buttons, each with a lock image shown at or above the
// stored unlocked count. A level button records the level and loads the city driving scene;
// the locks are pictures only, so no button checks them.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"

class LevelSelector : public eng::Component {
public:
    eng::Ref<eng::GameObject> loadingScreen;
    // Entry i is the lock of level number i + 1.
    std::vector<eng::Ref<eng::GameObject>> lockImagesList;

    void onStart() override;
    void LockLevels();

    void Level1() { playLevel(1); }
    void Level2() { playLevel(2); }
    void Level3() { playLevel(3); }
    void Level4() { playLevel(4); }
    void Level5() { playLevel(5); }
    void Level6() { playLevel(6); }
    void Level7() { playLevel(7); }
    void Level8() { playLevel(8); }
    void Level9() { playLevel(9); }
    void Level10() { playLevel(10); }
    void GotoMainMenu();

    static void reflect(eng::TypeBuilder<LevelSelector>& t);

private:
    // levelNumber: 1 to 10.
    void playLevel(int levelNumber);
};
