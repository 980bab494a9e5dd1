// The service elements: their set-up in the editor (names, texts, the label's place and
// style), the requests they send on becoming active, presses, and the host's answers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/outline.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "platform/host/host.h"
#include "platform/host/host_simulator.h"
#include "services/buttons/email_manager.h"
#include "services/buttons/more_game_manager.h"
#include "services/buttons/policy_manager.h"

namespace {

using Lines = std::vector<std::string>;

// An edit-mode engine with one scene and a Panel in it. The tests add a service element below
// Panel and compare the names, texts and console lines that adding it leaves behind.
class EditorSetUp : public ::testing::Test {
protected:
    EditorSetUp() : engine(editMode()), log(engine.console()) {
        engine.scenes().createScene("Edit");
        parent = &element("Panel", nullptr);
    }
    static eng::EngineOptions editMode() {
        eng::EngineOptions options;
        options.mode = eng::World::Mode::Edit;
        return options;
    }
    // The rectangle is added here for every object because the e-mail test fetches it straight
    // after creation and uses the pointer without a check.
    eng::GameObject& element(const std::string& name, eng::GameObject* under) {
        eng::GameObject& o = engine.world().createObject(name, under ? &under->transform() : nullptr);
        o.addComponent<eng::RectTransform>();
        return o;
    }
    // The text goes on a new child named Label, not on the object itself, so an element under test
    // has to search its descendants to find it.
    eng::Text& label(eng::GameObject& under, const std::string& text) {
        auto& t = element("Label", &under).addComponent<eng::Text>();
        t.setText(text);
        return t;
    }

    // Members are initialised in the order they are declared, and log is built from
    // engine.console(), so engine has to stay first. It is then also destroyed last.
    eng::Engine engine;
    eng::ConsoleCapture log;
    eng::GameObject* parent = nullptr;
};

TEST_F(EditorSetUp, ButtonsTakeTheirNameAndCaption) {
    const struct {
        // A function for each row, because the component type is a template argument and cannot be
        // stored as a value. The first entry of lines is the ready line, which the second half of
        // the loop expects alone.
        std::function<void(eng::GameObject&)> attach;
        std::string object;
        Lines lines;
        std::string caption;
    } cases[] = {
        {[](eng::GameObject& o) { o.addComponent<MoreGameManager>(); }, "Tavi_MoreGameManager",
         {"更多精彩检测器已就绪", "更多精彩管理器名字已重置", "更多精彩按钮文案已重置为“更多精彩”"}, "更多精彩"},
        {[](eng::GameObject& o) { o.addComponent<PolicyManager>(); }, "Tavi_PolicyManager",
         {"隐私政策检测器已就绪", "隐私政策管理器名字已重置", "隐私政策按钮文案已重置为“隐私政策”"}, "隐私政策"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        eng::GameObject& button = element("Button", parent);
        // Inner is created before the button's own label, so a depth-first walk meets the deeper
        // label first. A breadth-first walk would pick the second one, and the two caption checks
        // would fail.
        eng::GameObject& inner = element("Inner", &button);
        eng::Text& first = label(inner, "old");
        eng::Text& second = label(button, "old");
        log.clear();
        c.attach(button);
        EXPECT_EQ(button.name(), c.object);
        EXPECT_EQ(log.texts(), c.lines);
        EXPECT_EQ(first.text(), c.caption) << "the first label, depth first";
        EXPECT_EQ(second.text(), "old");

        // Named already and without a label: only the ready line.
        eng::GameObject& bare = element(c.object, parent);
        log.clear();
        c.attach(bare);
        EXPECT_EQ(log.texts(), Lines{c.lines.front()});
    }
}

TEST_F(EditorSetUp, TheEmailLabelIsAnchoredTopLeftAndItsTextSetAndStyled) {
    eng::GameObject& object = element("Email", parent);
    // A size other than zero, so that the check for (0, 0) below shows that the set-up resets it.
    object.getComponent<eng::RectTransform>()->setSizeDelta({300, 40});
    eng::Text& text = label(object, "");
    EmailManager& email = object.addComponent<EmailManager>();
    EXPECT_EQ(log.texts(), (Lines{"邮箱检测器已就绪", "邮箱管理器名字已重置"}));
    EXPECT_EQ(object.name(), "Tavi_EmailManager");

    // Both anchors at (0, 1) pin the rectangle to its parent's top left corner, and (5, -5) moves
    // it 5 units right and 5 down. The reference stays on the live component, so it also shows the
    // second set-up's result.
    const auto& rect = *object.getComponent<eng::RectTransform>();
    EXPECT_EQ(rect.anchorMin(), glm::vec2(0, 1));
    EXPECT_EQ(rect.anchorMax(), glm::vec2(0, 1));
    EXPECT_EQ(rect.sizeDelta(), glm::vec2(0, 0));
    EXPECT_EQ(rect.anchoredPosition(), glm::vec2(5, -5));

    // Nothing in this test assigns EmailNum: the set-up has to find the label among the children.
    EXPECT_EQ(email.EmailNum.get(), &text);
    EXPECT_EQ(text.text(), "客服邮箱：1234567890@tavigame.com");
    EXPECT_EQ(text.color(), (eng::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(text.fontStyle(), eng::FontStyle::Bold);
    EXPECT_EQ(text.alignment(), eng::TextAnchor::UpperLeft);
    EXPECT_EQ(text.horizontalOverflow(), eng::HorizontalWrapMode::Overflow);
    EXPECT_EQ(text.verticalOverflow(), eng::VerticalWrapMode::Overflow);
    EXPECT_EQ(text.fontSize(), 20);
    const auto outlines = text.gameObject().getComponents<eng::Outline>();
    // An assertion that stops the test, since the lines after it index the first outline.
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_EQ(outlines[0]->effectColor(), eng::Color::white());
    EXPECT_EQ(outlines[0]->effectDistance(), glm::vec2(2, 2));

    // Set up again with the label filled: only the rectangle is anchored again.
    text.setText("客服邮箱：kefu@x");
    // Size and outline colour get values the set-up does not use (31 instead of 20, black instead
    // of white), so that any restyling would show.
    text.setFontSize(31);
    outlines[0]->setEffectColor(eng::Color::black());
    object.getComponent<eng::RectTransform>()->setAnchoredPosition({50, 50});
    email.onEditorAttach();
    EXPECT_EQ(rect.anchoredPosition(), glm::vec2(5, -5));
    EXPECT_EQ(text.text(), "客服邮箱：kefu@x");
    EXPECT_EQ(text.fontSize(), 31);
    EXPECT_EQ(text.gameObject().getComponents<eng::Outline>().size(), 1u);
    EXPECT_EQ(outlines[0]->effectColor(), eng::Color::black());
}

TEST_F(EditorSetUp, AnEmailLabelWithAnOutlineAlreadyGetsNoSecond) {
    // The object already has its final name, so no line about renaming follows the ready line.
    eng::GameObject& object = element("Tavi_EmailManager", parent);
    eng::Text& text = label(object, "");
    text.gameObject().addComponent<eng::Outline>().setEffectDistance({1, 1});
    log.clear();
    auto& email = object.addComponent<EmailManager>();
    email.TestValue = "99";
    EXPECT_EQ(log.texts(), Lines{"邮箱检测器已就绪"});
    EXPECT_EQ(text.text(), "客服邮箱：1234567890@tavigame.com") << "made from the default before the scene changes it";
    const auto outlines = text.gameObject().getComponents<eng::Outline>();
    ASSERT_EQ(outlines.size(), 1u);
    // The set-up gives a new outline the distance (2, 2). Finding (1, 1) still in place shows that
    // an existing outline is not restyled either.
    EXPECT_EQ(outlines[0]->effectDistance(), glm::vec2(1, 1));
}

// The three service elements below one Panel, so that switching Panel off and on activates all of
// them together. The host reference is taken from the engine, which therefore has to be declared
// before it.
class InPlay : public ::testing::Test {
protected:
    InPlay() : log(engine.console()), host(platform::Host::of(engine)) {
        panel = &eng::createObject("Panel");
        eng::GameObject& e = engine.world().createObject("Tavi_EmailManager", &panel->transform());
        e.addComponent<eng::Button>();
        emailText = &engine.world().createObject("EmailText", &e.transform()).addComponent<eng::Text>();
        email = &e.addComponent<EmailManager>();
        // The label is linked by hand here, while the edit-mode tests leave that to the set-up.
        email->EmailNum = emailText;
        more = &engine.world().createObject("Tavi_MoreGameManager", &panel->transform()).addComponent<MoreGameManager>();
        policy = &engine.world().createObject("Tavi_PolicyManager", &panel->transform()).addComponent<PolicyManager>();
        // A value of its own makes the policy request recognisable in the log. The first test
        // reads it after activating Panel again, when the assignment has taken effect.
        policy->TestValue = "p";
    }

    eng::Engine engine;
    eng::ConsoleCapture log;
    platform::Host& host;
    eng::GameObject* panel = nullptr;
    eng::Text* emailText = nullptr;
    EmailManager* email = nullptr;
    MoreGameManager* more = nullptr;
    PolicyManager* policy = nullptr;
};

TEST_F(InPlay, EachActivationAsksTheHostAndTheLabelTakesNoPresses) {
    host.useSimulator().setSilent("SetEmail");
    log.clear();
    // Panel is active already, so it has to go off first for the next line to be a real
    // activation. The expected requests follow the order in which the elements were created below
    // it.
    panel->setActive(false);
    panel->setActive(true);
    EXPECT_EQ(log.texts("host"), (Lines{"SetEmail(\"Tavi_EmailManager\", \"setEmail\", \"1234567890\")",
                                        "SetMoreGame(\"Tavi_MoreGameManager\", \"setMoreGame\", \"1\")",
                                        "SetPolicy(\"Tavi_PolicyManager\", \"setPolicy\", \"p\")"}));
    EXPECT_FALSE(email->gameObject().getComponent<eng::Button>()->enabled());
    log.clear();
    // Called directly, the request methods pass on the target, method and value they are given,
    // not the element's own name or stored value.
    more->SetMoreGame("Other", "answer", "v");
    email->SetEmail("A", "b", "c");
    policy->SetPolicy("D", "e", "f");
    more->MoreGame();
    policy->Policy();
    EXPECT_EQ(log.texts("host"), (Lines{"SetMoreGame(\"Other\", \"answer\", \"v\")", "SetEmail(\"A\", \"b\", \"c\")",
                                        "SetPolicy(\"D\", \"e\", \"f\")", "MoreGame()", "Policy()"}));
}

TEST_F(InPlay, WithoutAHostEveryRequestFailsWithTheBridgesLineAndNothingChanges) {
    host.useNone();
    emailText->setText("set up");
    log.clear();
    panel->setActive(false);
    panel->setActive(true);
    more->MoreGame();
    policy->Policy();
    // The part shared by the three requests that take arguments. The two press requests have none,
    // so their lines are written out in full.
    const std::string three = "(String TargetName,String Method,String CallbackValue)没有实现";
    EXPECT_EQ(log.texts(), (Lines{"接口：SetEmail" + three, "接口：SetMoreGame" + three, "接口：SetPolicy" + three,
                                  "接口：MoreGame()没有实现", "接口：Policy()没有实现"}));
    // A failed request counts as no answer at all: the label keeps its text and no element is
    // hidden.
    EXPECT_EQ(emailText->text(), "set up");
    for (eng::Component* c : std::initializer_list<eng::Component*>{email, more, policy})
        EXPECT_TRUE(c->gameObject().activeInHierarchy());
}

TEST_F(InPlay, OnlyTheExactAnswerMinusOneHides) {
    // The answer is compared as text, not as a number: "-1 " with a space at its end is an
    // ordinary address part and gives "-1 @tavigame.com", and an empty answer leaves nothing
    // before the @ sign.
    const struct {
        const char* value;
        bool hidden;
        const char* text;  // the label's text after setEmail
    } cases[] = {
        {"-1", true, "before"},
        {"kefu", false, "客服邮箱：kefu@tavigame.com"},
        {"", false, "客服邮箱：@tavigame.com"},
        {"0", false, "客服邮箱：0@tavigame.com"},
        {"-1 ", false, "客服邮箱：-1 @tavigame.com"},
        {"1", false, "客服邮箱：1@tavigame.com"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // The first case hides all three elements, so each round switches them on again. This
        // comes before the label is reset and the log cleared, because an activation sends
        // requests that would otherwise leave their traces in the results.
        for (eng::Component* e : std::initializer_list<eng::Component*>{email, more, policy}) e->gameObject().setActive(true);
        emailText->setText("before");
        log.clear();
        // The object and method names are the ones the elements hand over in their own requests,
        // so these messages take the path of a real answer.
        host.send({"Tavi_EmailManager", "setEmail", c.value});
        host.send({"Tavi_MoreGameManager", "setMoreGame", c.value});
        host.send({"Tavi_PolicyManager", "setPolicy", c.value});
        EXPECT_EQ(emailText->text(), c.text);
        const Lines hidden{"隐藏Tavi_EmailManager", "隐藏Tavi_MoreGameManager", "隐藏Tavi_PolicyManager"};
        EXPECT_EQ(log.texts(), c.hidden ? hidden : Lines{});
        for (eng::Component* e : std::initializer_list<eng::Component*>{email, more, policy})
            EXPECT_EQ(e->gameObject().activeSelf(), !c.hidden) << e->name();
    }
}

}  // namespace
