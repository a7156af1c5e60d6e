#pragma once
// The service of the "Player" module: one typed field per key, written in this order.
#include "framework/time/DateTime.h"
#include "game/database/BaseService.h"
#include "game/database/DBPlayer.h"
#include <string>

namespace game {

class PlayerService : public TypedFieldService<PlayerService> {
    friend class SingletonBase<PlayerService>;

public:
    DBRef<DBPlayer> PlayerInfo;
    DBList<DBRef<DBPlayerLevelRewardInfo>> PlayerLevelRewardInfoList;
    // Reads as the empty text when the key is absent.
    std::string APIUserId;
    fw::DateTime RegisterTime;

    std::string ServiceName() const override { return Constant::DBModule::Player; }

    template <class V> void VisitKeys(V& v) {
        v("PlayerInfo", PlayerInfo);
        v("PlayerLevelRewardInfoList", PlayerLevelRewardInfoList);
        v("APIUserId", APIUserId);
        v("RegisterTime", RegisterTime);
    }

private:
    PlayerService() = default;
};

} // namespace game
