// The test panel: a pop-out panel that shows a text, for the advertising layer's diagnostics
// (the touch detector, ADTools). It is in no scene: the first ShowTestNative makes it from the
// resource "TaviTestCanvas", and it then survives every scene load. It starts closed, 5 along
// its axis.
//
// Not to be confused with TaviADManager::ShowTestNative, which asks the host for a native
// advertisement.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/registry/statics.h"
#include "engine/ui/text.h"
#include "overlay/popout/pop_out_panel.h"

class NativeTestManager : public PopOutPanel {
public:
    // The registered test panel; empty until the first request.
    static inline eng::Static<eng::Ref<NativeTestManager>> instance{};

    eng::Ref<eng::Text> _infoText;
    // Shown for a request without text; at creation it becomes what _infoText says.
    std::string _defaultInfo;

    NativeTestManager() { initSize = 5.0f; }

    // The registered panel if it is live, else null.
    static NativeTestManager* live();

    // Makes the panel when there is none yet, then opens it showing info (no text: the
    // default). Returns at once; the panel opens over the next AnimaTime seconds.
    static void ShowTestNative();
    static void ShowTestNative(std::string_view info);
    // ClosePanel() on the live panel; nothing when none was made yet.
    static void CloseLivePanel();

    // Shows info and opens the panel; a panel already open only changes its text.
    void OpenPanel(std::optional<std::string_view> info);
    void OpenPanel() override { OpenPanel(std::nullopt); }
    void OpenPanelWith(const std::string& info) { OpenPanel(std::string_view(info)); }
    void ClosePanel() override;

    // The first panel becomes `instance` and survives loads; a later one stays unregistered.
    void onCreate() override;
    void onStart() override { SetSize(initSize); }

    static void reflect(eng::TypeBuilder<NativeTestManager>& t);
};
