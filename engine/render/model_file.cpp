#include "engine/render/model.h"

namespace eng {

// Replaced by the glTF reader.
Model readModelFile(const std::filesystem::path& file) {
    throw ModelError(file.string() + ": this build does not read model files yet");
}

}  // namespace eng
