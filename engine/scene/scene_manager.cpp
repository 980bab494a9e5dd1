/*
 * Turns load requests into scene changes. A request is looked up in the build list and its file
 * staged at once, so a bad file is reported before the running scene is touched. The staged result
 * then waits in pending_ until update() hands it to activate(), which swaps the scenes; loadNow
 * skips the queue and activates directly. After construction scenes_ holds one entry at index 0,
 * which activate() and createScene() replace under a fresh handle.
 */
#include "engine/scene/scene_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/scene/scene_needs.h"

namespace eng {

namespace {
// Handles given to scenes count up from 1, so -1 never collides with one of them.
constexpr SceneHandle kKeptHandle = -1;
}

SceneManager::SceneManager(Engine& engine) : engine_(engine) {
    // Objects made before the first load live in an empty, unnamed scene.
    scenes_.push_back(SceneInfo{nextHandle_++, "", -1, true});
    // Held outside scenes_, so the unload loops in activate() and createScene() pass it by.
    kept_ = SceneInfo{kKeptHandle, "DontDestroyOnLoad", -1, true};
    engine_.world().setDefaultScene(scenes_[0].handle);
}

// The result points into kept_ or scenes_. The next activation clears scenes_, so don't hold the
// pointer across a load; null means the handle belongs to no loaded scene.
const SceneInfo* SceneManager::scene(SceneHandle handle) const {
    if (handle == kept_.handle) return &kept_;
    for (const SceneInfo& s : scenes_)
        if (s.handle == handle) return &s;
    return nullptr;
}

std::vector<SceneInfo> SceneManager::loadedScenes() const { return scenes_; }

std::optional<int> SceneManager::resolve(std::string_view name) {
    auto index = build_.indexOf(name);
    if (!index) engine_.console().error(fmt::format("scene \"{}\" is not in the build list", name));
    return index;
}

// Stages the file without running a hook. Both stageFile and refuseUnmetNeeds report faults as
// AssetError, which ends here as an error line and nullopt; other exceptions pass through.
std::optional<SceneManager::Pending> SceneManager::prepare(std::string_view name, int buildIndex) {
    const std::string file = build_.fileOf(name).string();
    try {
        Pending p;
        p.name = std::string(name);
        p.buildIndex = buildIndex;
        p.staged = stageFile(engine_.world(), file);
        // A component whose needs the file does not meet would trip over them in its hooks.
        refuseUnmetNeeds(p.staged, file);
        p.frame = engine_.time().frameCount();
        p.realTime = engine_.time().realTime();
        return p;
    } catch (const AssetError& e) {
        engine_.console().error(fmt::format("scene \"{}\" not loaded: {}", name, e.what()));
        return std::nullopt;
    }
}

// An empty value means prepare() has already reported the fault, so it is dropped silently.
void SceneManager::request(std::optional<Pending> pending) {
    if (pending) pending_.push_back(std::move(*pending));
}

void SceneManager::loadScene(std::string_view name) {
    if (auto index = resolve(name)) request(prepare(name, *index));
}

void SceneManager::loadScene(int buildIndex) {
    const std::string* name = build_.nameAt(buildIndex);
    if (!name) {
        engine_.console().error(fmt::format("no scene at build index {}", buildIndex));
        return;
    }
    request(prepare(*name, buildIndex));
}

AsyncOperation SceneManager::loadSceneAsync(std::string_view name) {
    auto index = resolve(name);
    if (!index) return {};
    auto pending = prepare(name, *index);
    if (!pending) return {};
    pending->progress = std::make_shared<LoadProgress>();
    // Must come before the move below, which leaves pending->progress null.
    AsyncOperation op(pending->progress);
    pending_.push_back(std::move(*pending));
    return op;
}

AsyncOperation SceneManager::loadSceneAsync(int buildIndex) {
    const std::string* name = build_.nameAt(buildIndex);
    if (!name) {
        engine_.console().error(fmt::format("no scene at build index {}", buildIndex));
        return {};
    }
    return loadSceneAsync(*name);
}

bool SceneManager::loadNow(std::string_view name) {
    if (engine_.inFrame()) {
        // Replacing the scene under running hooks would pull objects from under them.
        engine_.console().error(fmt::format("scene \"{}\" not loaded: an immediate load cannot run inside a frame", name));
        return false;
    }
    auto index = resolve(name);
    if (!index) return false;
    auto pending = prepare(name, *index);
    if (!pending) return false;
    activate(*pending);
    engine_.world().releaseDestroyed();
    return true;
}

bool SceneManager::loadNow(int buildIndex) {
    const std::string* name = build_.nameAt(buildIndex);
    if (!name) {
        engine_.console().error(fmt::format("no scene at build index {}", buildIndex));
        return false;
    }
    return loadNow(*name);
}

// Synchronous loads activate in the first call that sees them, in request order, so with two
// queued the later one ends up active.
void SceneManager::update() {
    // Loads requested by hooks that run here wait for the next frame.
    std::vector<Pending> current = std::move(pending_);
    pending_.clear();
    std::vector<Pending> waiting;
    for (Pending& p : current) {
        if (p.progress) {
            // Without a minimum time, the first call sets 0.45 and the second 0.9; the third finds
            // progress no longer below 0.9f and activates.
            if (p.progress->progress < 0.9f) {
                ++p.steps;
                double share = std::min(1.0, p.steps / 2.0);
                // The slower of steps and clock decides: 1.5 s into a 3 s minimum, share is at
                // most 0.5 and progress 0.45.
                if (minimumLoadSeconds_ > 0.0)
                    share = std::min(share, (engine_.time().realTime() - p.realTime) / minimumLoadSeconds_);
                p.progress->progress = static_cast<float>(0.9 * share);
                waiting.push_back(std::move(p));
                continue;
            }
        }
        activate(p);
    }
    // Requests made by hooks during the loop go behind the older loads still in progress.
    for (Pending& p : pending_) waiting.push_back(std::move(p));
    pending_ = std::move(waiting);
}

void SceneManager::activate(Pending& pending) {
    World& world = engine_.world();
    for (const SceneInfo& old : scenes_) world.unloadScene(old.handle);
    scenes_.clear();
    scenes_.push_back(SceneInfo{nextHandle_++, pending.name, pending.buildIndex, false});
    active_ = 0;
    // Copied because hooks run by commit may replace scenes_.
    const SceneHandle handle = scenes_[0].handle;
    world.setDefaultScene(handle);
    engine_.console().emit("scene", pending.name);
    world.commit(std::move(pending.staged.objects), handle);
    // A hook above may have replaced the scene already; only mark the one still active.
    for (SceneInfo& s : scenes_)
        if (s.handle == handle) s.loaded = true;
    // Set before the scene-loaded hooks, which therefore see isDone() as true.
    if (pending.progress) {
        pending.progress->progress = 1.0f;
        pending.progress->done = true;
    }
    const int buildIndex = pending.buildIndex;
    world.forEachLiveComponent([&](Component& c) {
        world.dispatch(c, "scene-loaded hook", [&] { c.onSceneLoaded(buildIndex); });
    });
}

// Starts out loaded, as there are no objects to create, and runs no scene-loaded hooks. Queued
// loads stay queued and replace this scene later.
SceneHandle SceneManager::createScene(std::string name) {
    World& world = engine_.world();
    for (const SceneInfo& old : scenes_) world.unloadScene(old.handle);
    scenes_.clear();
    scenes_.push_back(SceneInfo{nextHandle_++, std::move(name), -1, true});
    active_ = 0;
    world.setDefaultScene(scenes_[0].handle);
    return scenes_[0].handle;
}

}  // namespace eng
