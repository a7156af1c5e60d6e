#pragma once
// A snapshot of the player's account for the forms.
#include <string>

#include "game/database/DBPlayer.h"
#include "game/database/DBTypes.h"

namespace game {

class VOPlayer {
public:
    int PlayerId = 0;
    std::string PlayerNickName;
    std::string PlayerIcon;
    int PlayerExp = 0;
    // The experience the current level needs.
    int PlayerExpMax = 0;
    int PlayerLevel = 0;
    // A copy of the account's map: nothing writes through the snapshot.
    DBDict<int, int> RecruitLevelDict;
    int TaskLevel = 0;
    int VipLevel = 0;

    VOPlayer() = default;
    explicit VOPlayer(const DBPlayer& player)
        : PlayerId(player.playerId), PlayerNickName(player.playerNickName.value_or("")),
          PlayerIcon(player.playerIcon.value_or("")), PlayerExp(player.playerExp),
          PlayerExpMax(player.nextLevelNeedExp), PlayerLevel(player.playerLevel),
          RecruitLevelDict(player.recruitLevelDict), TaskLevel(player.taskLevel), VipLevel(player.vipLevel) {}
};

} // namespace game
