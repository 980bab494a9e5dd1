// The model files of an assets folder, for `truckgame check`: every assets/models/*.glb must read
// as a model the renderer can draw. (Each scene's ModelRenderers are checked by their own lint,
// which names the scene, the object and the file.)
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace app {

// One line per model file that cannot be used, naming the file and what is wrong.
std::vector<std::string> checkModelFiles(const std::filesystem::path& assets);
// The number of .glb files under assets/models.
std::size_t modelFileCount(const std::filesystem::path& assets);

}  // namespace app
