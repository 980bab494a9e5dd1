// Scene files are staged by a fast reader; documents in memory by the document reader. Both give
// the same objects from the same text, and refuse the same faults with the same line.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/scene/scene_file.h"
#include "support/probe.h"
#include "support/temp_assets.h"

namespace {

using nlohmann::json;

// On success error stays empty and written holds the objects; on a refusal written stays a null
// value.
struct Outcome {
    std::string error;  // empty when staged
    json written;       // the staged objects written back
};

Outcome fromFile(eng::Engine& engine, const std::string& path) {
    try {
        eng::StagedObjects staged = eng::stageFile(engine.world(), path);
        std::vector<eng::GameObject*> roots;
        // The pointers gathered here are borrowed from staged, so the objects are written back
        // before it goes out of scope.
        for (const auto& o : staged.objects)
            if (!o->transform().parent()) roots.push_back(o.get());
        return {"", eng::writeObjects(roots)};
    } catch (const eng::AssetError& e) {
        return {e.what(), {}};
    }
}

// Gets the text of the file and its path, so both readers have the same input and the same name to
// put in a message. Parsing sits inside the try, since a syntax error is one of the refusals to
// compare.
Outcome fromDocument(eng::Engine& engine, const std::string& text, const std::string& path) {
    try {
        eng::StagedObjects staged = eng::stageObjects(engine.world(), eng::parseJsonFile(text, path), path);
        std::vector<eng::GameObject*> roots;
        for (const auto& o : staged.objects)
            if (!o->transform().parent()) roots.push_back(o.get());
        return {"", eng::writeObjects(roots)};
    } catch (const eng::AssetError& e) {
        return {e.what(), {}};
    }
}

// nested(3) gives "[[[]]]".
std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// More members than an object of a scene file usually has, with equal keys among them.
std::string manyKeys() {
    // Makes 22 members: speed, label, and count twenty times with the values 0 to 19. By the rule
    // that the last of equal keys counts, the object ends up with 19.
    std::string fields = R"("speed": 2, "label": "x")";
    for (int i = 0; i < 20; ++i) fields += ", \"count\": " + std::to_string(i);
    return R"({"objects": [{"components": [{"type": "SupportProbe", "fields": {)" + fields + "}}]}]}";
}

TEST(SceneReader, FileAndDocumentReadersAgree) {
    struct Case {
        const char* name;
        std::string text;
        bool staged;
    };
    // The document keeps its keys sorted, so it meets "aa" before "zz" and "count" before "speed",
    // though the texts have them the other way round; the file reader has to report the same one
    // first. Of the large numbers, 1e39 fits a double but not a float, while 1e400 fits neither.
    const Case cases[] = {
        {"every kind of field, keys in any order", R"({"objects": [
            {"components": [{"fields": {"peer": "b", "target": "b", "list": [3, -1, 2], "turn": [0, 45, 0],
               "offset": [1, 2.5, -3], "flag": true, "speed": 1e-3, "count": -7, "label": "\u00e9t\u00e9 \"q\""},
               "type": "SupportProbe"}], "tag": "Player", "name": "A", "id": "a",
             "transform": {"scale": [2, 2, 2], "rotation": [10, 20, 30], "position": [1, 2, 3]}},
            {"id": "b", "parent": "a", "active": false, "components": [{"type": "SupportProbe", "enabled": false}]}]})",
         true},
        {"the last of equal keys counts", R"({"objects": [{"id": "a", "name": "First", "name": "Second",
            "components": [{"type": "SupportProbe", "fields": {"count": 1, "count": 2}}]}]})", true},
        {"many members", manyKeys(), true},
        {"integers as the document reads them", R"({"objects": [{"components": [{"type": "SupportProbe",
            "fields": {"count": 2147483647, "list": [-0, 0, -2147483648]}}]}]})", true},
        {"integer beyond 64 bits", R"({"objects": [{"components": [{"type": "SupportProbe",
            "fields": {"speed": 123456789012345678901234567890}}]}]})", true},
        {"nesting deeper than the fast reader takes", R"({"objects": [{"components": [{"type": "SupportProbe",
            "fields": {"list": )" + nested(1100) + "}}]}]}", false},
        {"the first unknown key in key order", R"({"objects": [{"id": "a", "zz": 1, "aa": 2}]})", false},
        {"the first bad field in key order", R"({"objects": [{"id": "a", "components": [{"type": "SupportProbe",
            "fields": {"speed": "fast", "count": "many"}}]}]})", false},
        {"number out of range in a field", R"({"objects": [{"id": "a", "components": [{"type": "SupportProbe",
            "fields": {"speed": 1e39}}]}]})", false},
        {"number too large to read", R"({"objects": [{"id": "a", "transform": {"position": [1e400, 0, 0]}}]})", false},
        {"transform of the wrong kind", R"({"objects": [{"id": "a", "transform": {"position": [1, "2", 3]}}]})", false},
        {"transform beyond a float", R"({"objects": [{"id": "a", "transform": {"rotation": [0, -1e39, 0]}}]})", false},
        {"syntax", R"({"objects": [{"id": "a",}]})", false},
        {"not an object", R"([1, 2])", false},
        {"an object that is not one", R"({"objects": [{"id": "a"}, 3]})", false},
        {"unknown component", R"({"objects": [{"id": "a", "components": [{"type": "Nope"}]}]})", false},
        {"unknown parent", R"({"objects": [{"id": "a", "parent": "ghost"}]})", false},
        {"reference to nothing", R"({"objects": [{"components": [{"type": "SupportProbe", "fields": {"peer": "x"}}]}]})",
         false},
        {"id used twice", R"({"objects": [{"id": "a"}, {"id": "a"}]})", false},
        {"fields not an object", R"({"objects": [{"id": "a", "components": [{"type": "SupportProbe", "fields": []}]}]})",
         false},
    };
    support::TempAssets assets;
    eng::Engine engine(assets.options());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes the same scene file anew, so the path, and with it the start of a
        // message, is the same for all cases.
        assets.scene("Case", c.text);
        const std::string path = assets.scenePath("Case").string();
        const Outcome file = fromFile(engine, path);
        const Outcome document = fromDocument(engine, c.text, path);
        // Agreement alone would also hold if both readers were wrong in the same way; the staged
        // flag below fixes which outcome is right.
        EXPECT_EQ(file.error, document.error);
        EXPECT_EQ(file.written, document.written);
        EXPECT_EQ(file.error.empty(), c.staged) << file.error;
        if (!c.staged) {
            // rfind from position 0 can match at the very start and nowhere else, so this asks for
            // the path as a prefix.
            EXPECT_EQ(file.error.rfind(path + ": ", 0), 0u) << file.error;
        }
    }
}

}  // namespace
