/*
 * Builds the probe's two texts and reaches the panel type by name through the type registry, so
 * this code does not depend on that type directly; the operation is looked up afresh on each call,
 * and the call is skipped when none matches.
 */
#include "ads/triggers/test_panel.h"

#include "engine/registry/type_registry.h"

namespace ads::test_panel {

namespace {

constexpr std::string_view kPanelType = "NativeTestManager";

// The registered static operation of the panel type with these parameters; null when absent.
const eng::StaticOperation* panelOperation(std::string_view name, const std::vector<eng::ArgKind>& params) {
    // Parameter kinds must agree in number and order, so an overload with the same name but other
    // parameters is passed over.
    for (const eng::StaticOperation* op : eng::TypeRegistry::instance().findStatic(kPanelType, name))
        if (op->params == params) return op;
    return nullptr;
}

}  // namespace

std::string touchReport(int count, const std::vector<std::string>& hits) {
    std::string text = std::to_string(count) + "你点击到了这些按钮：\n";
    for (const std::string& name : hits) text += name + ";\n";
    return text;
}

std::string cameraReport(const std::vector<std::string>& names) {
    std::string text = "正在使用的摄像机们为：\n";
    for (const std::string& name : names) text += name + ";";
    return text;
}

void show(const std::string& text) {
    if (const eng::StaticOperation* op = panelOperation("ShowTestNative", {eng::ArgKind::Text})) {
        const eng::Arg args[] = {text};
        op->call(args);
    }
}

void closeLive() {
    if (const eng::StaticOperation* op = panelOperation("CloseLivePanel", {})) op->call({});
}

}  // namespace ads::test_panel
