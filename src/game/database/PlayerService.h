#pragma once
// The service of the "Player" module: one typed field per key of its record, written in
// this order.
#include "framework/time/DateTime.h"
#include "game/database/BaseService.h"
#include "game/database/DBPlayer.h"
#include <string>

namespace game {

// What the module holds; the player manager keeps its own copy and hands it back to save.
struct PlayerRecord {
    DBRef<DBPlayer> PlayerInfo;
    DBList<DBRef<DBPlayerLevelRewardInfo>> PlayerLevelRewardInfoList;
    // Reads as the empty text when the key is absent.
    std::string APIUserId;
    fw::DateTime RegisterTime;
    // Set once the starting pack (currencies, the starting hero, the first chapter) was granted. Saves
    // made before this key existed lack it; the preparation then decides from what the player holds.
    bool StartingPackGranted = false;

    template <class V> void VisitKeys(V& v) {
        v("PlayerInfo", PlayerInfo);
        v("PlayerLevelRewardInfoList", PlayerLevelRewardInfoList);
        v("APIUserId", APIUserId);
        v("RegisterTime", RegisterTime);
        v("StartingPackGranted", StartingPackGranted, MayBeAbsent);
    }
};

class PlayerService : public TypedFieldService<PlayerService> {
    friend class SingletonBase<PlayerService>;

public:
    PlayerRecord Record;

    std::string ServiceName() const override { return Constant::DBModule::Player; }

    template <class V> void VisitKeys(V& v) { Record.VisitKeys(v); }

private:
    PlayerService() = default;
};

} // namespace game
