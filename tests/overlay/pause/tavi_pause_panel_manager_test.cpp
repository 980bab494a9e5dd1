// The tip manager as a singleton and its promotional images: one manager survives, a later
// one removes itself, a destroyed one clears the instance and leaves a pending callback alone,
// and only a manager with its cross-scene switch on survives scene loads;
// the image is drawn uniformly from the configured ones, none when there are none, and a
// confirmed tip puts the drawn one (or none) on the pause panel; a callback target without a
// name gets its message and its (empty) name back like any other.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/log/console.h"
#include "engine/probe/probes.h"
#include "engine/ui/image.h"
#include "overlay/pause/tavi_pause_panel_manager.h"
#include "overlay/pause/tips_scene.h"

namespace {

using Manager = Tavi_PausePanelManager;

TEST(PausePanelManager, OneSurvivesAndADestroyedOneClearsTheInstanceOnly) {
    eng::EngineOptions options;
    options.seed = 1;
    eng::Engine engine(std::move(options));
    eng::GameObject& first = eng::createObject("First");
    Manager& kept = first.addComponent<Manager>();
    EXPECT_EQ(Manager::live(), &kept);
    EXPECT_TRUE(first.isKept());

    eng::GameObject& second = eng::createObject("Second");
    second.addComponent<Manager>();
    EXPECT_TRUE(second.isDestroying());
    EXPECT_EQ(Manager::live(), &kept);

    Manager::preTargetName = std::string("Target");
    Manager::MethodName = std::string("Say");
    eng::destroy(first);
    engine.frame(0.0);
    EXPECT_EQ(Manager::live(), nullptr);
    EXPECT_FALSE(Manager::instance.get());
    EXPECT_EQ(*Manager::preTargetName, "Target");
    EXPECT_EQ(*Manager::MethodName, "Say");

    // With its cross-scene switch off, the next manager stays in its scene.
    eng::GameObject& local = eng::createObject("Local");
    local.setActive(false);
    local.addComponent<Manager>().跨场景展示 = false;
    local.setActive(true);
    EXPECT_EQ(Manager::live(), local.getComponent<Manager>());
    EXPECT_FALSE(local.isKept());
}

TEST(PausePanelManager, PicksEveryPromotionalImageAboutEquallyAndNoneFromAnEmptyList) {
    eng::EngineOptions options;
    options.seed = 7;
    eng::Engine engine(std::move(options));
    Manager& manager = eng::createObject("Tips").addComponent<Manager>();
    EXPECT_EQ(manager.RandomImage(), std::nullopt);

    manager.宣传图 = {"a", "b", "c"};
    std::map<std::string, int> drawn;
    constexpr int kDraws = 3000;
    for (int i = 0; i < kDraws; ++i) {
        const std::optional<std::string> image = manager.RandomImage();
        ASSERT_TRUE(image);
        ++drawn[*image];
    }
    ASSERT_EQ(drawn.size(), 3u);
    for (const auto& [image, count] : drawn) EXPECT_NEAR(count, kDraws / 3, kDraws / 15) << image;
}

TEST(PausePanelManager, AConfirmedTipShowsADrawnImageOrNoneOnThePausePanel) {
    const support::TipsScene scene(3);
    Manager* manager = scene.manager;
    ASSERT_NE(manager, nullptr);
    const eng::Image& picture = *manager->PausePanel->getComponent<eng::Image>();
    // Each round: the tip, its "好的", then the handler of "继续游戏".
    auto confirmAndContinue = [&] {
        manager->ShowTip("看广告");
        manager->TipConfirm();
        EXPECT_TRUE(manager->PausePanel->activeInHierarchy());
        const std::string shown = picture.sprite();
        manager->ContinueGame();
        return shown;
    };

    const std::set<std::string> configured(manager->宣传图.begin(), manager->宣传图.end());
    ASSERT_FALSE(configured.empty());
    std::set<std::string> shown;
    for (int i = 0; i < 30; ++i) shown.insert(confirmAndContinue());
    EXPECT_EQ(shown, configured);

    // With none configured, the picture of the last pause does not stay.
    manager->宣传图.clear();
    EXPECT_EQ(confirmAndContinue(), "");
}

TEST(PausePanelManager, ATargetWithoutANameGetsItsMessageAndItsNameBack) {
    const support::TipsScene scene;
    eng::Engine& engine = *scene.engine;
    Manager* manager = scene.manager;
    ASSERT_NE(manager, nullptr);
    eng::GameObject& target = eng::createObject("");
    target.addComponent<eng::HookProbe>().frameLines = 0;
    engine.frame(0.1);
    eng::ConsoleCapture log(engine.console());

    manager->ShowTip(target, "Say", "hi", "看完领奖励");
    EXPECT_EQ(target.name(), "_RUQO");
    manager->TipConfirm();
    manager->ContinueGame();
    engine.frame(0.2);
    const std::vector<std::string> lines = log.texts();
    for (const char* line : {"_RUQO says hi", "CallBack：Sayhi"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << "no line " << line;
    EXPECT_EQ(target.name(), "");
    EXPECT_FALSE(Manager::TargetName.get());
}

}  // namespace
