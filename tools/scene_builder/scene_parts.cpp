/*
 * Supplies the building blocks from which the scene builders assemble their scenes. Everything
 * goes through makeObject, which creates an object in the current world and gives it the caller's
 * id; makeElement adds a rect to that, and labels, panels and buttons are elements with further
 * components. The functions return references to objects the world owns, so callers may go on
 * adding children and components or keep their addresses. An engine must be current and have an
 * active scene before they are called.
 */
#include "tools/scene_builder/scene_parts.h"

#include "ads/ads_manager.h"
#include "ads/tavi_ad_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/shape_renderer.h"
#include "engine/ui/binding.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/sound/sound_manager.h"

namespace tools {

namespace {
constexpr float kBelowGround = 0.5f;  // m a trigger box reaches under the ground
}  // namespace

// The id comes from the caller instead of being generated, so building the same scene again gives
// the same ids and the files can be compared. Position and heading are relative to the parent;
// with a null parent the object is a root.
eng::GameObject& makeObject(const std::string& id, const std::string& name, eng::GameObject* parent, glm::vec3 position,
                            float heading) {
    eng::GameObject& o = eng::World::current().createObject(name, parent ? &parent->transform() : nullptr);
    o.setFileId(id);
    o.transform().setLocalPosition(position);
    if (heading != 0.0f) o.transform().setLocalEulerAngles({0.0f, heading, 0.0f});
    return o;
}

eng::BoxCollider& addGroundTrigger(eng::GameObject& object, glm::vec3 size, float height) {
    auto& box = object.addComponent<eng::BoxCollider>();
    box.isTrigger = true;
    box.size = size;
    // The centre is relative to the object, hence the subtraction of its height. With size.y 4 and
    // height 1 it is 2 - 0.5 - 1 = 0.5; the box then spans -1.5 to 2.5 around the object, which is
    // -0.5 to 3.5 above the ground. This holds for an object without scale of its own.
    box.center = {0.0f, size.y / 2 - kBelowGround - height, 0.0f};
    return box;
}

eng::GameObject& makeFigure(const std::string& id, const std::string& name, eng::GameObject& parent, glm::vec3 position,
                            glm::vec3 size, eng::Color color) {
    eng::GameObject& figure = makeObject(id, name, &parent, position);
    // The size is applied as the object's scale, so anything placed under a figure would be
    // stretched by it as well.
    figure.transform().setLocalScale(size);
    figure.addComponent<eng::ShapeRenderer>().color = color;
    return figure;
}

void addGroundPatch(eng::GameObject& object, glm::vec2 size, float height, eng::Color color) {
    auto& patch = object.addComponent<eng::ShapeRenderer>();
    patch.shape = eng::Shape::Plane;
    patch.size = {size.x, 1.0f, size.y};
    // A few centimetres up, so the ground does not hide it.
    patch.center = {0.0f, 0.03f - height, 0.0f};
    patch.color = color;
}

eng::GameObject& makeElement(const std::string& id, const std::string& name, eng::GameObject& parent, const Layout& layout) {
    eng::GameObject& o = makeObject(id, name, &parent);
    // The object itself stays at local zero; where an element appears is decided by the rect
    // alone. Where the two anchors differ, size is added to the span between them instead of being
    // the whole size.
    auto& rect = o.addComponent<eng::RectTransform>();
    rect.setAnchorMin(layout.anchorMin);
    rect.setAnchorMax(layout.anchorMax);
    rect.setPivot(layout.pivot);
    rect.setAnchoredPosition(layout.position);
    rect.setSizeDelta(layout.size);
    return o;
}

eng::GameObject& makeLabel(const std::string& id, const std::string& name, eng::GameObject& parent, const Layout& layout,
                           const std::string& text, int fontSize, eng::Color color) {
    eng::GameObject& o = makeElement(id, name, parent, layout);
    auto& label = o.addComponent<eng::Text>();
    label.setText(text);
    label.setFontSize(fontSize);
    label.setAlignment(eng::TextAnchor::MiddleCenter);
    label.setColor(color);
    return o;
}

eng::GameObject& makePanel(const std::string& id, const std::string& name, eng::GameObject& parent, eng::Color tint) {
    // Anchors in opposite corners and a size of zero make the panel match its parent, whatever the
    // screen's shape.
    const Layout whole{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}};
    eng::GameObject& panel = makeElement(id, name, parent, whole);
    panel.addComponent<eng::Image>().setColor(tint);
    return panel;
}

// The click is stored as a binding in the scene, by component type and operation name, so the
// target should already carry that component. The image gives the button its visible area, and the
// label is its only child, which the music settings tab relies on.
eng::GameObject& makeButton(const std::string& id, const std::string& name, eng::GameObject& parent, const Layout& layout,
                            const std::string& label, eng::GameObject& target, std::string_view type,
                            std::string_view operation, const eng::Arg& argument) {
    eng::GameObject& o = makeElement(id, name, parent, layout);
    o.addComponent<eng::Image>().setColor({0.95f, 0.75f, 0.2f, 1.0f});
    auto& button = o.addComponent<eng::Button>();
    button.onClick().addBinding(eng::makeBinding(target, type, operation, argument, false, eng::ArgKind::None));
    const Layout fill{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}};
    // The label's id and name are derived from the button's, so a unique button id gives a unique
    // label id.
    makeLabel(id + "/label", name + "Label", o, fill, label, 32, eng::Color::black());
    return o;
}

eng::GameObject& makeCanvas(const std::string& id, const std::string& name) {
    eng::GameObject& root = makeObject(id, name);
    auto& canvas = root.addComponent<eng::Canvas>();
    canvas.setScaleMode(eng::Canvas::ScaleMode::ScaleWithScreenSize);
    // Layout positions and sizes throughout the builders are in units of this reference screen, so
    // changing it rescales every canvas made here.
    canvas.setReferenceResolution({1280.0f, 720.0f});
    root.addComponent<eng::RectTransform>();
    return root;
}

eng::GameObject& makeSoundManager() {
    eng::GameObject& o = makeObject("sound", "SoundManager");
    auto& manager = o.addComponent<SoundManager>();
    eng::AudioClips& clips = eng::audioClips();
    manager.button = &clips.load("button");
    manager.MainMenu = &clips.load("MainMenu");
    manager.GamePlay = &clips.load("GamePlay");
    manager.LevelComplete = &clips.load("LevelComplete");
    manager.LevelFail = &clips.load("LevelFail");
    // Effects and music each get a source on a child object of their own, so the two can play at
    // once with separate settings. The manager keeps pointers to the components, which live as
    // long as those children.
    manager.soundSource = &makeObject("sound/effects", "SoundSource", &o).addComponent<eng::AudioSource>();
    manager.musicSource = &makeObject("sound/music", "MusicSource", &o).addComponent<eng::AudioSource>();
    return o;
}

void makeAdObjects() {
    // Each scene brings its own; the first of each kind survives and later ones remove themselves.
    makeObject("ad-bridge", "Tavi_ADManager").addComponent<TaviADManager>();
    makeObject("ads", "AdsManager").addComponent<AdsManager>();
}

}  // namespace tools
