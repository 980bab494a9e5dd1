/*
 * Grows and shrinks the panel with one coroutine, animate, which both directions share.
 * startOpening and startClosing hand it to the engine, each frame's step goes through SetSize to
 * the rectangle, and _openPanel changes only when a run reaches its end.
 */
#include "overlay/popout/pop_out_panel.h"

#include "engine/core/engine.h"

void PopOutPanel::ChangePanelState() {
    if (PanelInAnimal()) return;
    if (_openPanel) ClosePanel();
    else OpenPanel();
}

void PopOutPanel::SetSize(float value) {
    switch (_popOutDirection) {
        case popDir::Vertical: SetHeight(value); break;
        case popDir::Horizontal: SetWidth(value); break;
        default: break;
    }
}

void PopOutPanel::SetWidth(float width) { _rect->setSizeDelta({width, PanelHeight}); }

void PopOutPanel::SetHeight(float height) { _rect->setSizeDelta({PanelWidth, height}); }

eng::Routine PopOutPanel::OpenAnimal() { return animate(true); }

eng::Routine PopOutPanel::CloseAnimal() { return animate(false); }

eng::Routine PopOutPanel::animate(bool opening) {
    bool& running = opening ? PanelInOpenAnimal : PanelInCloseAnimal;
    running = true;
    float timer = 0.0f;
    eng::RoutineWait endOfFrame = eng::endOfFrame();  // one wait for the whole animation
    while (timer < AnimaTime) {
        co_await endOfFrame;
        timer += eng::time().deltaTime();
        const float t = timer / AnimaTime;
        // Closing reads the curve backwards: at t = 0.25 it evaluates 0.75. A curve value of 0.5
        // with popSize 80 and initSize 10 gives size 50.
        SetSize(initSize + popSize * OpenCurve(opening ? t : 1.0f - t));
    }
    // The last step may pass t = 1, so the exact end size is set here.
    SetSize(opening ? initSize + popSize : initSize);
    _openPanel = opening;
    if (opening) onOpened();
    else onClosed();
    running = false;
}

bool PopOutPanel::stopAnimation() {
    const bool running = PanelInAnimal();
    stopAllRoutines();
    // A stopped coroutine never reaches its own reset, and a flag left set would block
    // ChangePanelState.
    PanelInOpenAnimal = false;
    PanelInCloseAnimal = false;
    return running;
}

void PopOutPanel::startOpening() { startRoutine(OpenAnimal()); }

void PopOutPanel::startClosing() { startRoutine(CloseAnimal()); }
