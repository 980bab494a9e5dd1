/*
 * Checks that a component type's own lint function runs over objects staged from a scene document.
 * The function returns bare fault texts, and lintObjects puts the file, object and component names
 * in front.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/scene/scene_file.h"

namespace {

struct LintedLevels : eng::Component {
    std::vector<eng::Ref<eng::GameObject>> spots;
    static void reflect(eng::TypeBuilder<LintedLevels>& t) {
        t.field("spots", &LintedLevels::spots).lint([](const LintedLevels& c) {
            std::vector<std::string> faults;
            if (c.spots.size() < 3) faults.push_back("spots has " + std::to_string(c.spots.size()) + " entries, needs 3");
            return faults;
        });
    }
};
ENG_REGISTER(LintedLevels);

TEST(Lint, ReportsFaultsOfConfiguredComponentsNamingFileAndObject) {
    eng::Engine engine;
    const auto doc = nlohmann::json::parse(R"({"objects": [
        {"id": "a"}, {"id": "m", "components": [{"type": "LintedLevels", "fields": {"spots": ["a", "a"]}}]},
        {"id": "ok", "components": [{"type": "LintedLevels", "fields": {"spots": ["a", "a", "a"]}}]}]})");
    const eng::StagedObjects staged = eng::stageObjects(engine.world(), doc, "S.json");
    // Object m has two spots and is reported, ok has three and passes. Comparing the whole list
    // also proves that a, which has no such component, adds nothing.
    EXPECT_EQ(eng::lintObjects(staged, "S.json"),
              (std::vector<std::string>{"S.json: object \"m\": LintedLevels: spots has 2 entries, needs 3"}));
}

}  // namespace
