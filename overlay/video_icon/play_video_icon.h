// A play-video icon that any code shows or hides in every loaded scene with one static call.
// The component sits on "Tavi_PlayVideoIconManager"; its icon is the object's first child.
// While the component is enabled the icon object's own activation switch is on the static
// list, so raising it switches every such icon directly.
#pragma once

#include "engine/core/component.h"
#include "engine/registry/statics.h"
#include "engine/registry/type_registry.h"
#include "engine/util/callback_list.h"

class PlayVideoIcon : public eng::Component {
public:
    // Handlers take `type`: true shows, false hides.
    using PlayerVideoIconEvent = eng::CallbackList<bool>;

    static inline eng::Static<PlayerVideoIconEvent> ShowPlayerVideoIcon{};

    // The icon: the first child, found when the component is attached in the editor.
    eng::Ref<eng::GameObject> _chi;

    // Shows (true) or hides (false) the icon of every enabled component.
    static void ShowVideoIcon(bool type);

    void onEnable() override;
    void onDisable() override;
    // A newly started icon is hidden, whatever was asked before.
    void onStart() override { _chi->setActive(false); }
    void onEditorAttach() override;

    static void reflect(eng::TypeBuilder<PlayVideoIcon>& t);
};
