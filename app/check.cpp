#include "app/check.h"
#include "app/world_check.h"

#include "app/check_models.h"

#include <fmt/format.h>

#include <set>

#include "engine/audio/audio_clip.h"
#include "engine/core/engine.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_needs.h"

namespace app {

int runCheck(const std::filesystem::path& assets, std::ostream& out) {
    std::error_code ec;
    if (!std::filesystem::is_directory(assets, ec)) {
        out << "check: " << assets.string() << ": no such assets folder\n";
        return 2;
    }
    std::vector<std::string> faults;
    eng::BuildList build;
    try {
        build = eng::BuildList::load(assets);
    } catch (const eng::AssetError& e) {
        faults.push_back(e.what());
    }
    // Staging builds objects without running hooks, so the scenes' own code never runs here.
    // Scene fields that name text resources are checked against this folder's resources; an
    // engine given the folder reads its build list too, so only a sound list lets it have it.
    eng::EngineOptions options;
    if (faults.empty()) options.assets = assets;
    eng::Engine engine(std::move(options));
    // Scene fields that name audio clips are checked against this folder's clips.
    engine.service<eng::AudioClips>().setFolder(assets / "audio");
    std::set<std::string> listed;
    for (const std::string& scene : build.scenes()) {
        listed.insert(scene);
        const std::string file = build.fileOf(scene).string();
        try {
            const eng::StagedObjects staged = eng::stageFile(engine.world(), file);
            // The same lines a load of the scene would be refused with.
            for (std::string& fault : eng::unmetNeeds(staged, file)) faults.push_back(std::move(fault));
            for (std::string& fault : eng::lintObjects(staged, file)) faults.push_back(std::move(fault));
            for (std::string& fault : worldFaults(staged, file)) faults.push_back(std::move(fault));
        } catch (const eng::AssetError& e) {
            faults.push_back(e.what());
        }
    }
    std::size_t unlisted = 0;
    for (const auto& entry : std::filesystem::directory_iterator(assets / "scenes", ec)) {
        if (entry.path().extension() != ".json" || listed.count(entry.path().stem().string())) continue;
        ++unlisted;
        const std::string file = entry.path().string();
        try {
            const eng::StagedObjects staged = eng::stageFile(engine.world(), file);
            for (std::string& fault : eng::unmetNeeds(staged, file)) faults.push_back(std::move(fault));
            for (std::string& fault : eng::lintObjects(staged, file)) faults.push_back(std::move(fault));
        } catch (const eng::AssetError& e) {
            faults.push_back(e.what());
        }
    }
    eng::Resources resources(engine, assets / "resources");
    for (std::string& fault : resources.validate()) faults.push_back(std::move(fault));
    for (std::string& fault : checkModelFiles(assets)) faults.push_back(std::move(fault));

    for (const std::string& fault : faults) out << "check: " << fault << '\n';
    if (!faults.empty()) {
        out << fmt::format("check: {} fault{} in {}\n", faults.size(), faults.size() == 1 ? "" : "s", assets.string());
        return 2;
    }
    std::size_t resourceCount = 0;
    for (const auto& entry : std::filesystem::directory_iterator(assets / "resources", ec))
        resourceCount += entry.is_regular_file() && entry.path().filename().string()[0] != '.';
    const std::size_t models = modelFileCount(assets);
    out << fmt::format("check: {} is valid: {} scenes in the build list{}, {} resources{}\n", assets.string(),
                       build.scenes().size(), unlisted ? fmt::format(" and {} more", unlisted) : "", resourceCount,
                       models ? fmt::format(", {} models", models) : "");
    return 0;
}

}  // namespace app
