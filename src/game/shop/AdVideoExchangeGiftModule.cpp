/*
 * Keeps one advertisement count and one popup mark per gift row in the module's saved record, and
 * grants a gift when its count is reached. The counts grow only in RefreshGift, which the event
 * system calls after Subscribe; PlayVideo starts an advertisement but leaves the counting to that
 * event. A grant goes through BuyResult, either from the advertisement's callback or from
 * OpenDaricGift.
 */
#include "game/shop/AdVideoExchangeGiftModule.h"

#include "game/campaign/FunctionUnlockManager.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/core/ISDKCalls.h"
#include "game/data/meta/DataTableUtilityShop.h"
#include "game/database/events/DBAdVideoPlaySuccessEvent.h"
#include "game/shop/MallManager.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"

namespace game {

void AdVideoExchangeGiftModule::InitData() {
    DBData() = MakeDB<DBAdVideoExchangeGiftInfo>();
    for (const DRRechargeLib* row :
         DataTableUtility::GetDRRechargeLibByType(MallManager::AdVideoExchangeRechargeType)) {
        // RefreshGift walks the entries that exist, so this zero is what enters a gift into the
        // counting.
        DBData()->VideoRecord[row->Id()] = 0;
        DBData()->Popup[row->Id()] = false;
    }
}

void AdVideoExchangeGiftModule::Subscribe() {
    // Without this, a second Subscribe could make one advertisement count twice.
    Unsubscribe();
    SubscribeGameEvent(DBAdVideoPlaySuccessEvent::EventId(),
                       fw::EventHandler::Of(this, &AdVideoExchangeGiftModule::RefreshGift));
}

void AdVideoExchangeGiftModule::Unsubscribe() {
    UnsubscribeGameEvent(DBAdVideoPlaySuccessEvent::EventId(),
                         fw::EventHandler::Of(this, &AdVideoExchangeGiftModule::RefreshGift));
}

bool AdVideoExchangeGiftModule::HasGift(int id) const {
    // An id without a row of this type ends as false. With RechargeTimes 1, a gift bought 0 times
    // is offered and one bought once is not.
    for (const DRRechargeLib* row :
         DataTableUtility::GetDRRechargeLibByType(MallManager::AdVideoExchangeRechargeType))
        if (row->Id() == id) return GetCommodityBuyTimes(id) < row->RechargeTimes();
    return false;
}

bool AdVideoExchangeGiftModule::IsPopup(int id) const {
    if (!DBData()) return false;
    // Find leaves the map as it is, and an unknown id reads as not shown.
    const bool* shown = DBData()->Popup.Find(id);
    return shown != nullptr && *shown;
}

void AdVideoExchangeGiftModule::SetPopupData(int id) {
    if (!DBData()) return;
    DBData()->Popup[id] = true;
    SaveData();
}

int AdVideoExchangeGiftModule::GetCurrentPlayNum(int id) const {
    if (!DBData()) return 0;
    const int* count = DBData()->VideoRecord.Find(id);
    return count != nullptr ? *count : 0;
}

std::shared_ptr<VOAdVideoGiftData> AdVideoExchangeGiftModule::GetVOData(int id) const {
    auto view = std::make_shared<VOAdVideoGiftData>();
    view->Init(DataTableUtility::GetDRRechargeLib(id));
    return view;
}

void AdVideoExchangeGiftModule::RefreshGift(void*, const fw::GameEventArgs& e) {
    const auto& played = static_cast<const DBAdVideoPlaySuccessEvent&>(e);
    if (played.ResponseResult != DBResponseResultEnum::SUCCESS || played.AdType != AdType::RewardedAd) return;
    if (!FunctionUnlockManager::Instance().IsDaricGiftUnlock() || !DBData()) return;
    // The count is bound by reference, so the stored values themselves grow.
    for (auto& [id, count] : DBData()->VideoRecord)
        ++count;
    SaveData();
    FireGiftRefresh(MallManager::AdVideoExchangeRechargeType);
}

void AdVideoExchangeGiftModule::PlayVideo(std::shared_ptr<VOAdVideoGiftData> item) {
    ISDKCalls* sdk = GameEntry::SDKCalls();
    if (!item || sdk == nullptr) return;
    sdk->ShowAds(
        [this, item](bool success, const std::string&) {
            // The 1 added is the advertisement that has just ended, on top of the count held in
            // the view. With a TotalPlayNum of 3, a view at 1 stops here (2 < 3), and a view at 2
            // goes on to the grant (3 < 3 is false).
            if (!success || item->CurrentPlayNum + 1 < item->TotalPlayNum) return;
            BuyResult(true, item, "", GrantLabel, "活动", GrantLabel);
        },
        "领取达里克", 0);
}

bool AdVideoExchangeGiftModule::IsCanGetDaricGift() const {
    return GetCurrentPlayNum(DaricGiftId) >= GetVOData(DaricGiftId)->TotalPlayNum;
}

void AdVideoExchangeGiftModule::OpenDaricGift(bool autoBuy) {
    std::shared_ptr<VOAdVideoGiftData> view = GetVOData(DaricGiftId);
    if (view->CurrentPlayNum < view->TotalPlayNum) {
        // The form receives the shared pointer itself inside std::any, so it has to be cast back
        // to exactly that type.
        UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::RoleDaricGiftForm, std::any(view));
        return;
    }
    if (!autoBuy) return;
    if (!BuyResult(true, view, "", GrantLabel, "活动", GrantLabel)) return;
    auto reward = std::make_shared<CommonGetRewardFormData>();
    reward->OriginUIItemInfos = view->RewardInfoList;
    reward->NewUIItemInfos = view->RewardInfoList;
    ShowReward(reward);
}

} // namespace game
