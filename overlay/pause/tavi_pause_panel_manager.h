// Short tips over the game, each confirmed tip turned into an advertising pause.
//
// The manager lives on its own canvas "Tavi_PausePanelManager" with two panels: a tip panel (a
// text and the button "好的") and a pause panel (a full-canvas promotional image and the button
// "继续游戏"). Confirming a tip shows the pause panel with a random promotional image, which
// freezes the game (see Tavi_PausePanelController), and asks the host directly for the OPPO and
// VIVO advertisements. Continuing hides it and restores the time scale recorded with the tip,
// unless the game had frozen itself before the pause panel opened.
//
// A callback tip also tags a target object's name with "_RUQO" and, 0.1 s of play after the
// player continued, sends it an engine message and gives the name back. There is one pending
// callback in the whole game; while one is pending the text tips and the health reminder show
// nothing.
//
// The panels are built by the editor attach hook and stored with the scene; at run time the
// manager only wires and shows them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/registry/statics.h"
#include "engine/registry/type_registry.h"
#include "engine/routine/routine.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

class Tavi_PausePanelManager : public eng::Component {
public:
    static inline eng::Static<eng::Ref<Tavi_PausePanelManager>> instance{};

    std::string 健康提示 = "健康游戏提醒：请合理安排游戏时间。";
    std::vector<std::string> 宣传图;  // sprite names of the promotional images
    bool 定时提示 = false;             // whether the periodic health reminder runs
    std::int32_t TipDelay = 30;        // s of play between two reminders
    bool 跨场景展示 = true;            // whether the manager survives scene loads
    eng::Ref<eng::GameObject> TipPanel;
    eng::Ref<eng::Text> TipPanelText;
    eng::Ref<eng::GameObject> PausePanel;

    // The pending callback: its target (tagged), the target's own name, the message and its
    // argument. preTargetName is empty when none is pending.
    static inline eng::Static<eng::Ref<eng::GameObject>> TargetName{};
    static inline eng::Static<std::string> preTargetName{};
    static inline eng::Static<std::string> MethodName{};
    static inline eng::Static<std::string> CallBackValue{};
    static constexpr std::string_view Tavi_TYPE = "_RUQO";

    float m_TimeScale = 1.0f;  // time scale when the last tip was shown

    // The surviving manager, unless it is destroyed or on its way out.
    static Tavi_PausePanelManager* live();
    static bool callbackPending() { return !preTargetName->empty(); }
    // Whether a callback waits for delivery: its target is set, or it was set and is gone since
    // (delivery then frees the slot). A target without a name still gets its message.
    static bool deliveryPending() { return TargetName.get() || callbackPending(); }

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
    // Names the object, sets up its canvas and builds whichever panel is missing.
    void onEditorAttach() override;

    // The periodic health reminder; it schedules itself again every TipDelay seconds of play.
    void ShowTip();
    void ShowTip(const std::string& info);
    // A tip whose button is held back Delay seconds of real time, with the count on its label.
    void ShowTip(const std::string& info, std::int32_t Delay);
    // A callback tip: once the player has gone through the pause panel, `target` gets the engine
    // message _method with _value.
    void ShowTip(eng::GameObject& target, const std::string& _method, const std::string& _value, const std::string& info);
    // Counts may overlap on one button: the label counts down to the end of the longest and
    // then reads the button's own text again, and the button takes the press only when the last
    // running count has ended.
    eng::Routine TipBtnDelay(std::int32_t DelayTime, eng::Button& btn);
    // Delivers the pending callback.
    void CallBack();
    // One of 宣传图, uniformly; none when there are none.
    std::optional<std::string> RandomImage();
    void ShowOV();
    // Calls the host method ADName without arguments; any failure is swallowed without a word.
    void ShowAD(const std::string& ADName);

    // Build steps of the editor attach hook (canvas units of the 1280 x 720 reference).
    eng::GameObject& CreatePanel(const std::string& PanelName);
    eng::Text& CreateText(eng::GameObject& Panel);
    eng::Button& CreateButton(eng::GameObject& Panel, const std::string& BtnText);

    // The handlers of the tip panel's button and of the pause panel's button.
    void TipConfirm();
    void ContinueGame();

    static void reflect(eng::TypeBuilder<Tavi_PausePanelManager>& t);

private:
    // A button that counts are holding back: its own text, the counts still running and the
    // real time at which the longest of them ends.
    struct HeldBack {
        eng::Ref<eng::Button> button;
        std::string text;
        int running = 0;
        double until = 0.0;
    };

    // Shows info on the tip panel unless a callback is pending.
    void showText(const std::string& info);
    // The hold on btn, made with the label's text as the button's own when there is none.
    std::shared_ptr<HeldBack> holdOf(eng::Button& btn, const std::string& labelText);

    // Shared with the running counts, which may outlive an entry's place in the list.
    std::vector<std::shared_ptr<HeldBack>> heldBack_;
};
