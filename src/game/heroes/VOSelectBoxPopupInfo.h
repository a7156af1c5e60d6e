#pragma once
// The records of the select-box pop-up: a box the player holds and the choices it offers, each with
// how many times the player picked it.
#include <string>
#include <vector>

#include "game/heroes/VOItemInfo.h"

namespace game {

class VOSelectBoxItemInfo {
public:
    // One choice and its count per box.
    VOItemInfo Reward;
    // How many times the player picked it.
    int SelectNum = 0;

    explicit VOSelectBoxItemInfo(VOItemInfo reward) : Reward(std::move(reward)) {}
};

class VOSelectBoxPopupInfo {
public:
    int BoxId = 0;
    std::string BoxName;
    // The quality frame's address.
    std::string BoxLevel;
    std::string BoxIcon;
    // Boxes held.
    int BoxNum = 0;
    // Boxes to open.
    int SelectNum = 0;
    std::vector<VOSelectBoxItemInfo> AllReward;

    // The box's row, count and choices (special fragments of heroes not unlocked left out); a box
    // without an item row throws the item table's lookup error.
    explicit VOSelectBoxPopupInfo(int boxId);
};

} // namespace game
