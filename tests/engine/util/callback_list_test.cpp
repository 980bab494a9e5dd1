// Callback lists: (object, operation) handlers raised in subscription order, safe to change
// while being raised.
#include "engine/util/callback_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/registry/type_registry.h"

namespace {

using Lines = std::vector<std::string>;
using List = eng::CallbackList<int>;

// Records its calls as "ID.OPERATION VALUE" in a list owned by the test, which must outlive it.
// The operation v is virtual so that a pointer to a virtual member is tried as well.
struct Listener : eng::Object {
    // The parameters hide the members of the same name here, so the address taken is that of the
    // caller's list.
    Listener(std::string id, Lines& calls) : id(std::move(id)), calls(&calls) {}
    virtual ~Listener() = default;
    void a(int v) { calls->push_back(id + ".a " + std::to_string(v)); }
    void b(int v) { calls->push_back(id + ".b " + std::to_string(v)); }
    virtual void v(int x) { calls->push_back(id + ".v " + std::to_string(x)); }
    std::string id;
    Lines* calls;
};

TEST(CallbackList, RaisesInSubscriptionOrderAndUnsubscribesByObjectAndOperation) {
    Lines calls;
    Listener x("x", calls), y("y", calls);
    List list;
    list.raise(0);  // empty: nothing happens
    EXPECT_TRUE(list.empty());

    list.subscribe(x, &Listener::a);
    list.subscribe(y, &Listener::a);
    list.subscribe(x, &Listener::b);
    list.subscribe(x, &Listener::v);
    list.subscribe(y, &Listener::a);  // twice: called twice, removed one at a time
    list.raise(1);
    EXPECT_EQ(calls, (Lines{"x.a 1", "y.a 1", "x.b 1", "x.v 1", "y.a 1"}));

    // Three of these four calls remove something, so five subscriptions leave two.
    list.unsubscribe(x, &Listener::a);
    list.unsubscribe(y, &Listener::b);  // never subscribed: no change
    list.unsubscribe(x, &Listener::v);
    list.unsubscribe(y, &Listener::a);
    calls.clear();
    list.raise(2);
    // The surviving y.a comes after x.b, so unsubscribing took the earlier of the two equal
    // entries, which stood before it.
    EXPECT_EQ(calls, (Lines{"x.b 2", "y.a 2"}));
    EXPECT_EQ(list.size(), 2u);
}

// Two rules cover the cases: a handler removed or deleted before its turn is skipped, and one
// added during a raise waits for the next.
TEST(CallbackList, HandlersMayChangeTheListWhileItIsRaised) {
    struct Case {
        const char* what;
        // What the second handler does, once.
        std::function<void(List&, std::vector<std::unique_ptr<Listener>>&)> act;
        Lines first;   // handlers called in the raise that changed the list
        Lines second;  // and in the raise after it
    };
    using Pool = std::vector<std::unique_ptr<Listener>>;
    // Pool indexes start at 0 and ids at 1, so p[1] is listener "2". Listener "5", p[4], is not
    // subscribed at the start.
    const Case cases[] = {
        {"removes itself", [](List& l, Pool& p) { l.unsubscribe(*p[1], &Listener::a); },
         {"1", "2", "3", "4"}, {"1", "3", "4"}},
        {"removes a later one", [](List& l, Pool& p) { l.unsubscribe(*p[2], &Listener::a); },
         {"1", "2", "4"}, {"1", "2", "4"}},
        {"removes an earlier one", [](List& l, Pool& p) { l.unsubscribe(*p[0], &Listener::a); },
         {"1", "2", "3", "4"}, {"2", "3", "4"}},
        {"adds one", [](List& l, Pool& p) { l.subscribe(*p[4], &Listener::a); },
         {"1", "2", "3", "4"}, {"1", "2", "3", "4", "5"}},
        {"removes and adds itself", [](List& l, Pool& p) {
             // Listener 2 has already had its turn. The new entry goes to the end and stays silent
             // until the next raise, which runs 1, 3, 4, 2.
             l.unsubscribe(*p[1], &Listener::a);
             l.subscribe(*p[1], &Listener::a);
         }, {"1", "2", "3", "4"}, {"1", "3", "4", "2"}},
        {"removes the next and adds it again", [](List& l, Pool& p) {
             // Listener 3 loses its place before its turn, and the new entry has to wait, so this
             // raise skips it altogether.
             l.unsubscribe(*p[2], &Listener::a);
             l.subscribe(*p[2], &Listener::a);
         }, {"1", "2", "4"}, {"1", "2", "4", "3"}},
        {"clears the list", [](List& l, Pool&) { l.clear(); }, {"1", "2"}, {}},
        {"deletes a later one", [](List&, Pool& p) { p[3].reset(); }, {"1", "2", "3"}, {"1", "2", "3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lines calls;
        Pool pool;
        for (int i = 1; i <= 5; ++i) pool.push_back(std::make_unique<Listener>(std::to_string(i), calls));
        List list;
        // The actor stays subscribed, so without this flag it would act in the second raise too.
        // With "removes the next and adds it again", listener 3 would then be skipped once more,
        // giving 1, 2, 4 instead of 1, 2, 4, 3.
        bool acted = false;
        // The actor writes nothing to the calls, so it does not appear in the expected lists.
        struct Actor : eng::Object {
            std::function<void()> run;
            void on(int) { run(); }
        } actor;
        actor.run = [&] {
            if (!acted) c.act(list, pool);
            acted = true;
        };
        // The second handler's listener acts right after its own call.
        list.subscribe(*pool[0], &Listener::a);
        list.subscribe(*pool[1], &Listener::a);
        list.subscribe(actor, &Actor::on);
        list.subscribe(*pool[2], &Listener::a);
        list.subscribe(*pool[3], &Listener::a);
        // Keeps the part before the dot, so "3.a 0" becomes "3", and empties the record so that
        // the next raise is judged by itself.
        auto ids = [&] {
            Lines out;
            for (const std::string& line : calls) out.push_back(line.substr(0, line.find('.')));
            calls.clear();
            return out;
        };
        list.raise(0);
        EXPECT_EQ(ids(), c.first);
        list.raise(0);
        EXPECT_EQ(ids(), c.second);
    }
}

struct UtilHandler : eng::Component {
    void on(int v) { eng::log(name() + " got " + std::to_string(v)); }
};
ENG_REGISTER(UtilHandler);

// The handlers are not unsubscribed; the list itself has to notice that their objects are gone.
TEST(CallbackList, SkipsHandlersOfDestroyedComponents) {
    eng::Engine engine;
    eng::ConsoleCapture log(engine.console());
    List list;
    auto& a = eng::createObject("A").addComponent<UtilHandler>();
    auto& b = eng::createObject("B").addComponent<UtilHandler>();
    auto& c = eng::createObject("C").addComponent<UtilHandler>();
    list.subscribe(a, &UtilHandler::on);
    list.subscribe(b, &UtilHandler::on);
    list.subscribe(c, &UtilHandler::on);
    // B goes as a whole object, while C loses just its component. Both must silence the handler.
    eng::destroy(b.gameObject());
    eng::destroy(c);
    // Runs a frame after the destroy calls, so the raise comes when marked objects have had their
    // chance to be removed.
    engine.frame(1.0 / 60);
    list.raise(7);
    EXPECT_EQ(log.texts(), (Lines{"A got 7"}));
    EXPECT_TRUE(log.texts("error").empty());
}

}  // namespace
