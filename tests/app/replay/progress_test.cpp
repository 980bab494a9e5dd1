// A long replay tells how far it has come: on a terminal a bar redrawn in place and cleared at
// the end, elsewhere a line as each level begins; a short one only its closing line.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "app/replay/progress.h"
#include "engine/core/engine.h"
#include "game/progress/catalogue.h"
#include "support/temp_assets.h"

namespace {

using app::replay::ReplayProgress;

// An engine with the gameplay scene's name in its build list (an empty scene of that name).
class ProgressTest : public ::testing::Test {
protected:
    ProgressTest() {
        assets_.buildList({"Menu", game::scenes::GamePlay});
        assets_.scene("Menu", R"({"objects": []})");
        assets_.scene(game::scenes::GamePlay, R"({"objects": []})");
    }
    support::TempAssets assets_;
};

TEST_F(ProgressTest, LongReplayWritesALinePerLevelOrABarOnATerminal) {
    for (bool terminal : {false, true}) {
        std::ostringstream out;
        {
            eng::Engine engine(assets_.options());
            ReplayProgress progress(out, terminal, ReplayProgress::kLongReplay, 100.0);
            engine.scenes().loadNow("Menu");
            for (int level = 0; level < 2; ++level) {
                for (int i = 0; i < 10; ++i) engine.frame(0.1), progress.frame(engine);
                engine.prefs().setInt(game::keys::CurrentLevelNumber, level);
                engine.scenes().loadNow(game::scenes::GamePlay);
                for (int i = 0; i < 10; ++i) engine.frame(0.1), progress.frame(engine);
                engine.scenes().loadNow("Menu");
            }
            progress.done();
        }
        const std::string text = out.str();
        if (terminal) {
            EXPECT_EQ(text.rfind("\rreplay [", 0), 0u) << text;
            EXPECT_NE(text.find("\r\x1b[K" "replay: 40 frames"), std::string::npos) << "the bar is cleared for the last line";
        } else {
            EXPECT_EQ(text, "replay: level 1 at frame 11 of 3000 (0%)\nreplay: level 2 at frame 31 of 3000 (1%)\n" +
                                text.substr(text.find("replay: 40 frames")));
        }
    }
    std::ostringstream shortOut;
    {
        eng::Engine engine(assets_.options());
        ReplayProgress progress(shortOut, false, 100, 10.0);
        engine.scenes().loadNow(game::scenes::GamePlay);
        for (int i = 0; i < 100; ++i) engine.frame(0.1), progress.frame(engine);
        progress.done();
    }
    const std::string text = shortOut.str();
    EXPECT_EQ(text.rfind("replay: 100 frames, 10.0 s of play in ", 0), 0u) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
}

}  // namespace
