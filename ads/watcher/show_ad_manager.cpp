#include "ads/watcher/show_ad_manager.h"

#include <memory>
#include <unordered_set>

#include "ads/tavi_ad_manager.h"
#include "engine/core/singleton.h"
#include "ads/tavi_kuo_zhan.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/controls.h"

ENG_REGISTER(ShowADManager);

namespace {

// The developer chords that file the clicked name into a row, in the order they act.
struct AddChord {
    eng::KeyCode first;
    eng::KeyCode second;
    ADType row;
};
constexpr AddChord kAddChords[] = {
    {'a', 'n', ADType::OV都弹广告按钮}, {'a', 'o', ADType::OPPO广告的按钮}, {'a', 'v', ADType::VIVO广告的按钮},
    {'t', 'n', ADType::测试原生的按钮}, {'t', 'i', ADType::测试插屏的按钮}, {'t', 'p', ADType::游戏操作的按钮},
    {'t', 'v', ADType::激励广告的按钮}, {'h', 'd', ADType::不接广告的按钮}, {'t', 'c', ADType::更新列表的按钮},
};
// The chord that takes the clicked name out of every row; it acts after the additions.
constexpr eng::KeyCode kRemoveFirst = 't';
constexpr eng::KeyCode kRemoveSecond = 'd';

constexpr double kLoadRetrySeconds = 0.5;
constexpr double kRefreshDelaySeconds = 1.0;

bool bothHeld(eng::KeyCode a, eng::KeyCode b) {
    const eng::Input& input = eng::input();
    return input.keyHeld(a) && input.keyHeld(b);
}

}  // namespace

void ShowADManager::reflect(eng::TypeBuilder<ShowADManager>& t) {
    // isNewScene and RefreshBtnList_Con are reached by delayed self-calls, which go by name.
    t.op("isNewScene", &ShowADManager::isNewScene)
        .op("RefreshBtnList_Con", &ShowADManager::RefreshBtnList_Con)
        .staticOp("ClickEvent", &ShowADManager::ClickEvent)
        .staticOp("RefreshBtnList", &ShowADManager::RefreshBtnList);
}

void ShowADManager::onCreate() {
    if (!eng::takeSingleton(_instance, *this)) return;
    loadCatalogue();
    eng::keepOnLoad(gameObject());
    isNewScene();
}

void ShowADManager::loadCatalogue() {
    if (ADList* loaded = eng::resources().asset<ADList>("btnManager")) {
        _ADList = eng::Ref<ADList>(loaded);
        return;
    }
    // A refused file has been reported by the loader already; a missing one is reported here.
    // Either way every button is unlisted until the chords file it, and a later watcher goes on
    // with what they filed.
    if (!emptyCatalogue_.get()) {
        eng::engine().console().error("ShowADManager: no usable button catalogue \"btnManager\"; every row starts empty");
        emptyCatalogue_ = std::make_shared<ADList>();
    }
    _ADList = eng::Ref<ADList>(emptyCatalogue_.get().get());
}

void ShowADManager::onSceneLoaded(int) { isNewScene(); }

void ShowADManager::onEditorAttach() {
    Tavi_KuoZhan::Zero(transform());
    eng::log("按钮检测器已就绪");
    if (!gameObject().getComponent<TaviADManager>()) gameObject().addComponent<TaviADManager>();
    if (gameObject().name() != "Tavi_ADManager") gameObject().setName("Tavi_ADManager");
}

void ShowADManager::isNewScene() {
    eng::log("检测场景加载是否完成");
    const eng::SceneInfo& active = eng::scenes().activeScene();
    if (_thisScene == active.handle) return;
    if (active.loaded) CreateListener();
    else invoke("isNewScene", kLoadRetrySeconds);
}

void ShowADManager::CreateListener() {
    // The scene has loaded: a retry scheduled while it was loading has nothing left to wait for.
    cancelInvoke("isNewScene");
    _allButton.clear();
    _allToggle.clear();
    const eng::SceneInfo& active = eng::scenes().activeScene();
    _thisScene = active.handle;
    eng::log("新场景已加载，场景名字" + active.name);
    // A control kept across loads is collected again; it keeps the one listener it has.
    for (eng::Button* button : eng::allControls<eng::Button>()) {
        _allButton.emplace_back(button);
        listen(*button);
    }
    for (eng::Toggle* toggle : eng::allControls<eng::Toggle>()) {
        _allToggle.emplace_back(toggle);
        listen(*toggle);
    }
}

void ShowADManager::RefreshBtnList_Con() {
    std::unordered_set<const eng::Object*> known;
    known.reserve(_allButton.size() + _allToggle.size());
    for (const auto& button : _allButton) known.insert(button.get());
    for (const auto& toggle : _allToggle) known.insert(toggle.get());
    for (eng::Button* button : eng::allControls<eng::Button>()) {
        if (known.count(button)) continue;
        listen(*button);
        _allButton.emplace_back(button);
    }
    for (eng::Toggle* toggle : eng::allControls<eng::Toggle>()) {
        if (known.count(toggle)) continue;
        listen(*toggle);
        _allToggle.emplace_back(toggle);
    }
}

// The listener lives in the control's own event, so the control outlives it. It reads the
// object's name at the click: a renamed button is classified by its new name.
void ShowADManager::listen(eng::Button& button) {
    if (listened_->mark(button)) button.onClick().add([&button] { ClickEvent(button.name()); });
}

void ShowADManager::listen(eng::Toggle& toggle) {
    if (listened_->mark(toggle)) toggle.onValueChanged().add([&toggle](bool) { ClickEvent(toggle.name()); });
}

void ShowADManager::RefreshBtnList() {
    eng::log("更新列表");
    // Without a watcher (a click from the touch probe alone) there is nothing to refresh.
    if (ShowADManager* watcher = _instance.get().get(); watcher && !watcher->isDestroying())
        watcher->invoke("RefreshBtnList_Con", kRefreshDelaySeconds);
}

bool ShowADManager::checkButton(ADType ad_type, const std::string& btn_name) {
    ADList* list = catalogue();
    const BtnList* row = list ? list->row(ad_type) : nullptr;
    return row && row->Contains(btn_name);
}

bool ShowADManager::checkButton(ADType ad_type, const std::string& btn_name, const ads::Action& ADMethpd) {
    if (!checkButton(ad_type, btn_name)) return false;
    ADMethpd();
    return true;
}

void ShowADManager::AdAddBtn(eng::KeyCode key_1, eng::KeyCode key_2, ADType adType, const std::string& btn_name) {
    if (!bothHeld(key_1, key_2)) return;
    ADList* list = catalogue();
    BtnList* row = list ? list->row(adType) : nullptr;
    if (row && !row->Contains(btn_name)) row->Add(btn_name);
}

void ShowADManager::AdRemoveBtn(eng::KeyCode key_1, eng::KeyCode key_2, const std::string& btn_name) {
    if (!bothHeld(key_1, key_2)) return;
    ADList* list = catalogue();
    if (!list) return;
    for (BtnList& row : list->按钮列表)
        if (row.Contains(btn_name)) row.Remove(btn_name);
}

void ShowADManager::ClickEvent(const std::string& btn_name) {
    for (const AddChord& chord : kAddChords) AdAddBtn(chord.first, chord.second, chord.row, btn_name);
    AdRemoveBtn(kRemoveFirst, kRemoveSecond, btn_name);

    checkButton(ADType::OV都弹广告按钮, btn_name, static_cast<void (*)()>(&TaviADManager::ShowOV));
    checkButton(ADType::OPPO广告的按钮, btn_name, &TaviADManager::ShowOPPO);
    checkButton(ADType::VIVO广告的按钮, btn_name, &TaviADManager::ShowVIVO);
    checkButton(ADType::测试原生的按钮, btn_name, &TaviADManager::ShowTestNative);
    checkButton(ADType::测试插屏的按钮, btn_name, &TaviADManager::ShowTestTable);
    checkButton(ADType::更新列表的按钮, btn_name, &ShowADManager::RefreshBtnList);

    if (checkButton(ADType::游戏操作的按钮, btn_name, &TaviADManager::ShowADOnPlay)) return;
    if (checkButton(ADType::激励广告的按钮, btn_name)) return;
    if (checkButton(ADType::不接广告的按钮, btn_name)) return;
    TaviADManager::ShowADOnAnyWhere();
}
