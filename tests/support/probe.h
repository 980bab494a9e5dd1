// A component that logs every hook as "<who> <hook>" (who: object name, then ".label" when
// the label field is set), so that tests compare hook order as lists of lines. Registered as
// "SupportProbe" (no frame hook) and "SupportFrameProbe" (logs "<who> frame" too).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/engine.h"
#include "engine/registry/statics.h"

namespace support {

class SupportProbe : public eng::Component {
public:
    // Runs after every logged hook, with the hook's word; reset with each engine.
    static inline eng::Static<std::function<void(SupportProbe&, std::string_view)>> script{nullptr};

    std::string who() const;

    void onCreate() override { note("create"); }
    void onStart() override { note("start"); }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onSceneLoaded(int buildIndex) override { note("loaded " + std::to_string(buildIndex)); }
    void onEditorAttach() override { note("attach"); }

    void Ping() { eng::log(who() + " Ping"); }
    void Say(const std::string& text) { eng::log(who() + " Say " + text); }

    // Fields of every kind the scene files handle.
    std::string label;
    int count = 0;
    float speed = 1.5f;
    bool flag = false;
    glm::vec3 offset{0.0f};
    glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};
    std::vector<int> list;
    eng::Ref<eng::GameObject> target;
    eng::Ref<SupportProbe> peer;

    static void reflect(eng::TypeBuilder<SupportProbe>& t);

protected:
    void note(const std::string& hook);
};

class SupportFrameProbe : public SupportProbe {
public:
    void onFrame() override { note("frame"); }
    static void reflect(eng::TypeBuilder<SupportFrameProbe>& t);
};

}  // namespace support
