#pragma once
// One reward of a player level-up that is not an item: a function unlock (2), a hero (3) or a
// function level (4).
namespace game {

class VOPlayerUpgradeReward {
public:
    // Id of the player-level row.
    int LevelId = 0;
    // Function id, hero id or function-level value.
    int RewardId = 0;
    int RewardType = 0;
};

} // namespace game
