// The button watcher: after every scene load it attaches a listener to each button and toggle
// of the loaded scenes (inactive ones too), and a click hands the control's object name to
// ClickEvent, which looks it up in the catalogue "btnManager" and raises the advertisements of
// the button's roles through the bridge: the role's own, and the default "ShowADOnAnyWhere"
// unless the button is a gameplay, rewarded or no-advertisement button. A control kept across
// loads is collected again at each scene change but keeps its one listener.
//
// While a developer holds certain pairs of letter keys, a click also files the clicked name
// into a catalogue row, or removes it from every row (see ClickEvent), in memory only.
//
// It lives on "Tavi_ADManager" beside TaviADManager and survives scene loads; a later watcher
// destroys its own scene object.
#pragma once

#include <string>
#include <vector>

#include "ads/action.h"
#include "ads/catalogue/ad_list.h"
#include "ads/listened_once.h"
#include "engine/core/component.h"
#include "engine/input/key_code.h"
#include "engine/registry/statics.h"
#include "engine/registry/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"

class ShowADManager : public eng::Component {
public:
    static inline eng::Static<eng::Ref<ShowADManager>> _instance{};
    static ShowADManager* ShowADOnAnyWhereInstance() { return _instance.get().get(); }

    // Singleton set-up, the catalogue, and the first scan.
    void onCreate() override;
    void onSceneLoaded(int buildIndex) override;
    // Puts the object at the origin, logs "按钮检测器已就绪", pairs it with TaviADManager and
    // names it "Tavi_ADManager".
    void onEditorAttach() override;

    // Classifies a clicked name: developer key chords first, then the rows 0 to 4 and 8, each
    // on its own, then the first of rows 5, 6 and 7 that holds the name ends it (row 5 after
    // ShowADOnPlay); otherwise the default advertisement. Also the entry point of other click
    // sources (the touch probe).
    static void ClickEvent(const std::string& btn_name);
    // Whether row ad_type holds the name; when it does and ADMethpd is given, runs it first.
    static bool checkButton(ADType ad_type, const std::string& btn_name);
    static bool checkButton(ADType ad_type, const std::string& btn_name, const ads::Action& ADMethpd);
    // Logs "更新列表" and, one scaled second later, listens to controls made since the scan.
    static void RefreshBtnList();
    void RefreshBtnList_Con();

    // The catalogue the watcher loaded; null before any watcher was created.
    static ADList* catalogue() { return _ADList.get().get(); }
    // The controls listened to since the last scene change, in collection order.
    const std::vector<eng::Ref<eng::Button>>& buttons() const { return _allButton; }
    const std::vector<eng::Ref<eng::Toggle>>& toggles() const { return _allToggle; }

    static void reflect(eng::TypeBuilder<ShowADManager>& t);

private:
    // Listens when the active scene is new and loaded; asks again every 0.5 s while it loads.
    void isNewScene();
    void CreateListener();
    static void listen(eng::Button& button);
    static void listen(eng::Toggle& toggle);

    // While both keys are held: adds the name to row adType unless it is there already.
    static void AdAddBtn(eng::KeyCode key_1, eng::KeyCode key_2, ADType adType, const std::string& btn_name);
    // While both keys are held: removes the name from every row that holds it.
    static void AdRemoveBtn(eng::KeyCode key_1, eng::KeyCode key_2, const std::string& btn_name);
    static void loadCatalogue();

    eng::SceneHandle _thisScene = eng::kNoScene;
    std::vector<eng::Ref<eng::Button>> _allButton;
    std::vector<eng::Ref<eng::Toggle>> _allToggle;

    static inline eng::Static<eng::Ref<ADList>> _ADList{};
    // Controls that carry the watcher's listener (one each, also when kept across loads).
    static inline eng::Static<ads::ListenedOnce> listened_{};
    // The empty catalogue used when "btnManager" is missing or refused.
    static inline eng::Static<std::shared_ptr<ADList>> emptyCatalogue_{};
};
