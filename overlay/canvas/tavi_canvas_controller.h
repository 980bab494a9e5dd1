// The publisher's start-up screen on the canvas "Tavi_Canvas": a home panel with the start
// button, a loading panel with a progress bar and a pause panel with an information text. The
// start button loads the scene at build index 1 behind the bar, keeps the loading panel up for at
// least MINI_LOADING_TIME and ends on the pause panel with "进入游戏", asking the host for the
// OPPO and VIVO advertisements.
//
// Two static callback lists drive the overlay from elsewhere: ALL_Tavi_Panel_Close hides every
// panel of each live canvas, ShowPausePanel shows the pause panel with a text (the countdown tip
// raises it). The first canvas survives every scene load; a later one removes itself at the end
// of its first frame.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/registry/statics.h"
#include "engine/registry/type_registry.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene_manager.h"
#include "engine/util/callback_list.h"

namespace eng {
class Button;
class Slider;
class Text;
}  // namespace eng

class Tavi_CanvasController : public eng::Component {
public:
    // The callbacks of the two lists: no arguments, and the text to show.
    using Tavi_Event = eng::CallbackList<>;
    using PauseEvent = eng::CallbackList<const std::string&>;

    static inline eng::Static<eng::Ref<Tavi_CanvasController>> instance{};
    static inline eng::Static<Tavi_Event> ALL_Tavi_Panel_Close{};
    static inline eng::Static<PauseEvent> ShowPausePanel{};

    float MINI_LOADING_TIME = 2.0f;  // s
    eng::AsyncOperation async;       // the running load of build index 1
    eng::Ref<eng::GameObject> HomePanel;
    eng::Ref<eng::GameObject> LoadingPanel;
    eng::Ref<eng::GameObject> PausePanel;
    eng::Ref<eng::Button> StartButton;
    eng::Ref<eng::Slider> LoadingSlider;
    eng::Ref<eng::Text> _infoText;
    float progressValue = 0.0f;  // what the bar shows

    // The surviving canvas, unless it is destroyed or on its way out.
    static Tavi_CanvasController* live();
    // What the bar shows for a load's progress: the bar is full from 0.9 on, since a load that
    // waits for its activation never reports more.
    static float shownProgress(float progress) { return progress < 0.9f ? progress : 1.0f; }

    void onStart() override;
    void onDestroy() override;
    // Names the object "Tavi_Canvas" and draws its canvas above every other one.
    void onEditorAttach() override;

    // Handler of ShowPausePanel.
    void ShowPauseInfo(const std::string& str);
    // Handler of the start button.
    void StartGame();
    // Loads build index 1 behind the bar and ends on the pause panel.
    eng::Routine LoadFirstScene();
    // Handler of ALL_Tavi_Panel_Close: hides the home, loading and pause panels.
    void closeallPanel();

    static void reflect(eng::TypeBuilder<Tavi_CanvasController>& t);

private:
    float loadTime = 0.0f;  // scaled seconds counted while the load runs
};
