// Audio clips: sounds loaded by name from the assets folder (assets/audio/NAME.wav) or made by
// code. A clip is only its name, file and length here; playing it is the backend's job.
//
// In scene files an audio clip field is written as the clip's name, or null for none; a name
// without a readable WAV file is refused when the scene loads.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/audio/wav.h"
#include "engine/core/engine.h"
#include "engine/registry/field_traits.h"

namespace eng {

class AudioClip final : public Object {
public:
    AudioClip(std::string name, double seconds, std::filesystem::path file = {}, WavFormat format = {})
        : name_(std::move(name)), seconds_(seconds), file_(std::move(file)), format_(format) {}

    const std::string& name() const { return name_; }
    double length() const { return seconds_; }                      // seconds
    const std::filesystem::path& file() const { return file_; }     // empty for clips made by code
    const WavFormat& format() const { return format_; }

private:
    std::string name_;
    double seconds_;
    std::filesystem::path file_;
    WavFormat format_;
};

class AudioClipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The engine's clips by name, loaded on first use and kept for the life of the engine.
class AudioClips : public Service {
public:
    explicit AudioClips(Engine& engine);

    // assets/audio by default; the asset check points it at the folder it checks.
    const std::filesystem::path& folder() const { return folder_; }
    void setFolder(std::filesystem::path folder) { folder_ = std::move(folder); }

    // The clip NAME; throws AudioClipError naming the file when it is missing or not a WAV file.
    AudioClip& load(std::string_view name);
    // The same, or null with an error line.
    AudioClip* find(std::string_view name);
    // A clip made by code (generated sounds, tests) of `seconds`; throws when the name is taken.
    AudioClip& add(std::string name, double seconds);

private:
    Engine& engine_;
    std::filesystem::path folder_;
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;
};

inline AudioClips& audioClips() { return Engine::current().service<AudioClips>(); }

template <>
struct FieldTraits<Ref<AudioClip>> {
    static constexpr std::string_view kind = "an audio clip name or null";
    static void read(const json& j, Ref<AudioClip>& out, FieldReader& reader);
    static json write(const Ref<AudioClip>& v, FieldWriter& writer);
};

}  // namespace eng
