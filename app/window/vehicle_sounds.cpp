/*
 * Turns the running vehicle's state into an engine tone and a splash. At the end of each frame the
 * game side looks up the vehicle and the water boxes when a scan is due, sets the tone's revs,
 * load and volume, and starts the splash on the change from dry to wet. SDL_mixer's post-mix
 * callback pulls samples from the same tone_, so that member is where game and audio meet. The
 * callback holds a raw pointer to the object, so it must be unregistered before the members go.
 */
#include "app/window/vehicle_sounds.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "app/window/mixer_backend.h"
#include "engine/audio/audio_system.h"
#include "engine/physics/collider.h"
#include "game/level/level_setup.h"
#include "platform/vehicle/vehicle.h"

namespace app {

namespace {

constexpr float kEngineLevel = 0.3f;  // the engine at full volume, against music that peaks at 0.75
constexpr int kScanFrames = 60;        // how often the vehicle and the water are looked for again
constexpr int kMaxBlock = 4096;        // frames rendered at once by the mixer's callback

// Mix_QuerySpec returns 0 while no device is open; the default frequency then stands in, so the
// tone still gets a usable rate.
int deviceRate() {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    return Mix_QuerySpec(&rate, &format, &channels) ? rate : MIX_DEFAULT_FREQUENCY;
}

// The box as physics has it: centre, turn and half edges in world space.
struct WorldBox {
    glm::vec3 centre;
    glm::quat turn;
    glm::vec3 half;
};

// The centre offset is scaled before it is turned, since it is given along the box's own axes. The
// absolute value keeps half edges non-negative, which insideBox relies on: size 2 under scale -3
// gives 3.
WorldBox worldBox(const eng::BoxCollider& box) {
    const eng::Transform& t = box.transform();
    const glm::vec3 scale = t.lossyScale();
    const glm::quat turn = t.rotation();
    return {t.position() + turn * (box.center * scale), turn, 0.5f * glm::abs(box.size * scale)};
}

}  // namespace

bool insideBox(const eng::BoxCollider& box, const std::vector<glm::vec3>& points) {
    const WorldBox b = worldBox(box);
    // Turning the points back into the box's axes reduces a rotated box to three range checks. A
    // point exactly on a face counts as inside.
    const glm::quat back = glm::inverse(b.turn);
    for (const glm::vec3& p : points) {
        const glm::vec3 local = back * (p - b.centre);
        if (std::abs(local.x) <= b.half.x && std::abs(local.y) <= b.half.y && std::abs(local.z) <= b.half.z) return true;
    }
    return false;
}

VehicleSounds::VehicleSounds(eng::Engine& engine, const std::filesystem::path& assets)
    : engine_(engine), tone_(deviceRate()), scratch_(kMaxBlock, 0.0f) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // mixEngine writes only native 16-bit and 32-bit float samples. With any other format it is
    // not registered, and the engine tone stays silent while the splash can still play.
    if (Mix_QuerySpec(&rate, &format, &channels) && channels > 0 && (format == AUDIO_S16SYS || format == AUDIO_F32SYS)) {
        deviceChannels_ = channels;
        floatSamples_ = format == AUDIO_F32SYS;
        registered_ = Mix_RegisterEffect(MIX_CHANNEL_POST, &VehicleSounds::mixEngine, nullptr, this) != 0;
    }
    splash_ = Mix_LoadWAV((assets / "audio" / "splash.wav").string().c_str());  // none: no splash
    engine_.addFrameClient(*this);
}

VehicleSounds::~VehicleSounds() {
    engine_.removeFrameClient(*this);
    if (registered_) Mix_UnregisterEffect(MIX_CHANNEL_POST, &VehicleSounds::mixEngine);
    if (splash_) {
        // Stops the channel first, so that nothing still plays from the chunk when it is freed.
        Mix_HaltChannel(MixerBackend::kPresentationChannel);
        Mix_FreeChunk(splash_);
    }
}

void VehicleSounds::mixEngine(int, void* stream, int bytes, void* self) {
    auto& me = *static_cast<VehicleSounds*>(self);
    const int sampleBytes = me.floatSamples_ ? 4 : 2;
    // One frame is one sample for every channel: 4096 bytes of 16-bit stereo are 1024 frames.
    const int frames = bytes / (sampleBytes * me.deviceChannels_);
    for (int done = 0; done < frames;) {
        // scratch_ holds kMaxBlock samples, so a longer buffer is done in pieces: 10000 frames as
        // 4096, 4096 and 1808.
        const int n = std::min(frames - done, kMaxBlock);
        std::fill_n(me.scratch_.begin(), n, 0.0f);
        me.tone_.render(me.scratch_.data(), n);
        for (int i = 0; i < n; ++i) {
            const float v = me.scratch_[static_cast<std::size_t>(i)];
            if (v == 0.0f) continue;
            for (int c = 0; c < me.deviceChannels_; ++c) {
                // Samples are interleaved and the mono tone goes to every channel: in stereo,
                // frame 3 of channel 1 is at index 7.
                const std::size_t at = static_cast<std::size_t>(done + i) * static_cast<std::size_t>(me.deviceChannels_) +
                                       static_cast<std::size_t>(c);
                if (me.floatSamples_) {
                    float* s = static_cast<float*>(stream) + at;
                    *s = std::clamp(*s + v, -1.0f, 1.0f);
                } else {
                    // The sum is formed in int and then clamped, so a loud mix flattens instead of
                    // wrapping: 30000 + 9830 becomes 32767.
                    Sint16* s = static_cast<Sint16*>(stream) + at;
                    *s = static_cast<Sint16>(std::clamp(static_cast<int>(*s) + static_cast<int>(v * 32767.0f), -32768, 32767));
                }
            }
        }
        done += n;
    }
}

// Rebuilds both results from nothing, so repeated scans leave no duplicates. The first enabled
// vehicle on an active object wins.
void VehicleSounds::findVehicleAndWater() {
    vehicle_ = nullptr;
    water_.clear();
    for (const auto& owned : engine_.world().objects()) {
        const eng::GameObject& o = *owned;
        if (!o.activeInHierarchy() || o.isDestroying()) continue;
        if (!vehicle_)
            if (platform::Vehicle* v = o.getComponent<platform::Vehicle>(); v && v->enabled()) vehicle_ = v;
        if (o.getComponent<Pelorin_WaterDetector>())
            for (eng::BoxCollider* box : o.getComponents<eng::BoxCollider>())
                if (box->isTrigger) water_.emplace_back(box);
    }
}

bool VehicleSounds::vehicleInWater(const platform::Vehicle& vehicle) const {
    // The corners of the vehicle's own boxes: the water's trigger fires on the first of them.
    std::vector<glm::vec3> corners;
    for (const eng::BoxCollider* part : vehicle.gameObject().getComponentsInChildren<eng::BoxCollider>()) {
        if (part->isTrigger || !part->isActiveAndEnabled()) continue;
        const WorldBox b = worldBox(*part);
        // The low three bits of k choose the signs: k = 5 gives +x, -y, +z.
        for (int k = 0; k < 8; ++k) {
            const glm::vec3 sign{k & 1 ? 1.0f : -1.0f, k & 2 ? 1.0f : -1.0f, k & 4 ? 1.0f : -1.0f};
            corners.push_back(b.centre + b.turn * (sign * b.half));
        }
    }
    // A vehicle without usable boxes is tested by its position alone.
    if (corners.empty()) corners.push_back(vehicle.position());
    for (const eng::Ref<eng::BoxCollider>& ref : water_)
        if (const eng::BoxCollider* box = ref.get(); box && box->isActiveAndEnabled() && insideBox(*box, corners)) return true;
    return false;
}

void VehicleSounds::frameEnd() {
    // Look again now and then, at once when the vehicle is gone (a scene load), and more often
    // while none runs, so a new scene's engine starts within a fraction of a second.
    if (--framesToScan_ <= 0 || (watching_ && !vehicle_)) {
        findVehicleAndWater();
        watching_ = static_cast<bool>(vehicle_);
        framesToScan_ = watching_ ? kScanFrames : kScanFrames / 4;
    }
    const platform::Vehicle* vehicle = vehicle_.get();
    // Clearing inWater_ here makes a vehicle that next appears already in water count as a new
    // entry, with its splash.
    if (!vehicle || !vehicle->isActiveAndEnabled()) {
        tone_.set(0.0f, 0.0f, 0.0f);
        inWater_ = false;
        return;
    }
    const eng::AudioSystem* audio = engine_.findService<eng::AudioSystem>();
    // Quiet only takes the volume to zero; revs and load go on following the vehicle.
    const bool quiet = engine_.time().timeScale() == 0.0f || (audio && audio->paused());
    const EngineState s = engineState(vehicle->forwardSpeed(), vehicle->throttle(), vehicle->brake(), vehicle->maxSpeed, gear_);
    tone_.set(s.revs, s.load, quiet ? 0.0f : s.volume * kEngineLevel);

    const bool wet = vehicleInWater(*vehicle);
    // Only the change from dry to wet counts, so staying in the water does not repeat the splash.
    // The counter rises even when no sound file was loaded.
    if (wet && !inWater_) {
        ++splashes_;
        if (splash_) Mix_PlayChannel(MixerBackend::kPresentationChannel, splash_, 0);
    }
    inWater_ = wet;
}

}  // namespace app
