// Applies the player's sound-effect volume to one audio source (the game's effects source of a
// scene's sound manager): when the scene loads and whenever the setting changes. It sets the
// source's output gain, which only scales what is heard; the volume the game's code gives the
// source stays its own.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/registry/type_registry.h"

namespace hud {

class EffectsVolume : public eng::Component {
public:
    eng::Ref<eng::AudioSource> source;

    void onCreate() override { apply(); }
    void apply();

    // Every live EffectsVolume applies the stored setting again.
    static void applyAll();

    static void reflect(eng::TypeBuilder<EffectsVolume>& t);
};

}  // namespace hud
