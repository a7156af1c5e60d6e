#pragma once
// The current survive-way page and its tasks ("SurviveWay" module).
#include "game/database/DBTypes.h"

namespace game {

// Stored as its integer.
enum class SurviveWayTaskEnum {
    SpecificRoleLevel = 1,
    AdVideoDiamond = 2,
    GetRoleNum = 3,
    SurpriseProp = 4,
    HangupShopGoods = 5,
    ArriveLvlForty = 6,
    WeaponArriveLvlForty = 7,
    CharactersStarUp = 8,
    DifficultPass = 9,
    TrialWayChallengeCount = 10,
    TrialWayPassCount = 11,
    SkillChipCount = 12,
    GetRelicNumber = 13,
    RoleGetRelicNumber_C = 14,
    RoleGetRelicNumber_B = 15,
    RoleGetRelicNumber_A = 16,
    RoleGetRelicNumber_S = 17,
    RoleGetRelicNumber_SS = 18,
    RelicBoxOpenNumber = 19,
};

class DBSurviveWayTaskInfo {
public:
    int TaskId = 0;
    SurviveWayTaskEnum TaskType{};
    // The hero, item or other target of the task.
    int TaskTargetId = 0;
    // Reward taken.
    bool Receive = false;
    int CurrentProgress = 0;
    int TotalProgress = 0;

    template <class V> void Visit(V& v) {
        v("TaskId", TaskId);
        v("TaskType", TaskType);
        v("TaskTargetId", TaskTargetId);
        v("Receive", Receive);
        v("CurrentProgress", CurrentProgress);
        v("TotalProgress", TotalProgress);
    }
};

class DBSurviveWayInfo {
public:
    int PageId = 0;
    // The page's total reward was taken.
    bool ReceivePageReward = false;
    DBList<DBRef<DBSurviveWayTaskInfo>> Task;

    template <class V> void Visit(V& v) {
        v("PageId", PageId);
        v("ReceivePageReward", ReceivePageReward);
        v("Task", Task);
    }
};

} // namespace game
