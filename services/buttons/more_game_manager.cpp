/*
 * Supplies the host words and the page that make a ServiceButton the more-games button; the base
 * class does the asking and opening.
 */
#include "services/buttons/more_game_manager.h"

ENG_REGISTER(MoreGameManager);

namespace {
constexpr services::ServiceWords kWords{"Tavi_MoreGameManager", "SetMoreGame", "setMoreGame", "更多精彩检测器已就绪",
                                        "更多精彩管理器名字已重置"};
constexpr services::ServicePage kPage{"MoreGame", "更多精彩按钮文案已重置为“更多精彩”", "更多精彩"};
}  // namespace

MoreGameManager::MoreGameManager() : ServiceButton(kWords, kPage) {}

void MoreGameManager::reflect(eng::TypeBuilder<MoreGameManager>& t) {
    // Has to stay spelled like the answer method in kWords.
    t.field("TestValue", &MoreGameManager::TestValue)
        .op("setMoreGame", &MoreGameManager::setMoreGame)
        .op("MoreGame", &MoreGameManager::MoreGame);
}
