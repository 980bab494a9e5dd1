// The main menu's settings: a "Settings" button at the bottom of the menu panel, and the panel
// it opens over the whole menu (off until then), a row per setting with its name on the left:
//   Music         on/off (the overlay music's own settings component works the toggle and
//   Music volume  the slider, as on the menu's pop-out panel);
//   Sound effects the effects volume, 0 to 10;
//   Full screen   on/off (the window front end follows it);
// the controls written out below, and Back in the upper left corner.
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/navigation_back.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "hud/settings/player_settings.h"
#include "overlay/music/tavi_music_setting.h"
#include "tools/scene_builder/player_aids_parts.h"
#include "tools/scene_builder/scene_parts.h"

namespace tools::aids {

namespace {

using eng::GameObject;

const eng::Color kShade{0.06f, 0.1f, 0.09f, 1.0f};
const Layout kFill{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}};
const Layout kTitle{{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -40.0f}, {1000.0f, 100.0f}};
constexpr float kNames = -260.0f;     // x of the settings' names, from the middle
constexpr float kControls = 40.0f;    // x of the controls' left edges
constexpr float kValues = 400.0f;     // x of the values shown beside sliders

Layout centred(glm::vec2 position, glm::vec2 size) { return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size}; }
Layout leftAt(glm::vec2 position, glm::vec2 size) { return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.5f}, position, size}; }

void name(const std::string& id, GameObject& panel, float y, const std::string& text) {
    GameObject& o = makeLabel(id, "SettingsName", panel, centred({kNames, y}, {360.0f, 50.0f}), text, 32, eng::Color::white());
    o.getComponent<eng::Text>()->setAlignment(eng::TextAnchor::MiddleLeft);
}

eng::Toggle& toggle(const std::string& id, const std::string& objectName, GameObject& panel, float y) {
    GameObject& o = makeElement(id, objectName, panel, leftAt({kControls, y}, {52.0f, 52.0f}));
    o.addComponent<eng::Image>().setColor(eng::Color::white());
    auto& t = o.addComponent<eng::Toggle>();
    GameObject& check = makeElement(id + "/check", objectName + "Check", o, centred({0.0f, 0.0f}, {34.0f, 34.0f}));
    auto& mark = check.addComponent<eng::Image>();
    mark.setColor({0.2f, 0.7f, 0.2f, 1.0f});
    mark.setRaycastTarget(false);
    t.setCheckmark(&mark);
    return t;
}

eng::Slider& slider(const std::string& id, const std::string& objectName, GameObject& panel, float y, float value) {
    GameObject& o = makeElement(id, objectName, panel, leftAt({kControls, y}, {320.0f, 30.0f}));
    o.addComponent<eng::Image>().setColor({0.3f, 0.3f, 0.3f, 1.0f});
    auto& s = o.addComponent<eng::Slider>();
    s.setWholeNumbers(true);
    s.setMaxValue(10.0f);
    GameObject& fill = makeElement(id + "/fill", objectName + "Fill", o, kFill);
    auto& fillImage = fill.addComponent<eng::Image>();
    fillImage.setColor({0.95f, 0.75f, 0.2f, 1.0f});
    fillImage.setRaycastTarget(false);
    s.setFillRect(fill.getComponent<eng::RectTransform>());
    s.setValue(value);
    return s;
}

eng::Text& value(const std::string& id, const std::string& objectName, GameObject& panel, float y, const std::string& text) {
    GameObject& o = makeLabel(id, objectName, panel, leftAt({kValues, y}, {160.0f, 50.0f}), text, 28, eng::Color::white());
    o.getComponent<eng::Text>()->setAlignment(eng::TextAnchor::MiddleLeft);
    return *o.getComponent<eng::Text>();
}

}  // namespace

void addSettingsPanel(GameObject& menuPanel, GameObject& canvas) {
    GameObject& menuObject = makeObject("settings", "SettingsMenu");
    auto& settings = menuObject.addComponent<hud::PlayerSettings>();
    // At the bottom of the menu, between its two corner buttons.
    const Layout bottom{{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, 80.0f}, {260.0f, 80.0f}};
    makeButton("canvas/menu/settings", "SettingsButton", menuPanel, bottom, "Settings", menuObject, "PlayerSettings", "Open");

    GameObject& panel = makePanel("canvas/settings", "SettingsPanel", canvas, kShade);
    // Below the loading overlay, which must cover everything once a scene loads.
    panel.transform().setSiblingIndex(named("LoadingScreen").transform().siblingIndex());
    makeLabel("canvas/settings/title", "SettingsTitle", panel, kTitle, "Settings", 64, eng::Color::white());
    const Layout corner{{0.0f, 1.0f}, {0.0f, 1.0f}, {0.5f, 0.5f}, {120.0f, -60.0f}, {200.0f, 80.0f}};
    makeButton("canvas/settings/back", "SettingsBackButton", panel, corner, "Back", menuObject, "PlayerSettings", "Close")
        .addComponent<eng::NavigationBack>();

    name("canvas/settings/music-name", panel, 150.0f, "Music");
    eng::Toggle& music = toggle("canvas/settings/music", "SettingsMusicToggle", panel, 150.0f);
    name("canvas/settings/volume-name", panel, 85.0f, "Music volume");
    eng::Slider& volume = slider("canvas/settings/volume", "SettingsMusicSlider", panel, 85.0f, 6.0f);
    eng::Text& volumeValue = value("canvas/settings/volume-value", "SettingsMusicValue", panel, 85.0f, "音量：6");
    name("canvas/settings/sound-name", panel, 20.0f, "Sound effects");
    eng::Slider& sound = slider("canvas/settings/sound", "SettingsSoundSlider", panel, 20.0f, 10.0f);
    eng::Text& soundValue = value("canvas/settings/sound-value", "SettingsSoundValue", panel, 20.0f, "10");
    name("canvas/settings/full-screen-name", panel, -45.0f, "Full screen");
    eng::Toggle& fullScreen = toggle("canvas/settings/full-screen", "SettingsFullScreenToggle", panel, -45.0f);
    fullScreen.setIsOn(false);
    GameObject& controls = makeLabel("canvas/settings/controls", "SettingsControls", panel,
                                     centred({0.0f, -165.0f}, {1000.0f, 130.0f}), kControlsText, 26,
                                     {0.85f, 0.9f, 0.85f, 1.0f});
    controls.getComponent<eng::Text>()->setRaycastTarget(false);

    auto& musicSettings = panel.addComponent<Tavi_MusicSetting>();
    musicSettings._BGMController = &music;
    musicSettings._volumeSlider = &volume;
    musicSettings._volumeValue = &volumeValue;
    panel.setActive(false);

    settings.panel = &panel;
    settings.soundSlider = &sound;
    settings.soundLabel = &soundValue;
    settings.fullScreenToggle = &fullScreen;
}

}  // namespace tools::aids
