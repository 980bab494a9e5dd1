// A window run played back: the player's events (clicks, keys, a resize, losing the focus) and
// the wall clock's uneven time steps are recorded as the window hands them on, and the replay
// routes the same events before the same frames: the same transcript, the same clocks, the same
// random draws. With one click moved off its button the game goes another way, and the replay
// says so.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "app/play_engine.h"
#include "app/replay/record_format.h"
#include "app/replay/session.h"
#include "app/replay/sessions.h"
#include "app/window/event_router.h"
#include "engine/core/engine.h"
#include "engine/core/screen.h"
#include "engine/ui/ui_system.h"
#include "support/text_edit.h"

namespace {

namespace fs = std::filesystem;
using namespace app::replay;

const fs::path kAssets = fs::path(TRUCK_SOURCE_DIR) / "assets";

struct Outcome {
    std::string transcript;
    double realTime = 0.0;
    std::uint64_t frames = 0;
    std::int32_t draw = 0;  // the random source after the run
    int screenWidth = 0;
};

// The player of the test: what the window front end does each frame, with the events a player
// would make, handed on as the window hands them.
class Player {
public:
    Player(eng::Engine& engine) : engine_(engine), router_(engine) {}

    void send(const SDL_Event& e) {
        noteWindowEvent(engine_, e);
        router_.handle(e);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i, ++count_) stepFrame(engine_, 0.0137 + 0.0031 * (count_ % 5) + 1e-7 * count_, true);
    }
    // A click at the centre of the element of that name, in window points.
    void click(const std::string& name) {
        const eng::Screen& screen = engine_.service<eng::Screen>();
        for (const eng::DrawItem& item : engine_.service<eng::UiSystem>().drawList()) {
            if (item.element->name() != name) continue;
            const glm::vec2 c = item.screenRect.center();
            for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
                SDL_Event e{};
                e.type = type;
                e.button.button = SDL_BUTTON_LEFT;
                e.button.clicks = 1;
                e.button.x = static_cast<int>(c.x);
                e.button.y = screen.height - static_cast<int>(c.y);
                send(e);
            }
            return;
        }
        ADD_FAILURE() << "no " << name << " on the screen";
    }
    void key(Uint32 type, SDL_Keycode sym) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        send(e);
    }
    void window(Uint8 what, int w = 0, int h = 0) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.data1 = w;
        e.window.data2 = h;
        send(e);
    }

private:
    eng::Engine& engine_;
    app::EventRouter router_;
    int count_ = 0;
};

Outcome finish(eng::Engine& engine, std::ostringstream& out) {
    return {out.str(), engine.time().realTime(), engine.time().frameCount(), engine.random().range(0, 1 << 30),
            engine.service<eng::Screen>().width};
}

class WindowReplay : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("truckgame-window-replay-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The player's session: into the start screen, through the information panel, on to the
    // level selection, with keys, a resize and a lost focus on the way.
    Outcome record() {
        std::ostringstream out;
        auto sessions = Sessions::recording(dir_ / "window.rec", kAssets, {RunKind::Window, 0, 0});
        app::Options options;
        options.assets = kAssets;
        options.store = dir_ / "progress.db";
        options.sessions = sessions;
        Outcome outcome;
        {
            auto engine = app::makePlayEngine(options, out);
            EXPECT_TRUE(engine->scenes().loadNow(0));
            Player player(*engine);
            player.frames(20);
            player.key(SDL_KEYDOWN, SDLK_w);
            player.frames(3);
            player.click("Tavi_StartButton");
            player.key(SDL_KEYUP, SDLK_w);
            player.frames(200);
            // The window grew: the front end sets the screen after the frame, as the window does.
            player.window(SDL_WINDOWEVENT_SIZE_CHANGED, 1600, 900);
            engine->service<eng::Screen>().width = 1600;
            engine->service<eng::Screen>().height = 900;
            player.frames(100);
            player.window(SDL_WINDOWEVENT_FOCUS_LOST);
            player.click("Tavi_InfoButton");
            player.frames(10);
            player.click("PlayButton");
            player.frames(30);
            outcome = finish(*engine, out);
        }
        std::ostringstream note;
        EXPECT_TRUE(sessions->finish(note)) << note.str();
        return outcome;
    }

    Outcome replay(const fs::path& file, bool& followed) {
        std::ostringstream out;
        auto sessions = Sessions::replaying(readRecording(file), file.string());
        app::Options options;
        options.assets = kAssets;
        options.host = app::HostMode::Sim;
        options.sessions = sessions;
        Outcome outcome;
        {
            auto engine = app::makePlayEngine(options, out);
            EXPECT_TRUE(engine->scenes().loadNow(0));
            const Session* session = Session::of(*engine);
            while (!session->playedOut()) stepFrame(*engine, 0.0);
            outcome = finish(*engine, out);
        }
        std::ostringstream note;
        followed = sessions->finish(note);
        return outcome;
    }

    fs::path dir_;
};

TEST_F(WindowReplay, PlayersEventsAndTimeStepsPlayBackTheSame) {
    const Outcome recorded = record();
    ASSERT_NE(recorded.transcript.find("scene: Pelorin_LevelSelection"), std::string::npos) << recorded.transcript;
    const std::string text = readRecordText(dir_ / "window.rec");
    EXPECT_NE(text.find("\nev window " + std::to_string(SDL_WINDOWEVENT_SIZE_CHANGED) + " 1600 900\nscreen 1600 900\n"),
              std::string::npos)
        << text;

    bool followed = false;
    const Outcome replayed = replay(dir_ / "window.rec", followed);
    EXPECT_TRUE(followed);
    EXPECT_EQ(replayed.transcript, recorded.transcript);
    EXPECT_EQ(replayed.frames, recorded.frames);
    EXPECT_EQ(replayed.realTime, recorded.realTime) << "the recorded steps, to the last bit";
    EXPECT_EQ(replayed.draw, recorded.draw) << "the recorded seed";
    EXPECT_EQ(replayed.screenWidth, 1600);
}

TEST_F(WindowReplay, ClickMovedOffItsButtonPlaysBackAnotherWay) {
    const Outcome recorded = record();
    // The first click (the start button's) lands in the corner instead.
    std::string text;
    int moved = 0;
    for (const std::string& line : support::lines(readRecordText(dir_ / "window.rec"))) {
        std::vector<std::string> words = splitLine(line);
        if (moved < 2 && words.size() == 8 && words[0] == "ev" && words[1] == "button") {
            words[5] = words[6] = "3";
            ++moved;
        }
        text += joinWords(words) + "\n";
    }
    ASSERT_EQ(moved, 2);
    writeRecordText(dir_ / "moved.rec", text, false);
    bool followed = true;
    const Outcome replayed = replay(dir_ / "moved.rec", followed);
    EXPECT_FALSE(followed) << "the replay says it went another way";
    EXPECT_NE(replayed.transcript, recorded.transcript);
    // The game starts only with the next click, which the start button happens to be under, too
    // late for the player's last click to reach the level selection.
    EXPECT_EQ(replayed.transcript.find("scene: Pelorin_LevelSelection"), std::string::npos) << replayed.transcript;
}

}  // namespace
