#include "engine/core/engine.h"

#include "engine/core/name_index.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <fstream>
#include <random>
#include <stdexcept>

#include "engine/registry/statics.h"
#include "engine/registry/type_registry.h"

namespace eng {

namespace {

std::uint64_t entropySeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

// Clock sums land a hair below a step's end; do not lose a whole step to that.
constexpr double kStepSlack = 1e-9;

}  // namespace

Engine::Engine(EngineOptions options) : assets_(std::move(options.assets)), random_(options.seed.value_or(entropySeed())) {
    if (current_) throw std::logic_error("only one engine may run at a time");
    // Read what can be refused before this engine becomes the current one.
    BuildList build;
    if (!assets_.empty() && std::filesystem::exists(assets_ / "build.json")) build = BuildList::load(assets_);
    current_ = this;
    resetStatics();
    prefs_ = std::make_unique<Prefs>(options.store ? std::move(options.store) : openMemoryStore(), console_);
    scheduler_ = std::make_unique<Scheduler>(*this);
    world_ = std::make_unique<World>(*this, options.mode);
    scenes_ = std::make_unique<SceneManager>(*this);
    // An empty asset folder is passed on as an empty path; appending to it would give a relative
    // "resources", looked up in the working directory.
    resources_ = std::make_unique<Resources>(*this, assets_.empty() ? std::filesystem::path() : assets_ / "resources");
    scenes_->setBuildList(std::move(build));
}

Engine::~Engine() {
    // Objects go first, while the subsystems, the services and current() are still there for their
    // destroy hooks.
    world_->destroyAll();
    scheduler_->clear();
    // Services go after the objects that use them, newest first.
    for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it)
        for (auto& [type, service] : services_)
            if (service.get() == *it) service.reset();
    services_.clear();
    resources_.reset();
    scenes_.reset();
    world_.reset();
    scheduler_.reset();
    resetStatics();
    current_ = nullptr;
}

Engine& Engine::current() {
    if (!current_) throw std::logic_error("no engine is running");
    return *current_;
}

void Engine::removeFixedStepClient(FixedStepClient& client) { std::erase(fixedClients_, &client); }
void Engine::removeFrameClient(FrameClient& client) { std::erase(frameClients_, &client); }

void Engine::frame(double realDelta) {
    if (inFrame_) throw std::logic_error("a frame cannot start inside another frame");
    if (world_->mode() == World::Mode::Edit) throw std::logic_error("edit mode runs no frames");
    if (!std::isfinite(realDelta) || realDelta < 0.0) realDelta = 0.0;
    inFrame_ = true;
    time_.advance(realDelta);
    for (std::size_t i = 0; i < frameClients_.size(); ++i) frameClients_[i]->frameBegin();
    world_->runStarts();
    fixedAccumulator_ += static_cast<double>(realDelta) * time_.timeScale();
    // Bounded catch-up: a huge delta or time scale would otherwise run steps without end (once
    // the sum is large enough, taking a step off no longer changes it).
    if (!(fixedAccumulator_ <= Time::kMaxFixedCatchUp)) fixedAccumulator_ = Time::kMaxFixedCatchUp;
    while (time_.timeScale() > 0.0f && fixedAccumulator_ + kStepSlack >= Time::kFixedStep) {
        fixedAccumulator_ -= Time::kFixedStep;
        for (std::size_t i = 0; i < fixedClients_.size(); ++i) {
            try {
                fixedClients_[i]->fixedStep(Time::kFixedStep);
            } catch (const std::exception& e) {
                console_.error(std::string("fixed step failed: ") + e.what());
            }
        }
    }
    world_->runFrameHooks();
    scheduler_->runDueInvokes();
    scheduler_->resumeDueRoutines();
    scenes_->update();
    scheduler_->resumeEndOfFrame();
    world_->flushDestroyed();
    for (std::size_t i = 0; i < frameClients_.size(); ++i) frameClients_[i]->frameEnd();
    inFrame_ = false;
}

bool Engine::sendMessage(std::string_view objectName, std::string_view operation, std::string_view argument) {
    GameObject* object = world_->find(objectName, false);
    if (!object) {
        console_.error(fmt::format("message {}(\"{}\"): no active object named \"{}\"", operation, argument, objectName));
        return false;
    }
    return sendMessage(*object, operation, argument);
}

bool Engine::sendMessage(GameObject& object, std::string_view operation, std::string_view argument) {
    // Receivers may add or destroy components: find them all first, with their handles, kept on
    // the stack for the usual handful, then call each that is still there. Left uninitialised on
    // purpose: clearing the buffer cost more than the whole lookup.
    struct Receiver {
        std::uint32_t index, generation;  // the component's handle
        const Operation* op;
    };
    constexpr std::size_t kInline = 8;
    Receiver inlineReceivers[kInline];
    std::vector<Receiver> moreReceivers;
    std::size_t count = 0;
    for (const auto& owned : object.components()) {
        Component& c = *owned;
        if (c.isDestroying()) continue;
        // One pass: the text overload wins over the one without argument.
        const Operation* text = nullptr;
        const Operation* bare = nullptr;
        for (const Operation& op : c.type().operations) {
            if (!sameName(op.name, operation)) continue;
            if (op.arg == ArgKind::Text) text = &op;
            else if (op.arg == ArgKind::None) bare = &op;
        }
        const Operation* op = text ? text : bare;
        if (!op) continue;
        const Receiver receiver{c.handleId().index, c.handleId().generation, op};
        if (count < kInline) {
            inlineReceivers[count] = receiver;
        } else {
            if (count == kInline) moreReceivers.assign(inlineReceivers, inlineReceivers + kInline);
            moreReceivers.push_back(receiver);
        }
        ++count;
    }
    if (count == 0) {
        console_.error(fmt::format("message {}(\"{}\") to \"{}\" has no receiver", operation, argument, object.name()));
        return false;
    }
    const Receiver* receivers = count > kInline ? moreReceivers.data() : inlineReceivers;
    for (std::size_t i = 0; i < count; ++i) {
        auto* c = static_cast<Component*>(ObjectTable::resolve({receivers[i].index, receivers[i].generation}));
        if (!c || c->isDestroying()) continue;
        const Operation& op = *receivers[i].op;
        if (op.arg == ArgKind::Text) world_->dispatch(*c, operation, [&] { op.callText(*c, argument); });
        else world_->dispatch(*c, operation, [&] { op.call(*c, Arg{}); });
    }
    return true;
}

void Engine::resetComponent(Component& component) {
    const TypeInfo& type = component.type();
    std::unique_ptr<Object> fresh = type.make ? type.make() : nullptr;
    if (fresh) {
        // Defaults hold no object references, so a reader that refuses them is enough.
        struct NoIds final : FieldWriter {
            json idOf(const GameObject&) override { return nullptr; }
        } writer;
        NullReader reader;
        // Each registered field of a newly made instance is written out and read back into the
        // component, so members that are not registered keep their present values.
        for (const Field& f : type.fields) f.read(component, f.write(*fresh, writer), reader);
    }
    if (world_->mode() == World::Mode::Edit)
        world_->dispatch(component, "editor attach hook", [&] { component.onEditorAttach(); });
}

void Engine::saveScene(const std::filesystem::path& path) {
    const json document = writeObjects(world_->roots(scenes_->activeScene().handle));
    const std::filesystem::path temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) throw AssetError(path.string() + ": cannot be written");
        out << document.dump(2) << '\n';
        // Flushing here brings a failed write to light before the rename, so the exception leaves
        // the previous file in place.
        if (!out.flush()) throw AssetError(path.string() + ": cannot be written");
    }
    // The block above has closed the stream by now. The temporary file lies beside the target, as
    // level.json.tmp for level.json, so the rename stays within one folder.
    std::filesystem::rename(temp, path);
}

}  // namespace eng
