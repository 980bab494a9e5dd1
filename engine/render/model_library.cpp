/*
 * Looks each name up in a map and reads the file on a miss; failures are kept as well, so a broken
 * file is not tried again.
 */
#include "engine/render/model_library.h"

#include <fmt/format.h>

namespace eng {

std::filesystem::path ModelLibrary::fileOf(std::string_view name) const {
    return engine_.assets() / "models" / (std::string(name) + ".glb");
}

ModelLibrary::Entry& ModelLibrary::entry(std::string_view name) {
    if (auto it = models_.find(name); it != models_.end()) return it->second;
    Entry e;
    // A separator would lead out of the one folder, so "cars/red" fails here without touching the
    // disk.
    if (name.empty() || name.find_first_of("/\\") != std::string_view::npos) {
        e.problem = fmt::format("\"{}\" is not a model name (a file name under models/, without \".glb\")", name);
    } else {
        try {
            e.model = std::make_unique<Model>(readModelFile(fileOf(name)));
        } catch (const ModelError& error) {
            e.problem = error.what();
        }
    }
    return models_.emplace(std::string(name), std::move(e)).first->second;
}

const Model* ModelLibrary::find(std::string_view name, std::string_view user) {
    Entry& e = entry(name);
    // Asking through problem() leaves `reported` unset, so a later find() still writes its line.
    if (!e.model && !e.reported) {
        e.reported = true;
        engine_.console().error(fmt::format("{}: model \"{}\": {}", user, name, e.problem));
    }
    return e.model.get();
}

const std::string& ModelLibrary::problem(std::string_view name) { return entry(name).problem; }

}  // namespace eng
