// What a component needs of the objects its scene gives it: a reference that is set, a list long
// enough to index, a component on the object referred to (or below it), a child by name. Each
// need is declared once, with the field it belongs to, in the type's registration:
//
//     t.field("TipPanel", &Manager::TipPanel).needs(eng::need().below<eng::Button>())
//      .field("soundLabel", &Settings::soundLabel).needs(eng::maybe().below<eng::Text>())
//      .ownNeeds(eng::need().has<eng::AudioSource>());
//
// Scene loading refuses a file whose components' needs are not met, before any hook runs, and
// `truckgame check` reports the same lines; so code may dereference what its needs declare.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace eng {

class Component;
struct TypeInfo;
const std::string& typeNameOf(const TypeInfo& type);
template <class T>
const TypeInfo& typeInfoOf();

// The first of root and the objects below it, active or not, in the order getComponentInChildren
// searches them, that `has` holds for; null when none. Without recursion, so that a deep tree
// from a bad file cannot exhaust the stack.
const GameObject* firstInTree(const GameObject& root, const std::function<bool(const GameObject&)>& has);

// One look at an object: a test (it carries a component, ...) or a move to another object (a
// child by name) that the following looks apply to.
struct NeedStep {
    // A test: true when met. A move: the object moved to, null when there is none.
    std::function<bool(const GameObject&)> test;
    std::function<const GameObject*(const GameObject&)> move;
    // What the object lacks when the step fails: "no Button on it or below it", with {} for the
    // name of `type`, read when a fault is written (types may register after their users).
    std::string lacking;
    const TypeInfo* type = nullptr;
};

class Need {
public:
    // The reference may be empty (each entry of a list); when set, the steps apply.
    Need& optional() {
        required_ = false;
        return *this;
    }
    // A list field needs at least `count` entries; `why` follows the count ("one per level").
    Need& entries(std::size_t count, std::string why = {}) {
        entries_ = count;
        why_ = std::move(why);
        return *this;
    }
    // When the field is empty, the child of this name of the component's own object stands in,
    // as the component's code takes it then.
    Need& orOwnChild(std::string name) {
        fallbackChild_ = std::move(name);
        return *this;
    }

    // The object carries a C.
    template <class C>
    Need& has() {
        return addTest(carries<C>, "no {}", &typeInfoOf<C>());
    }
    // The object or one below it, active or not, carries a C.
    template <class C>
    Need& below() {
        return addTest([](const GameObject& o) { return firstInTree(o, carries<C>) != nullptr; },
                       "no {} on it or below it", &typeInfoOf<C>());
    }
    // The object or one below it carries a C; the following steps look at the object of the
    // first one (as getComponentInChildren finds it).
    template <class C>
    Need& into() {
        NeedStep step;
        step.lacking = "no {} on it or below it";
        step.type = &typeInfoOf<C>();
        step.move = [](const GameObject& o) { return firstInTree(o, carries<C>); };
        steps_.push_back(std::move(step));
        return *this;
    }
    // The object has a direct child named `name`; the following steps look at that child.
    Need& child(std::string name);
    // The object has at least one child; the following steps look at the first.
    Need& firstChild();

    // The faults of `subject`, each as "what: how" with `what` naming the field or entry; with
    // `what` empty, `subject` is the component's own object ("its object has no Button").
    void check(const GameObject* subject, const std::string& what, std::vector<std::string>& faults) const;
    // For a field of `owner`: `count` entries when it is a list (nullopt for a single
    // reference), `entry` gives each entry's object (or the single one with nullopt).
    void checkField(const Component& owner, const std::string& field, std::optional<std::size_t> count,
                    const std::function<GameObject*(std::optional<std::size_t>)>& entry,
                    std::vector<std::string>& faults) const;

private:
    template <class C>
    static bool carries(const GameObject& o) {
        return o.getComponent<C>() != nullptr;
    }
    Need& addTest(std::function<bool(const GameObject&)> test, std::string lacking, const TypeInfo* type);

    bool required_ = true;
    std::size_t entries_ = 0;
    std::string why_;
    std::string fallbackChild_;
    std::vector<NeedStep> steps_;
};

// A reference that must be set (every entry of a list).
inline Need need() { return Need(); }
// A reference that may be empty (every entry of a list).
inline Need maybe() { return Need().optional(); }

// How messages name a scene object: by its file id, else by its name.
std::string describeObject(const GameObject& object);

}  // namespace eng
