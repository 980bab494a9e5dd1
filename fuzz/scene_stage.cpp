// Scene files as `truckgame check` and every load read them: staged from the file by the fast
// reader, every object and component built without running a hook, then the components' lints
// and the ground checks. A bad file must be refused with an AssetError; nothing else may escape.
// Two further contracts: the fast reader and staging from a parsed document agree (the same
// objects, or the same fault in the same words), and a staged scene survives being written back
// and staged again (the editor saves scenes that way).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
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
    static eng::Engine* made = fuzz::makeEngine().release();
    return *made;
}

[[noreturn]] void disagree(const std::string& fast, const std::string& parsed) {
    std::fprintf(stderr, "the fast reader and the parsed document disagree:\n  fast:   %s\n  parsed: %s\n", fast.c_str(),
                 parsed.c_str());
    __builtin_trap();
}

}  // namespace

TRUCK_FUZZ_JSON_MUTATOR

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::asText(data, size);
    eng::Engine& e = engine();
    const std::string file = (fuzz::scratch() / "fuzz.json").string();
    fuzz::writeFile(file, text);

    std::optional<eng::StagedObjects> staged;
    std::string fastFault;
    try {
        staged = eng::stageFile(e.world(), file);
    } catch (const eng::AssetError& error) {
        fastFault = error.what();
    }
    std::string parsedFault;
    std::size_t parsedObjects = 0;
    try {
        parsedObjects = eng::stageObjects(e.world(), eng::parseJsonFile(std::string(text), file), file).objects.size();
    } catch (const eng::AssetError& error) {
        parsedFault = error.what();
    }
    if (fastFault != parsedFault) disagree(fastFault.empty() ? "staged" : fastFault, parsedFault.empty() ? "staged" : parsedFault);
    if (!staged) return 0;
    if (staged->objects.size() != parsedObjects)
        disagree(std::to_string(staged->objects.size()) + " objects", std::to_string(parsedObjects) + " objects");

    (void)eng::lintObjects(*staged, file);
    (void)app::worldFaults(*staged, file);
    std::vector<eng::GameObject*> roots;
    for (const auto& o : staged->objects)
        if (!o->transform().parent()) roots.push_back(o.get());
    try {
        const eng::StagedObjects again = eng::stageObjects(e.world(), eng::writeObjects(roots), "written " + file);
        if (again.objects.size() != staged->objects.size()) __builtin_trap();
    } catch (const eng::AssetError& error) {
        std::fprintf(stderr, "a staged scene written back does not stage again: %s\n", error.what());
        __builtin_trap();
    }
    return 0;
}
