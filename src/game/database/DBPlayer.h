#pragma once
// The player's own record ("PlayerInfo") and the claim state of the player-level rewards.
#include <optional>
#include <string>

#include "game/database/DBTypes.h"

namespace game {

class DBPlayer {
public:
    int playerId = 0;
    // No value until the player manager names the player (written as null).
    std::optional<std::string> playerNickName;
    std::optional<std::string> playerIcon;
    // Experience within the current level.
    int playerExp = 0;
    int nextLevelNeedExp = 0;
    int playerLevel = 0;
    // Recruitment level per recruitment kind.
    DBDict<int, int> recruitLevelDict;
    int taskLevel = 0;
    int vipLevel = 0;

    template <class V> void Visit(V& v) {
        v("playerId", playerId);
        v("playerNickName", playerNickName);
        v("playerIcon", playerIcon);
        v("playerExp", playerExp);
        v("nextLevelNeedExp", nextLevelNeedExp);
        v("playerLevel", playerLevel);
        v("recruitLevelDict", recruitLevelDict);
        v("taskLevel", taskLevel);
        v("vipLevel", vipLevel);
    }
};

class DBPlayerLevelRewardInfo {
public:
    int playerLevel = 0;
    int state = 0;

    template <class V> void Visit(V& v) {
        v("playerLevel", playerLevel);
        v("state", state);
    }
};

} // namespace game
