/*
 * Makes the diagnostics panel on demand and decides when a request needs an animation. A static
 * show request goes through liveOrMade(), which reuses the registered panel or instantiates the
 * resource, and then through OpenPanel, which sets the text before it looks at the animation
 * state. Closing goes through live() alone, so it does not create a panel.
 */
#include "overlay/popout/native_test_manager.h"

#include <string>
#include <vector>

#include "engine/core/engine.h"

ENG_REGISTER(NativeTestManager);

namespace {
constexpr std::string_view kResource = "TaviTestCanvas";
}  // namespace

void NativeTestManager::reflect(eng::TypeBuilder<NativeTestManager>& t) {
    // Has to come first: it registers _rect, to which the next call attaches a requirement by
    // name.
    reflectShared(t);
    t.needs("_rect", eng::need())
        .field("_infoText", &NativeTestManager::_infoText)
        .needs(eng::need())
        .field("_defaultInfo", &NativeTestManager::_defaultInfo)
        .op("OpenPanel", static_cast<void (NativeTestManager::*)()>(&NativeTestManager::OpenPanel))
        .op("OpenPanel", &NativeTestManager::OpenPanelWith)
        .staticOp("ShowTestNative", +[] { ShowTestNative(); })
        .staticOp("ShowTestNative", +[](std::string info) { ShowTestNative(info); })
        .staticOp("CloseLivePanel", &NativeTestManager::CloseLivePanel);
}

NativeTestManager* NativeTestManager::live() {
    NativeTestManager* current = instance.get().get();
    // A panel on its way out counts as absent, so the next request makes a new one and onCreate()
    // lets that one take the slot.
    return current && !current->isDestroying() ? current : nullptr;
}

namespace {

NativeTestManager* liveOrMade() {
    if (NativeTestManager* panel = NativeTestManager::live()) return panel;
    eng::resources().instantiate(kResource);
    // The new panel is found through `instance`, which its onCreate() fills, and not through the
    // result of instantiate.
    NativeTestManager* panel = NativeTestManager::live();
    if (!panel) {
        // A build without the resource (or with one that holds no panel) loses the
        // diagnostics, so say so.
        eng::Engine::current().console().error("the test panel resource \"TaviTestCanvas\" cannot be made");
        return nullptr;
    }
    // Read before OpenPanel overwrites the label, so the resource's own text becomes the default
    // and replaces whatever _defaultInfo held. A reused panel skips this, since its label may show
    // an earlier request.
    panel->_defaultInfo = panel->_infoText->text();
    return panel;
}

}  // namespace

void NativeTestManager::ShowTestNative() {
    if (NativeTestManager* panel = liveOrMade()) panel->OpenPanel(std::nullopt);
}

void NativeTestManager::ShowTestNative(std::string_view info) {
    if (NativeTestManager* panel = liveOrMade()) panel->OpenPanel(info);
}

void NativeTestManager::CloseLivePanel() {
    if (NativeTestManager* panel = live()) panel->ClosePanel();
}

void NativeTestManager::onCreate() {
    if (live()) return;
    instance = eng::Ref<NativeTestManager>(this);
    eng::keepOnLoad(gameObject());
}

void NativeTestManager::OpenPanel(std::optional<std::string_view> info) {
    // Stops only a closing. The result is kept because stopAnimation() clears the flag, and a
    // half-closed panel must open again whatever _openPanel says.
    const bool wasClosing = PanelInCloseAnimal && stopAnimation();
    _infoText->setText(std::string(info.value_or(_defaultInfo)));
    // An opening already under way goes on; an open panel only changed its text.
    if (PanelInOpenAnimal) return;
    // Closed: starts opening. Closing: was stopped above and starts opening. Open and at rest:
    // keeps its size.
    if (!_openPanel || wasClosing) startOpening();
}

void NativeTestManager::ClosePanel() {
    // The mirror of OpenPanel: an opening is cut short and turned into a closing, a running
    // closing goes on, and a panel closed at rest is left alone.
    const bool wasOpening = PanelInOpenAnimal && stopAnimation();
    if (PanelInCloseAnimal) return;
    if (_openPanel || wasOpening) startClosing();
}
