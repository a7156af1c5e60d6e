#pragma once
// The kinds of daily mission (daily dungeon).
namespace game {

enum class DailyMissionType { NONE = 0, SPIDER = 1, STORY = 2, MINIGUN = 3, RUNAWAy = 4, ROADOFTRIAL = 5 };

} // namespace game
