#pragma once
// Fired when a commodity was bought, restored or refused, or an advertisement gift paid out.
#include "framework/ReferencePool.h"
#include "game/database/events/DBEventPayloads.h"
#include "game/database/events/DBResponseEvent.h"
#include <memory>
#include <string>
#include <utility>

namespace game {

class DBCommodityBuyEvent : public DBResponseEvent {
public:
    static constexpr const char* EventName = "DBCommodityBuyEvent";
    static int EventId() { return fw::EventIdOf<DBCommodityBuyEvent>(); }
    int Id() const override { return EventId(); }

    std::shared_ptr<VOMallBaseInfo> CommodityInfo;
    std::shared_ptr<CommonGetRewardFormData> GetRewardFormData;

    // Takes an instance from the reference pool; what is not set here keeps the value of the
    // instance's previous use.
    static DBCommodityBuyEvent* Create(std::shared_ptr<VOMallBaseInfo> commodityInfo,
                                       std::shared_ptr<CommonGetRewardFormData> getRewardFormData,
                                       DBResponseResultEnum responseResult, std::string message) {
        auto* e = fw::ReferencePool::Acquire<DBCommodityBuyEvent>();
        e->CommodityInfo = std::move(commodityInfo);
        e->GetRewardFormData = std::move(getRewardFormData);
        e->ResponseResult = responseResult;
        e->Message = std::move(message);
        return e;
    }
};

} // namespace game
