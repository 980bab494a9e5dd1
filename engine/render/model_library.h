// The engine's models by name: assets/models/NAME.glb, read on first use and kept for the life of
// the engine. Only front ends that draw, and the scene check, ask for them, so headless runs read
// none.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/render/model.h"

namespace eng {

class ModelLibrary : public Service {
public:
    explicit ModelLibrary(Engine& engine) : engine_(engine) {}

    // The model of that name; null when it is missing or broken. The first failure of a name
    // writes one error line that names the file and `user` (who asked: scene and object).
    const Model* find(std::string_view name, std::string_view user);
    // What is wrong with the model of that name (naming its file); empty when it reads. Writes
    // nothing.
    const std::string& problem(std::string_view name);

    // assets/models/NAME.glb
    std::filesystem::path fileOf(std::string_view name) const;

private:
    struct Entry {
        std::unique_ptr<Model> model;  // null: it failed
        std::string problem;
        bool reported = false;
    };
    Entry& entry(std::string_view name);

    Engine& engine_;
    std::map<std::string, Entry, std::less<>> models_;
};

}  // namespace eng
