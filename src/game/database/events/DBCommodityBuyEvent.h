#pragma once
// Fired when a commodity was bought, restored or refused, or an advertisement gift paid out.
#include "framework/GameEventDecl.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"
#include <memory>
#include <string>

#define GAME_DBCOMMODITYBUYEVENT_FIELDS(X)                                                                   \
    X(Keep, std::shared_ptr<VOMallBaseInfo>, CommodityInfo)                                                  \
    X(Keep, std::shared_ptr<CommonGetRewardFormData>, GetRewardFormData)                                     \
    X(Base, DBResponseResultEnum, ResponseResult)                                                            \
    X(Base, std::string, Message)

namespace game {

class DBCommodityBuyEvent : public DBResponseEvent {
    FW_GAME_EVENT(DBCommodityBuyEvent, "DBCommodityBuyEvent", GAME_DBCOMMODITYBUYEVENT_FIELDS)
};

} // namespace game
