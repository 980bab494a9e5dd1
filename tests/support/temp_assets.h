// A throw-away assets folder (build.json, scenes/, resources/) for engine tests.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"

namespace support {

class TempAssets {
public:
    TempAssets();
    ~TempAssets();
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    const std::filesystem::path& dir() const { return dir_; }
    // Writes text to dir/relative, creating folders on the way.
    void write(const std::filesystem::path& relative, std::string_view text) const;
    void buildList(std::initializer_list<std::string_view> scenes) const;
    void scene(std::string_view name, std::string_view json) const;
    void resource(std::string_view file, std::string_view text) const;
    std::filesystem::path scenePath(std::string_view name) const;

    eng::EngineOptions options(eng::World::Mode mode = eng::World::Mode::Play) const;

private:
    std::filesystem::path dir_;
};

std::string readFile(const std::filesystem::path& path);

// The lines that start with prefix, in order.
std::vector<std::string> withPrefix(const std::vector<std::string>& lines, std::string_view prefix);

}  // namespace support
