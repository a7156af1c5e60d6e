#pragma once
// Records of the "Mall" module: the two bases of the shop records and one record per shop page.
// A base record's members come first in the stored object of a derived record.
#include "framework/time/DateTime.h"
#include "framework/time/TimeSpan.h"
#include "game/database/DBTypes.h"

namespace game {

class DBMallBaseInfo {
public:
    virtual ~DBMallBaseInfo() = default;
    // Commodity id -> number bought.
    DBDict<int, int> PurchasedDic;

    template <class V> void Visit(V& v) { v("PurchasedDic", PurchasedDic); }
};

class DBTimeGiftInfo : public DBMallBaseInfo {
public:
    fw::DateTime NextRefreshTime;

    template <class V> void Visit(V& v) {
        DBMallBaseInfo::Visit(v);
        v("NextRefreshTime", NextRefreshTime);
    }
};

class DBDiamondMallInfo : public DBMallBaseInfo {
public:
    template <class V> void Visit(V& v) { DBMallBaseInfo::Visit(v); }
};

class DBVideoGiftInfo : public DBTimeGiftInfo {
public:
    // Gift id -> when its cooldown began (the default date when none runs).
    DBDict<int, fw::DateTime> CDTime;

    template <class V> void Visit(V& v) {
        DBTimeGiftInfo::Visit(v);
        v("CDTime", CDTime);
    }
};

class DBOnLineGiftInfo : public DBTimeGiftInfo {
public:
    fw::TimeSpan RemainingTime;
    int CurrentGiftID = 0;

    template <class V> void Visit(V& v) {
        DBTimeGiftInfo::Visit(v);
        v("RemainingTime", RemainingTime);
        v("CurrentGiftID", CurrentGiftID);
    }
};

class DBFirstImpulseInfo : public DBMallBaseInfo {
public:
    // Gift id -> already popped up.
    DBDict<int, bool> Popup;

    template <class V> void Visit(V& v) {
        DBMallBaseInfo::Visit(v);
        v("Popup", Popup);
    }
};

// One offered gift pack of the recommendation page. The parameterless form is what a save file is
// read into.
class DBRecommendGiftItemInfo {
public:
    DBRecommendGiftItemInfo() = default;
    DBRecommendGiftItemInfo(int giftId, fw::DateTime endTime, bool collectClickGift)
        : GiftId(giftId), EndTime(endTime), CollectClickGift(collectClickGift) {}

    int GiftId = 0;
    fw::DateTime EndTime;
    // The pack's free part is still to be collected.
    bool CollectClickGift = false;

    template <class V> void Visit(V& v) {
        v("GiftId", GiftId);
        v("EndTime", EndTime);
        v("CollectClickGift", CollectClickGift);
    }
};

class DBRecommendGiftInfo : public DBMallBaseInfo {
public:
    // Stage id -> failures, in the normal and in the difficult campaign.
    DBDict<int, int> NormalStageFail;
    DBDict<int, int> DiffStageFail;
    DBList<DBRef<DBRecommendGiftItemInfo>> AllOpenGift;

    template <class V> void Visit(V& v) {
        DBMallBaseInfo::Visit(v);
        v("NormalStageFail", NormalStageFail);
        v("DiffStageFail", DiffStageFail);
        v("AllOpenGift", AllOpenGift);
    }
};

class DBAdVideoExchangeGiftInfo : public DBMallBaseInfo {
public:
    // Gift id -> advertisements watched.
    DBDict<int, int> VideoRecord;
    DBDict<int, bool> Popup;

    template <class V> void Visit(V& v) {
        DBMallBaseInfo::Visit(v);
        v("VideoRecord", VideoRecord);
        v("Popup", Popup);
    }
};

class DBBoxGiftInfo : public DBMallBaseInfo {
public:
    // Next daily refresh of box 0.
    fw::DateTime Box0RefreshTimeDay;
    // End of box 0's countdown (the default date when none runs).
    fw::DateTime Box0RefreshTime;
    // Next refresh of box 2 after its refresh period.
    fw::DateTime Box2RefreshTime;
    DBDict<int, int> BoxExtraNum;
    DBDict<int, int> BoxBuyCount;

    template <class V> void Visit(V& v) {
        DBMallBaseInfo::Visit(v);
        v("Box0RefreshTimeDay", Box0RefreshTimeDay);
        v("Box0RefreshTime", Box0RefreshTime);
        v("Box2RefreshTime", Box2RefreshTime);
        v("BoxExtraNum", BoxExtraNum);
        v("BoxBuyCount", BoxBuyCount);
    }
};

// One item slot of an exchange shop page. The parameterless form is what a save file is read into.
class DBExchangeRewardItemInfo {
public:
    DBExchangeRewardItemInfo() = default;
    DBExchangeRewardItemInfo(int id, int num) : Id(id), Num(num) {}

    int Id = 0;
    int Num = 0;
    // Price discount from the recharge table.
    float Ratio = 0.0f;

    template <class V> void Visit(V& v) {
        v("Id", Id);
        v("Num", Num);
        v("Ratio", Ratio);
    }
};

// One exchange shop page.
class DBExchangeRewardPanelInfo {
public:
    // Refreshes used.
    int Refresh = 0;
    // Slot -> item.
    DBDict<int, DBRef<DBExchangeRewardItemInfo>> Items;

    template <class V> void Visit(V& v) {
        v("Refresh", Refresh);
        v("Items", Items);
    }
};

class DBExchangeGiftInfo : public DBTimeGiftInfo {
public:
    // Store type -> page.
    DBDict<int, DBRef<DBExchangeRewardPanelInfo>> RoleShopData;
    DBRef<DBExchangeRewardPanelInfo> TrialLandShopData = MakeDB<DBExchangeRewardPanelInfo>();

    template <class V> void Visit(V& v) {
        DBTimeGiftInfo::Visit(v);
        v("RoleShopData", RoleShopData);
        v("TrialLandShopData", TrialLandShopData);
    }
};

} // namespace game
