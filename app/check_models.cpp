/*
 * Tests and counts the model files through one shared listing, so both follow the same rule for
 * what is a model.
 */
#include "app/check_models.h"

#include <algorithm>

#include "engine/render/model.h"

namespace app {

namespace {

std::vector<std::filesystem::path> modelFiles(const std::filesystem::path& assets) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // With the error code passed, a models folder that is missing gives an empty loop instead of
    // an exception.
    for (const auto& entry : std::filesystem::directory_iterator(assets / "models", ec))
        if (entry.path().extension() == ".glb") files.push_back(entry.path());
    // Directory order is unspecified; sorting keeps the fault lines in a stable order.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

std::vector<std::string> checkModelFiles(const std::filesystem::path& assets) {
    std::vector<std::string> faults;
    for (const std::filesystem::path& file : modelFiles(assets)) {
        try {
            eng::readModelFile(file);
        } catch (const eng::ModelError& e) {
            faults.push_back(e.what());
        }
    }
    return faults;
}

std::size_t modelFileCount(const std::filesystem::path& assets) { return modelFiles(assets).size(); }

}  // namespace app
