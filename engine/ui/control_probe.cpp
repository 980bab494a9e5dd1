/*
 * Logs a line whenever the button, toggle or slider on the same object reports an event, and
 * whenever the object receives a pointer press. The listeners are attached in onCreate(), which
 * looks for the controls once; further click listeners come from the two operations offered to
 * scenes. All lines share prefix(), evaluated when the event happens, so a label changed later
 * shows up in listeners already added.
 */
#include "engine/ui/control_probe.h"

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace eng {

ENG_REGISTER(ControlProbe);

void ControlProbe::reflect(TypeBuilder<ControlProbe>& t) {
    t.field("label", &ControlProbe::label)
        .op("AddClickListener", &ControlProbe::AddClickListener)
        .op("RemoveClickListeners", &ControlProbe::RemoveClickListeners);
}

std::string ControlProbe::prefix() const { return label.empty() ? name() : label; }

void ControlProbe::onCreate() {
    // Owned by this probe, so they stop with it.
    if (Button* button = gameObject().getComponent<Button>())
        button->onClick().add(*this, [this] { log(prefix() + " code click"); });
    if (Toggle* toggle = gameObject().getComponent<Toggle>())
        toggle->onValueChanged().add(*this, [this](bool on) { log(fmt::format("{} code toggled {}", prefix(), on)); });
    if (Slider* slider = gameObject().getComponent<Slider>())
        slider->onValueChanged().add(*this, [this](float v) { log(fmt::format("{} code value {}", prefix(), v)); });
}

void ControlProbe::onPointerDown(const PointerEvent&) { log(prefix() + " pressed"); }

void ControlProbe::AddClickListener() {
    Button* button = gameObject().getComponent<Button>();
    if (!button) throw std::invalid_argument("no Button on this object");
    // The number is copied into the listener, so each keeps its own while late_ counts on.
    const int n = ++late_;
    button->onClick().add(*this, [this, n] { log(fmt::format("{} late click {}", prefix(), n)); });
}

void ControlProbe::RemoveClickListeners() {
    Button* button = gameObject().getComponent<Button>();
    if (!button) throw std::invalid_argument("no Button on this object");
    // This also takes away the "code click" listener from onCreate(). The counter is not reset:
    // after two additions and a removal, the next listener reports "late click 3".
    button->onClick().removeAll();
}

}  // namespace eng
