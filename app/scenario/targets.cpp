/*
 * Turns a target text into one live object, or into a null object with a sentence saying what was
 * missing. The first character picks the route: '@' looks up a registered type and scans the
 * world's objects for a carrier, '#' compares tags, and anything else is a name or a path. A dot
 * after '@' goes one step further: the carrier's component is found first, then the object its
 * field refers to. Objects being destroyed are passed over in the scans and refused as field or
 * child results.
 */
#include "app/scenario/targets.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/world.h"
#include "engine/registry/type_registry.h"

namespace app {

namespace {

// The first object active in the hierarchy that carries the type, else the first at all: a
// scene that keeps one inactive copy per level (level 1's loading point) names the one in play.
eng::GameObject* firstWith(eng::World& world, const eng::TypeInfo& type, eng::Component** component) {
    eng::GameObject* first = nullptr;
    eng::Component* firstComponent = nullptr;
    for (const auto& object : world.objects()) {
        if (object->isDestroying()) continue;
        for (const auto& c : object->components()) {
            // A component being destroyed does not count, even on an object that stays, so the
            // field lookup never reads a dying one.
            if (c->isDestroying()) continue;
            if (&c->type() != &type) continue;
            if (object->activeInHierarchy()) {
                if (component) *component = c.get();
                return object.get();
            }
            if (!first) {
                first = object.get();
                firstComponent = c.get();
            }
            // Reached only for an inactive object. One match is enough to remember it, and the
            // outer loop goes on looking for an active one.
            break;
        }
    }
    if (component) *component = firstComponent;
    return first;
}

TargetResult byField(eng::World& world, std::string_view spec) {
    // Type.field or Type.field[I]
    const auto dot = spec.find('.');
    const std::string typeName(spec.substr(0, dot));
    std::string_view field = spec.substr(dot + 1);
    std::optional<std::size_t> index;
    // For "Type.list[12]" the field part is "list[12]": the bracket is at 4 and the size is 8, so
    // the digits are 2 characters from position 5.
    if (const auto open = field.find('['); open != std::string_view::npos) {
        if (field.back() != ']') return {nullptr, fmt::format("bad list index in \"@{}\"", spec)};
        std::size_t i = 0;
        const std::string_view digits = field.substr(open + 1, field.size() - open - 2);
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), i);
        // The number must fill the brackets: "[]" and "[-1]" do not parse as unsigned, and "[2x]"
        // stops before the x.
        if (ec != std::errc() || end != digits.data() + digits.size())
            return {nullptr, fmt::format("bad list index in \"@{}\"", spec)};
        index = i;
        field = field.substr(0, open);
    }
    const eng::TypeInfo* type = eng::TypeRegistry::instance().find(typeName);
    if (!type) return {nullptr, fmt::format("unknown component type \"{}\"", typeName)};
    const eng::Field* f = type->findField(field);
    if (!f) return {nullptr, fmt::format("{} has no field \"{}\"", typeName, field)};
    eng::Component* component = nullptr;
    if (!firstWith(world, *type, &component)) return {nullptr, fmt::format("no object carries a {}", typeName)};
    eng::GameObject* target = f->target(*component, index);
    if (!target || target->isDestroying())
        return {nullptr, fmt::format("{}.{}{} refers to no object", typeName, field,
                                     index ? fmt::format("[{}]", *index) : std::string())};
    return {target, {}};
}

}  // namespace

TargetResult resolveTarget(eng::World& world, std::string_view target) {
    if (target.empty()) return {nullptr, "empty target"};
    if (target[0] == '@') {
        const std::string_view spec = target.substr(1);
        if (spec.find('.') != std::string_view::npos) return byField(world, spec);
        const eng::TypeInfo* type = eng::TypeRegistry::instance().find(spec);
        if (!type) return {nullptr, fmt::format("unknown component type \"{}\"", spec)};
        if (eng::GameObject* o = firstWith(world, *type, nullptr)) return {o, {}};
        return {nullptr, fmt::format("no object carries a {}", spec)};
    }
    if (target[0] == '#') {
        const std::string_view tag = target.substr(1);
        for (const auto& object : world.objects())
            if (!object->isDestroying() && object->tag() == tag) return {object.get(), {}};
        return {nullptr, fmt::format("no object has the tag \"{}\"", tag)};
    }
    if (eng::GameObject* exact = world.find(target, true)) return {exact, {}};
    const auto slash = target.find('/');
    if (slash != std::string_view::npos) {
        // Only the first slash splits, so "A/B/C" looks for path "B/C" under the object "A". Only
        // the one parent found is searched, not others of the same name.
        eng::GameObject* parent = world.find(target.substr(0, slash), true);
        if (!parent) return {nullptr, fmt::format("no object named \"{}\"", target.substr(0, slash))};
        if (eng::Transform* child = parent->transform().find(target.substr(slash + 1)))
            if (!child->gameObject().isDestroying()) return {&child->gameObject(), {}};
        return {nullptr, fmt::format("\"{}\" has no child \"{}\"", target.substr(0, slash), target.substr(slash + 1))};
    }
    return {nullptr, fmt::format("no object named \"{}\"", target)};
}

}  // namespace app
