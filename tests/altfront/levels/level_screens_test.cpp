// The alternate level screens on their demo scene: every city level button, called by the
// name a scene binds, stores its own level; the forest screen keeps the count it started with.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "altfront/levels/level_selection_script.h"
#include "altfront/levels/level_selector.h"
#include "engine/core/engine.h"
#include "engine/registry/type_registry.h"
#include "game/progress/catalogue.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

eng::EngineOptions altFrontAssets() {
    eng::EngineOptions options;
    options.assets = TRUCK_SOURCE_DIR "/tests/assets/altfront";
    return options;
}

TEST(AltFrontLevelScreens, EachCityLevelButtonStoresItsIndexAndNumber) {
    const eng::TypeInfo* type = eng::TypeRegistry::instance().find("LevelSelector");
    ASSERT_NE(type, nullptr);
    for (int number = 1; number <= game::kLevelCount; ++number) {
        // A fresh engine each time: the load a button starts would otherwise replace the screen.
        eng::Engine engine(altFrontAssets());
        ASSERT_TRUE(engine.scenes().loadNow("LevelSelection"));
        engine.frame(kFrame);
        const std::string op = "Level" + std::to_string(number);
        const eng::Operation* level = type->findOperation(op, eng::ArgKind::None);
        ASSERT_NE(level, nullptr) << op;
        level->call(*eng::findObject("City")->getComponent<LevelSelector>(), eng::Arg{});
        EXPECT_EQ(engine.prefs().getInt(game::keys::LevelNumber, -1), number - 1) << op;
        EXPECT_EQ(engine.prefs().getInt(game::keys::CurrentLevel, -1), number) << op;
    }
}

TEST(AltFrontLevelScreens, ForestScreenKeepsTheCountItReadAtStart) {
    struct Case {
        std::optional<std::int32_t> stored;
        std::int32_t kept;
    };
    const Case cases[] = {{std::nullopt, 1}, {0, 0}, {-3, -3}, {3, 3}, {12, 12}};
    for (const Case& c : cases) {
        eng::Engine engine(altFrontAssets());
        if (c.stored) engine.prefs().setInt(game::keys::ForestLevelUnlocked, *c.stored);
        ASSERT_TRUE(engine.scenes().loadNow("LevelSelection"));
        engine.frame(kFrame);
        auto* forest = eng::findObject("Forest")->getComponent<levelSelectionScript>();
        EXPECT_EQ(forest->totalUnlockedLevel, c.kept) << c.stored.value_or(-99);
        // A later change of the store does not reach the running screen.
        engine.prefs().setInt(game::keys::ForestLevelUnlocked, 7);
        engine.frame(kFrame);
        EXPECT_EQ(forest->totalUnlockedLevel, c.kept);
    }
}

}  // namespace
