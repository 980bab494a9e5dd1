#include "fuzz/support.h"

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/core/engine.h"
#include "tools/sound_builder/tracks.h"
#include "tools/sound_builder/wav_file.h"

namespace fuzz {

namespace fs = std::filesystem;

fs::path shippedAssets() { return TRUCK_SHIPPED_ASSETS; }

const fs::path& scratch() {
    // Never destroyed, so that the clean-up at exit still knows it.
    static const fs::path* dir = [] {
        std::string pattern = (fs::temp_directory_path() / "truckgame-fuzz.XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a scratch folder");
        auto* made = new fs::path(pattern);
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(scratch(), ec);
        });
        return made;
    }();
    return *dir;
}

void writeFile(const fs::path& path, std::string_view text) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

const fs::path& assetsFolder() {
    static const fs::path dir = [] {
        const fs::path assets = scratch() / "assets";
        const fs::path shipped = shippedAssets();
        fs::create_directories(assets / "scenes");
        fs::create_directories(assets / "resources");
        fs::create_directory_symlink(shipped / "models", assets / "models");
        // Every clip the game plays, by its name, a quarter second of silence each: loads read
        // clips by name, and the real ones (made by the build) take megabytes to read each time.
        fs::create_directories(assets / "audio");
        for (const sound::Track& track : sound::tracks())
            writeFile(assets / "audio" / (track.name + ".wav"), sound::encode(sound::Buffer(0.25)));
        // Copies, not links: a harness writes its input over one of them.
        for (const auto& entry : fs::directory_iterator(shipped / "resources"))
            fs::copy_file(entry.path(), assets / "resources" / entry.path().filename());
        return assets;
    }();
    return dir;
}

std::unique_ptr<eng::Engine> makeEngine() {
    eng::EngineOptions options;
    options.assets = assetsFolder();
    options.seed = 1;
    auto engine = std::make_unique<eng::Engine>(std::move(options));
    if (std::getenv("TRUCK_FUZZ_LOG"))
        engine->console().addSink([](std::string_view channel, std::string_view text) {
            std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(channel.size()), channel.data(), eng::escapeLine(text).c_str());
        });
    return engine;
}

}  // namespace fuzz
