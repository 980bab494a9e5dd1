// The type registry (fields, operations, static operations), operation arguments, and static
// state reset between engines.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/registry/statics.h"
#include "engine/registry/type_registry.h"
#include "engine/registry/value.h"

namespace {

// The unnamed namespace is closed right after this enum because the eng::EnumNames specialisation
// that follows cannot stand inside it, yet needs the enum declared first.
enum class RegistryMood { Calm, Angry };

}  // namespace

// Must come before reflect() below registers the mood field, since a template has to be
// specialised before its first use would instantiate it.
template <>
struct eng::EnumNames<RegistryMood> {
    // Names stand in the order of the enumerators: position 1, "Angry", goes with
    // RegistryMood::Angry, whose value is 1. A new enumerator needs its name at the same place.
    static constexpr std::array names{"Calm", "Angry"};
};

namespace {

using nlohmann::json;

// Carries one field for each kind the field test covers, and operations that append a line to a
// list, so a test can tell which function ran and with what argument.
struct RegistryThing : eng::Component {
    int count = 3;
    float speed = 0.5f;
    bool on = false;
    std::string title = "t";
    RegistryMood mood = RegistryMood::Calm;
    std::vector<int> list;
    eng::Ref<eng::GameObject> target;
    // Left out of reflect() on purpose for the tests: looking it up as a field has to give null.
    std::vector<std::string> calls;

    void Plain() { calls.push_back("Plain"); }
    void Set(int v) { calls.push_back("Set int " + std::to_string(v)); }
    // std::to_string prints a float with six decimals, so 1.5 is recorded as "Set float 1.500000".
    void Set(float v) { calls.push_back("Set float " + std::to_string(v)); }
    void Toggle(bool v) { calls.push_back(std::string("Toggle ") + (v ? "true" : "false")); }
    void Name(const std::string& v) { calls.push_back("Name " + v); }
    // Registered like any other operation, but found under ArgKind::Int: an enumeration argument
    // travels as its number, so 1 arrives as Angry and is recorded as "Feel 1".
    void Feel(RegistryMood m) { calls.push_back("Feel " + std::to_string(static_cast<int>(m))); }

    // Shared by the whole process and not an eng::Static, so no engine resets it; a test that
    // compares it has to clear it first.
    static inline std::vector<std::string> staticCalls;
    static void Reset(float to) { staticCalls.push_back("Reset " + std::to_string(to)); }
    static void Configure(int a, const std::string& b, bool c) {
        staticCalls.push_back("Configure " + std::to_string(a) + " " + b + (c ? " yes" : " no"));
    }

    // The casts on Set pick one overload each, as a plain &RegistryThing::Set names two functions
    // and its type could not be deduced. Both go under the same name and are told apart by
    // argument kind.
    static void reflect(eng::TypeBuilder<RegistryThing>& t) {
        t.field("count", &RegistryThing::count)
            .field("speed", &RegistryThing::speed)
            .field("on", &RegistryThing::on)
            .field("title", &RegistryThing::title)
            .field("mood", &RegistryThing::mood)
            .field("list", &RegistryThing::list)
            .field("target", &RegistryThing::target)
            .op("Plain", &RegistryThing::Plain)
            .op("Set", static_cast<void (RegistryThing::*)(int)>(&RegistryThing::Set))
            .op("Set", static_cast<void (RegistryThing::*)(float)>(&RegistryThing::Set))
            .op("Toggle", &RegistryThing::Toggle)
            .op("Name", &RegistryThing::Name)
            .op("Feel", &RegistryThing::Feel)
            .staticOp("Reset", &RegistryThing::Reset)
            .staticOp("Configure", &RegistryThing::Configure);
    }
};
ENG_REGISTER(RegistryThing);

// The empty onFrame override is what matters here: it alone makes hasFrameHook true, while
// RegistryThing, without one, reads false.
struct RegistryWithFrame : RegistryThing {
    void onFrame() override {}
    // base() brings in the fields and operations of RegistryThing but not its static operations,
    // which stay findable only under the base's own name.
    static void reflect(eng::TypeBuilder<RegistryWithFrame>& t) { t.base<RegistryThing>(); }
};
ENG_REGISTER(RegistryWithFrame);

// Has no ENG_REGISTER and no reflect(), to stand for a component that is used only from code.
struct RegistryUnnamed : eng::Component {};

TEST(TypeRegistry, FindsTypesByNameAndByCppType) {
    const eng::TypeRegistry& registry = eng::TypeRegistry::instance();
    const eng::TypeInfo* thing = registry.find("RegistryThing");
    ASSERT_NE(thing, nullptr);
    // Compares addresses, not contents: the lookups by name, by typeid and by template must all
    // lead to the same TypeInfo object.
    EXPECT_EQ(thing, registry.find(typeid(RegistryThing)));
    EXPECT_EQ(thing, &eng::typeInfoOf<RegistryThing>());
    EXPECT_TRUE(thing->registered);
    EXPECT_EQ(thing->kind, eng::TypeInfo::Kind::Component);
    EXPECT_EQ(registry.find("Nope"), nullptr);

    // Types used only from code are known but not by name, and cannot be written to files.
    const eng::TypeInfo& unnamed = eng::typeInfoOf<RegistryUnnamed>();
    EXPECT_FALSE(unnamed.registered);
    EXPECT_EQ(registry.find(unnamed.name), nullptr);
    const auto all = registry.types();
    EXPECT_NE(std::find(all.begin(), all.end(), thing), all.end());
    EXPECT_EQ(std::find(all.begin(), all.end(), &unnamed), all.end());
}

TEST(TypeRegistry, OnlyTypesWithAFrameHookAreScheduled) {
    EXPECT_FALSE(eng::typeInfoOf<RegistryThing>().hasFrameHook);
    EXPECT_TRUE(eng::typeInfoOf<RegistryWithFrame>().hasFrameHook);
    // The derived type takes over the base's fields and operations.
    const eng::TypeInfo& derived = eng::typeInfoOf<RegistryWithFrame>();
    EXPECT_NE(derived.findField("count"), nullptr);
    EXPECT_NE(derived.findOperation("Toggle", eng::ArgKind::Bool), nullptr);
}

TEST(TypeRegistry, TwoTypesUnderOneNameAreRefused) {
    struct Other : eng::Component {};
    EXPECT_THROW(eng::registerType<Other>("RegistryThing"), std::logic_error);
    // The refused registration must leave the first owner of the name in place.
    EXPECT_EQ(eng::TypeRegistry::instance().find("RegistryThing"), &eng::typeInfoOf<RegistryThing>());
}

TEST(TypeRegistry, FieldsReadAndWriteThroughTheirTraits) {
    eng::Engine engine;
    // createObject is given no engine, so the one above must already be alive.
    auto& c = eng::createObject("O").addComponent<RegistryThing>();
    const eng::TypeInfo& type = c.type();
    struct Case {
        const char* field;
        json value;
        std::string_view kind;
    };
    // Apart from target, each value differs from the member's default (count 7 against 3), so a
    // read that did nothing would show. 2.5 is exact in a float and comes back equal; 0.1 would
    // not.
    const Case cases[] = {
        {"count", 7, "an integer"},
        {"speed", 2.5, "a number"},
        {"on", true, "true or false"},
        {"title", "hello", "a text"},
        {"mood", "Angry", "an enumeration member"},
        {"list", json::array({1, 2}), "a list"},
        {"target", nullptr, "an object id or null"},
    };
    eng::NullReader reader;
    // The target field stays empty throughout, so this writer never has a real id to give.
    struct NoIds final : eng::FieldWriter {
        json idOf(const eng::GameObject&) override { return nullptr; }
    } writer;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.field);
        const eng::Field* f = type.findField(k.field);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->kind, k.kind);
        f->read(c, k.value, reader);
        EXPECT_EQ(f->write(c, writer), k.value);
        // An empty JSON object fits none of these kinds, so one bad value serves for every row.
        EXPECT_THROW(f->read(c, json::object(), reader), eng::FieldError);
    }
    // Checked after the loop, so this also shows that the refused reads left the accepted values
    // standing.
    EXPECT_EQ(c.count, 7);
    EXPECT_EQ(c.mood, RegistryMood::Angry);
    EXPECT_EQ(type.findField("calls"), nullptr);
}

TEST(TypeRegistry, OperationsAreFoundByNameAndArgumentKind) {
    eng::Engine engine;
    auto& c = eng::createObject("O").addComponent<RegistryThing>();
    const eng::TypeInfo& type = c.type();
    struct Case {
        const char* op;
        eng::ArgKind kind;
        eng::Arg arg;
        const char* call;
    };
    const Case cases[] = {
        {"Plain", eng::ArgKind::None, {}, "Plain"},
        {"Set", eng::ArgKind::Int, std::int32_t{4}, "Set int 4"},
        {"Set", eng::ArgKind::Float, 1.5f, "Set float 1.500000"},
        {"Toggle", eng::ArgKind::Bool, true, "Toggle true"},
        {"Name", eng::ArgKind::Text, std::string("x"), "Name x"},
        {"Feel", eng::ArgKind::Int, std::int32_t{1}, "Feel 1"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.call);
        const eng::Operation* op = type.findOperation(k.op, k.kind);
        ASSERT_NE(op, nullptr);
        op->call(c, k.arg);
        // Looking only at the last line is enough because each operation appends exactly one.
        EXPECT_EQ(c.calls.back(), k.call);
    }
    EXPECT_EQ(type.overloads("Set").size(), 2u);
    // Kinds must match exactly: Set without an argument and Plain with a text find nothing, rather
    // than falling back to an overload of that name.
    EXPECT_EQ(type.findOperation("Set", eng::ArgKind::None), nullptr);
    EXPECT_EQ(type.findOperation("Plain", eng::ArgKind::Text), nullptr);
    EXPECT_EQ(type.findOperation("Nope", eng::ArgKind::None), nullptr);
}

TEST(TypeRegistry, StaticOperationsAreFoundUnderTheirType) {
    const eng::TypeRegistry& registry = eng::TypeRegistry::instance();
    RegistryThing::staticCalls.clear();
    const auto reset = registry.findStatic("RegistryThing", "Reset");
    // An ASSERT, as the next lines index element 0 and must not run on an empty result.
    ASSERT_EQ(reset.size(), 1u);
    EXPECT_EQ(reset[0]->params, (std::vector<eng::ArgKind>{eng::ArgKind::Float}));
    const eng::Arg to[] = {0.5f};
    reset[0]->call(to);
    const auto configure = registry.findStatic("RegistryThing", "Configure");
    ASSERT_EQ(configure.size(), 1u);
    EXPECT_EQ(configure[0]->params,
              (std::vector<eng::ArgKind>{eng::ArgKind::Int, eng::ArgKind::Text, eng::ArgKind::Bool}));
    // Arguments go in the order and kinds of params: Int, Text, Bool.
    const eng::Arg args[] = {std::int32_t{2}, std::string("b"), true};
    configure[0]->call(args);
    EXPECT_EQ(RegistryThing::staticCalls, (std::vector<std::string>{"Reset 0.500000", "Configure 2 b yes"}));
    EXPECT_TRUE(registry.findStatic("RegistryWithFrame", "Reset").empty());
    EXPECT_TRUE(registry.findStatic("RegistryThing", "Plain").empty());
}

TEST(OperationArgs, TextIsParsedByKind) {
    struct Case {
        const char* text;
        eng::ArgKind kind;
        bool ok;
        eng::Arg value;
    };
    // The whole text has to fit the kind: "12 " fails for its trailing space, "True" for its
    // capital, and 3000000000 because it exceeds the 32-bit maximum of 2147483647. An empty text
    // suits None but not Float.
    const Case cases[] = {
        {"", eng::ArgKind::None, true, {}},
        {"x", eng::ArgKind::None, false, {}},
        {"true", eng::ArgKind::Bool, true, true},
        {"false", eng::ArgKind::Bool, true, false},
        {"True", eng::ArgKind::Bool, false, {}},
        {"-12", eng::ArgKind::Int, true, std::int32_t{-12}},
        {"1.5", eng::ArgKind::Int, false, {}},
        {"3000000000", eng::ArgKind::Int, false, {}},
        {"12 ", eng::ArgKind::Int, false, {}},
        {"0.25", eng::ArgKind::Float, true, 0.25f},
        {"-2", eng::ArgKind::Float, true, -2.0f},
        {"nan", eng::ArgKind::Float, false, {}},
        {"", eng::ArgKind::Float, false, {}},
        {"any text", eng::ArgKind::Text, true, std::string("any text")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " as " + std::string(eng::argKindName(c.kind)));
        eng::Arg out;
        EXPECT_EQ(eng::parseArg(c.text, c.kind, out), c.ok);
        if (c.ok) {
            EXPECT_EQ(out, c.value);
            // Formatting must give back the very text that was parsed, so an accepted row has to
            // be spelled as formatArg writes it: "-2" for -2.0f, not "-2.0".
            EXPECT_EQ(eng::formatArg(out), c.text);
        }
    }
}

// Static state of the kind system classes keep.
struct RegistryStatics {
    static inline eng::Static<int> counter{5};
    static inline eng::Static<std::vector<std::string>> pending{std::vector<std::string>{}};
    static inline eng::Static<eng::Ref<eng::GameObject>> instance{nullptr};
};

TEST(Statics, AreResetWhenAnEngineIsTornDown) {
    // The second round finds the starting values only if tearing down the first engine undid the
    // changes made in round one.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        eng::Engine engine;
        EXPECT_EQ(*RegistryStatics::counter, 5);
        EXPECT_TRUE(RegistryStatics::pending->empty());
        EXPECT_FALSE(RegistryStatics::instance);
        RegistryStatics::counter = 9;
        RegistryStatics::pending->push_back("left over");
        RegistryStatics::instance = eng::Ref<eng::GameObject>(eng::createObject("I"));
        EXPECT_EQ(RegistryStatics::instance->name(), "I");
    }
    // No engine is alive here, so the reset must have happened at teardown and not when a next
    // engine starts.
    EXPECT_EQ(*RegistryStatics::counter, 5);
    EXPECT_TRUE(RegistryStatics::pending->empty());
}

TEST(Handles, FromAnEarlierEngineReadEmpty) {
    // Declared outside the inner block so that it outlives the engine its object belongs to.
    eng::Ref<eng::GameObject> kept;
    {
        eng::Engine first;
        kept = eng::createObject("Old");
        // Proves the handle was live once; otherwise reading empty later would show nothing.
        ASSERT_TRUE(kept);
    }
    eng::Engine second;
    // Gives the second engine an object of its own, which the old handle must not mistake for
    // "Old".
    eng::createObject("New");
    EXPECT_FALSE(kept);
    EXPECT_EQ(kept, nullptr);
    // Access through an empty handle throws instead of reaching a dead object; the cast to void
    // only discards the unused result.
    EXPECT_THROW((void)kept->name(), eng::EmptyHandleError);
}

}  // namespace
