// The button catalogue: nine rows in role order, exact name matching, and the resource file
// "btnManager" read whole or refused with a line that says where it is wrong. The shipped
// catalogue names only buttons and toggles that the shipped scenes have.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "ads/catalogue/ad_list.h"
#include "engine/core/engine.h"
#include "support/temp_assets.h"

namespace {

using Names = std::vector<std::string>;

// A row's role is its position: row i answers to the ADType of value i, so the order of the
// expected names is part of the contract.
TEST(Catalogue, ANewCatalogueHasNineEmptyRowsInRoleOrder) {
    const ADList list;
    const Names expected{"OV都弹广告按钮", "OPPO广告的按钮", "VIVO广告的按钮", "测试原生的按钮", "测试插屏的按钮",
                         "游戏操作的按钮", "激励广告的按钮", "不接广告的按钮", "更新列表的按钮"};
    ASSERT_EQ(list.按钮列表.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(list.按钮列表[i].name, expected[i]);
        EXPECT_EQ(list.按钮列表[i].adType(), static_cast<ADType>(i));
        EXPECT_TRUE(list.按钮列表[i].names().empty());
    }
    EXPECT_FALSE(list.关闭Log);
    EXPECT_TRUE(list.打印按钮名字);
    EXPECT_FALSE(list.接口Log);
}

TEST(Catalogue, RowsMatchExactNamesAndRemoveOneAtATime) {
    ADList list;
    // Two rows of one list, held by reference so that the edits below reach the list itself.
    BtnList& oppo = *list.row(ADType::OPPO广告的按钮);
    BtnList& play = *list.row(ADType::游戏操作的按钮);
    oppo.Add("Start");
    oppo.Add("Start");
    play.Add("Start");
    EXPECT_TRUE(oppo.Contains("Start"));
    // Matching neither folds case nor trims spaces.
    EXPECT_FALSE(oppo.Contains("start"));
    EXPECT_FALSE(oppo.Contains("Start "));
    EXPECT_FALSE(list.row(ADType::VIVO广告的按钮)->Contains("Start"));
    oppo.Remove("Start");
    EXPECT_EQ(oppo.names(), Names{"Start"}) << "only the first equal name goes";
    oppo.Remove("Start");
    // The name is already gone after two removals; a third must simply do nothing.
    oppo.Remove("Start");
    EXPECT_FALSE(oppo.Contains("Start"));
    EXPECT_TRUE(play.Contains("Start")) << "rows answer independently";
    // The roles are the values 0 to 8, so 9 and -1 are the nearest values outside on either side.
    // The answer is null, which callers have to expect for a value that is no role.
    EXPECT_EQ(list.row(static_cast<ADType>(9)), nullptr);
    EXPECT_EQ(list.row(static_cast<ADType>(-1)), nullptr);
}

// Nine rows as JSON with the given text as the fifth. The first has a button but no name, the last
// a name but no buttons, and the others are empty objects, so a fault in the given row is the only
// one in the list.
std::string rows(const std::string& fifth) {
    std::string text = R"([{"按钮列表": ["A"]}, {}, {}, {}, )" + fifth + R"(, {}, {}, {}, {"name": "x", "按钮列表": []}])";
    return text;
}

TEST(Catalogue, TheResourceIsReadWholeOrRefusedWithWhereItIsWrong) {
    struct Case {
        const char* what;
        std::string fields;
        std::string error;  // empty: loads
    };
    // Two cases load and six are refused. Rows and entries are counted from 0 in the messages: the
    // fifth row is "row 4", and in ["B", 7] the 7 is "entry 1". Eight and ten rows sit on either
    // side of the required nine.
    const Case cases[] = {
        {"nine rows", R"({"关闭Log": true, "按钮列表": )" + rows(R"({"按钮列表": ["B", "C"]})") + "}", ""},
        {"no rows given", R"({"打印按钮名字": false})", ""},
        {"eight rows", R"({"按钮列表": [{}, {}, {}, {}, {}, {}, {}, {}]})",
         "btnManager.json: ADList.按钮列表: needs 9 rows, one per button role, found 8"},
        {"ten rows", R"({"按钮列表": [{}, {}, {}, {}, {}, {}, {}, {}, {}, {}]})",
         "btnManager.json: ADList.按钮列表: needs 9 rows, one per button role, found 10"},
        {"a row that is not an object", R"({"按钮列表": )" + rows(R"(["B"])") + "}",
         "btnManager.json: ADList.按钮列表: row 4: expected an object, found a list of 1"},
        {"an unknown key", R"({"按钮列表": )" + rows(R"({"buttons": ["B"]})") + "}",
         "btnManager.json: ADList.按钮列表: row 4: unknown key \"buttons\" (expected one of: name, 按钮列表)"},
        {"a name that is no text", R"({"按钮列表": )" + rows(R"({"按钮列表": ["B", 7]})") + "}",
         "btnManager.json: ADList.按钮列表: row 4: 按钮列表: entry 1: expected a text, found 7"},
        {"an unknown field", R"({"按钮": []})", "btnManager.json: ADList: unknown field \"按钮\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        support::TempAssets assets;
        assets.resource("btnManager.json", R"({"type": "ADList", "fields": )" + c.fields + "}");
        eng::Engine engine(assets.options());
        // The capture has to be in place before the asset is asked for, since the reading and its
        // error line happen in that call.
        eng::ConsoleCapture log(engine.console());
        ADList* list = engine.resources().asset<ADList>("btnManager");
        if (c.error.empty()) {
            ASSERT_NE(list, nullptr);
            EXPECT_TRUE(log.lines().empty());
            ASSERT_EQ(list->按钮列表.size(), 9u);
            // Holds for both loading cases: a file without rows leaves the nine default ones, and
            // rows that are read get their role from their position, as the file has no key for
            // it.
            for (int i = 0; i < 9; ++i) EXPECT_EQ(list->按钮列表[i].adType(), static_cast<ADType>(i));
            continue;
        }
        // One bad entry refuses the whole file: the "A" in row 0 is well formed, yet no
        // half-filled list comes back.
        EXPECT_EQ(list, nullptr);
        const Names errors = log.texts("error");
        ASSERT_EQ(errors.size(), 1u);
        // Searched for as a part of the line, so text around the message may change without
        // breaking the test.
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
    }
}

TEST(Catalogue, ARowReadFromAFileKeepsItsRoleAndItsNames) {
    support::TempAssets assets;
    assets.resource("btnManager.json",
                    R"({"type": "ADList", "fields": {"接口Log": true, "按钮列表": )" + rows(R"({"按钮列表": ["B", "C"]})") + "}}");
    eng::Engine engine(assets.options());
    const ADList& list = *engine.resources().asset<ADList>("btnManager");
    EXPECT_TRUE(list.接口Log);
    EXPECT_EQ(list.按钮列表[0].names(), Names{"A"});
    EXPECT_EQ(list.按钮列表[0].name, "OV都弹广告按钮") << "a row without a stored name keeps its role's";
    EXPECT_EQ(list.按钮列表[4].names(), (Names{"B", "C"}));
    // A stored name changes the label alone; the role checked next still comes from position 8.
    EXPECT_EQ(list.按钮列表[8].name, "x");
    EXPECT_EQ(list.按钮列表[8].adType(), ADType::更新列表的按钮);
}

// Names of the objects that carry a Button or Toggle in the scene files of a folder.
std::set<std::string> controlNames(const std::filesystem::path& scenes) {
    std::set<std::string> names;
    // Each entry of the folder is parsed as a scene, and the parser throws on anything that is not
    // JSON, so the folder must hold nothing else.
    for (const auto& entry : std::filesystem::directory_iterator(scenes)) {
        const nlohmann::json scene = nlohmann::json::parse(support::readFile(entry.path()));
        // Each scene needs an "objects" list and each component a "type"; an object without
        // "components" counts as having none. Equal names in several scenes collapse into one
        // entry of the set.
        for (const auto& object : scene["objects"])
            for (const auto& component : object.value("components", nlohmann::json::array()))
                if (component["type"] == "Button" || component["type"] == "Toggle") names.insert(object["name"].get<std::string>());
    }
    return names;
}

TEST(Catalogue, TheShippedCatalogueNamesOnlyControlsOfTheShippedScenes) {
    // Reads the real assets from the source tree instead of a temporary folder, so an edit to the
    // shipped scenes or catalogue can fail this test.
    const std::filesystem::path assets = std::filesystem::path(TRUCK_SOURCE_DIR) / "assets";
    eng::EngineOptions options;
    options.assets = assets;
    eng::Engine engine(std::move(options));
    const ADList* list = engine.resources().asset<ADList>("btnManager");
    ASSERT_NE(list, nullptr);
    const std::set<std::string> controls = controlNames(assets / "scenes");
    std::size_t listed = 0;
    for (const BtnList& row : list->按钮列表) {
        for (const std::string& name : row.names()) {
            EXPECT_TRUE(controls.count(name)) << row.name << " lists \"" << name << "\", which no shipped scene has";
            ++listed;
        }
    }
    // Without this count an empty catalogue would pass, because the loops above would check
    // nothing.
    EXPECT_GT(listed, 0u);
}

}  // namespace
