#pragma once
// The service of the "NewRole" module: one typed field per key of its record, written in
// this order.
#include "game/database/BaseService.h"
#include "game/database/DBNewRoleInfo.h"

namespace game {

// What the module holds; the hero manager keeps its own copy and hands it back to save.
struct NewRoleRecord {
    DBDict<int, DBRef<DBNewRoleInfo>> RoleInfoDict;
    DBList<int> CurrentTeamRoleIdList;
    DBList<int> FirstTeamRoleIdList;
    DBList<int> SecondTeamRoleIdList;
    DBDict<int, DBRef<DBBreakthroughRewardInfo>> BreakthroughRewardInfoDic;
    DBList<int> DifficultyCurrentTeamRoleIdList;

    template <class V> void VisitKeys(V& v) {
        v("RoleInfoDict", RoleInfoDict);
        v("CurrentTeamRoleIdList", CurrentTeamRoleIdList);
        v("FirstTeamRoleIdList", FirstTeamRoleIdList);
        v("SecondTeamRoleIdList", SecondTeamRoleIdList);
        v("BreakthroughRewardInfoDic", BreakthroughRewardInfoDic);
        v("DifficultyCurrentTeamRoleIdList", DifficultyCurrentTeamRoleIdList);
    }
};

class NewRoleService : public TypedFieldService<NewRoleService> {
    friend class SingletonBase<NewRoleService>;

public:
    // The places of a team.
    static constexpr int TeamSlotCount = 5;

    NewRoleRecord Record;

    // Reads the module; then holds each team to the rules every battle relies on (KeepTeamsInRule).
    void LoadData(std::optional<std::string_view> dataSource) override;

    // A team holds at most TeamSlotCount places, each empty (0) or a hero the player owns, no hero
    // twice. What breaks that is dropped with a line (the places past the last slot; a hero twice or
    // not owned leaves its place empty), so the player's heroes and the rest of the team stay. Returns
    // the number of values dropped.
    static size_t KeepTeamsInRule(NewRoleRecord& record);

    std::string ServiceName() const override { return Constant::DBModule::NewRole; }

    template <class V> void VisitKeys(V& v) { Record.VisitKeys(v); }

private:
    NewRoleService() = default;
};

} // namespace game
