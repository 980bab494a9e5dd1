// The shipped scenes give every object that the host and the overlay address by name the name
// they address it by: a builder that misnames one breaks an engine message or a look-up that no
// single component's test would notice.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace {

nlohmann::json readJson(const std::string& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    return nlohmann::json::parse(in, nullptr, false);
}

bool carries(const nlohmann::json& object, const std::string& type) {
    for (const auto& component : object.value("components", nlohmann::json::array()))
        if (component.value("type", "") == type) return true;
    return false;
}

TEST(ShippedObjectNames, AddressedObjectsCarryTheirFixedNames) {
    // Component kind -> the name of the object it must sit on.
    const std::map<std::string, std::string> fixed{
        {"TaviADManager", "Tavi_ADManager"},         {"ShowADManager", "Tavi_ADManager"},
        {"TaviRewardManager", "Tavi_RewardManager"}, {"Tavi_CanvasController", "Tavi_Canvas"},
        {"Tavi_BgmManager", "Tavi_BGM Manager"},     {"Tavi_PausePanelManager", "Tavi_PausePanelManager"},
        {"PlayVideoIcon", "Tavi_PlayVideoIconManager"}, {"EmailManager", "Tavi_EmailManager"},
        {"MoreGameManager", "Tavi_MoreGameManager"}, {"PolicyManager", "Tavi_PolicyManager"},
        {"BadWordTest", "BadWordTestManager"},       {"ShowADOnPlay", "ShowADOnPlay"},
        {"ShowADOnAnyWhere", "ShowADOnAnyWhere"},
    };
    const std::string assets = TRUCK_SOURCE_DIR "/assets";
    const nlohmann::json build = readJson(assets + "/build.json");
    ASSERT_TRUE(build.contains("scenes"));
    std::set<std::string> seen;
    for (const auto& scene : build["scenes"]) {
        const std::string file = assets + "/scenes/" + scene.get<std::string>() + ".json";
        const nlohmann::json doc = readJson(file);
        ASSERT_TRUE(doc.contains("objects")) << file;
        std::map<std::string, const nlohmann::json*> byId;
        for (const auto& object : doc["objects"]) byId[object.value("id", "")] = &object;
        for (const auto& object : doc["objects"]) {
            const std::string name = object.value("name", "");
            for (const auto& [type, expected] : fixed) {
                if (!carries(object, type)) continue;
                seen.insert(type);
                EXPECT_EQ(name, expected) << file << ": the object carrying " << type;
            }
            // The tip manager finds its pause panel among its children by this name.
            const auto parent = byId.find(object.value("parent", ""));
            if (carries(object, "Tavi_PausePanelController") && parent != byId.end() &&
                carries(*parent->second, "Tavi_PausePanelManager")) {
                EXPECT_EQ(name, "Tavi_PausePanel") << file;
            }
        }
    }
    // The scenes hold the overlay, the bridge and the service elements at all.
    for (const char* type : {"TaviADManager", "ShowADManager", "Tavi_CanvasController", "Tavi_BgmManager",
                             "Tavi_PausePanelManager", "EmailManager", "MoreGameManager", "PolicyManager"})
        EXPECT_TRUE(seen.count(type)) << type << " is in no shipped scene";
}

}  // namespace
