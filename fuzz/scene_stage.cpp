// Scene files as `truckgame check` reads them: parsed, every object and component staged
// without running a hook, then the components' lints and the ground checks. A bad file must be
// refused with an AssetError; nothing else may escape. A staged scene must also survive being
// written back and staged again (the editor saves scenes that way).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/world_check.h"
#include "engine/core/engine.h"
#include "engine/scene/scene_file.h"
#include "fuzz/json_mutator.h"
#include "fuzz/support.h"

namespace {

eng::Engine& engine() {
    // One engine for the whole run: staging leaves nothing in it, as `check` relies on.
    static eng::Engine* made = [] {
        eng::EngineOptions options;
        options.assets = fuzz::assetsFolder();
        options.seed = 1;
        auto* e = new eng::Engine(std::move(options));
        fuzz::watch(*e);
        return e;
    }();
    return *made;
}

}  // namespace

TRUCK_FUZZ_JSON_MUTATOR

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::asText(data, size);
    if (fuzz::hasOutOfRangeNumber(text)) return -1;
    eng::Engine& e = engine();
    const std::string file = "fuzz.json";
    try {
        const eng::StagedObjects staged = eng::stageObjects(e.world(), eng::parseJsonFile(std::string(text), file), file);
        (void)eng::lintObjects(staged, file);
        (void)app::worldFaults(staged, file);
        std::vector<eng::GameObject*> roots;
        for (const auto& o : staged.objects)
            if (!o->transform().parent()) roots.push_back(o.get());
        const eng::StagedObjects again = eng::stageObjects(e.world(), eng::writeObjects(roots), "written " + file);
        if (again.objects.size() != staged.objects.size()) __builtin_trap();
    } catch (const eng::AssetError&) {
    }
    return 0;
}
