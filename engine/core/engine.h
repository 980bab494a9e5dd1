// One engine instance: the world of objects, the clocks, routines and delayed calls, scenes,
// resources, the persistent store, the random source and the console. Code reaches the running
// instance through Engine::current() or the short functions at the end of this file.
//
// One frame, in this order (Engine::frame):
//   1. advance time: real delta as given; scaled delta = real delta x time scale;
//   2. start hooks of components not yet started;
//   3. fixed physics steps of 0.02 s of scaled time (none while the time scale is 0), each
//      followed by its trigger calls; at most Time::kMaxFixedCatchUp (0.5 s, 25 steps) per
//      frame, the rest of a longer frame dropped from the physics clock;
//   4. frame hooks, in creation order;
//   5. delayed self-calls that are due (scaled time);
//   6. timed routines that are due: next frame, N scaled seconds, N real seconds, load done;
//   7. scene loads;
//   8. routines waiting for the end of the frame;
//   9. deferred destructions.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/log/console.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/prefs.h"
#include "engine/util/random.h"

namespace eng {

// Something that advances with the fixed physics steps (the physics world).
class FixedStepClient {
public:
    virtual ~FixedStepClient() = default;
    virtual void fixedStep(double seconds) = 0;
};

// Something that needs the edges of every frame (input: "pressed this frame" ends with it).
class FrameClient {
public:
    virtual ~FrameClient() = default;
    virtual void frameBegin() {}  // after time advances, before start hooks
    virtual void frameEnd() {}    // after deferred destructions
};

// A per-engine subsystem made on first use (physics, audio, input, user interface). Services
// outlive every object of the world, so components may unregister from them while destroyed.
class Service {
public:
    virtual ~Service() = default;
};

struct EngineOptions {
    std::filesystem::path assets{};       // folder with build.json, scenes/ and resources/; may be empty
    std::unique_ptr<Store> store{};       // default: in memory
    std::optional<std::uint64_t> seed{};  // default: from the system's entropy
    World::Mode mode = World::Mode::Play;
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool exists() { return current_ != nullptr; }

    Console& console() { return console_; }
    Time& time() { return time_; }
    World& world() { return *world_; }
    Scheduler& scheduler() { return *scheduler_; }
    SceneManager& scenes() { return *scenes_; }
    Prefs& prefs() { return *prefs_; }
    Random& random() { return random_; }
    Resources& resources() { return *resources_; }
    const std::filesystem::path& assets() const { return assets_; }

    // Runs one frame of realDelta seconds.
    void frame(double realDelta);
    bool inFrame() const { return inFrame_; }

    void addFixedStepClient(FixedStepClient& client) { fixedClients_.push_back(&client); }
    void removeFixedStepClient(FixedStepClient& client);
    void addFrameClient(FrameClient& client) { frameClients_.push_back(&client); }
    void removeFrameClient(FrameClient& client);

    // The engine's instance of service T (constructed from Engine& on first use).
    template <class T>
    T& service() {
        static_assert(std::is_base_of_v<Service, T>);
        auto& slot = services_[std::type_index(typeid(T))];
        if (!slot) {
            auto made = std::make_unique<T>(*this);
            T& ref = *made;
            slot = std::move(made);
            serviceOrder_.push_back(slot.get());
            return ref;
        }
        return static_cast<T&>(*slot);
    }
    template <class T>
    T* findService() {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // Engine messages: call operation (with a text argument, or without one) on every component
    // of the object that has it. By name, the first active object of that name receives it. A
    // message nobody receives is an error line; the result says whether anybody did.
    bool sendMessage(std::string_view objectName, std::string_view operation, std::string_view argument);
    bool sendMessage(GameObject& object, std::string_view operation, std::string_view argument);

    // Gives a component its default field values again; in edit mode it then runs the editor
    // attach hook (never during play).
    void resetComponent(Component& component);
    // Writes the active scene's objects to path (replacing the file only once written whole).
    void saveScene(const std::filesystem::path& path);

private:
    static inline Engine* current_ = nullptr;

    std::filesystem::path assets_;
    Console console_;
    Time time_;
    Random random_;
    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<World> world_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<Resources> resources_;
    std::vector<FixedStepClient*> fixedClients_;
    std::vector<FrameClient*> frameClients_;
    std::unordered_map<std::type_index, std::unique_ptr<Service>> services_;
    std::vector<Service*> serviceOrder_;  // destroyed in reverse order of creation
    double fixedAccumulator_ = 0.0;
    bool inFrame_ = false;
};

// Short forms for system code.
inline Engine& engine() { return Engine::current(); }
inline void log(std::string_view text) { Engine::current().console().log(text); }
inline Time& time() { return Engine::current().time(); }
inline Prefs& prefs() { return Engine::current().prefs(); }
inline SceneManager& scenes() { return Engine::current().scenes(); }
inline Random& random() { return Engine::current().random(); }
inline Resources& resources() { return Engine::current().resources(); }
inline GameObject& createObject(std::string name = "GameObject") { return World::current().createObject(std::move(name)); }
inline void destroy(GameObject& object) { World::current().destroy(object); }
inline void destroy(Component& component) { World::current().destroy(component); }
inline void keepOnLoad(GameObject& object) { World::current().keep(object); }
// The first active object of that name in the loaded scenes (kept objects included).
inline GameObject* findObject(std::string_view name) { return World::current().find(name, false); }

}  // namespace eng
