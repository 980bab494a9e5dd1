// Controls and their listeners: bindings before code listeners, listeners changed while they
// run, failures as error lines, toggles and sliders reporting every change, and the value
// rules of sliders and images.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// With dynamic false the operation receives arg as fixed here; with dynamic true it receives the
// event's own value, of the type named by valueKind.
eng::Binding boundTo(eng::GameObject& target, std::string_view op, eng::Arg arg = {}, bool dynamic = false,
                  eng::ArgKind valueKind = eng::ArgKind::None) {
    return eng::makeBinding(target, "UiTarget", op, arg, dynamic, valueKind);
}

// Members are built in the order declared: the engine has to exist before its console is captured
// and before objects are created. Destruction runs in reverse, so the capture ends before the
// engine.
struct ControlsTest : ::testing::Test {
    eng::Engine engine;
    eng::ConsoleCapture log{engine.console()};
    eng::GameObject& canvas = uitest::makeCanvas("Canvas");
    // The lambda runs at once, because a reference member needs its object, complete with
    // component, in a single initializer.
    eng::GameObject& target = [] () -> eng::GameObject& {
        eng::GameObject& o = eng::createObject("T");
        o.addComponent<uitest::UiTarget>();
        return o;
    }();
};

TEST_F(ControlsTest, BindingsRunBeforeCodeListenersWhateverTheOrderAdded) {
    eng::Button& button = uitest::makeButton("B", canvas, {0, 0}, {10, 10});
    button.onClick().add([] { eng::log("code 1"); });
    button.onClick().addBinding(boundTo(target, "Say", std::string("bound 1")));
    button.onClick().add([] { eng::log("code 2"); });
    button.onClick().addBinding(boundTo(target, "Take", 7));
    button.onPointerClick();
    EXPECT_EQ(log.texts(), (Lines{"T Say bound 1", "T Take int 7", "code 1", "code 2"}));
}

TEST_F(ControlsTest, ListenersChangedDuringAClickTakeEffectFromTheNextClick) {
    eng::Button& button = uitest::makeButton("B", canvas, {0, 0}, {10, 10});
    eng::UiEvent<>& click = button.onClick();
    // Captured by reference below, since the id is known only once the second listener has been
    // added, after the lambda that removes it.
    eng::ListenerId second = 0;
    int added = 0;
    click.add([&] {
        // The init capture copies the counter's new value, so each added listener keeps its own
        // number while added goes on counting.
        eng::log("first");
        // Added now: runs from the next click on. Removed now: skipped already in this one.
        click.add([n = ++added] { eng::log("added " + std::to_string(n)); });
        // Runs on later clicks as well, where the id has already been removed and nothing more may
        // happen.
        click.remove(second);
    });
    second = click.add([] { eng::log("second"); });
    click.add([] { eng::log("third"); });

    button.onPointerClick();
    EXPECT_EQ(log.texts(), (Lines{"first", "third"}));
    log.clear();
    button.onPointerClick();
    EXPECT_EQ(log.texts(), (Lines{"first", "third", "added 1"}));
    // The four are "first", "third", "added 1" and "added 2"; the last was added during the click
    // just made and has not run yet.
    EXPECT_EQ(click.listenerCount(), 4u);

    // removeAll during a click stops the rest of this click's code listeners, not the bindings.
    click.addBinding(boundTo(target, "Hit"));
    // Registered after "added 2", so the four earlier listeners still run in the third click and
    // only "never" is cut off. The "added 3" listener created in that click is dropped as well,
    // which leaves the binding alone for the fourth.
    click.add([&] { click.removeAll(); });
    click.add([] { eng::log("never"); });
    log.clear();
    button.onPointerClick();
    EXPECT_EQ(log.texts(), (Lines{"T Hit", "first", "third", "added 1", "added 2"}));
    log.clear();
    button.onPointerClick();
    EXPECT_EQ(log.texts(), (Lines{"T Hit"}));
}

TEST_F(ControlsTest, FailuresBecomeErrorLinesAndTheRestStillRuns) {
    eng::Button& button = uitest::makeButton("Play", canvas, {0, 0}, {10, 10});
    eng::GameObject& owner = eng::createObject("Owner");
    button.onClick().addBinding(boundTo(target, "Fail"));
    button.onClick().addBinding(boundTo(target, "Hit"));
    eng::GameObject& gone = eng::createObject("Gone");
    gone.addComponent<uitest::UiTarget>();
    button.onClick().addBinding(boundTo(gone, "Hit"));
    // The exception must stop at this listener: the one that logs "last" is registered later and
    // still has to run.
    button.onClick().add([] { throw std::runtime_error("bad listener"); });
    button.onClick().add(owner, [] { eng::log("owned"); });
    button.onClick().add([] { eng::log("last"); });
    eng::destroy(gone);
    eng::destroy(owner);
    engine.frame(1.0 / 60);

    button.onPointerClick();
    EXPECT_EQ(log.texts(), (Lines{"T Hit", "last"}));  // an owner's listener stops with it
    // A binding whose target is gone leaves an error line, while the listener of the destroyed
    // owner disappears without one.
    EXPECT_EQ(log.texts("error"), (Lines{
                                      "UiTarget on \"T\": Fail failed: boom",
                                      "Button on \"Play\": binding to UiTarget.Hit failed: its target is gone",
                                      "Button on \"Play\": listener failed: bad listener",
                                  }));
}

TEST_F(ControlsTest, ToggleReportsEveryChangeWithTheNewState) {
    eng::GameObject& o = uitest::makeElement("Music", canvas, {0, 0}, {10, 10});
    eng::Toggle& toggle = o.addComponent<eng::Toggle>();
    // Dynamic, so the empty fixed argument is ignored and the new state is passed on; the "Hit"
    // binding next to it takes no value.
    toggle.onValueChanged().addBinding(boundTo(target, "Flag", {}, true, eng::ArgKind::Bool));
    toggle.onValueChanged().addBinding(boundTo(target, "Hit"));
    toggle.onValueChanged().add([](bool on) { eng::log(on ? "code on" : "code off"); });

    toggle.onPointerClick();  // starts on
    toggle.setIsOn(false);    // already off: no change
    toggle.setIsOn(true);
    // Changes the state silently. The click after it therefore turns the toggle on, which is why
    // the last report says true.
    toggle.setIsOnWithoutNotify(false);
    toggle.onPointerClick();
    EXPECT_EQ(log.texts(), (Lines{"T Flag false", "T Hit", "code off", "T Flag true", "T Hit", "code on", "T Flag true",
                                  "T Hit", "code on"}));
    EXPECT_TRUE(toggle.isOn());
}

TEST_F(ControlsTest, SliderKeepsItsValueInRangeAndWholeWhenAsked) {
    // Clamping and rounding are tried apart and together: 12.7 is cut to the maximum 10, and 7.9
    // becomes 8 only when whole numbers are asked for. NaN has no place in the range and ends at
    // the minimum.
    const struct {
        float min, max;
        bool whole;
        float input, value;
    } cases[] = {
        {0, 10, false, 12.7f, 10},
        {0, 10, false, -3, 0},
        {0, 10, false, 7.9f, 7.9f},
        {0, 10, true, 7.9f, 8},
        {0, 10, true, 7.4f, 7},
        {0, 10, true, 2.5f, 3},  // halves away from zero
        {-5, 5, true, -2.5f, -3},
        {0, 10, true, std::numeric_limits<float>::quiet_NaN(), 0},
        {2, 1, false, 5, 2},  // a maximum below the minimum: the minimum wins
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.input) + (c.whole ? " whole" : ""));
        eng::Slider& slider = uitest::makeElement("S", canvas, {0, 0}, {100, 10}).addComponent<eng::Slider>();
        slider.setMinValue(c.min);
        slider.setMaxValue(c.max);
        slider.setWholeNumbers(c.whole);
        // Set last, because changing the range or the whole-number rule refits the value already
        // held and would mix into the result.
        slider.setValue(c.input);
        EXPECT_FLOAT_EQ(slider.value(), c.value);
    }
}

TEST_F(ControlsTest, SliderReportsChangesOnlyAndRefitsWhenItsRangeChanges) {
    eng::GameObject& o = uitest::makeElement("Volume", canvas, {0, 0}, {100, 10});
    eng::GameObject& fill = uitest::makeElement("Fill", o, {0, 0}, {0, 0});
    eng::Slider& slider = o.addComponent<eng::Slider>();
    slider.setFillRect(fill.getComponent<eng::RectTransform>());
    // Done before the binding is added, so adjusting the range leaves no line in the log.
    slider.setMaxValue(10);
    slider.onValueChanged().addBinding(boundTo(target, "Take", {}, true, eng::ArgKind::Float));
    slider.setValue(6);
    slider.setValue(6);    // no change
    slider.setValue(6.2f);
    slider.setWholeNumbers(true);  // 6.2 becomes 6
    slider.setMaxValue(4);         // 6 becomes 4
    slider.setMaxValue(8);         // 4 stays
    slider.setValueWithoutNotify(2);
    EXPECT_EQ(log.texts(), (Lines{"T Take float 6.000000", "T Take float 6.200000", "T Take float 6.000000",
                                  "T Take float 4.000000"}));
    // The value is 2 in a range of 0 to 8, so 2 / 8 = 0.25. The silent setter logged nothing, yet
    // it has to move the fill rectangle below.
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.25f);
    // The fill rectangle follows the value.
    EXPECT_FLOAT_EQ(fill.getComponent<eng::RectTransform>()->anchorMax().x, 0.25f);
    EXPECT_FLOAT_EQ(fill.getComponent<eng::RectTransform>()->anchorMin().x, 0.0f);
}

TEST_F(ControlsTest, ImageFillStaysWithinZeroAndOne) {
    eng::Image& image = uitest::makeElement("Bar", canvas, {0, 0}, {10, 10}).addComponent<eng::Image>();
    const struct {
        float input, fill;
    } cases[] = {{0.25f, 0.25f}, {1.5f, 1}, {-0.5f, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& c : cases) {
        image.setFillAmount(c.input);
        // Exact comparison works here because 0, 0.25 and 1 have exact 32-bit float forms.
        EXPECT_EQ(image.fillAmount(), c.fill);
    }
    // Steps of 0.01 in 32-bit floats: after 100 the fill is still below 1, the 101st reaches it.
    image.setFillAmount(0);
    // Each step starts from the stored, already rounded amount, so the rounding errors add up as
    // they would in a frame-by-frame fill.
    for (int i = 0; i < 100; ++i) image.setFillAmount(image.fillAmount() + 0.01f);
    EXPECT_LT(image.fillAmount(), 1.0f);
    // The tolerance is 4 units in the last place, and 1.0 lies about 11 away, so a fill that had
    // already reached 1 would fail here too.
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.99999934f);
    // The sum is about 1.01, which the upper limit cuts to exactly 1.
    image.setFillAmount(image.fillAmount() + 0.01f);
    EXPECT_EQ(image.fillAmount(), 1.0f);
}

}  // namespace
