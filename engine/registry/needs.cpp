/*
 * Tests scene objects against the needs declared for them and appends a line of text for what is
 * unmet. The builder methods add steps to a Need, and check walks those steps from a subject: a
 * test stays on the current object, a move carries the walk to another. Declaration order
 * therefore counts, since a test placed after child looks at the child and one placed before it at
 * the parent. checkField picks the subjects from a field and passes them to check.
 */
#include "engine/registry/needs.h"

#include <fmt/format.h>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/registry/type_registry.h"

namespace eng {

std::string describeObject(const GameObject& object) {
    return object.fileId().empty() ? fmt::format("object named \"{}\"", object.name())
                                   : fmt::format("object \"{}\"", object.fileId());
}

const GameObject* firstInTree(const GameObject& root, const std::function<bool(const GameObject&)>& has) {
    // Depth first, each object before its children, children in order.
    std::vector<const GameObject*> pending{&root};
    while (!pending.empty()) {
        const GameObject* at = pending.back();
        pending.pop_back();
        if (has(*at)) return at;
        const auto& children = at->transform().children();
        // The stack pops from the back, so children go on in reverse: for children A, B it pushes
        // B then A, and the whole subtree of A is visited before B.
        for (auto it = children.rbegin(); it != children.rend(); ++it) pending.push_back(&(*it)->gameObject());
    }
    return nullptr;
}

Need& Need::addTest(std::function<bool(const GameObject&)> test, std::string lacking, const TypeInfo* type) {
    NeedStep step;
    step.test = std::move(test);
    step.lacking = std::move(lacking);
    step.type = type;
    steps_.push_back(std::move(step));
    return *this;
}

Need& Need::child(std::string name) {
    NeedStep step;
    // The message is formatted before name is moved into the lambda below; the other way round it
    // would read a moved-from string.
    step.lacking = fmt::format("no child named \"{}\"", name);
    step.move = [name = std::move(name)](const GameObject& o) -> const GameObject* {
        const Transform* c = o.transform().find(name);
        return c ? &c->gameObject() : nullptr;
    };
    steps_.push_back(std::move(step));
    return *this;
}

Need& Need::firstChild() {
    NeedStep step;
    step.lacking = "no child";
    step.move = [](const GameObject& o) -> const GameObject* {
        const Transform* c = o.transform().child(0);
        return c ? &c->gameObject() : nullptr;
    };
    steps_.push_back(std::move(step));
    return *this;
}

void Need::check(const GameObject* subject, const std::string& what, std::vector<std::string>& faults) const {
    if (!subject) {
        if (required_) faults.push_back(what + ": not set");
        return;
    }
    // The steps name the object each one looked at, so a fault deep in a chain says where.
    const GameObject* at = subject;
    for (const NeedStep& step : steps_) {
        const GameObject* next = step.test ? (step.test(*at) ? at : nullptr) : step.move(*at);
        if (!next) {
            const std::string object = what.empty() && at == subject ? "its object" : describeObject(*at);
            const std::string lacking =
                step.type ? fmt::format(fmt::runtime(step.lacking), typeNameOf(*step.type)) : step.lacking;
            faults.push_back(fmt::format("{}{}{} has {}", what, what.empty() ? "" : ": ", object, lacking));
            // Later steps would have no object to look at, so a need gives at most one line per
            // subject.
            return;
        }
        at = next;
    }
}

void Need::checkField(const Component& owner, const std::string& field, std::optional<std::size_t> count,
                      const std::function<GameObject*(std::optional<std::size_t>)>& entry,
                      std::vector<std::string>& faults) const {
    if (!count) {
        const GameObject* subject = entry(std::nullopt);
        if (!subject && !fallbackChild_.empty()) {
            // The component's code looks the child up on its own object when the field is empty.
            if (const Transform* c = owner.transform().find(fallbackChild_)) subject = &c->gameObject();
            if (!subject) {
                if (required_)
                    faults.push_back(
                        fmt::format("{}: not set, and its object has no child named \"{}\"", field, fallbackChild_));
                return;
            }
        }
        check(subject, field, faults);
        return;
    }
    // A short list is reported and the entries it does have are still checked below. With one
    // entry, entries_ 3 and why_ "one per level", the line ends "has 1 entry; it needs 3, one per
    // level".
    if (*count < entries_)
        faults.push_back(fmt::format("{}: has {} entr{}; it needs {}{}", field, *count, *count == 1 ? "y" : "ies",
                                     entries_, why_.empty() ? "" : ", " + why_));
    for (std::size_t i = 0; i < *count; ++i) check(entry(i), fmt::format("{} entry {}", field, i), faults);
}

}  // namespace eng
