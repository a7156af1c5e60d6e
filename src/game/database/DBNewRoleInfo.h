#pragma once
// Hero records of the "NewRole" module: one hero with its skill slots and its weapon, and the
// breakthrough rewards of a hero.
#include "game/database/DBTypes.h"

namespace game {

// One skill slot of a hero.
class DBNewSkillInfo {
public:
    bool isUnlock = false;
    // Slot index from 0 in the hero's skill list of the hero table.
    int skillIndex = 0;
    int skillLevel = 0;

    template <class V> void Visit(V& v) {
        v("isUnlock", isUnlock);
        v("skillIndex", skillIndex);
        v("skillLevel", skillLevel);
    }
};

class DBNewWeaponInfo {
public:
    int weaponId = 0;
    int weaponLevel = 0;
    int weaponStar = 0;
    int weaponStarPhase = 0;

    template <class V> void Visit(V& v) {
        v("weaponId", weaponId);
        v("weaponLevel", weaponLevel);
        v("weaponStar", weaponStar);
        v("weaponStarPhase", weaponStarPhase);
    }
};

// One hero, keyed by hero id in "RoleInfoDict".
class DBNewRoleInfo {
public:
    int roleId = 0;
    int roleLevel = 0;
    int roleStar = 0;
    // Phase within the current star.
    int roleStarPhase = 0;
    DBList<DBRef<DBNewSkillInfo>> roleSkillInfoList;
    // Empty when the hero has no weapon record.
    DBRef<DBNewWeaponInfo> weaponInfo;

    template <class V> void Visit(V& v) {
        v("roleId", roleId);
        v("roleLevel", roleLevel);
        v("roleStar", roleStar);
        v("roleStarPhase", roleStarPhase);
        v("roleSkillInfoList", roleSkillInfoList);
        v("weaponInfo", weaponInfo);
    }
};

// Breakthrough rewards of one hero, keyed by hero id in "BreakthroughRewardInfoDic".
class DBBreakthroughRewardInfo {
public:
    int RoleId = 0;
    // Rewards activated so far, and so the index of the next one.
    int BreakthroughTime = 0;
    // One state per reward: 2 locked, 1 unlocked and not yet claimed, 0 claimed.
    DBList<int> BreakthroughRewardReceivedState;

    template <class V> void Visit(V& v) {
        v("RoleId", RoleId);
        v("BreakthroughTime", BreakthroughTime);
        v("BreakthroughRewardReceivedState", BreakthroughRewardReceivedState);
    }
};

} // namespace game
