// assets/build.json, the scene list: read as the engine reads it at start-up. A bad file must be
// refused with an AssetError; a list that is read must name each scene once by a plain name.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "engine/scene/asset_error.h"
#include "engine/scene/build_list.h"
#include "fuzz/json_mutator.h"
#include "fuzz/support.h"

TRUCK_FUZZ_JSON_MUTATOR

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::asText(data, size);
    const std::filesystem::path folder = fuzz::scratch() / "build_list";
    fuzz::writeFile(folder / "build.json", text);
    try {
        const eng::BuildList list = eng::BuildList::load(folder);
        std::set<std::string> seen;
        for (std::size_t i = 0; i < list.scenes().size(); ++i) {
            const std::string& name = list.scenes()[i];
            if (!seen.insert(name).second || list.indexOf(name) != static_cast<int>(i) || list.nameAt(static_cast<int>(i)) != &name)
                __builtin_trap();
            if (list.fileOf(name).parent_path() != folder / "scenes") __builtin_trap();
        }
        if (list.nameAt(-1) || list.nameAt(static_cast<int>(list.scenes().size()))) __builtin_trap();
    } catch (const eng::AssetError&) {
    }
    return 0;
}
