// scene_builder: writes the game's scenes from code, or checks that the scene files are what it
// would write.
//
//   scene_builder --assets assets --out assets/scenes
//   scene_builder --assets assets --compare assets/scenes
#include <CLI/CLI.hpp>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/core/engine.h"
#include "tools/scene_builder/altfront_driving.h"
#include "tools/scene_builder/altfront_menus.h"
#include "tools/scene_builder/gameplay_scene.h"
#include "tools/scene_builder/menu_scenes.h"
#include "tools/scene_builder/player_aids.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are on disk, so line endings count in the comparison. A file
// that cannot be opened gives an empty string, not an error.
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
    // Both texts advance one line per round, so the counter stands for the same line in each.
    for (std::size_t line = 1;; ++line) {
        const bool more = static_cast<bool>(std::getline(x, lx));
        const bool moreToo = static_cast<bool>(std::getline(y, ly));
        if (!more && !moreToo) return 0;
        if (more != moreToo || lx != ly) return line;
    }
}

// The name is used twice: as the stem of the scene's file and as the key handed to addPlayerAids.
// Changing it changes both.
struct SceneBuild {
    const char* name;
    void (*build)();
};

// Every scene the builder makes, each into the file NAME.json.
constexpr SceneBuild kScenes[] = {
    {"Startup", &tools::buildStartupScene},
    {"Pelorin_MainMenu", &tools::buildMainMenuScene},
    {"Pelorin_LevelSelection", &tools::buildLevelSelectionScene},
    {"Pelorin_GamePlay", &tools::buildGameplayScene},
    {"MainMenu", &tools::buildAltMainMenuScene},
    {"NewTruckSelection", &tools::buildNewTruckSelectionScene},
    {"LevelSelection", &tools::buildAltLevelSelectionScene},
    {"TruckSelection 1", &tools::buildTruckCarouselScene},
    {"DorvCity 4", &tools::buildDorvCity4Scene},
    {"DorvCity", &tools::buildDorvCityScene},
};

// Builds every scene into folder, each in an engine of its own so that no state carries over.
void buildAll(const fs::path& assets, const fs::path& folder) {
    for (const SceneBuild& scene : kScenes) {
        // The engine must exist before build() is called, because the builders take no arguments
        // and work on the current engine's active scene. Edit mode is their precondition, and the
        // seed is the same for every scene and run.
        eng::EngineOptions options;
        options.assets = assets;
        options.mode = eng::World::Mode::Edit;
        options.seed = 0;
        eng::Engine engine(std::move(options));
        scene.build();
        // Comes after build() and before the save, so that whatever it adds ends up in the file.
        tools::addPlayerAids(scene.name);
        engine.saveScene(folder / (std::string(scene.name) + ".json"));
    }
}

}  // namespace

// Exit status: 0 when the scenes were written or all match, 1 when at least one differs, 2 for a
// bad command line or an exception.
int main(int argc, char** argv) {
    CLI::App cli{"scene_builder: writes the game's scenes (Startup, Pelorin_MainMenu, Pelorin_LevelSelection,\n"
                 "Pelorin_GamePlay, and the alternate front end's MainMenu, NewTruckSelection, LevelSelection,\n"
                 "TruckSelection 1, DorvCity 4 and DorvCity) from code, or checks that a folder holds exactly\n"
                 "what it would write."};
    std::string assets;
    std::string out;
    std::string compare;
    cli.add_option("--assets", assets, "Assets folder (its audio/ names the sound clips)")->required();
    auto* outOption = cli.add_option("--out", out, "Folder to write the scene files into");
    auto* compareOption = cli.add_option("--compare", compare, "Folder whose scene files must equal what would be written");
    outOption->excludes(compareOption);
    try {
        cli.parse(argc, argv);
        // Thrown inside the try so that giving neither option is reported like any other parse
        // error; giving both is already refused by excludes.
        if (!*outOption && !*compareOption) throw CLI::RequiredError("--out or --compare");
    } catch (const CLI::ParseError& e) {
        // The library's exit prints the message and returns 0 for a help request. Its other codes
        // become 2, which leaves 1 to mean a difference between scenes.
        return cli.exit(e) == 0 ? 0 : 2;
    }

    try {
        if (*outOption) {
            buildAll(assets, out);
            for (const SceneBuild& scene : kScenes) std::cout << "scene_builder: wrote " << (fs::path(out) / scene.name).string() << ".json\n";
            return 0;
        }
        // mkdtemp replaces the six X characters in place, so the template has to be a writable
        // string, and afterwards this variable holds the real folder name.
        std::string folder = (fs::temp_directory_path() / "scene_builder.XXXXXX").string();
        if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a temporary folder");
        buildAll(assets, folder);
        // Set to 1 by a difference but never ends the loop, so one run reports every scene that
        // differs.
        int status = 0;
        for (const SceneBuild& scene : kScenes) {
            const std::string file = std::string(scene.name) + ".json";
            const fs::path shipped = fs::path(compare) / file;
            if (const std::size_t line = firstDifferentLine(readText(fs::path(folder) / file), readText(shipped)); line != 0) {
                std::cout << "scene_builder: " << shipped.string() << " differs from what the builder writes, from line "
                          << line << "; write the scenes again with: scene_builder --assets " << assets << " --out "
                          << compare << '\n';
                status = 1;
            }
        }
        fs::remove_all(folder);
        if (status == 0) std::cout << "scene_builder: the scenes in " << compare << " are what the builder writes\n";
        return status;
    } catch (const std::exception& e) {
        std::cout << "scene_builder: " << e.what() << '\n';
        return 2;
    }
}
