/*
 * Resolves clip names to AudioClip objects and reads or writes clip references in scene data. A
 * cache keyed by name is consulted first, then the WAV header in the clip folder supplies the
 * length. Failures travel as AudioClipError, which the lenient lookup turns into a console line
 * and the scene reader into a FieldError.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/format.h>

#include <fstream>

namespace eng {

namespace {

// Refusing separators and dot names keeps the path built in load() directly inside the clip
// folder.
bool plainName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
           name != "." && name != "..";
}

}  // namespace

AudioClips::AudioClips(Engine& engine) : engine_(engine) {
    if (!engine.assets().empty()) folder_ = engine.assets() / "audio";
}

// The cache is checked before the name and folder, so clips from add() are found even without an
// assets folder. Nothing is stored on failure, so a later call tries the file again.
AudioClip& AudioClips::load(std::string_view name) {
    if (auto it = clips_.find(name); it != clips_.end()) return *it->second;
    if (!plainName(name)) throw AudioClipError(fmt::format("\"{}\" is not a clip name", name));
    if (folder_.empty()) throw AudioClipError(fmt::format("no audio clip \"{}\": there is no assets folder", name));
    const std::filesystem::path file = folder_ / (std::string(name) + ".wav");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw AudioClipError(fmt::format("no audio clip \"{}\": {} cannot be read", name, file.string()));
    WavFormat format;
    try {
        format = readWavHeader(in);
    } catch (const WavError& e) {
        throw AudioClipError(fmt::format("audio clip \"{}\": {}: {}", name, file.string(), e.what()));
    }
    auto clip = std::make_unique<AudioClip>(std::string(name), format.seconds(), file, format);
    return *clips_.emplace(std::string(name), std::move(clip)).first->second;
}

AudioClip* AudioClips::find(std::string_view name) {
    try {
        return &load(name);
    } catch (const AudioClipError& e) {
        engine_.console().error(e.what());
        return nullptr;
    }
}

AudioClip& AudioClips::add(std::string name, double seconds) {
    if (clips_.count(name)) throw AudioClipError(fmt::format("an audio clip \"{}\" exists already", name));
    // The clip copies the name because the map key still needs it on the next line.
    auto clip = std::make_unique<AudioClip>(name, seconds);
    return *clips_.emplace(std::move(name), std::move(clip)).first->second;
}

void FieldTraits<Ref<AudioClip>>::read(const json& j, Ref<AudioClip>& out, FieldReader&) {
    if (j.is_null()) {
        out = nullptr;
        return;
    }
    if (!j.is_string()) throwExpected(kind, j);
    try {
        out = &audioClips().load(j.get<std::string>());
    } catch (const AudioClipError& e) {
        throw FieldError(e.what());
    }
}

json FieldTraits<Ref<AudioClip>>::write(const Ref<AudioClip>& v, FieldWriter&) {
    return v ? json(v->name()) : json(nullptr);
}

}  // namespace eng
