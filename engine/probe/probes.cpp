/*
 * Three probe components that expose engine behaviour as log lines and as operations registered by
 * name. HookProbe logs its lifecycle hooks and can switch, enable or destroy objects; its lookups
 * by name throw std::invalid_argument when nothing matches. RoutineProbe starts coroutines that
 * wait in different ways and log a time stamp once the wait ends. LoadProbe passes load,
 * instantiate and send requests to the engine's services, and follows an asynchronous load from
 * frame to frame.
 */
#include "engine/probe/probes.h"

#include <fmt/format.h>

#include "engine/core/engine.h"

namespace eng {

ENG_REGISTER(HookProbe);
ENG_REGISTER(RoutineProbe);
ENG_REGISTER(LoadProbe);

// ---- HookProbe ----------------------------------------------------------------------------

void HookProbe::reflect(TypeBuilder<HookProbe>& t) {
    t.field("label", &HookProbe::label)
        .field("frameLines", &HookProbe::frameLines)
        .field("peer", &HookProbe::peer)
        .op("SetObjectActive", &HookProbe::SetObjectActive)
        .op("SetOtherActive", &HookProbe::SetOtherActive)
        .op("SetPeerActive", &HookProbe::SetPeerActive)
        .op("SetEnabled", &HookProbe::SetEnabled)
        .op("EnableSibling", &HookProbe::EnableSibling)
        .op("DestroyObject", &HookProbe::DestroyObject)
        .op("DestroyOther", &HookProbe::DestroyOther)
        .op("KeepOnLoad", &HookProbe::KeepOnLoad)
        .op("Say", &HookProbe::Say);
}

std::string HookProbe::prefix() const { return label.empty() ? name() : label; }

void HookProbe::onCreate() { log(prefix() + " create"); }
void HookProbe::onStart() { log(prefix() + " start"); }
void HookProbe::onEnable() { log(prefix() + " enable"); }
void HookProbe::onDisable() { log(prefix() + " disable"); }
void HookProbe::onDestroy() { log(prefix() + " destroy"); }
void HookProbe::onSceneLoaded(int buildIndex) { log(fmt::format("{} loaded {}", prefix(), buildIndex)); }

void HookProbe::onFrame() {
    ++frames_;
    // frames_ counts the calls this probe received, while the logged number is the engine's frame
    // count. With frameLines at 1, a probe whose first call comes in frame 40 logs "frame 40" and
    // then no more frame lines.
    if (frames_ <= frameLines) log(fmt::format("{} frame {}", prefix(), time().frameCount()));
}

void HookProbe::SetObjectActive(bool active) { gameObject().setActive(active); }

void HookProbe::SetOtherActive(std::string_view spec) {
    // The last equals sign splits the text, so an object name may contain one itself: A=B=true
    // switches A=B on.
    const auto eq = spec.rfind('=');
    if (eq == std::string_view::npos) throw std::invalid_argument("expected NAME=true or NAME=false");
    GameObject* other = World::current().find(spec.substr(0, eq), true);
    if (!other) throw std::invalid_argument(fmt::format("no object named \"{}\"", spec.substr(0, eq)));
    // Text other than exactly "true" switches the object off, including "True" or an empty value.
    other->setActive(spec.substr(eq + 1) == "true");
}

void HookProbe::SetPeerActive(bool active) { peer->setActive(active); }

void HookProbe::SetEnabled(bool enabled) { setEnabled(enabled); }
void HookProbe::EnableSibling(std::string_view type) {
    for (const auto& c : gameObject().components()) {
        if (c->type().name == type) {
            c->setEnabled(true);
            return;
        }
    }
    throw std::invalid_argument(fmt::format("\"{}\" has no {}", name(), type));
}

void HookProbe::DestroyObject() { destroy(gameObject()); }

void HookProbe::DestroyOther(std::string_view name) {
    GameObject* other = World::current().find(name, true);
    if (!other) throw std::invalid_argument(fmt::format("no object named \"{}\"", name));
    destroy(*other);
}

void HookProbe::KeepOnLoad() { keepOnLoad(gameObject()); }
void HookProbe::Say(std::string_view text) { log(prefix() + " says " + std::string(text)); }

// ---- RoutineProbe -------------------------------------------------------------------------

void RoutineProbe::reflect(TypeBuilder<RoutineProbe>& t) {
    t.op("WaitFrames", &RoutineProbe::WaitFrames)
        .op("WaitScaled", &RoutineProbe::WaitScaled)
        .op("WaitReal", &RoutineProbe::WaitReal)
        .op("WaitEndOfFrame", &RoutineProbe::WaitEndOfFrame)
        .op("StopAll", &RoutineProbe::StopAll)
        .op("FireLater", &RoutineProbe::FireLater)
        .op("CancelFire", &RoutineProbe::CancelFire)
        .op("Fire", &RoutineProbe::Fire);
}

// Shared ending of the routine lines. It reads the clocks when called, so after a wait it shows
// the moment the routine resumed.
std::string RoutineProbe::stamp() const {
    const Time& t = time();
    return fmt::format("at frame {}, scaled {:.3f} s, real {:.3f} s", t.frameCount(), t.scaledTime(), t.realTime());
}

void RoutineProbe::WaitFrames(int count) { startRoutine(frames(count)); }
void RoutineProbe::WaitScaled(float seconds) { startRoutine(scaled(seconds)); }
void RoutineProbe::WaitReal(float seconds) { startRoutine(real(seconds)); }
void RoutineProbe::WaitEndOfFrame() { startRoutine(endOfFrameWait()); }
void RoutineProbe::StopAll() { stopAllRoutines(); }
// The name must match the one CancelFire passes, so that the pending call can be cancelled.
void RoutineProbe::FireLater(float seconds) { invoke("Fire", seconds); }
void RoutineProbe::CancelFire() { cancelInvoke("Fire"); }
void RoutineProbe::Fire() { log(fmt::format("{} fired {}", name(), stamp())); }

// Awaits one frame per round, so a count of 3 suspends three times. A count of 0 or less skips the
// loop and logs without awaiting nextFrame.
Routine RoutineProbe::frames(int count) {
    for (int i = 0; i < count; ++i) co_await nextFrame();
    log(fmt::format("{} waited {} frames {}", name(), count, stamp()));
}

Routine RoutineProbe::scaled(float seconds) {
    co_await waitSeconds(seconds);
    log(fmt::format("{} waited {} scaled s {}", name(), seconds, stamp()));
}

Routine RoutineProbe::real(float seconds) {
    co_await waitRealSeconds(seconds);
    log(fmt::format("{} waited {} real s {}", name(), seconds, stamp()));
}

Routine RoutineProbe::endOfFrameWait() {
    co_await endOfFrame();
    log(fmt::format("{} end of frame {}", name(), stamp()));
}

// ---- LoadProbe ----------------------------------------------------------------------------

void LoadProbe::reflect(TypeBuilder<LoadProbe>& t) {
    t.op("Load", &LoadProbe::Load)
        .op("LoadIndex", &LoadProbe::LoadIndex)
        .op("LoadAsync", &LoadProbe::LoadAsync)
        .op("LoadActiveAgain", &LoadProbe::LoadActiveAgain)
        .op("Instantiate", &LoadProbe::Instantiate)
        .op("Send", &LoadProbe::Send);
}

void LoadProbe::Load(std::string_view scene) { scenes().loadScene(scene); }
void LoadProbe::LoadIndex(int buildIndex) { scenes().loadScene(buildIndex); }
// Asks for the active scene by its name, so a reload takes the same path as Load.
void LoadProbe::LoadActiveAgain() { scenes().loadScene(scenes().activeScene().name); }

void LoadProbe::LoadAsync(std::string_view scene) {
    AsyncOperation load = scenes().loadSceneAsync(scene);
    // An invalid operation starts no routine. The name is copied into a string because watch runs
    // on over later frames, when the caller's view may be gone.
    if (load.valid()) startRoutine(watch(load, std::string(scene)));
}

// Takes its arguments by value so that they live in the coroutine frame across suspensions.
// Progress is logged before each wait; a load already done at the start gives just the loaded
// line.
Routine LoadProbe::watch(AsyncOperation load, std::string scene) {
    while (!load.isDone()) {
        log(fmt::format("{} loading {} progress {:.2f}", name(), scene, load.progress()));
        co_await nextFrame();
    }
    log(fmt::format("{} loaded {}", name(), scene));
}

void LoadProbe::Instantiate(std::string_view resource) {
    if (!resources().instantiate(resource)) throw std::invalid_argument(fmt::format("no object tree \"{}\"", resource));
}

void LoadProbe::Send(std::string_view message) {
    const auto first = message.find(':');
    // A missing first colon carries npos into second, so the one test below catches either missing
    // separator. Door:Say:a:b has first at 4 and second at 8, giving object Door, operation Say
    // and argument a:b; later colons stay in the argument.
    const auto second = first == std::string_view::npos ? first : message.find(':', first + 1);
    if (second == std::string_view::npos) throw std::invalid_argument("expected OBJECT:OPERATION:ARGUMENT");
    engine().sendMessage(message.substr(0, first), message.substr(first + 1, second - first - 1),
                         message.substr(second + 1));
}

}  // namespace eng
