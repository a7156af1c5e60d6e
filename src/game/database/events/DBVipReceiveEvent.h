#pragma once
// Fired when a VIP gift was taken (RewardType 0) or a VIP pack bought (1).
#include "framework/GameEventDecl.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"
#include <memory>

#define GAME_DBVIPRECEIVEEVENT_FIELDS(X)                                                                     \
    X(Keep, std::shared_ptr<CommonGetRewardFormData>, Reward)                                                \
    X(Base, DBResponseResultEnum, ResponseResult)                                                            \
    X(Keep, int, RewardType)

namespace game {

class DBVipReceiveEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBVipReceiveEvent, "DBVipReceiveEvent", GAME_DBVIPRECEIVEEVENT_FIELDS)
};

} // namespace game
