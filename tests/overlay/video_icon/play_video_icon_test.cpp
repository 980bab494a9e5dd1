// The play-video icon: only enabled components follow the static call, a disabled one keeps its
// icon as it was, and scene loads leave nothing behind on the list.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "overlay/video_icon/play_video_icon.h"
#include "support/overlay_tools_assets.h"

namespace {

// Switches icons through one static call and watches which of them follow, using a scene with two
// icon components and another with one. The fixture loads the first scene and runs a frame before
// anything is read. The tests then check the icons' own active flags and the length of the static
// list, which is shared by all components and outlasts a scene load.
constexpr double kFrame = 1.0 / 60.0;

class Icons : public ::testing::Test {
protected:
    Icons() : engine(support::overlayToolsAssets()) {
        engine.scenes().loadNow("ToolsSettings");
        engine.frame(kFrame);
        a = eng::findObject("IconManagerA")->getComponent<PlayVideoIcon>();
    }
    // Passing true includes inactive objects in the search; a hidden icon would otherwise not be
    // found and the null result would be followed.
    static bool shown(const char* icon) { return eng::World::current().find(icon, true)->activeSelf(); }

    eng::Engine engine;
    PlayVideoIcon* a = nullptr;
};

TEST_F(Icons, ADisabledIconKeepsItsStateUntilEnabledAgain) {
    struct Step {
        bool enableA;
        bool show;
        bool wantA;
        bool wantB;
    };
    // Each step builds on the state left by the one before. B stays enabled and mirrors the show
    // value, which proves that the call itself worked whenever A does not move.
    const Step steps[] = {
        {true, true, true, true},
        {false, false, true, false},  // A disabled while shown: stays shown
        {false, true, true, true},
        {false, false, true, false},
        {true, false, false, false},  // enabled again: follows again
        {true, true, true, true},
    };
    for (const Step& step : steps) {
        a->setEnabled(step.enableA);
        PlayVideoIcon::ShowVideoIcon(step.show);
        EXPECT_EQ(shown("IconA"), step.wantA);
        EXPECT_EQ(shown("IconB"), step.wantB);
    }
    // Both are on the list once at the end, so disabling A and enabling it again has added no
    // duplicate.
    EXPECT_EQ(PlayVideoIcon::ShowPlayerVideoIcon->size(), 2u);
}

TEST_F(Icons, SceneLoadsTakeTheirIconsOffTheList) {
    ASSERT_EQ(PlayVideoIcon::ShowPlayerVideoIcon->size(), 2u);
    // Repeated because an entry left behind would make the counts grow with each round instead of
    // going back and forth between 1 and 2.
    for (int i = 0; i < 3; ++i) {
        engine.scenes().loadNow("ToolsOther");
        engine.frame(kFrame);
        EXPECT_EQ(PlayVideoIcon::ShowPlayerVideoIcon->size(), 1u);
        engine.scenes().loadNow("ToolsSettings");
        engine.frame(kFrame);
        EXPECT_EQ(PlayVideoIcon::ShowPlayerVideoIcon->size(), 2u);
    }
}

TEST(IconEditor, AttachingNamesTheObjectAndTakesItsFirstChild) {
    eng::EngineOptions options;
    options.mode = eng::World::Mode::Edit;
    eng::Engine engine(std::move(options));
    engine.scenes().createScene("Edit");
    eng::GameObject& object = eng::createObject("Icon Holder");
    eng::GameObject& first = engine.world().createObject("Play", &object.transform());
    engine.world().createObject("Other", &object.transform());
    // The children must exist before the component is added, since attaching reads the first child
    // at that moment.
    auto& icon = object.addComponent<PlayVideoIcon>();
    EXPECT_EQ(object.name(), "Tavi_PlayVideoIconManager");
    EXPECT_EQ(icon._chi.get(), &first);
}

}  // namespace
