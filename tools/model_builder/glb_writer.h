// Writes a model definition as a glTF 2.0 binary (.glb): one mesh per node that has geometry,
// one primitive per finish it uses, flat colours in COLOR_0, one material per finish used.
#pragma once

#include <string>

#include "tools/model_builder/kit.h"

namespace mb {

// The file's bytes. Throws std::runtime_error when tinygltf cannot write them.
std::string writeGlb(const ModelDef& model);

}  // namespace mb
