// The game's persistent keys, the scenes its code loads, the numbering of levels and the rule by
// which levels unlock. Every reader and writer of a key, and every load of a scene, goes through
// these names.
#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

namespace game {

// Ten levels: the level index 0 to 9 is stored and indexes every per-level list; a level button
// carries the level number 1 to 10.
inline constexpr int kLevelCount = 10;

namespace keys {
// Level index of the level chosen for play; read with default 0.
inline constexpr std::string_view CurrentLevelNumber = "CurrentLevelNumber";
// Number of unlocked levels, counted from the first; read with default 1.
inline constexpr std::string_view TotalLevelUnlocked = "TotalLevelUnlocked";
// Written by the alternate level selector, never read.
inline constexpr std::string_view LevelNumber = "LevelNumber";
inline constexpr std::string_view CurrentLevel = "CurrentLevel";
// Index of the chosen truck; read with default 0.
inline constexpr std::string_view TruckSelected = "TruckSelected";
// Unlocked forest levels; nothing writes it, so it reads 1.
inline constexpr std::string_view ForestLevelUnlocked = "ForestLevelUnlocked";
// Index of the forest level clicked; never read.
inline constexpr std::string_view forestLevelNumber = "forestLevelNumber";
}  // namespace keys

namespace defaults {
inline constexpr std::int32_t CurrentLevelNumber = 0;
inline constexpr std::int32_t TotalLevelUnlocked = 1;
inline constexpr std::int32_t TruckSelected = 0;
inline constexpr std::int32_t ForestLevelUnlocked = 1;
}  // namespace defaults

namespace scenes {
inline constexpr std::string_view MainMenu = "Pelorin_MainMenu";
inline constexpr std::string_view LevelSelection = "Pelorin_LevelSelection";
inline constexpr std::string_view GamePlay = "Pelorin_GamePlay";
// The alternate front end.
inline constexpr std::string_view AltMainMenu = "MainMenu";
inline constexpr std::string_view NewTruckSelection = "NewTruckSelection";
inline constexpr std::string_view AltLevelSelection = "LevelSelection";
inline constexpr std::string_view DorvCity4 = "DorvCity 4";
inline constexpr std::string_view TruckSelection1 = "TruckSelection 1";
inline constexpr std::string_view DorvCity = "DorvCity";
}  // namespace scenes

// "TotalLevelUnlocked" after completing the level with index `level`: one more level unlocks
// when the completed level is the highest unlocked one or beyond it, never above ten.
constexpr std::int32_t unlockedAfterCompletion(std::int32_t totalUnlocked, std::int32_t level) {
    // In 64 bits: the stored values may be anything a store file holds.
    return std::int64_t{totalUnlocked} <= std::int64_t{level} + 1 && totalUnlocked <= kLevelCount - 1 ? totalUnlocked + 1
                                                                                                    : totalUnlocked;
}

// The rewarded unlock counts from the last level chosen: the chosen index always moves on by
// one, and the unlocked count grows by one (without a cap) while that index stays a level.
struct RewardedUnlock {
    std::int32_t currentLevel;
    std::int32_t totalUnlocked;
};
// Both counts stop at the largest stored value instead of overflowing.
constexpr RewardedUnlock rewardedUnlock(std::int32_t currentLevel, std::int32_t totalUnlocked) {
    constexpr std::int32_t top = std::numeric_limits<std::int32_t>::max();
    const std::int32_t next = currentLevel < top ? currentLevel + 1 : top;
    return {next, next <= kLevelCount - 1 && totalUnlocked < top ? totalUnlocked + 1 : totalUnlocked};
}

// Screens show a level locked when its index is at or above the unlocked count.
constexpr bool isLocked(std::int32_t level, std::int32_t totalUnlocked) { return level >= totalUnlocked; }

}  // namespace game
