/*
 * Keeps named boolean parameters for an animator, with an optional list of declared names. When
 * the list is empty, any name can be set and exists from its first set; otherwise undeclared names
 * are reported to the console and ignored. Values are kept apart from the declarations, so a
 * declared name that was never set reads as false.
 */
#include "engine/anim/animator.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/engine.h"

namespace eng {

ENG_REGISTER(Animator);

namespace {

// Throws at the first empty or repeated name. Each entry is searched for among those before it, so
// "a", "b", "a" fails at entry 2.
void checkNames(const std::vector<std::string>& names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i].empty()) throw FieldError(fmt::format("entry {}: a parameter needs a name", i));
        if (std::find(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(i), names[i]) != names.begin() + static_cast<std::ptrdiff_t>(i))
            throw FieldError(fmt::format("entry {}: \"{}\" is declared twice", i, names[i]));
    }
}

}  // namespace

void Animator::reflect(TypeBuilder<Animator>& t) {
    t.field("parameters", &Animator::declared_, checkNames)
        .op("SetTrue", &Animator::SetTrue)
        .op("SetFalse", &Animator::SetFalse)
        .op("Report", &Animator::Report);
}

// The pointer refers into values_, so it must not be kept across a setBool, which may append and
// move the entries.
const std::pair<std::string, bool>* Animator::findSet(std::string_view parameter) const {
    for (const auto& entry : values_)
        if (entry.first == parameter) return &entry;
    return nullptr;
}

bool Animator::declared(std::string_view parameter) const {
    return std::find(declared_.begin(), declared_.end(), parameter) != declared_.end();
}

bool Animator::hasParameter(std::string_view parameter) const {
    return declared_.empty() ? findSet(parameter) != nullptr : declared(parameter);
}

void Animator::reportUnknown(std::string_view parameter) const {
    Engine::current().console().error(fmt::format("{}: the animator has no parameter \"{}\"", name(), parameter));
}

void Animator::setBool(std::string_view parameter, bool value) {
    if (!declared_.empty() && !declared(parameter)) {
        reportUnknown(parameter);
        return;
    }
    auto it = std::find_if(values_.begin(), values_.end(), [&](const auto& e) { return e.first == parameter; });
    if (it == values_.end()) values_.emplace_back(std::string(parameter), value);
    else it->second = value;
    // Each accepted set is recorded, even when the value stays the same; rejected names have
    // already returned.
    history_.push_back({std::string(parameter), value});
}

bool Animator::getBool(std::string_view parameter) const {
    if (!declared_.empty() && !declared(parameter)) {
        reportUnknown(parameter);
        return false;
    }
    // With no declared list, a name that was never set gives false without an error.
    const auto* entry = findSet(parameter);
    return entry && entry->second;
}

// Declared names come first in their declared order, followed by set names that are not declared,
// in the order they were first set. With an empty list, the second loop supplies the whole result.
std::vector<std::pair<std::string, bool>> Animator::parameters() const {
    std::vector<std::pair<std::string, bool>> all;
    for (const std::string& name : declared_) {
        const auto* entry = findSet(name);
        all.emplace_back(name, entry && entry->second);
    }
    for (const auto& entry : values_)
        if (!declared(entry.first)) all.push_back(entry);
    return all;
}

void Animator::Report() {
    std::string text = name() + " animator:";
    for (const auto& [parameter, value] : parameters()) text += fmt::format(" {}={}", parameter, value);
    log(text);
}

}  // namespace eng
