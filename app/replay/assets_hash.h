// A fingerprint of an assets folder: every file under it, by its path inside the folder and its
// bytes. A replay is played only on the assets it was recorded on.
#pragma once

#include <filesystem>
#include <string>

namespace app::replay {

// 16 hexadecimal digits (64-bit FNV-1a). Throws std::filesystem::filesystem_error when the
// folder cannot be read.
std::string hashAssets(const std::filesystem::path& folder);

}  // namespace app::replay
