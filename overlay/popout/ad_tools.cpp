/*
 * Reports on the test panel which object raised an advertisement, for C++ callers and scripts
 * alike. The overloads without a name forward to the named ones with a placeholder, and the named
 * ones initialise the shared list before they touch it.
 */
#include "overlay/popout/ad_tools.h"

#include <algorithm>

#include "engine/registry/type_registry.h"
#include "overlay/popout/native_test_manager.h"

namespace {

constexpr const char* kUnknown = "UnKnowObject";

// "ADTools.NAME" for scripts; ADTools is no component, so the entries are made here.
void addStatic(const char* name, void (*plain)(), void (*named)(const std::string&)) {
    eng::TypeRegistry& registry = eng::TypeRegistry::instance();
    // Both entries share one name and differ in their argument list: no argument reaches plain,
    // one text reaches named.
    registry.addStatic({"ADTools", name, {}, [plain](std::span<const eng::Arg>) { plain(); }});
    registry.addStatic({"ADTools", name, {eng::ArgKind::Text},
                        [named](std::span<const eng::Arg> args) { named(eng::argAs<const std::string&>(args[0])); }});
}

// The constant exists for its initialiser, which registers the entries during static
// initialisation.
[[maybe_unused]] const bool registered = [] {
    // The same overloaded name is passed twice; the parameter types of addStatic pick the matching
    // overload for each.
    addStatic("PressButton", &ADTools::PressButton, &ADTools::PressButton);
    addStatic("PressButtonFinish", &ADTools::PressButtonFinish, &ADTools::PressButtonFinish);
    return true;
}();

}  // namespace

void ADTools::InitTools() {
    pressedBtnName->clear();
    _isInited = true;
}

void ADTools::PressButton() { PressButton(kUnknown); }

void ADTools::PressButton(const std::string& _name) {
    // InitTools() clears the list, so it has to run before the list is used, and the flag keeps
    // later calls from clearing it again.
    if (!*_isInited) InitTools();
    const auto& held = *pressedBtnName;
    if (std::find(held.begin(), held.end(), _name) == held.end())
        NativeTestManager::ShowTestNative("触发弹窗的对象名称为：" + _name);
}

void ADTools::PressButtonFinish() { PressButtonFinish(kUnknown); }

void ADTools::PressButtonFinish(const std::string& _name) {
    if (!*_isInited) InitTools();
    // Removes every equal entry; a name that is not in the list changes nothing.
    std::erase(*pressedBtnName, _name);
}
