/*
 * Turns JSON into checked Binding values, writes them back and runs them. readBinding parses the
 * fields and hands them to makeBinding, which resolves the type, picks one overload and records
 * its argument kind; callBinding later uses that kind to look the operation up again. A binding
 * that does not fit is refused with a FieldError when it is made, while a target lost by the time
 * of the call is reported to the world and the call is skipped.
 */
#include "engine/ui/binding.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/engine.h"
#include "engine/registry/type_registry.h"

namespace eng {

namespace {

// Joins the kinds in overload order for error messages. The separator goes in front of every item
// but the first, so three kinds A, B and C read "A, B or C".
std::string kindsOf(const std::vector<const Operation*>& overloads) {
    std::string list;
    for (std::size_t i = 0; i < overloads.size(); ++i) {
        if (i > 0) list += i + 1 == overloads.size() ? " or " : ", ";
        list += argKindName(overloads[i]->arg);
    }
    return list;
}

std::string describeArg(const Arg& arg) {
    if (std::holds_alternative<std::monostate>(arg)) return "none";
    if (std::holds_alternative<std::string>(arg)) return "\"" + std::get<std::string>(arg) + "\"";
    return formatArg(arg);
}

// Writes the argument converted to `kind` into out, when it fits: integers serve number
// parameters too.
bool fit(const Arg& argument, ArgKind kind, Arg& out) {
    switch (kind) {
        // out is set before the test, so it changes even when the result is false; a caller may
        // use out only after true.
        case ArgKind::None: out.emplace<std::monostate>(); return std::holds_alternative<std::monostate>(argument);
        case ArgKind::Bool:
            if (!std::holds_alternative<bool>(argument)) return false;
            out.emplace<bool>(std::get<bool>(argument));
            return true;
        case ArgKind::Int:
            if (!std::holds_alternative<std::int32_t>(argument)) return false;
            out.emplace<std::int32_t>(std::get<std::int32_t>(argument));
            return true;
        case ArgKind::Float:
            // The integer 3 becomes 3.0f. Beyond 2^24 a float cannot hold every integer, so
            // 16777217 loses its last digit's precision here.
            if (const float* f = std::get_if<float>(&argument)) out.emplace<float>(*f);
            else if (const std::int32_t* i = std::get_if<std::int32_t>(&argument)) out.emplace<float>(static_cast<float>(*i));
            else return false;
            return true;
        case ArgKind::Text:
            if (!std::holds_alternative<std::string>(argument)) return false;
            out.emplace<std::string>(std::get<std::string>(argument));
            return true;
    }
    return false;
}

Arg argFromJson(const json& j) {
    if (j.is_null()) return std::monostate{};
    if (j.is_boolean()) return j.get<bool>();
    if (j.is_string()) return j.get<std::string>();
    // This test has to precede is_number(), which holds for integers too: 7 becomes an integer
    // argument and 7.0 a float.
    if (j.is_number_integer()) {
        // Unsigned values are compared as unsigned, because 18446744073709551615 read as a signed
        // 64-bit integer would turn into -1 and pass the range check.
        const bool inRange = j.is_number_unsigned()
                                 ? j.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
                                 : j.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                                       j.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
        if (!inRange) throwExpected("an argument in the range of 32-bit integers", j);
        return static_cast<std::int32_t>(j.get<std::int64_t>());
    }
    if (j.is_number()) {
        const double v = j.get<double>();
        // NaN compares false with everything, so the range test below would let it through.
        if (!std::isfinite(v)) throwExpected("a finite number", j);
        // Arguments are floats: a larger double would become infinity.
        if (std::abs(v) > std::numeric_limits<float>::max()) throwExpected("a number in the range of floats", j);
        return static_cast<float>(v);
    }
    throwExpected("an argument: true, false, a number or a text", j);
}

json argToJson(const Arg& arg) {
    struct Visitor {
        json operator()(std::monostate) const { return nullptr; }
        json operator()(bool b) const { return b; }
        json operator()(std::int32_t i) const { return i; }
        // The float widens to a double, so an argument read as 0.1 is written as roughly
        // 0.100000001.
        json operator()(float f) const { return f; }
        json operator()(const std::string& s) const { return s; }
    };
    return std::visit(Visitor{}, arg);
}

}  // namespace

Binding makeBinding(GameObject& target, std::string_view typeName, std::string_view operation, const Arg& argument,
                    bool dynamic, ArgKind valueKind) {
    const TypeInfo* type = TypeRegistry::instance().find(typeName);
    if (!type || type->kind != TypeInfo::Kind::Component)
        throw FieldError(fmt::format("unknown component type \"{}\"", typeName));
    // The component is only checked for, not kept: callBinding looks it up again on each call,
    // since it may be gone by then.
    if (!target.getComponent(*type))
        throw FieldError(fmt::format("object \"{}\" has no {} component",
                                     target.fileId().empty() ? target.name() : target.fileId(), typeName));
    const auto overloads = type->overloads(operation);
    if (overloads.empty()) throw FieldError(fmt::format("{} has no operation \"{}\"", typeName, operation));

    Binding b;
    b.target = &target;
    // The binding keeps this pointer, so the TypeInfo must outlive it.
    b.type = type;
    b.operation = std::string(operation);
    b.dynamic = dynamic;
    if (dynamic) {
        if (valueKind == ArgKind::None) throw FieldError("this control reports no value to pass on (\"dynamic\")");
        if (!std::holds_alternative<std::monostate>(argument))
            throw FieldError("a dynamic binding passes the control's value and takes no \"argument\"");
        // The control's value is passed on at call time without going through fit(), so the
        // overload is looked up by the very kind the control reports.
        if (!type->findOperation(operation, valueKind))
            throw FieldError(fmt::format("{}.{} takes {}, not {} as this control reports", typeName, operation,
                                         kindsOf(overloads), argKindName(valueKind)));
        b.kind = valueKind;
        return b;
    }
    // Exact kinds first, so that an integer argument picks an integer overload over a number one.
    for (bool exactOnly : {true, false}) {
        for (const Operation* op : overloads) {
            Arg fitted;
            // With overloads for a number and an integer, in that order, the argument 7 fits the
            // first as 7.0f but has changed its variant index, so the exact pass moves on to the
            // integer one. With the number overload alone, the second pass accepts 7.0f.
            if (!fit(argument, op->arg, fitted) || (exactOnly && fitted.index() != argument.index())) continue;
            b.kind = op->arg;
            // The converted value is stored, so callBinding can hand it over without another
            // conversion.
            b.argument = std::move(fitted);
            return b;
        }
    }
    throw FieldError(fmt::format("{}.{} takes {}, found {}", typeName, operation, kindsOf(overloads),
                                 std::holds_alternative<std::monostate>(argument) ? "no argument" : describeArg(argument)));
}

Binding readBinding(const json& j, FieldReader& reader, ArgKind valueKind) {
    if (!j.is_object()) throwExpected("a binding {\"target\", \"type\", \"operation\", \"argument\"}", j);
    // Refusing unknown keys keeps a misspelt optional key from being ignored, which would leave
    // its default in force unnoticed.
    for (const auto& [key, value] : j.items())
        if (key != "target" && key != "type" && key != "operation" && key != "argument" && key != "dynamic")
            throw FieldError(fmt::format(
                "unknown key \"{}\" (expected one of: target, type, operation, argument, dynamic)", key));
    auto text = [&](const char* key) -> std::string {
        auto it = j.find(key);
        if (it == j.end()) throw FieldError(fmt::format("\"{}\" is missing", key));
        if (!it->is_string() || it->get<std::string>().empty())
            throw FieldError(fmt::format("\"{}\": expected a text, found {}", key, describeJson(*it)));
        return it->get<std::string>();
    };
    const std::string target = text("target");
    const std::string type = text("type");
    const std::string operation = text("operation");
    bool dynamic = false;
    if (auto it = j.find("dynamic"); it != j.end()) {
        if (!it->is_boolean()) throw FieldError(fmt::format("\"dynamic\": expected true or false, found {}", describeJson(*it)));
        dynamic = it->get<bool>();
    }
    // Starts as monostate, which argFromJson also returns for null, so a missing argument and a
    // null one both mean no argument.
    Arg argument;
    if (auto it = j.find("argument"); it != j.end()) {
        try {
            argument = argFromJson(*it);
        } catch (const FieldError& e) {
            // Puts the key in front, since argFromJson does not know which field it was reading.
            throw FieldError(std::string("\"argument\": ") + e.what());
        }
    }
    return makeBinding(reader.object(target), type, operation, argument, dynamic, valueKind);
}

json writeBinding(const Binding& b, FieldWriter& writer) {
    json j = json::object();
    j["target"] = b.target ? writer.idOf(*b.target) : json(nullptr);
    j["type"] = b.type ? b.type->name : std::string();
    j["operation"] = b.operation;
    // A false dynamic is left out because readBinding assumes it. An integer that was fitted to a
    // number parameter is written as the float it became, 7 as 7.0.
    if (b.dynamic) j["dynamic"] = true;
    else if (!std::holds_alternative<std::monostate>(b.argument)) j["argument"] = argToJson(b.argument);
    return j;
}

void callBinding(const Binding& b, const Component& source, const Arg& value) {
    World& world = World::current();
    GameObject* target = b.target.get();
    // An object being destroyed counts as gone even though its pointer is still set. The null
    // tests come first because the calls after them go through those pointers.
    Component* component = target && !target->isDestroying() && b.type ? target->getComponent(*b.type) : nullptr;
    if (!component) {
        // A scene fault, reported the way hook failures are.
        world.reportHookFailure(source, "binding to " + (b.type ? b.type->name : std::string("?")) + "." + b.operation,
                                "its target is gone");
        return;
    }
    const Operation* op = b.type->findOperation(b.operation, b.kind);
    if (!op) {
        world.reportHookFailure(source, "binding to " + b.type->name + "." + b.operation, "no such operation");
        return;
    }
    // A fixed binding ignores value. The reference points into b or at value, and the lambda
    // captures it by reference, so both must stay alive until the operation has run.
    const Arg& argument = b.dynamic ? value : b.argument;
    world.dispatch(*component, b.operation, [&] { op->call(*component, argument); });
}

}  // namespace eng
