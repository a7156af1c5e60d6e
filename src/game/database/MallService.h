#pragma once
// The service of the "Mall" module: one typed field per key of its record, written in
// this order.
#include "game/database/BaseService.h"
#include "game/database/DBMallBaseInfo.h"

namespace game {

// What the module holds; the mall manager keeps its own copy and hands it back to save.
struct MallRecord {
    DBRef<DBDiamondMallInfo> DiamondMallInfo;
    DBRef<DBVideoGiftInfo> VideoGiftInfo;
    DBRef<DBOnLineGiftInfo> OnLineGiftInfo;
    DBRef<DBFirstImpulseInfo> FirstGiftInfo;
    DBRef<DBRecommendGiftInfo> RecommendGiftInfo;
    DBRef<DBAdVideoExchangeGiftInfo> AdVideoExchangeGiftInfo;
    DBRef<DBBoxGiftInfo> BoxGiftInfo;
    DBRef<DBExchangeGiftInfo> ExchangeModule;

    template <class V> void VisitKeys(V& v) {
        v("DiamondMallInfo", DiamondMallInfo);
        v("VideoGiftInfo", VideoGiftInfo);
        v("OnLineGiftInfo", OnLineGiftInfo);
        v("FirstGiftInfo", FirstGiftInfo);
        v("RecommendGiftInfo", RecommendGiftInfo);
        v("AdVideoExchangeGiftInfo", AdVideoExchangeGiftInfo);
        v("BoxGiftInfo", BoxGiftInfo);
        v("ExchangeModule", ExchangeModule);
    }
};

class MallService : public TypedFieldService<MallService> {
    friend class SingletonBase<MallService>;

public:
    MallRecord Record;

    std::string ServiceName() const override { return Constant::DBModule::Mall; }

    template <class V> void VisitKeys(V& v) { Record.VisitKeys(v); }

private:
    MallService() = default;
};

} // namespace game
