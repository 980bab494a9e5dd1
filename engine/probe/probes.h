// Small components that make the engine's behaviour visible in the transcript. The demo scenes
// under tests/assets use them, and so can anyone reproducing an engine problem with a scene and
// a scenario script. Every line starts with the probe's label (its object's name by default).
#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/registry/type_registry.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene_manager.h"

namespace eng {

// Logs every hook it receives: "LABEL create", "LABEL enable", "LABEL start", "LABEL frame N"
// (for the first `frameLines` frames only), "LABEL disable", "LABEL destroy", "LABEL loaded I".
class HookProbe : public Component {
public:
    std::string label;
    int frameLines = 1;
    Ref<GameObject> peer;  // an object that SetPeerActive switches

    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void onSceneLoaded(int buildIndex) override;

    // Operations for scene bindings and scenario calls.
    void SetObjectActive(bool active);
    void SetOtherActive(std::string_view name);  // "NAME=true" or "NAME=false"
    void SetPeerActive(bool active);
    void SetEnabled(bool enabled);
    void EnableSibling(std::string_view type);  // the first component of that type on this object
    void DestroyObject();
    void DestroyOther(std::string_view name);
    void KeepOnLoad();
    void Say(std::string_view text);

    static void reflect(TypeBuilder<HookProbe>& t);

private:
    std::string prefix() const;
    int frames_ = 0;
};

// Starts routines that log when their wait is over, with the frame count and both clocks.
class RoutineProbe : public Component {
public:
    void WaitFrames(int frames);
    void WaitScaled(float seconds);
    void WaitReal(float seconds);
    void WaitEndOfFrame();
    void StopAll();
    // Delayed self-call of Fire.
    void FireLater(float seconds);
    void CancelFire();
    void Fire();

    static void reflect(TypeBuilder<RoutineProbe>& t);

private:
    Routine frames(int count);
    Routine scaled(float seconds);
    Routine real(float seconds);
    Routine endOfFrameWait();
    std::string stamp() const;
};

// Loads scenes and reports asynchronous progress each frame.
class LoadProbe : public Component {
public:
    void Load(std::string_view scene);
    void LoadIndex(int buildIndex);
    void LoadAsync(std::string_view scene);
    void LoadActiveAgain();
    void Instantiate(std::string_view resource);
    void Send(std::string_view message);  // "OBJECT:OPERATION:ARGUMENT"

    static void reflect(TypeBuilder<LoadProbe>& t);

private:
    Routine watch(AsyncOperation load, std::string scene);
};

}  // namespace eng
