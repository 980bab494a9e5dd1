// model_builder: writes the game's models (assets/models/NAME.glb) from code, or checks that a
// folder holds exactly what it would write.
//
//   model_builder --out assets/models
//   model_builder --compare assets/models   (equal up to float rounding, see glb_compare.h)
#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "tools/model_builder/glb_compare.h"
#include "tools/model_builder/glb_writer.h"
#include "tools/model_builder/models.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, the same as an empty file, and throws
// nothing; the comparison then gets those empty bytes. Binary mode stops Windows from altering
// line-end bytes inside the glTF data.
std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

// Exit codes: 0 after the write loop, a matching comparison or --help; 1 when the comparison finds
// a difference; 2 for a bad command line or an exception.
int main(int argc, char** argv) {
    CLI::App cli{"model_builder: writes the game's models (the truck, its wheel, the animals, the cage, the ramp,\n"
                 "the markers and the scenery) as glTF binaries, or checks that a folder holds exactly what it\n"
                 "would write."};
    std::string out;
    std::string compare;
    auto* outOption = cli.add_option("--out", out, "Folder to write the .glb files into");
    auto* compareOption = cli.add_option("--compare", compare, "Folder whose .glb files must equal what would be written");
    // Giving both options becomes a parse error, but giving neither does not, so that case is
    // tested by hand after parsing.
    outOption->excludes(compareOption);
    try {
        cli.parse(argc, argv);
        if (!*outOption && !*compareOption) throw CLI::RequiredError("--out or --compare");
    } catch (const CLI::ParseError& e) {
        // exit() prints the help or the error and returns 0 for help. CLI11's other codes are
        // folded into 2, which keeps 1 for differing models.
        return cli.exit(e) == 0 ? 0 : 2;
    }

    try {
        if (*outOption) {
            fs::create_directories(out);
            for (const mb::ModelBuild& model : mb::allModels()) {
                const fs::path file = fs::path(out) / (model.name + ".glb");
                // The unnamed stream is closed at the end of this statement, so the file is
                // flushed before the message below is printed.
                std::ofstream(file, std::ios::binary) << mb::writeGlb(model.build());
                std::cout << "model_builder: wrote " << file.string() << '\n';
            }
            return 0;
        }
        int status = 0;
        std::set<std::string> made;
        for (const mb::ModelBuild& model : mb::allModels()) {
            made.insert(model.name + ".glb");
            const fs::path file = fs::path(compare) / (model.name + ".glb");
            // An empty answer means equal. A difference only sets the status, so one run reports
            // every model that differs.
            if (const std::string why = mb::compareGlb(readBytes(file), mb::writeGlb(model.build())); !why.empty()) {
                std::cout << "model_builder: " << file.string() << " differs from what the builder writes (" << why
                          << "); write the models again with: model_builder --out " << compare << '\n';
                status = 1;
            }
        }
        // With an error code, a folder that cannot be opened gives an empty range here instead of
        // an exception.
        std::error_code ec;
        // Looks for leftovers: a .glb whose name is not in the table, say one kept after its model
        // was renamed, fails the check. Files with other extensions and the contents of subfolders
        // are ignored.
        for (const auto& entry : fs::directory_iterator(compare, ec))
            if (entry.path().extension() == ".glb" && !made.count(entry.path().filename().string())) {
                std::cout << "model_builder: " << entry.path().string() << " is not made by the builder\n";
                status = 1;
            }
        if (status == 0) std::cout << "model_builder: the models in " << compare << " are what the builder writes\n";
        return status;
    } catch (const std::exception& e) {
        std::cout << "model_builder: " << e.what() << '\n';
        return 2;
    }
}
