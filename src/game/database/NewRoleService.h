#pragma once
// The service of the "NewRole" module: one typed field per key, written in this order.
#include "game/database/BaseService.h"
#include "game/database/DBNewRoleInfo.h"

namespace game {

class NewRoleService : public TypedFieldService<NewRoleService> {
    friend class SingletonBase<NewRoleService>;

public:
    DBDict<int, DBRef<DBNewRoleInfo>> RoleInfoDict;
    DBList<int> CurrentTeamRoleIdList;
    DBList<int> FirstTeamRoleIdList;
    DBList<int> SecondTeamRoleIdList;
    DBDict<int, DBRef<DBBreakthroughRewardInfo>> BreakthroughRewardInfoDic;
    DBList<int> DifficultyCurrentTeamRoleIdList;

    std::string ServiceName() const override { return Constant::DBModule::NewRole; }

    template <class V> void VisitKeys(V& v) {
        v("RoleInfoDict", RoleInfoDict);
        v("CurrentTeamRoleIdList", CurrentTeamRoleIdList);
        v("FirstTeamRoleIdList", FirstTeamRoleIdList);
        v("SecondTeamRoleIdList", SecondTeamRoleIdList);
        v("BreakthroughRewardInfoDic", BreakthroughRewardInfoDic);
        v("DifficultyCurrentTeamRoleIdList", DifficultyCurrentTeamRoleIdList);
    }

private:
    NewRoleService() = default;
};

} // namespace game
