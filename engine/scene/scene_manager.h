// Scene loading and the active scene.
//
// Every load replaces the loaded scene: its objects are destroyed (becomes-inactive and
// is-destroyed hooks), the new scene's objects are created in file order (creation and
// becomes-active hooks), then every live component gets the scene-loaded hook. Objects kept
// across loads stay. Each activation gives the scene a new identity, also for the same file.
//
// Loads requested by game code happen in step 7 of the frame: a synchronous one in the
// current frame (or the next, when requested between frames), an asynchronous one after its
// progress has gone from 0 to 0.9 over at least two frames (and at least the configured
// minimum of real seconds). A file that fails to load is reported and the running scene stays.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/routine/routine.h"
#include "engine/scene/build_list.h"
#include "engine/scene/scene_file.h"

namespace eng {

class Engine;

struct SceneInfo {
    SceneHandle handle = kNoScene;
    std::string name;
    int buildIndex = -1;
    bool loaded = false;  // false while its objects' creation hooks run

    bool operator==(const SceneInfo& o) const { return handle == o.handle; }
};

// A running asynchronous load, as the code that started it sees it.
class AsyncOperation {
public:
    AsyncOperation() = default;
    explicit AsyncOperation(std::shared_ptr<LoadProgress> state) : state_(std::move(state)) {}

    bool valid() const { return state_ != nullptr; }
    float progress() const { return state_ ? state_->progress : 0.0f; }
    bool isDone() const { return state_ && state_->done; }
    RoutineWait operator co_await() const { return untilLoaded(state_); }

private:
    std::shared_ptr<LoadProgress> state_;
};

class SceneManager {
public:
    explicit SceneManager(Engine& engine);

    void setBuildList(BuildList list) { build_ = std::move(list); }
    const BuildList& buildList() const { return build_; }
    // Minimum real seconds an asynchronous load takes (0: only the two frames).
    void setMinimumLoadSeconds(double seconds) { minimumLoadSeconds_ = seconds; }

    const SceneInfo& activeScene() const { return scenes_[active_]; }
    const SceneInfo* scene(SceneHandle handle) const;
    const SceneInfo& keptScene() const { return kept_; }
    // The scenes that are loaded, the kept-objects scene excluded.
    std::vector<SceneInfo> loadedScenes() const;

    // Game code. Unknown names and files that fail to load give an error line.
    void loadScene(std::string_view name);
    void loadScene(int buildIndex);
    AsyncOperation loadSceneAsync(std::string_view name);
    AsyncOperation loadSceneAsync(int buildIndex);

    // Tools and the runner: load now, outside any frame. False (with an error line) on failure.
    bool loadNow(std::string_view name);
    bool loadNow(int buildIndex);

    // Frame step 7.
    void update();
    bool hasPendingLoads() const { return !pending_.empty(); }

    // An empty scene made by code (edit mode and tests); it becomes the active scene.
    SceneHandle createScene(std::string name);

private:
    struct Pending {
        std::string name;
        int buildIndex = -1;
        StagedObjects staged;
        std::shared_ptr<LoadProgress> progress;  // null for a synchronous load
        std::uint64_t frame = 0;                 // frame of the request
        double realTime = 0.0;                   // real time of the request
        int steps = 0;                           // steps 7 seen since the request
    };

    std::optional<Pending> prepare(std::string_view name, int buildIndex);
    std::optional<int> resolve(std::string_view name);
    void activate(Pending& pending);
    void request(std::optional<Pending> pending);

    Engine& engine_;
    BuildList build_;
    std::vector<SceneInfo> scenes_;  // every scene ever activated; index active_ is the active one
    std::size_t active_ = 0;
    SceneInfo kept_;
    std::vector<Pending> pending_;
    SceneHandle nextHandle_ = 1;
    double minimumLoadSeconds_ = 0.0;
};

}  // namespace eng
