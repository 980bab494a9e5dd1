/*
 * Plays the game in an SDL window, writes one frame of it to an image file, or shows a replay.
 * runWindow checks the options, builds session, window, sound, engine and drawer in that order,
 * and lets start load the scene before play or screenshot takes over. play steps the engine by
 * wall-clock time and screenshot by a fixed step, and both draw through FrameDrawer. ReplayWindow
 * has a drawer of its own and is driven from outside: attach connects the sound of an engine, show
 * presents one frame.
 */
#include "app/window/window_front_end.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>

#include "app/window/event_router.h"
#include "app/window/font_path.h"
#include "app/window/gl_window.h"
#include "app/window/image_file.h"
#include "app/window/mixer_backend.h"
#include "app/window/moment.h"
#include "app/window/offscreen_target.h"
#include "app/window/scene_renderer.h"
#include "app/window/sdl_session.h"
#include "app/window/ui_renderer.h"
#include "app/window/vehicle_sounds.h"
#include "app/window/window_error.h"
#include "app/window/window_settings.h"
#include "engine/audio/audio_system.h"
#include "engine/camera/camera.h"
#include "engine/camera/cameras.h"
#include "engine/core/engine.h"
#include "engine/core/screen.h"
#include "app/play_engine.h"
#include "app/replay/presenter.h"
#include "app/replay/session.h"
#include "engine/core/wall_clock.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_draw.h"
#include "engine/render/scene_lighting.h"
#include "engine/ui/ui_system.h"
#include "game/progress/catalogue.h"

namespace app {

namespace {

constexpr double kFixedFrame = 1.0 / 60.0;
constexpr float kSky[] = {0.53f, 0.76f, 0.93f};

// Store and asset errors become WindowError, the one type runWindow catches, so they end as one
// line on standard error and status 2.
std::unique_ptr<eng::Engine> makeEngine(const Options& options) {
    try {
        return makePlayEngine(options, std::cout);
    } catch (const eng::StoreError& e) {
        throw WindowError(e.what());
    } catch (const eng::AssetError& e) {
        throw WindowError(e.what());
    }
}

// Everything that draws one frame: the 3D view from the first enabled camera, then the UI.
class FrameDrawer {
public:
    FrameDrawer(const std::filesystem::path& font, const std::filesystem::path& assets, bool userInterface = true)
        : ui_(font, assets), userInterface_(userInterface) {}

    SceneRenderer& scene() { return scene_; }

    // Into the framebuffer `destination` (0: the window's) of `size` pixels.
    void draw(eng::Engine& engine, glm::ivec2 size, GLuint destination) {
        glBindFramebuffer(GL_FRAMEBUFFER, destination);
        glViewport(0, 0, size.x, size.y);
        glClearColor(kSky[0], kSky[1], kSky[2], 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        const std::vector<eng::Camera*> cameras = engine.service<eng::Cameras>().enabled();
        // Without an enabled camera the frame is the sky colour with the user interface on top.
        if (!cameras.empty()) {
            const eng::World& world = engine.world();
            scene_.draw(eng::collectShapes(world), eng::collectMeshes(world), eng::lightingOf(world), *cameras.front(), size,
                        engine.time().realTime(), destination);
            // Set again so that the user interface covers the whole frame, whatever viewport the
            // scene pass left behind.
            glViewport(0, 0, size.x, size.y);
        }
        if (userInterface_) ui_.draw(engine.service<eng::UiSystem>().drawList(), size);
    }

private:
    SceneRenderer scene_;
    UiRenderer ui_;
    bool userInterface_;
};

// Starts the run where the options say: the start-up scene, a scene by name, or a level of the
// gameplay scene at a moment. False with one line on standard error when that cannot be.
bool start(eng::Engine& engine, const WindowOptions& options) {
    std::string scene = options.scene;
    if (options.level > 0) {
        // Levels are stored counted from 0, so level 3 is written as 2. This comes before the
        // load, so that the scene already finds it. A scene named in the options still wins over
        // the gameplay scene.
        engine.prefs().setInt(game::keys::CurrentLevelNumber, options.level - 1);
        if (scene.empty()) scene = std::string(game::scenes::GamePlay);
    }
    const bool loaded = scene.empty() ? engine.scenes().loadNow(0) : engine.scenes().loadNow(scene);
    if (!loaded) {
        std::cerr << "truckgame: " << (scene.empty() ? std::string("the start-up scene (build index 0)") : "scene \"" + scene + "\"")
                  << " of " << options.game.assets.string() << " cannot be loaded\n";
        return false;
    }
    if (options.moment.empty()) return true;
    std::string problem;
    // The moment can be dereferenced unchecked because runWindow has already refused unknown
    // names, and a moment without a level.
    if (!reachMoment(engine, options.level - 1, *momentNamed(options.moment), problem)) {
        std::cerr << "truckgame: level " << options.level << " does not come to the moment \"" << options.moment << "\": " << problem
                  << '\n';
        return false;
    }
    return true;
}

// Multisampling costs software rasterisers about as much as the rest of the frame: when frames
// take longer than this on average, play goes on without it.
constexpr double kSlowFrame = 1.0 / 45.0;  // s
constexpr int kFramesAveraged = 90;

// Runs until the router ends it or, when frames is not 0, until that many frames are done. The
// mixer is null when there is no sound.
int play(GlWindow& window, eng::Engine& engine, FrameDrawer& drawer, MixerBackend* mixer, long long frames) {
    EventRouter router(engine);
    WindowSettings settings(SDL_GL_GetCurrentWindow());
    const bool vsync = window.enableVsync();
    eng::WallClock clock;
    double recent = 0.0;  // s, the last kFramesAveraged frames together
    int counted = 0;
    for (long long frame = 0; frames == 0 || frame < frames; ++frame) {
        const Uint64 begun = SDL_GetPerformanceCounter();
        // Judges whole blocks of frames, so a single hitch does not switch multisampling off. If
        // 90 frames took 3 s, the average of 0.033 s is above the limit of about 0.022 s, and the
        // message reports 30 a second.
        if (counted == kFramesAveraged) {
            if (recent / kFramesAveraged > kSlowFrame && drawer.scene().samples() > 0) {
                drawer.scene().setMultisampling(false);
                std::cerr << "truckgame: frames are slow (" << static_cast<int>(kFramesAveraged / recent)
                          << " a second); drawing on without multisampling\n";
            }
            recent = 0.0;
            counted = 0;
        }
        // Input is taken in before the step, so it acts in the same frame. Each event is noted
        // before the router sees it, so the one that ends the run is noted too.
        for (SDL_Event event; SDL_PollEvent(&event);) {
            replay::noteWindowEvent(engine, event);
            if (!router.handle(event)) return 0;
        }
        replay::stepFrame(engine, clock.tick(), true);
        settings.apply(engine);
        if (mixer) mixer->pump();
        // Read anew every frame because the window's size can change. The drawing uses the new
        // size at once, the game's step from the next frame on.
        const glm::ivec2 size = window.drawableSize();
        eng::Screen& screen = engine.service<eng::Screen>();
        screen.width = size.x;
        screen.height = size.y;
        drawer.draw(engine, size, 0);
        window.swap();
        if (!vsync) {
            // No refresh to wait for: keep to about 120 frames a second rather than spin.
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - begun) /
                                 static_cast<double>(SDL_GetPerformanceFrequency());
            // The cast drops the fraction: after 3 ms of work 5.33 ms remain and the delay is 5
            // ms.
            if (spent < 1.0 / 120.0) SDL_Delay(static_cast<Uint32>((1.0 / 120.0 - spent) * 1000.0));
        }
        // Measured after the swap and any delay, so this is the full frame time. Waiting for a 60
        // Hz refresh gives about 0.017 s, which stays below kSlowFrame.
        recent += static_cast<double>(SDL_GetPerformanceCounter() - begun) / static_cast<double>(SDL_GetPerformanceFrequency());
        ++counted;
    }
    return 0;
}

// At least one step runs even when frames is 0, and the closing message counts the same way. The
// fixed step keeps the result independent of how fast the machine is.
int screenshot(eng::Engine& engine, FrameDrawer& drawer, glm::ivec2 size, long long frames,
               const std::filesystem::path& file) {
    OffscreenTarget target(size);
    // Only the last frame is drawn: what is drawn never feeds back into the game.
    for (long long frame = 0; frame < std::max(1LL, frames); ++frame) replay::stepFrame(engine, kFixedFrame);
    drawer.draw(engine, size, target.framebuffer());
    writeImage(file, target.read());
    // Binds the window's framebuffer again before the target goes out of scope.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    std::cout << "truckgame: wrote " << file.string() << " (" << size.x << " x " << size.y << ", after "
              << std::max(1LL, frames) << " frames)\n";
    return 0;
}

}  // namespace

// Bad options return 2 before SDL is started, so no window appears for them.
int runWindow(const WindowOptions& options) {
    const bool shooting = !options.screenshot.empty();
    if (shooting && !isImageFileName(options.screenshot)) {
        std::cerr << "truckgame: --screenshot writes a .png or .bmp file, not \"" << options.screenshot.string() << "\"\n";
        return 2;
    }
    // Level 0 passes because it stands for no level. Checking the moment's name here is what lets
    // start use it without a test.
    if (options.level < 0 || options.level > 10 || (!options.moment.empty() && !momentNamed(options.moment))) {
        std::cerr << "truckgame: --level takes 1 to 10 and --moment start, loading, cages or final\n";
        return 2;
    }
    // start hands level - 1 to reachMoment, which would be -1 without a level.
    if (!options.moment.empty() && options.level == 0) {
        std::cerr << "truckgame: --moment needs a --level\n";
        return 2;
    }
    if (options.width < 1 || options.height < 1 || options.frames < 0) {
        std::cerr << "truckgame: the window needs a size of at least 1 x 1 and a frame count of 0 or more\n";
        return 2;
    }
    // Declared in the order they depend on each other, so that they end in reverse: GL objects
    // before the context, the engine (which owns the sound backend) before the audio device.
    try {
        const std::filesystem::path font = findDefaultFont(options.font);
        SdlSession sdl;
        const glm::ivec2 size(options.width, options.height);
        GlWindow window("truckgame", size, shooting);
        if (font.empty())
            std::cerr << "truckgame: no font for text labels (install fonts-wqy-microhei or set TRUCKGAME_FONT); "
                         "text is not drawn\n";
        // Stays empty for a screenshot or when the device cannot be opened. The inner catch keeps
        // a sound failure from ending the run, unlike a WindowError from the window or the engine.
        std::optional<MixerDevice> sound;
        if (!shooting) {
            try {
                sound.emplace();
            } catch (const WindowError& e) {
                std::cerr << "truckgame: " << e.what() << "; playing without sound\n";
            }
        }
        std::unique_ptr<eng::Engine> engine = makeEngine(options.game);
        // A borrowed pointer: the audio system owns the backend, so it is usable only while the
        // engine lives and keeps that backend.
        MixerBackend* mixer = nullptr;
        // Declared after the engine and the device so that it is destroyed before both: its
        // destructor removes it from the engine's frame clients and its effect from the mixer.
        std::optional<VehicleSounds> vehicleSounds;
        if (sound) {
            auto backend = std::make_unique<MixerBackend>();
            mixer = backend.get();
            engine->service<eng::AudioSystem>().setBackend(std::move(backend));
            vehicleSounds.emplace(*engine, options.game.assets);
        }
        eng::Screen& screen = engine->service<eng::Screen>();
        // The drawable size in pixels can differ from the size asked for, as on high-density
        // displays; a screenshot keeps the exact size asked for. It is set before start, so the
        // first scene loads with the right screen size.
        const glm::ivec2 drawable = shooting ? size : window.drawableSize();
        screen.width = drawable.x;
        screen.height = drawable.y;
        FrameDrawer drawer(font, options.game.assets, !options.hideUi);
        // start has already printed the reason, so only the status is left to return.
        if (!start(*engine, options)) return 2;
        return shooting ? screenshot(*engine, drawer, size, options.frames, options.screenshot)
                        : play(window, *engine, drawer, mixer, options.frames);
    } catch (const WindowError& e) {
        std::cerr << "truckgame: " << e.what() << '\n';
        return 2;
    }
}

namespace {

// A replay shown in a window: each frame drawn as it runs, at the pace it was played; the
// player's input goes nowhere but closing the window (or Escape) ends the replay.
class ReplayWindow final : public replay::FramePresenter {
public:
    ReplayWindow(const WindowOptions& options, const std::filesystem::path& font)
        : window_("truckgame replay", {options.width, options.height}, false), drawer_(font, options.game.assets) {
        try {
            sound_.emplace();
        } catch (const WindowError& e) {
            std::cerr << "truckgame: " << e.what() << "; replaying without sound\n";
        }
        vsync_ = window_.enableVsync();
    }

    // Gives the engine a backend of its own on the shared device. Without a device the engine
    // keeps the backend it has and mixer_ stays null. The engine owns the new backend, so show may
    // pump it only while the engine attached last is alive.
    void attach(eng::Engine& engine) override {
        mixer_ = nullptr;
        if (!sound_) return;
        auto backend = std::make_unique<MixerBackend>();
        mixer_ = backend.get();
        engine.service<eng::AudioSystem>().setBackend(std::move(backend));
    }

    // Returning false asks for the end of the replay. The queue is emptied every frame so that the
    // window stays responsive, and the other events are dropped.
    bool show(eng::Engine& engine, double seconds) override {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) return false;
            if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) return false;
        }
        if (mixer_) mixer_->pump();
        const eng::Screen& screen = engine.service<eng::Screen>();
        drawer_.draw(engine, {screen.width, screen.height}, 0);
        window_.swap();
        // The frame stays up as long as it lasted when it was played.
        const Uint64 frequency = SDL_GetPerformanceFrequency();
        // Times are in performance counter ticks. If the last frame was at 1000 ms and lasts 16
        // ms, it is due to go at 1016 ms; at 1010 ms the wait is 6 ms. The first frame has no
        // predecessor and does not wait.
        const Uint64 due = last_ + static_cast<Uint64>(seconds * static_cast<double>(frequency));
        const Uint64 now = SDL_GetPerformanceCounter();
        if (last_ != 0 && now < due) SDL_Delay(static_cast<Uint32>((due - now) * 1000 / frequency));
        // On time, the next frame counts from the due moment, not from when the delay really
        // ended, so small oversleeps do not add up. When late, it counts from now, so a stall is
        // not made up by rushing the following frames.
        last_ = std::max(now, last_ != 0 ? due : now);
        return true;
    }

private:
    // The order of these members matters: the window needs the SDL session and the drawer needs
    // the window's GL context. Destruction runs the other way round.
    SdlSession sdl_;
    GlWindow window_;
    FrameDrawer drawer_;
    std::optional<MixerDevice> sound_;
    MixerBackend* mixer_ = nullptr;
    bool vsync_ = false;
    Uint64 last_ = 0;
};

}  // namespace

std::unique_ptr<replay::FramePresenter> openReplayWindow(const WindowOptions& options) {
    return std::make_unique<ReplayWindow>(options, findDefaultFont(options.font));
}

}  // namespace app
