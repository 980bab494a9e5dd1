// A pop-out panel placed in a scene, with a toggle button whose label shows ">" while the panel
// is open and "<" while it is closed. The panel's closed size is the size its rectangle has in
// the scene along the pop axis.
#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "overlay/popout/pop_out_panel.h"

class PopOutController : public PopOutPanel {
public:
    eng::Ref<eng::Text> Btn_text;
    std::string _openStr = ">";
    std::string _closeStr = "<";
    eng::Ref<eng::Image> _image;  // the panel's picture; no operation uses it

    // Takes the own rectangle and its size along the axis as the closed size; starts closed.
    void onStart() override;

    // Starts the opening (the text is not used), also when the panel is already open.
    void OpenPanel() override;
    void OpenPanelWith(const std::string&) { OpenPanel(); }
    // Starts the closing, also when the panel is already closed.
    void ClosePanel() override;

    static void reflect(eng::TypeBuilder<PopOutController>& t);

protected:
    void onOpened() override { Btn_text->setText(_openStr); }
    void onClosed() override { Btn_text->setText(_closeStr); }
};
