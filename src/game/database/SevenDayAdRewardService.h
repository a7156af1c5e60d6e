#pragma once
// The service of the "SevenDayAd" module: one typed field per key, written in this order.
#include "game/database/BaseService.h"
#include "game/database/DBSevenDayAdInfo.h"

namespace game {

class SevenDayAdRewardService : public CheckedFieldService<SevenDayAdRewardService> {
    friend class SingletonBase<SevenDayAdRewardService>;

public:
    DBRef<DBSevenDayAdInfo> SevenDayAdInfo;

    static constexpr const char* CheckedName = "SevenDayAdRewardService";

    std::string ServiceName() const override { return Constant::DBModule::SevenDayAd; }

    template <class V> void VisitKeys(V& v) { v("SevenDayAdInfo", SevenDayAdInfo); }

private:
    SevenDayAdRewardService() = default;
};

} // namespace game
