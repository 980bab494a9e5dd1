/*
 * Runs the start-up flow from the home panel through loading to the pause panel. Panels are
 * switched by raising the close-all list and then activating one, which leaves that one alone
 * showing on this canvas. StartGame starts the LoadFirstScene routine, which carries on across the
 * scene change because the first live canvas is kept on load.
 */
#include "overlay/canvas/tavi_canvas_controller.h"

#include <cmath>

#include "ads/tavi_ad_manager.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

ENG_REGISTER(Tavi_CanvasController);

void Tavi_CanvasController::reflect(eng::TypeBuilder<Tavi_CanvasController>& t) {
    t.field("MINI_LOADING_TIME", &Tavi_CanvasController::MINI_LOADING_TIME,
            [](float seconds) {
                // An infinite minimum would keep LoadFirstScene waiting for good, and NaN would
                // make its comparison false and drop the minimum. A negative value passes and
                // simply means no minimum.
                if (!std::isfinite(seconds)) throw eng::FieldError("a loading time must be a finite number of seconds");
            })
        .field("HomePanel", &Tavi_CanvasController::HomePanel)
        .needs(eng::need())
        .field("LoadingPanel", &Tavi_CanvasController::LoadingPanel)
        .needs(eng::need())
        .field("PausePanel", &Tavi_CanvasController::PausePanel)
        .needs(eng::need())
        .field("StartButton", &Tavi_CanvasController::StartButton)
        .needs(eng::need())
        .field("LoadingSlider", &Tavi_CanvasController::LoadingSlider)
        .needs(eng::need())
        .field("_infoText", &Tavi_CanvasController::_infoText)
        .needs(eng::need())
        .field("progressValue", &Tavi_CanvasController::progressValue)
        .op("StartGame", &Tavi_CanvasController::StartGame)
        .op("closeallPanel", &Tavi_CanvasController::closeallPanel)
        .op("ShowPauseInfo", &Tavi_CanvasController::ShowPauseInfo);
}

Tavi_CanvasController* Tavi_CanvasController::live() {
    Tavi_CanvasController* current = instance.get().get();
    return current && !current->isDestroying() ? current : nullptr;
}

void Tavi_CanvasController::onStart() {
    // Subscribed before the raise further down, so that this canvas's own panels are hidden by it
    // too.
    ALL_Tavi_Panel_Close->subscribe(*this, &Tavi_CanvasController::closeallPanel);
    ShowPausePanel->subscribe(*this, &Tavi_CanvasController::ShowPauseInfo);
    if (!live()) {
        instance = eng::Ref<Tavi_CanvasController>(this);
        eng::keepOnLoad(gameObject());
    } else {
        // The rest still runs this frame: its close-all also hides the surviving canvas's panels.
        eng::destroy(gameObject());
    }
    LoadingSlider->setInteractable(false);
    ALL_Tavi_Panel_Close->raise();
    StartButton->onClick().add(*this, [this] { StartGame(); });
    HomePanel->setActive(true);
}

void Tavi_CanvasController::onDestroy() {
    // The lists are static and outlast this component, so its handlers have to be taken off here.
    ALL_Tavi_Panel_Close->unsubscribe(*this, &Tavi_CanvasController::closeallPanel);
    ShowPausePanel->unsubscribe(*this, &Tavi_CanvasController::ShowPauseInfo);
}

void Tavi_CanvasController::onEditorAttach() {
    if (name() != "Tavi_Canvas") gameObject().setName("Tavi_Canvas");
    if (auto* canvas = gameObject().getComponent<eng::Canvas>()) canvas->setSortingOrder(eng::Canvas::kMaxSortingOrder);
}

void Tavi_CanvasController::ShowPauseInfo(const std::string& str) {
    TaviADManager::ShowOPPO();
    TaviADManager::ShowVIVO();
    PausePanel->setActive(true);
    _infoText->setText(str);
}

void Tavi_CanvasController::StartGame() {
    ALL_Tavi_Panel_Close->raise();
    LoadingPanel->setActive(true);
    startRoutine(LoadFirstScene());
}

eng::Routine Tavi_CanvasController::LoadFirstScene() {
    loadTime = 0.0f;
    async = eng::scenes().loadSceneAsync(1);
    while (!async.isDone()) {
        progressValue = shownProgress(async.progress());
        LoadingSlider->setValue(progressValue);
        co_await eng::nextFrame();
        // Added after the wait, so it counts the frame that has just passed. The first pass
        // through the loop therefore adds nothing before its wait.
        loadTime += eng::time().deltaTime();
    }
    if (loadTime < MINI_LOADING_TIME) {
        // The new scene stands still behind the loading panel until the minimum is over.
        eng::time().setTimeScale(0.0f);
        // A load of 0.5 s with a minimum of 2 s waits another 1.5 s. The wait is in real time
        // because scaled time stands still at scale 0.
        co_await eng::waitRealSeconds(MINI_LOADING_TIME - loadTime);
    }
    // Runs on both paths, so a load longer than the minimum also ends at scale 1.
    eng::time().setTimeScale(1.0f);
    // Close-all has to come first; raised after ShowPausePanel it would hide the panel just shown.
    ALL_Tavi_Panel_Close->raise();
    ShowPausePanel->raise("进入游戏");
}

void Tavi_CanvasController::closeallPanel() {
    HomePanel->setActive(false);
    LoadingPanel->setActive(false);
    PausePanel->setActive(false);
}
