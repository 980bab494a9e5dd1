// scene_builder: writes the gameplay scene from code, or checks that a scene file is what it
// would write.
//
//   scene_builder --assets assets --out assets/scenes/Pelorin_GamePlay.json
//   scene_builder --assets assets --compare assets/scenes/Pelorin_GamePlay.json
#include <CLI/CLI.hpp>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/core/engine.h"
#include "tools/scene_builder/gameplay_scene.h"

namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first line where the two texts differ, counted from 1; 0 when they are equal.
std::size_t firstDifferentLine(const std::string& a, const std::string& b) {
    std::istringstream x(a), y(b);
    std::string lx, ly;
    for (std::size_t line = 1;; ++line) {
        const bool more = static_cast<bool>(std::getline(x, lx));
        const bool moreToo = static_cast<bool>(std::getline(y, ly));
        if (!more && !moreToo) return 0;
        if (more != moreToo || lx != ly) return line;
    }
}

void build(const fs::path& assets, const fs::path& out) {
    eng::EngineOptions options;
    options.assets = assets;
    options.mode = eng::World::Mode::Edit;
    options.seed = 0;
    eng::Engine engine(std::move(options));
    tools::buildGameplayScene();
    engine.saveScene(out);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"scene_builder: writes the gameplay scene \"Pelorin_GamePlay\" from code."};
    std::string assets;
    std::string out;
    std::string compare;
    cli.add_option("--assets", assets, "Assets folder (its audio/ names the sound clips)")->required();
    auto* outOption = cli.add_option("--out", out, "Scene file to write");
    auto* compareOption = cli.add_option("--compare", compare, "Scene file that must equal what would be written");
    outOption->excludes(compareOption);
    try {
        cli.parse(argc, argv);
        if (!*outOption && !*compareOption) throw CLI::RequiredError("--out or --compare");
    } catch (const CLI::ParseError& e) {
        return cli.exit(e) == 0 ? 0 : 2;
    }

    try {
        if (*outOption) {
            build(assets, out);
            std::cout << "scene_builder: wrote " << out << '\n';
            return 0;
        }
        std::string folder = (fs::temp_directory_path() / "scene_builder.XXXXXX").string();
        if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a temporary folder");
        const fs::path made = fs::path(folder) / fs::path(compare).filename();
        build(assets, made);
        const std::string expected = readText(made);
        const std::string found = readText(compare);
        fs::remove_all(folder);
        if (const std::size_t line = firstDifferentLine(expected, found); line != 0) {
            std::cout << "scene_builder: " << compare << " differs from what the builder writes, from line " << line
                      << "; write it again with: scene_builder --assets " << assets << " --out " << compare << '\n';
            return 1;
        }
        std::cout << "scene_builder: " << compare << " is what the builder writes\n";
        return 0;
    } catch (const std::exception& e) {
        std::cout << "scene_builder: " << e.what() << '\n';
        return 2;
    }
}
