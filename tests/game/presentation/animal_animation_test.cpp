// The animals' animation components set every parameter of their animator on each call, in a
// fixed order, with exactly the called state on (the attack's state first of all).
#include "game/presentation/animal_animation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace {

using Sets = std::vector<eng::Animator::Set>;
using Lines = std::vector<std::string>;

// The sets of one call: each of `order` once, `on` true.
Sets only(const std::vector<std::string>& order, const std::string& on) {
    // An empty `on` matches no parameter, which gives the list for every state off.
    Sets sets;
    for (const std::string& p : order) sets.push_back({p, p == on});
    return sets;
}

// The sequence matters: histories are compared entry by entry, so the same values set in another
// order would fail.
const std::vector<std::string> kWild{"Walking", "Idle", "LockBack", "GotAttacked", "Running"};
const std::vector<std::string> kFarm{"idle", "run", "walk"};

class Animals : public ::testing::Test {
protected:
    Animals() : log(engine.console()) {}
    template <class A>
    A& animal() {
        // Connects the animator by hand, as a scene's field would, and keeps a pointer to it so
        // the tests can read its history. It must be set before the first frame, when the start
        // hook uses it.
        eng::GameObject& o = eng::createObject("Animal");
        animator = &o.addComponent<eng::Animator>();
        A& a = o.addComponent<A>();
        a.ani = animator;
        return a;
    }
    eng::Engine engine;
    eng::ConsoleCapture log;
    eng::Animator* animator = nullptr;
};

TEST_F(Animals, WildAnimalsStartWithEveryStateOffAndSwitchToOneAtATime) {
    auto& wild = animal<Wendo_Animation>();
    engine.frame(1.0 / 60.0);
    // The start hook has run by now and has set all five states off, Idle included; the farm
    // animals below differ in this.
    EXPECT_EQ(animator->history(), only(kWild, ""));

    // GotAttacked has its list written out because its own state is set first, ahead of the fixed
    // order that `only` produces.
    const struct {
        void (Wendo_Animation::*op)();
        Sets sets;
        Lines lines;
    } cases[] = {
        {&Wendo_Animation::Walking_wendo, only(kWild, "Walking"), {}},
        {&Wendo_Animation::Idle_wendo, only(kWild, "Idle"), {"Idle State active"}},
        {&Wendo_Animation::LockBack_wendo, only(kWild, "LockBack"), {}},
        {&Wendo_Animation::Running_wendo, only(kWild, "Running"), {"Runing Animation Active"}},
        {&Wendo_Animation::GotAttacked,
         {{"GotAttacked", true}, {"Walking", false}, {"Idle", false}, {"LockBack", false}, {"Running", false}},
         {"Death  Animation Active"}},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so a comparison covers the sets and lines of one call.
        animator->clearHistory();
        log.clear();
        (wild.*c.op)();
        EXPECT_EQ(animator->history(), c.sets);
        EXPECT_EQ(log.texts(), c.lines);
    }
    // After running, the attack leaves only its own state on.
    wild.Running_wendo();
    wild.GotAttacked();
    // Reads the resulting values and not the history, so a Running left on from the call before
    // would be caught.
    for (const std::string& p : kWild) EXPECT_EQ(animator->getBool(p), p == "GotAttacked") << p;
}

TEST_F(Animals, FarmAnimalsStartIdleAndSwitchToOneAtATime) {
    auto& farm = animal<animation>();
    engine.frame(1.0 / 60.0);
    // Six sets in all: the three states off, then the same three again with idle on.
    Sets start = only(kFarm, "");
    for (const auto& s : only(kFarm, "idle")) start.push_back(s);
    EXPECT_EQ(animator->history(), start);

    const struct {
        void (animation::*op)();
        const char* on;
    } cases[] = {{&animation::Walk, "walk"}, {&animation::Run, "run"}, {&animation::Idle, "idle"}};
    for (const auto& c : cases) {
        animator->clearHistory();
        (farm.*c.op)();
        EXPECT_EQ(animator->history(), only(kFarm, c.on));
    }
    // Nothing has cleared the log in this test, so this covers the start as well as the three
    // calls.
    EXPECT_TRUE(log.texts().empty());
}

}  // namespace
