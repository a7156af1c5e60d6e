#pragma once
// The trial land's run ("TrialLand" module).
#include "framework/time/DateTime.h"
#include "game/database/DBRecordClock.h"
#include "game/database/DBTypes.h"

namespace game {

// A squad hero with the health carried between layers.
class DBBattleRoleInfo {
public:
    int RoleId = 0;
    int RoleHp = 0;
    int RoleMaxHp = 0;

    template <class V> void Visit(V& v) {
        v("RoleId", RoleId);
        v("RoleHp", RoleHp);
        v("RoleMaxHp", RoleMaxHp);
    }
};

class DBTalentInfo {
public:
    int TalentId = 0;
    // Times picked.
    int TalentNum = 0;

    template <class V> void Visit(V& v) {
        v("TalentId", TalentId);
        v("TalentNum", TalentNum);
    }
};

class DBTrialLandInfo {
public:
    int CurrentLayer = 1;
    int CurrentPassLayer = 0;
    int HighestLayer = 0;
    int CurrentDiff = 1;
    bool IsPass = false;
    // Challenges used today.
    int ChallengeNum = 0;
    // Rewards collected in the current run.
    int RewardNum = 0;
    bool IsCanReconnect = false;
    DBList<DBRef<DBBattleRoleInfo>> RoleInfoList;
    DBList<DBRef<DBTalentInfo>> TalentInfoList;
    // Reward id -> help rewards bought.
    DBDict<int, int> BuyHelpRewardInfo;
    // Daily rewards taken today, by reward id.
    DBList<int> ReceiveDailyRewardInfo;
    fw::DateTime NextRefreshTime = DBRecordClock::NextDayRefreshTime();

    template <class V> void Visit(V& v) {
        v("CurrentLayer", CurrentLayer);
        v("CurrentPassLayer", CurrentPassLayer);
        v("HighestLayer", HighestLayer);
        v("CurrentDiff", CurrentDiff);
        v("IsPass", IsPass);
        v("ChallengeNum", ChallengeNum);
        v("RewardNum", RewardNum);
        v("IsCanReconnect", IsCanReconnect);
        v("RoleInfoList", RoleInfoList);
        v("TalentInfoList", TalentInfoList);
        v("BuyHelpRewardInfo", BuyHelpRewardInfo);
        v("ReceiveDailyRewardInfo", ReceiveDailyRewardInfo);
        v("NextRefreshTime", NextRefreshTime);
    }
};

} // namespace game
