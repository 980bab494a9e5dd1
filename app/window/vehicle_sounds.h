// The vehicle's own sounds in the window: the engine, whose pitch and volume follow the
// vehicle's speed (through the gears) and throttle, and a splash when it drives into water.
//
// Presentation only: they read the running vehicle and the water volumes at the end of every
// frame and play straight into SDL_mixer (the engine tone mixed after the game's channels, the
// splash on a channel of its own), never through the engine's audio sources, so the transcript's
// audio lines stay as they are. The engine falls silent while there is no vehicle, while the game
// is frozen (time scale 0) and while the global audio pause holds.
#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <vector>

#include <glm/vec3.hpp>

#include "app/window/engine_tone.h"
#include "engine/core/engine.h"

namespace eng {
class BoxCollider;
}
namespace platform {
class Vehicle;
}

namespace app {

// Whether any of the points lies inside the box collider (as physics places it).
bool insideBox(const eng::BoxCollider& box, const std::vector<glm::vec3>& points);

// Needs an open MixerDevice for its whole life and must end before the engine.
class VehicleSounds final : public eng::FrameClient {
public:
    VehicleSounds(eng::Engine& engine, const std::filesystem::path& assets);
    ~VehicleSounds() override;
    VehicleSounds(const VehicleSounds&) = delete;
    VehicleSounds& operator=(const VehicleSounds&) = delete;

    void frameEnd() override;

    // How often the splash has been started (for tests).
    int splashes() const { return splashes_; }

private:
    static void mixEngine(int channel, void* stream, int bytes, void* self);
    void findVehicleAndWater();
    bool vehicleInWater(const platform::Vehicle& vehicle) const;

    eng::Engine& engine_;
    EngineTone tone_;
    int deviceChannels_ = 2;
    bool floatSamples_ = false;
    bool registered_ = false;
    std::vector<float> scratch_;
    Mix_Chunk* splash_ = nullptr;

    eng::Ref<platform::Vehicle> vehicle_;
    std::vector<eng::Ref<eng::BoxCollider>> water_;
    int framesToScan_ = 0;
    bool watching_ = false;  // a vehicle was found at the last look
    int gear_ = 0;
    bool inWater_ = false;
    int splashes_ = 0;
};

}  // namespace app
