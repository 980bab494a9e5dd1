/*
 * Pushes the stored volume step, read back as a gain, into audio sources: apply() serves one
 * source, and applyAll() walks the current world and passes over objects that are being destroyed.
 */
#include "hud/settings/effects_volume.h"

#include "engine/core/engine.h"
#include "hud/settings/settings_keys.h"

namespace hud {

ENG_REGISTER(EffectsVolume);

void EffectsVolume::reflect(eng::TypeBuilder<EffectsVolume>& t) { t.field("source", &EffectsVolume::source); }

void EffectsVolume::apply() {
    if (source) source->setOutputGain(settings::soundGain());
}

void EffectsVolume::applyAll() {
    for (const auto& object : eng::World::current().objects()) {
        if (object->isDestroying()) continue;
        for (EffectsVolume* volume : object->getComponents<EffectsVolume>()) volume->apply();
    }
}

}  // namespace hud
