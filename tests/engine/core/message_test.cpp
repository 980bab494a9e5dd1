// Engine messages: a named operation with one text argument, sent to every component of a named
// object that has it.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/registry/type_registry.h"
#include "support/probe.h"

namespace {

using Lines = std::vector<std::string>;

// Has "Say" without an argument, where SupportProbe's takes text.
struct MessagePlain : eng::Component {
    void Say() { eng::log(name() + " plain Say"); }
    void Other(int) { eng::log("int overload must not be picked"); }
    // Both methods are registered, but Other takes an int and so cannot receive the text of a
    // message.
    static void reflect(eng::TypeBuilder<MessagePlain>& t) { t.op("Say", &MessagePlain::Say).op("Other", &MessagePlain::Other); }
};
ENG_REGISTER(MessagePlain);

// Has no operations. A message must pass over it without an error as long as another component
// receives it.
struct MessageDeaf : eng::Component {};
ENG_REGISTER(MessageDeaf);

struct MessageThrower : eng::Component {
    void Say(const std::string&) { throw std::runtime_error("refused"); }
    static void reflect(eng::TypeBuilder<MessageThrower>& t) { t.op("Say", &MessageThrower::Say); }
};
ENG_REGISTER(MessageThrower);

class Message : public ::testing::Test {
protected:
    // The components are added in the order the tests expect to receive: probe 1, the deaf one,
    // the plain one, then the disabled probe. The final clear drops the hook lines logged by this
    // setup.
    Message() : log(engine.console()), target(eng::createObject("M")) {
        target.addComponent<support::SupportProbe>().label = "1";
        target.addComponent<MessageDeaf>();
        target.addComponent<MessagePlain>();
        auto& disabled = target.addComponent<support::SupportProbe>();
        disabled.label = "off";
        disabled.setEnabled(false);
        log.clear();
    }
    // Must stay the first member: log is built from its console, and target has to be created in
    // its world.
    eng::Engine engine;
    eng::ConsoleCapture log;
    eng::GameObject& target;
};

TEST_F(Message, ReachesEveryComponentThatHasTheOperation) {
    EXPECT_TRUE(engine.sendMessage("M", "Say", "hi"));
    // Disabled components receive messages too; the text argument is preferred.
    EXPECT_EQ(log.texts(), (Lines{"M.1 Say hi", "M plain Say", "M.off Say hi"}));
    log.clear();
    // MessagePlain has no Ping, so two lines remain, and the text passed along does not appear in
    // them.
    EXPECT_TRUE(engine.sendMessage("M", "Ping", "ignored"));
    EXPECT_EQ(log.texts(), (Lines{"M.1 Ping", "M.off Ping"}));
    EXPECT_TRUE(log.texts("error").empty());
}

// An unknown operation, an operation with an unusable argument and an unknown object all end the
// same way: false, no ordinary line and one error naming both the operation and the object.
TEST_F(Message, NobodyToReceiveItIsOneErrorLine) {
    struct Case {
        const char* object;
        const char* operation;
        std::vector<const char*> fragments;
    };
    const Case cases[] = {
        {"M", "Missing", {"Missing", "\"M\""}},
        {"M", "Other", {"Other", "\"M\""}},  // only an int overload
        {"Nobody", "Say", {"Say", "\"Nobody\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        log.clear();
        EXPECT_FALSE(engine.sendMessage(c.object, c.operation, "x"));
        EXPECT_TRUE(log.texts().empty());
        const Lines errors = log.texts("error");
        // One error for the whole message, not one for each of the four components of M that could
        // not take it.
        ASSERT_EQ(errors.size(), 1u);
        for (const char* f : c.fragments) EXPECT_NE(errors[0].find(f), std::string::npos) << errors[0];
    }
}

// Three objects share the name M. With the fixture's one inactive the message goes to the second
// alone, and the third gets it once the second is marked, with no frame needed in between.
TEST_F(Message, GoesToTheFirstActiveObjectOfThatName) {
    target.setActive(false);
    eng::GameObject& second = eng::createObject("M");
    second.addComponent<support::SupportProbe>().label = "2";
    eng::createObject("M").addComponent<support::SupportProbe>().label = "3";
    log.clear();
    EXPECT_TRUE(engine.sendMessage("M", "Say", "a"));
    EXPECT_EQ(log.texts(), (Lines{"M.2 Say a"}));

    eng::destroy(second);  // marked objects are no longer found
    log.clear();
    EXPECT_TRUE(engine.sendMessage("M", "Say", "b"));
    EXPECT_EQ(log.texts(), (Lines{"M.3 Say b"}));
}

TEST_F(Message, ReceiverThatThrowsIsAnErrorLineAndTheRestStillReceive) {
    eng::GameObject& o = eng::createObject("T");
    // Added first, so that the line from MessagePlain proves delivery went on after the exception.
    o.addComponent<MessageThrower>();
    o.addComponent<MessagePlain>();
    // Still true, because a receiver that throws does not make the message count as undelivered.
    EXPECT_TRUE(engine.sendMessage("T", "Say", "x"));
    EXPECT_EQ(log.texts(), (Lines{"T plain Say"}));
    ASSERT_EQ(log.texts("error").size(), 1u);
    EXPECT_NE(log.texts("error")[0].find("refused"), std::string::npos);
}

}  // namespace
