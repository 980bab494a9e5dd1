/*
 * Configures a ServiceButton for the privacy policy: kWords serves the question asked on enabling,
 * kPage the press and the caption.
 */
#include "services/buttons/policy_manager.h"

ENG_REGISTER(PolicyManager);

namespace {
constexpr services::ServiceWords kWords{"Tavi_PolicyManager", "SetPolicy", "setPolicy", "隐私政策检测器已就绪",
                                        "隐私政策管理器名字已重置"};
constexpr services::ServicePage kPage{"Policy", "隐私政策按钮文案已重置为“隐私政策”", "隐私政策"};
}  // namespace

PolicyManager::PolicyManager() : ServiceButton(kWords, kPage) {}

void PolicyManager::reflect(eng::TypeBuilder<PolicyManager>& t) {
    // The name the host is given for its answer, from kWords.
    t.field("TestValue", &PolicyManager::TestValue)
        .op("setPolicy", &PolicyManager::setPolicy)
        .op("Policy", &PolicyManager::Policy);
}
