#include "engine/render/model_library.h"

#include <fmt/format.h>

namespace eng {

std::filesystem::path ModelLibrary::fileOf(std::string_view name) const {
    return engine_.assets() / "models" / (std::string(name) + ".glb");
}

const Model* ModelLibrary::find(std::string_view name, std::string_view user) {
    if (auto it = models_.find(name); it != models_.end()) return it->second.get();
    std::unique_ptr<Model> model;
    try {
        model = std::make_unique<Model>(readModelFile(fileOf(name)));
    } catch (const ModelError& e) {
        engine_.console().error(fmt::format("{}: model \"{}\": {}", user, name, e.what()));
    }
    return models_.emplace(std::string(name), std::move(model)).first->second.get();
}

}  // namespace eng
