/*
 * Builds the two halves of the overlay's music feature, which go into different scenes: the
 * manager that holds the clip and its source, and the settings panel that a menu places on its
 * canvas. The panel is a narrow tab at the right edge whose button asks the PopOutController to
 * open or close it, with the toggle, volume text and slider laid out to the right of the tab. The
 * settings component receives pointers to those controls last, once they all exist. The starting
 * volume is written in both halves and must agree.
 */
#include "tools/scene_builder/overlay_tools_objects.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "overlay/music/tavi_bgm_manager.h"
#include "overlay/music/tavi_music_setting.h"
#include "overlay/popout/pop_out_controller.h"
#include "tools/scene_builder/scene_parts.h"

namespace tools {

namespace {

using eng::GameObject;

constexpr float kTabWidth = 56.0f;     // the closed panel: only its tab shows
constexpr float kPanelHeight = 200.0f;
constexpr float kOpenGrowth = 340.0f;  // room for the controls beside the tab
const eng::Color kPanelTint{0.08f, 0.12f, 0.1f, 0.9f};
const Layout kFill{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}};

// An element hung from the panel's upper-left corner, right of the tab.
Layout fromTopLeft(glm::vec2 position, glm::vec2 size) { return {{0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, position, size}; }

}  // namespace

void addOverlayMusicManager() {
    GameObject& object = makeObject("overlay-music", "GameObject");
    auto& manager = object.addComponent<Tavi_BgmManager>();  // the editor names it and adds its source
    // The clip is fetched by name from the engine's clip store, and the manager keeps only a
    // pointer to it.
    manager._backGroundMusic = &eng::audioClips().load("Tavi_BGM");
    // The volume of the default step 6 until a settings screen sets the player's.
    manager._aud->setVolume(0.6f);
}

void addMusicSettingsPanel(GameObject& canvas) {
    // The pivot is on the right edge, so a wider panel grows leftwards into the screen while its
    // right side stays put.
    const Layout edge{{1.0f, 0.5f}, {1.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 0.0f}, {kTabWidth, kPanelHeight}};
    GameObject& panel = makeElement("canvas/music", "MusicSettingsPanel", canvas, edge);
    panel.addComponent<eng::Image>().setColor(kPanelTint);
    // Attached before the tab button is made, because that button's click is bound to this
    // component on the panel.
    auto& popOut = panel.addComponent<PopOutController>();
    popOut.PanelHeight = kPanelHeight;
    popOut.popSize = kOpenGrowth;
    popOut.OpenCurve = eng::AnimationCurve::easeInOut(0.0f, 0.0f, 1.0f, 1.0f);
    popOut.AnimaTime = 0.4f;

    // Stretched over the panel's height but fixed to its left side with its own width, so the tab
    // keeps its 56 units and travels with the left edge as the panel widens.
    const Layout tab{{0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f}, {0.0f, 0.0f}, {kTabWidth, 0.0f}};
    GameObject& tabButton =
        makeButton("canvas/music/tab", "MusicSettingsTab", panel, tab, "<", panel, "PopOutController", "ChangePanelState");
    // makeButton gives a button a single child, its label, so child 0 is the text. Putting another
    // child ahead of it would leave the controller with the wrong object or a null pointer.
    popOut.Btn_text = tabButton.transform().child(0)->gameObject().getComponent<eng::Text>();

    // The controls begin at 56 + 20 = 76. The widest are 300 units and end at 376, which leaves 20
    // free in an open panel of 56 + 340 = 396.
    const float left = kTabWidth + 20.0f;
    makeLabel("canvas/music/title", "MusicLabel", panel, fromTopLeft({left, -20.0f}, {140.0f, 44.0f}), "音乐", 30,
              eng::Color::white());
    GameObject& toggleObject = makeElement("canvas/music/toggle", "MusicToggle", panel, fromTopLeft({left + 160.0f, -22.0f}, {40.0f, 40.0f}));
    toggleObject.addComponent<eng::Image>().setColor(eng::Color::white());
    auto& toggle = toggleObject.addComponent<eng::Toggle>();
    const Layout centred{glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.0f), {26.0f, 26.0f}};
    GameObject& check = makeElement("canvas/music/toggle/check", "MusicToggleCheck", toggleObject, centred);
    auto& checkImage = check.addComponent<eng::Image>();
    checkImage.setColor({0.2f, 0.7f, 0.2f, 1.0f});
    // The mark lies on top of the toggle's own image, which is the one that should receive the
    // press.
    checkImage.setRaycastTarget(false);
    toggle.setCheckmark(&checkImage);

    GameObject& volumeLabel = makeLabel("canvas/music/volume", "VolumeLabel", panel, fromTopLeft({left, -80.0f}, {300.0f, 40.0f}),
                                        "音量：6", 26, eng::Color::white());
    GameObject& sliderObject = makeElement("canvas/music/slider", "VolumeSlider", panel, fromTopLeft({left, -135.0f}, {300.0f, 28.0f}));
    sliderObject.addComponent<eng::Image>().setColor({0.3f, 0.3f, 0.3f, 1.0f});
    auto& slider = sliderObject.addComponent<eng::Slider>();
    // Whole steps and the upper limit come before setValue, so that 6 is within the range when it
    // is assigned.
    slider.setWholeNumbers(true);
    slider.setMaxValue(10.0f);
    GameObject& fill = makeElement("canvas/music/slider/fill", "VolumeFill", sliderObject, kFill);
    auto& fillImage = fill.addComponent<eng::Image>();
    fillImage.setColor({0.95f, 0.75f, 0.2f, 1.0f});
    fillImage.setRaycastTarget(false);
    slider.setFillRect(fill.getComponent<eng::RectTransform>());
    slider.setValue(6.0f);

    // The settings component works on the controls through these three pointers, so the toggle,
    // text and slider are finished before they are handed over.
    auto& settings = panel.addComponent<Tavi_MusicSetting>();
    settings._BGMController = &toggle;
    settings._volumeValue = volumeLabel.getComponent<eng::Text>();
    settings._volumeSlider = &slider;
}

}  // namespace tools
