// Scene files loaded and played: the input is the start-up scene of an engine on the shipped
// resources, models and sounds; it is loaded (creation, becomes-active and scene-loaded hooks)
// and runs a few frames (start and frame hooks, physics, routines). A bad file must be refused
// with an error line; nothing may crash, hang or escape.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/engine.h"
#include "fuzz/json_mutator.h"
#include "fuzz/support.h"

namespace {

constexpr int kFrames = 10;
constexpr double kFrameSeconds = 0.05;

}  // namespace

TRUCK_FUZZ_JSON_MUTATOR

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::asText(data, size);
    const std::filesystem::path& assets = fuzz::assetsFolder();
    static const bool listed = (fuzz::writeFile(assets / "build.json", R"({"scenes": ["Fuzz"]})"), true);
    (void)listed;
    fuzz::writeFile(assets / "scenes" / "Fuzz.json", text);
    const auto made = fuzz::makeEngine();
    eng::Engine& engine = *made;
    engine.scenes().loadNow("Fuzz");
    for (int i = 0; i < kFrames; ++i) engine.frame(kFrameSeconds);
    return 0;
}
