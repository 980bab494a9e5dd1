/*
 * Turns advertisement operations into host calls by method name, and a failed call into one
 * console line. The named operations end in a ShowAD overload, which hands its strings to
 * callHost. Assigning to ShowVideo is the path that expects an answer: it stores the callback in
 * TaviRewardManager, makes sure a receiver object exists, then sends the host that object's name
 * and the method to message back.
 */
#include "ads/tavi_ad_manager.h"

#include <climits>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "ads/host_call.h"
#include "engine/core/singleton.h"
#include "ads/tavi_reward_manager.h"
#include "ads/watcher/show_ad_manager.h"
#include "engine/core/engine.h"

ENG_REGISTER(TaviADManager);

namespace {

using Text = const std::string&;

// The host call of every ShowAD form; any failure becomes the form's console line.
void callHost(Text name, std::vector<std::string> args, std::string_view form) {
    // Success is silent. A failed ShowAD("ShowOPPO") logs "接口：ShowOPPO()没有实现".
    if (!ads::callHostActivity(name, args)) eng::log("接口：" + name + std::string(form) + "没有实现");
}

// Registers a static operation under "TaviADManager.NAME". The registry's builder takes at most
// three arguments, and ShowAD has a four-string form, so the entries are made here.
template <class... A, std::size_t... I>
void callWith(void (*fn)(A...), [[maybe_unused]] std::span<const eng::Arg> args, std::index_sequence<I...>) {
    // The index pack pairs args[0], args[1] and so on with the parameter types in order. The span
    // must hold an entry for each parameter, since nothing here checks its size.
    fn(eng::argAs<A>(args[I])...);
}

template <class... A>
void addStatic(const char* name, void (*fn)(A...)) {
    eng::StaticOperation op;
    op.type = "TaviADManager";
    op.name = name;
    // Derived from the function's own signature: two kinds for ShowOV(Text, int), an empty list
    // for ShowOV().
    op.params = {eng::argKindOf<A>()...};
    op.call = [fn](std::span<const eng::Arg> args) { callWith(fn, args, std::index_sequence_for<A...>{}); };
    eng::TypeRegistry::instance().addStatic(std::move(op));
}

}  // namespace

void TaviADManager::reflect(eng::TypeBuilder<TaviADManager>&) {
    addStatic("ShowTestNative", &TaviADManager::ShowTestNative);
    addStatic("ShowTestTable", &TaviADManager::ShowTestTable);
    addStatic("ShowADOnPlay", &TaviADManager::ShowADOnPlay);
    addStatic("ShowADOnAnyWhere", &TaviADManager::ShowADOnAnyWhere);
    addStatic("ShowADOnStart", &TaviADManager::ShowADOnStart);
    addStatic("ShowADOnSetting", &TaviADManager::ShowADOnSetting);
    addStatic("ShowADOnFinish", &TaviADManager::ShowADOnFinish);
    addStatic("ShowADOnPause", &TaviADManager::ShowADOnPause);
    addStatic("ShowADOnBack", &TaviADManager::ShowADOnBack);
    addStatic("VantaExit", &TaviADManager::VantaExit);
    addStatic("ShowOPPO", &TaviADManager::ShowOPPO);
    addStatic("ShowVIVO", &TaviADManager::ShowVIVO);
    // An overloaded name needs the cast: without it the template cannot deduce which function is
    // meant.
    addStatic("ShowOV", static_cast<void (*)()>(&TaviADManager::ShowOV));
    addStatic("ShowOV", static_cast<void (*)(Text, int)>(&TaviADManager::ShowOV));
    addStatic("Show233", &TaviADManager::Show233);
    addStatic("ShowSanXing", &TaviADManager::ShowSanXing);
    addStatic("ShowAD", static_cast<void (*)(Text)>(&TaviADManager::ShowAD));
    addStatic("ShowAD", static_cast<void (*)(Text, Text)>(&TaviADManager::ShowAD));
    addStatic("ShowAD", static_cast<void (*)(Text, Text, Text)>(&TaviADManager::ShowAD));
    addStatic("ShowAD", static_cast<void (*)(Text, Text, Text, Text)>(&TaviADManager::ShowAD));
}

void TaviADManager::onCreate() {
    // The result is not needed: the winner does no further setup here, and its object is not
    // marked to survive scene loads.
    eng::takeSingleton(_instance, *this);
}

void TaviADManager::onEditorAttach() {
    eng::log("广告管理器已就绪");
    // The button watcher belongs to the same object.
    if (!gameObject().getComponent<ShowADManager>()) gameObject().addComponent<ShowADManager>();
}

void TaviADManager::ShowTestNative() { ShowAD("ShowTestNative"); }
void TaviADManager::ShowTestTable() { ShowAD("ShowTestChaPing"); }
void TaviADManager::ShowADOnPlay() { ShowAD("ShowADOnPlay"); }
void TaviADManager::ShowADOnAnyWhere() { ShowAD("ShowADOnAnyWhere"); }
void TaviADManager::ShowADOnStart() { ShowAD("ShowADOnStart"); }
void TaviADManager::ShowADOnSetting() { ShowAD("ShowADOnSetting"); }
void TaviADManager::ShowADOnFinish() { ShowAD("ShowADOnFinish"); }
void TaviADManager::ShowADOnPause() { ShowAD("ShowADOnPause"); }
void TaviADManager::ShowADOnBack() { ShowAD("ShowADOnBack"); }
void TaviADManager::VantaExit() { ShowAD("VantaExit"); }
void TaviADManager::ShowOPPO() { ShowAD("ShowOPPO"); }
void TaviADManager::ShowVIVO() { ShowAD("ShowVIVO"); }
void TaviADManager::Show233() { ShowAD("Show233"); }
void TaviADManager::ShowSanXing() { ShowAD("ShowSanXing"); }

void TaviADManager::ShowOV() {
    ShowOPPO();
    ShowVIVO();
}

void TaviADManager::ShowOV(Text Key, int clickNum) {
    eng::Prefs& prefs = eng::prefs();
    // With clickNum 2 and nothing stored yet, the count goes 1, 2, 3; the third call finds 3 > 2,
    // stores 0 and sends the pair. A clickNum of 0 sends on each call.
    const std::int32_t count = prefs.getInt(Key, 0);
    // A count already at the top stays there instead of wrapping to the lowest integer.
    prefs.setInt(Key, count == INT32_MAX ? count : count + 1);
    if (prefs.getInt(Key, 0) > clickNum) {
        prefs.setInt(Key, 0);
        ShowOPPO();
        ShowVIVO();
    }
}

void TaviADManager::ShowAD(Text ADName) { callHost(ADName, {}, "()"); }

void TaviADManager::ShowAD(Text ADName, Text TargetName) { callHost(ADName, {TargetName}, "(String TargetName)"); }

void TaviADManager::ShowAD(Text ADName, Text TargetName, Text Method) {
    callHost(ADName, {TargetName, Method}, "(String TargetName,String Method)");
}

void TaviADManager::ShowAD(Text ADName, Text TargetName, Text Method, Text Value) {
    callHost(ADName, {TargetName, Method, Value}, "(String TargetName,String Method,String CallbackValue)");
}

// Private, yet ShowVideoProperty can call it, because a nested type has the access rights of its
// enclosing class.
void TaviADManager::ShowVideoAD(Text TargetName, Text Method, Text Value) { ShowAD("ShowVideo", TargetName, Method, Value); }

TaviADManager::ShowVideoProperty& TaviADManager::ShowVideoProperty::operator=(ads::Action callback) {
    // Stored before the host is asked, so that a reward reported during the call finds it. A
    // failed call is only logged and leaves the callback stored.
    TaviRewardManager::rewardAction = std::move(callback);
    TaviRewardManager* receiver = TaviRewardManager::live();
    // live() also answers null for a receiver that is being destroyed, so a new one is made in
    // that case too.
    if (!receiver) {
        eng::GameObject& object = eng::createObject("New Game Object");
        receiver = &object.addComponent<TaviRewardManager>();
        // Reset gives the object its final name, and must come before name() is read for the host
        // call.
        receiver->Reset();
    }
    ShowVideoAD(receiver->name(), "RewardCallBack", "");
    return *this;
}
