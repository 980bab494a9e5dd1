// The animals' animation states: two components that switch an animal's animator between its
// states, each state one boolean parameter, exactly one of them true (or none). Scene events
// call the handlers; the animator's state machine plays what the parameters say.
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/registry/type_registry.h"

// Wild animals: "Walking", "Idle", "LockBack", "GotAttacked", "Running", all off at the start.
class Wendo_Animation : public eng::Component {
public:
    eng::Ref<eng::Animator> ani;

    void onStart() override;

    void Walking_wendo();
    void Idle_wendo();       // logs "Idle State active"
    void LockBack_wendo();
    void Running_wendo();    // logs "Runing Animation Active"
    void GotAttacked();      // sets "GotAttacked" before the others; logs "Death  Animation Active"

    static void reflect(eng::TypeBuilder<Wendo_Animation>& t);
};

// Farm animals: "idle", "run", "walk"; idle from the start.
class animation : public eng::Component {
public:
    eng::Ref<eng::Animator> ani;

    void onStart() override;

    void Idle();
    void Walk();
    void Run();

    static void reflect(eng::TypeBuilder<animation>& t);
};
