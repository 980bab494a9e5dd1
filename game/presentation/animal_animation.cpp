/*
 * Switches an animal's animator between states by rewriting its whole set of boolean parameters on
 * every call, so no earlier state stays on. The handlers name one state to a shared helper, except
 * the attack, which needs its own order of writes. Neither component remembers the current state;
 * it lives in the animator, where gaitOf reads it.
 */
#include "game/presentation/animal_animation.h"

#include <array>
#include <string_view>

#include "engine/core/engine.h"

ENG_REGISTER(Wendo_Animation);
ENG_REGISTER(animation);

namespace {

// The order here is the order of the writes. The spelling, case included, has to match the
// animator's parameters and the names in gaitOf.
constexpr std::array<std::string_view, 5> kWendoStates{"Walking", "Idle", "LockBack", "GotAttacked", "Running"};
constexpr std::array<std::string_view, 3> kFarmStates{"idle", "run", "walk"};

// Sets every parameter of `states`, in their order: `on` true, the others false. An `on` that
// is none of them leaves all false.
template <std::size_t N>
void only(eng::Animator& animator, const std::array<std::string_view, N>& states, std::string_view on) {
    // From walk to run this writes idle false, run true, walk false: for a moment both run and
    // walk are on.
    for (std::string_view state : states) animator.setBool(state, state == on);
}

}  // namespace

void Wendo_Animation::reflect(eng::TypeBuilder<Wendo_Animation>& t) {
    t.field("ani", &Wendo_Animation::ani)
        .needs(eng::need())
        .op("Walking_wendo", &Wendo_Animation::Walking_wendo)
        .op("Idle_wendo", &Wendo_Animation::Idle_wendo)
        .op("LockBack_wendo", &Wendo_Animation::LockBack_wendo)
        .op("Running_wendo", &Wendo_Animation::Running_wendo)
        .op("GotAttacked", &Wendo_Animation::GotAttacked);
}

// The empty name equals no listed state, so all five go false and gaitOf gives Stand.
void Wendo_Animation::onStart() { only(*ani, kWendoStates, {}); }

void Wendo_Animation::Walking_wendo() { only(*ani, kWendoStates, "Walking"); }

void Wendo_Animation::Idle_wendo() {
    only(*ani, kWendoStates, "Idle");
    eng::log("Idle State active");
}

void Wendo_Animation::LockBack_wendo() { only(*ani, kWendoStates, "LockBack"); }

void Wendo_Animation::Running_wendo() {
    only(*ani, kWendoStates, "Running");
    eng::log("Runing Animation Active");
}

// In list order an animal coming from "Walking" would have every parameter off for a moment before
// the attack came on.
void Wendo_Animation::GotAttacked() {
    // The attack shows first; the others follow in their usual order.
    ani->setBool("GotAttacked", true);
    for (std::string_view state : kWendoStates)
        if (state != "GotAttacked") ani->setBool(state, false);
    eng::log("Death  Animation Active");
}

void animation::reflect(eng::TypeBuilder<animation>& t) {
    t.field("ani", &animation::ani).needs(eng::need()).op("Idle", &animation::Idle).op("Walk", &animation::Walk).op("Run", &animation::Run);
}

void animation::onStart() {
    only(*ani, kFarmStates, {});
    Idle();
}

void animation::Idle() { only(*ani, kFarmStates, "idle"); }
void animation::Walk() { only(*ani, kFarmStates, "walk"); }
void animation::Run() { only(*ani, kFarmStates, "run"); }
