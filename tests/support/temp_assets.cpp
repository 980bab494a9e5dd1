/*
 * Keeps a uniquely named folder below the system's temporary directory for as long as a TempAssets
 * object lives, and deletes it with its contents afterwards. The scene, resource and build-list
 * calls all end in write, and options points an engine at the folder.
 */
#include "support/temp_assets.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace support {

namespace fs = std::filesystem;

TempAssets::TempAssets() {
    // mkdtemp replaces the six X characters in place, so it needs a writable string, and the real
    // name is known only after the call.
    std::string pattern = (fs::temp_directory_path() / "engine_assets.XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;
}

TempAssets::~TempAssets() {
    // The overload with an error code does not report a failed removal by throwing, which would
    // end the program from inside a destructor.
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

void TempAssets::write(const fs::path& relative, std::string_view text) const {
    const fs::path path = dir_ / relative;
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing first brings out errors that buffered output would hide.
    if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

void TempAssets::buildList(std::initializer_list<std::string_view> scenes) const {
    std::string text = R"({"scenes": [)";
    bool first = true;
    for (std::string_view s : scenes) {
        text += (first ? "\"" : ", \"") + std::string(s) + "\"";
        first = false;
    }
    write("build.json", text + "]}");
}

// scenePath already contains dir_. Joining dir_ with an absolute path yields that path unchanged.
void TempAssets::scene(std::string_view name, std::string_view json) const { write(scenePath(name), json); }

void TempAssets::resource(std::string_view file, std::string_view text) const {
    write(fs::path("resources") / std::string(file), text);
}

fs::path TempAssets::scenePath(std::string_view name) const { return dir_ / "scenes" / (std::string(name) + ".json"); }

eng::EngineOptions TempAssets::options(eng::World::Mode mode) const {
    eng::EngineOptions o;
    o.assets = dir_;
    o.mode = mode;
    o.seed = 1;
    return o;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> withPrefix(const std::vector<std::string>& lines, std::string_view prefix) {
    std::vector<std::string> out;
    for (const std::string& line : lines)
        if (std::string_view(line).starts_with(prefix)) out.push_back(line);
    return out;
}

}  // namespace support
