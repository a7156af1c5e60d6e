/*
 * Runs the advertisement gifts: it holds a cool-down time per gift, lets one attempt at a time go
 * through PlayVideo, and starts the record afresh at the daily refresh. PlayVideo leads to
 * Complete either through the advertisement's answer or through a ticket, and Complete passes the
 * result to BuyResult and sets the next cool-down. Update clears cool-downs that have passed and
 * announces the change. In CDTime the zero time means ready.
 */
#include "game/shop/VideoGiftModule.h"

#include "game/core/GameClock.h"
#include "game/core/GameEntry.h"
#include "game/core/ISDKCalls.h"
#include "game/data/meta/DataTableUtilityShop.h"
#include "game/shop/AdsTicketManager.h"
#include "game/shop/MallManager.h"
#include "game/shop/PermanentManager.h"

namespace game {

namespace {

// The advertisement's answers when it never started: no network, no video loaded.
bool NeverPlayed(const std::string& message) {
    // The answers are told apart by their exact text, so these strings must match what the
    // advertisement call reports.
    return message == "没有网络连接" || message == "没有缓存好的广告";
}

} // namespace

void VideoGiftModule::InitData() {
    DBData() = MakeDB<DBVideoGiftInfo>();
    DBData()->NextRefreshTime = GameClock::NextDayRefreshTime();
    const fw::DateTime now = GameClock::Now();
    // Each gift starts with the present moment as its cool-down, not the zero time. A later Update
    // finds it passed, clears it and fires one refresh.
    for (const DRRechargeLib* row : DataTableUtility::GetDRRechargeLibByType(MallManager::VideoRechargeType))
        DBData()->CDTime[row->Id()] = now;
}

void VideoGiftModule::Update() {
    const fw::DateTime now = GameClock::Now();
    bool cooled = false;
    for (auto& [id, time] : DBData()->CDTime) {
        // Setting a passed time to zero keeps it from being counted again on the next tick. The
        // flag gathers all gifts that cooled down, so there is one save and one refresh for them
        // together.
        if (time != fw::DateTime() && time < now) {
            time = fw::DateTime();
            cooled = true;
        }
    }
    if (cooled) {
        SaveData();
        FireGiftRefresh(MallManager::VideoGiftType);
    }
    // InitData replaces the whole record and sets the next refresh time, so this branch doesn't
    // run again until that time has passed.
    if (now > DBData()->NextRefreshTime) {
        InitData();
        SaveData();
        FireGiftRefresh(MallManager::VideoGiftType);
    }
}

fw::DateTime VideoGiftModule::GetCDTime(int id) const {
    if (!DBData()) return {};
    const fw::DateTime* time = DBData()->CDTime.Find(id);
    return time != nullptr ? *time : fw::DateTime();
}

std::vector<std::shared_ptr<VOVideoGiftInfo>> VideoGiftModule::GetAllVOVideoInfo() const {
    std::vector<std::shared_ptr<VOVideoGiftInfo>> views;
    for (const DRRechargeLib* row :
         DataTableUtility::GetDRRechargeLibByType(MallManager::VideoRechargeType)) {
        auto view = std::make_shared<VOVideoGiftInfo>();
        view->Init(*row, row->Storetype());
        views.push_back(std::move(view));
    }
    return views;
}

bool VideoGiftModule::HasRed(int diamondGiftId) const {
    const DRRechargeLib* row = nullptr;
    for (const DRRechargeLib* r : DataTableUtility::GetDRRechargeLibByType(MallManager::VideoRechargeType))
        if (r->Id() == diamondGiftId) row = r;
    if (row == nullptr) return false;
    // An unknown cool-down comes back as the zero time, which lies before now, so such a gift
    // counts as ready.
    return GetCommodityBuyTimes(diamondGiftId) < row->RechargeTimes() &&
           GameClock::Now() > GetCDTime(diamondGiftId);
}

void VideoGiftModule::PlayVideo(std::shared_ptr<VOVideoGiftInfo> item, const std::string& pos, int adPos,
                                bool useTicket) {
    // The check reads the view that was passed in, not the record, so the view should be a fresh
    // one from GetAllVOVideoInfo.
    if (!item || item->Surplus < 1 || !(GameClock::Now() > item->CDTiem)) return;
    auto showAds = [this, item, pos, adPos] {
        ISDKCalls* sdk = GameEntry::SDKCalls();
        if (sdk == nullptr) return;
        sdk->ShowAds(
            [this, item, pos](bool success, const std::string& message) {
                // Returning before Complete leaves both the uses and the cool-down untouched, so
                // the player can try again at once.
                if (!success && NeverPlayed(message)) return;
                Complete(item, success, message, pos);
            },
            pos, adPos);
    };
    // With the permanent purchase the ticket choice is skipped, even when useTicket is set.
    if (!useTicket || PermanentManager::Instance().HasBuy()) {
        showAds();
        return;
    }
    // The first callback plays the advertisement, the second completes the gift as a success
    // without one.
    AdsTicketManager::Instance().OpenTicketFormOrJustUse(
        showAds, [this, item, pos] { Complete(item, true, "", pos); }, nullptr);
}

void VideoGiftModule::Complete(const std::shared_ptr<VOVideoGiftInfo>& item, bool success,
                               const std::string& message, const std::string& pos) {
    BuyResult(success, item, message, pos, "", pos);
    const DRRechargeLib& row = DataTableUtility::GetDRRechargeLib(item->Id);
    // Set for success and failure alike. With a RefreshTime of 300 the gift is ready again five
    // minutes after the answer.
    DBData()->CDTime[item->Id] = GameClock::Now() + fw::TimeSpan::FromSeconds(row.RefreshTime());
}

} // namespace game
