// sound_builder: composes and renders every sound the game plays (the game's music and jingles,
// the overlay's music, the button click and the splash) into WAV files, 44.1 kHz mono 16-bit.
// The build runs it into assets/audio; the same code always makes the same files.
//
//   sound_builder --out assets/audio [--only NAME...]
#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "tools/sound_builder/tracks.h"
#include "tools/sound_builder/wav_file.h"

int main(int argc, char** argv) {
    CLI::App cli{"sound_builder: writes the game's sounds (button, MainMenu, GamePlay, LevelComplete, LevelFail,\n"
                 "Tavi_BGM, splash) as WAV files, 44.1 kHz mono 16-bit"};
    std::filesystem::path out;
    std::vector<std::string> only;
    bool quiet = false;
    cli.add_option("--out", out, "folder to write NAME.wav into")->required();
    cli.add_option("--only", only, "write only these clips");
    cli.add_flag("--quiet", quiet, "no line per clip");
    CLI11_PARSE(cli, argc, argv);
    for (const std::string& name : only) {
        const auto& all = sound::tracks();
        if (std::none_of(all.begin(), all.end(), [&](const sound::Track& t) { return t.name == name; })) {
            std::cerr << "sound_builder: no clip \"" << name << "\"\n";
            return 2;
        }
    }
    try {
        std::filesystem::create_directories(out);
        for (const sound::Track& track : sound::tracks()) {
            if (!only.empty() && std::find(only.begin(), only.end(), track.name) == only.end()) continue;
            const sound::Buffer buffer = track.render();
            const std::filesystem::path file = out / (track.name + ".wav");
            const bool wrote = sound::writeFile(file, sound::encode(buffer));
            if (!quiet)
                std::cout << "sound_builder: " << (wrote ? "wrote " : "kept ") << file.string() << " (" << buffer.seconds()
                          << " s" << (track.loops ? ", loops" : "") << ")\n";
        }
    } catch (const std::exception& e) {
        std::cerr << "sound_builder: " << e.what() << '\n';
        return 2;
    }
    return 0;
}
