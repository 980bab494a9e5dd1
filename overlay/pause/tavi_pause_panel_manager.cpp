#include "overlay/pause/tavi_pause_panel_manager.h"

#include <algorithm>
#include <utility>

#include "ads/host_call.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "overlay/pause/tavi_pause_panel_controller.h"

ENG_REGISTER(Tavi_PausePanelManager);

namespace {
using Manager = Tavi_PausePanelManager;

constexpr double kCallBackDelay = 0.1;  // s of play between continuing and the message

template <class T>
T* inside(const eng::Ref<eng::GameObject>& panel) {
    return panel->getComponentInChildren<T>(true);
}
}  // namespace

void Manager::reflect(eng::TypeBuilder<Manager>& t) {
    t.field("健康提示", &Manager::健康提示)
        .field("宣传图", &Manager::宣传图)
        .field("定时提示", &Manager::定时提示)
        .field("TipDelay", &Manager::TipDelay,
               [](std::int32_t seconds) {
                   if (seconds < 0) throw eng::FieldError("a reminder period must not be negative");
               })
        .field("跨场景展示", &Manager::跨场景展示)
        // The tip's confirm button, and its label that the count-down writes.
        .field("TipPanel", &Manager::TipPanel)
        .needs(eng::need().into<eng::Button>().below<eng::Text>())
        .field("TipPanelText", &Manager::TipPanelText)
        .needs(eng::need())
        // The continue button, and the picture the pause panel shows.
        .field("PausePanel", &Manager::PausePanel)
        .needs(eng::need().orOwnChild("Tavi_PausePanel").below<eng::Button>().has<eng::Image>())
        .field("m_TimeScale", &Manager::m_TimeScale)
        .op("ShowTip", static_cast<void (Manager::*)()>(&Manager::ShowTip))
        .op("ShowTip", static_cast<void (Manager::*)(const std::string&)>(&Manager::ShowTip))
        .op("CallBack", &Manager::CallBack)
        .op("ShowOV", &Manager::ShowOV)
        .op("ShowAD", &Manager::ShowAD);
}

Manager* Manager::live() {
    Manager* current = instance.get().get();
    return current && !current->isDestroying() ? current : nullptr;
}

void Manager::onCreate() {
    if (Manager* current = live(); current && current != this) {
        eng::destroy(gameObject());
        return;
    }
    instance = eng::Ref<Manager>(this);
    if (跨场景展示) eng::keepOnLoad(gameObject());
}

void Manager::onStart() {
    inside<eng::Button>(TipPanel)->onClick().add(*this, [this] { TipConfirm(); });
    if (!PausePanel) {
        for (eng::Transform* child : transform().children())
            if (child->gameObject().name() == "Tavi_PausePanel") {
                PausePanel = &child->gameObject();
                break;
            }
    }
    inside<eng::Button>(PausePanel)->onClick().add(*this, [this] { ContinueGame(); });
    TipPanel->setActive(false);
    PausePanel->setActive(false);
    if (定时提示) invoke("ShowTip", TipDelay * 1.5);
}

void Manager::onDestroy() {
    if (instance.get().get() == this) instance = eng::Ref<Manager>();
}

void Manager::showText(const std::string& info) {
    if (callbackPending()) return;
    TipPanelText->setText(info);
    TipPanel->setActive(true);
}

void Manager::ShowTip() {
    m_TimeScale = eng::time().timeScale();
    showText(健康提示);
    invoke("ShowTip", TipDelay);
}

void Manager::ShowTip(const std::string& info) {
    m_TimeScale = eng::time().timeScale();
    eng::log(*preTargetName);
    showText(info);
}

void Manager::ShowTip(const std::string& info, std::int32_t Delay) {
    m_TimeScale = eng::time().timeScale();
    startRoutine(TipBtnDelay(Delay, *inside<eng::Button>(TipPanel)));
    eng::log(*preTargetName);
    showText(info);
}

void Manager::ShowTip(eng::GameObject& target, const std::string& _method, const std::string& _value,
                      const std::string& info) {
    const std::string& name = target.name();
    eng::log(name + "(" + name + "_RUQO)的 " + _method + " 方法调用了弹窗.\n值为：" + _value + " ,提示信息为： " + info);
    // One slot: an earlier target that is still waiting gets its own name back instead of
    // keeping the tag for good.
    if (eng::GameObject* earlier = TargetName.get().get()) earlier->setName(preTargetName);
    preTargetName = target.name();
    TargetName = eng::Ref<eng::GameObject>(&target);
    target.setName(target.name() + std::string(Tavi_TYPE));
    MethodName = _method;
    CallBackValue = _value;
    TipPanelText->setText(info);
    TipPanel->setActive(true);
}

std::shared_ptr<Manager::HeldBack> Manager::holdOf(eng::Button& btn, const std::string& labelText) {
    std::erase_if(heldBack_, [](const auto& held) { return !held->button; });
    for (const auto& held : heldBack_)
        if (held->button.get() == &btn) return held;
    auto held = std::make_shared<HeldBack>();
    held->button = eng::Ref<eng::Button>(&btn);
    held->text = labelText;
    heldBack_.push_back(held);
    return held;
}

eng::Routine Manager::TipBtnDelay(std::int32_t DelayTime, eng::Button& btn) {
    const eng::Ref<eng::Button> button(&btn);
    const eng::Ref<eng::Text> label(btn.gameObject().getComponentInChildren<eng::Text>(true));
    // A count that starts while another runs keeps the button's own text, not "好的(3)".
    const std::shared_ptr<HeldBack> held = holdOf(btn, label->text());
    // Counted out however the routine ends, also when it is stopped with the manager's object.
    struct Running {
        HeldBack& held;
        explicit Running(HeldBack& h) : held(h) { ++held.running; }
        ~Running() { --held.running; }
    } running(*held);
    const double end = eng::time().realTime() + std::max(DelayTime, 0);
    held->until = std::max(held->until, end);
    button->setInteractable(false);
    for (std::int32_t i = DelayTime; i >= 1; --i) {
        // The label shows the count that ends last: the time until the button takes the press.
        if (end >= held->until) label->setText(held->text + "(" + std::to_string(i) + ")");
        co_await eng::waitRealSeconds(1.0);
        if (!button || !label) co_return;
    }
    if (held->running > 1) co_return;  // another count still holds the button back
    label->setText(held->text);
    button->setInteractable(true);
    std::erase(heldBack_, held);
}

void Manager::TipConfirm() {
    TipPanel->setActive(false);
    PausePanel->getComponent<eng::Image>()->setSprite(RandomImage().value_or(""));
    PausePanel->setActive(true);
    ShowOV();
}

void Manager::ContinueGame() {
    if (deliveryPending()) invoke("CallBack", kCallBackDelay);
    // The scale recorded with the tip is older than the pause panel: a game that froze itself
    // in between (its pause, tips or end panel under ours) stays frozen for its own panel to
    // release, else continuing would run a finished level on behind its panel.
    const auto* panel = PausePanel->getComponent<Tavi_PausePanelController>();
    const bool frozenUnder = panel && panel->PauseTimeScale == 0.0f;
    PausePanel->setActive(false);
    if (!frozenUnder) eng::time().setTimeScale(m_TimeScale);
}

void Manager::CallBack() {
    eng::time().setTimeScale(m_TimeScale);
    eng::log("CallBack");
    if (!deliveryPending()) return;
    // By the tagged name, as a host would address it: a target switched off, renamed or gone
    // in the meantime gets nothing.
    if (eng::GameObject* receiver = eng::findObject(*preTargetName + std::string(Tavi_TYPE)))
        eng::engine().sendMessage(*receiver, *MethodName, *CallBackValue);
    if (eng::GameObject* target = TargetName.get().get()) target->setName(preTargetName);
    eng::log("CallBack：" + *MethodName + *CallBackValue + *preTargetName);
    TargetName = eng::Ref<eng::GameObject>();
    MethodName = std::string();
    CallBackValue = std::string();
    preTargetName = std::string();
}

std::optional<std::string> Manager::RandomImage() {
    if (宣传图.empty()) return std::nullopt;
    return 宣传图[static_cast<std::size_t>(eng::random().range(0, static_cast<std::int32_t>(宣传图.size())))];
}

void Manager::ShowOV() {
    ShowAD("ShowOPPO");
    ShowAD("ShowVIVO");
}

void Manager::ShowAD(const std::string& ADName) {
    // The tips go on with any host or none, and say nothing about a failed call.
    ads::callHostActivity(ADName);
}
