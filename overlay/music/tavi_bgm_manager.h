// The advertising layer's own background music: one looping clip on the scene object
// "Tavi_BGM Manager", independent of the game's sound manager, that goes on through the global
// audio pause. The player's on/off choice lives in the store under "BGM_TYPE" (1 on, 0 off,
// absent reads as on).
//
// Screens switch the music through the two static callback lists; every live manager has its
// BGM_Play on BGM_ON and its BGM_Stop on BGM_OFF.
#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/registry/statics.h"
#include "engine/registry/type_registry.h"
#include "engine/util/callback_list.h"

class Tavi_BgmManager : public eng::Component {
public:
    // The callbacks of BGM_ON and BGM_OFF take no argument.
    using BGM_Event = eng::CallbackList<>;

    // The surviving manager; a destroyed one counts as absent.
    static inline eng::Static<eng::Ref<Tavi_BgmManager>> instance{};

    eng::Ref<eng::AudioSource> _aud;
    // Replaces the source's clip at start when set.
    eng::Ref<eng::AudioClip> _backGroundMusic;

    static inline const std::string BGM_TYPE = "BGM_TYPE";
    static inline const std::string BGM_VOLUME_TYPE = "BGM_VOLUME_TYPE";
    static inline eng::Static<BGM_Event> BGM_ON{};
    static inline eng::Static<BGM_Event> BGM_OFF{};

    // The live manager (not destroyed, not on its way out), or null.
    static Tavi_BgmManager* live();

    // Creation hook: takes the object's audio source and subscribes; the first manager becomes
    // `instance` and survives scene loads, a later one destroys its own scene object.
    void onCreate() override;
    // Sets the clip and raises BGM_ON or BGM_OFF as "BGM_TYPE" says.
    void onStart() override;
    void onDestroy() override;
    // Names the object, puts it at the origin and gives it a looping source that ignores the
    // global audio pause.
    void onEditorAttach() override;

    // Logs "BGM 开启", stores 1 at "BGM_TYPE" and plays.
    void BGM_Play();
    // Logs "BGM 关闭", stores 0 at "BGM_TYPE" and pauses.
    void BGM_Stop();

    static void reflect(eng::TypeBuilder<Tavi_BgmManager>& t);
};
