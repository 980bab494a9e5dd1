// The overlay music manager: one survives, every live one is on both lists and a destroyed one
// leaves them; its own clip replaces the source's only when one is set; the editor prepares its
// object and source.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "overlay/music/tavi_bgm_manager.h"
#include "support/overlay_tools_assets.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

TEST(BgmManager, ALaterManagerLeavesBothListsWhenItIsGone) {
    eng::Engine engine(support::overlayToolsAssets());
    engine.scenes().loadNow("ToolsStart");
    Tavi_BgmManager* first = Tavi_BgmManager::live();
    ASSERT_NE(first, nullptr);
    // The baseline before the second load: the one live manager is subscribed once.
    EXPECT_EQ(Tavi_BgmManager::BGM_ON->size(), 1u);
    engine.scenes().loadNow("ToolsStart");
    // The copy subscribed in its creation hook and is on its way out.
    EXPECT_EQ(Tavi_BgmManager::BGM_ON->size(), 2u);
    EXPECT_EQ(Tavi_BgmManager::live(), first);
    engine.frame(kFrame);
    // The frame carries out the pending destruction, and the copy must take itself off both lists;
    // otherwise a later raise would call into a destroyed object.
    EXPECT_EQ(Tavi_BgmManager::BGM_ON->size(), 1u);
    EXPECT_EQ(Tavi_BgmManager::BGM_OFF->size(), 1u);
    EXPECT_EQ(engine.world().findAll("Tavi_BGM Manager").size(), 1u);

    // Destruction takes effect in the frame that follows, so the checks come after it.
    eng::destroy(first->gameObject());
    engine.frame(kFrame);
    EXPECT_EQ(Tavi_BgmManager::live(), nullptr) << "a destroyed instance counts as absent";
    EXPECT_TRUE(Tavi_BgmManager::BGM_ON->empty());
    EXPECT_TRUE(Tavi_BgmManager::BGM_OFF->empty());
}

TEST(BgmManager, ItsOwnClipReplacesTheSourcesOnlyWhenSet) {
    struct Case {
        const char* music;  // _backGroundMusic; empty: none
        const char* plays;
    };
    // The source starts out with MainMenu in both cases: with no clip of its own the manager
    // leaves that one playing, and with Tavi_BGM set it plays that instead.
    const Case cases[] = {{"", "MainMenu"}, {"Tavi_BGM", "Tavi_BGM"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.music);
        eng::Engine engine(support::overlayToolsAssets());
        engine.scenes().createScene("Music");
        eng::GameObject& object = eng::createObject("Tavi_BGM Manager");
        object.setActive(false);  // configured before its creation hook, as a scene file would
        object.addComponent<eng::AudioSource>().setClip(&eng::audioClips().load("MainMenu"));
        auto& manager = object.addComponent<Tavi_BgmManager>();
        // An empty string's first character is the terminator, so the first case leaves the field
        // unset.
        if (*c.music) manager._backGroundMusic = &eng::audioClips().load(c.music);
        // Activation runs the creation hook, now that the source and the clip are both in place.
        object.setActive(true);
        engine.frame(kFrame);
        const eng::AudioClip* playing = object.getComponent<eng::AudioSource>()->playingClip();
        ASSERT_NE(playing, nullptr);
        EXPECT_EQ(playing->name(), c.plays);
    }
}

// In edit mode attaching the component is enough; no frame is run before the checks.
TEST(BgmEditor, AttachingPreparesTheObjectAndItsSource) {
    struct Case {
        const char* name;
        bool hasSource;
    };
    // The first object has another name and no source, so both must be supplied; the second has
    // both already, and its source must be kept and not doubled.
    const Case cases[] = {{"GameObject", false}, {"Tavi_BGM Manager", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::EngineOptions options;
        options.mode = eng::World::Mode::Edit;
        eng::Engine engine(std::move(options));
        engine.scenes().createScene("Edit");
        eng::GameObject& parent = eng::createObject("Parent");
        // The parent stands away from the origin, so the checks below tell a reset of the local
        // position from one of the world position.
        parent.transform().setLocalPosition({4, 0, 0});
        eng::GameObject& object = engine.world().createObject(c.name, &parent.transform());
        // Position, scale and rotation all begin away from their defaults, so each reset has
        // something to change.
        object.transform().setLocalPosition({1, 2, 3});
        object.transform().setLocalScale({2, 2, 2});
        object.transform().setLocalEulerAngles({0, 45, 0});
        eng::AudioSource* existing = c.hasSource ? &object.addComponent<eng::AudioSource>() : nullptr;
        auto& manager = object.addComponent<Tavi_BgmManager>();
        EXPECT_EQ(object.name(), "Tavi_BGM Manager");
        EXPECT_EQ(object.transform().localPosition(), glm::vec3(0.0f));
        EXPECT_EQ(object.transform().localScale(), glm::vec3(1.0f));
        EXPECT_NEAR(glm::length(object.transform().localEulerAngles()), 0.0f, 1e-4f);
        // Exactly one in both cases: added where there was none, and no second one beside a source
        // that was already there.
        ASSERT_EQ(object.getComponents<eng::AudioSource>().size(), 1u);
        eng::AudioSource* source = object.getComponent<eng::AudioSource>();
        if (existing) {
            EXPECT_EQ(source, existing);
        }
        // The manager's own reference must point at that same source, whether it was found or
        // added.
        EXPECT_EQ(manager._aud.get(), source);
        EXPECT_TRUE(source->loop());
        // Lets the music play on through the global audio pause that the menus switch on.
        EXPECT_TRUE(source->ignorePause());
    }
}

}  // namespace
