/*
 * Turns time spent away into item rewards and offers quick hang-ups that pay the same kind of
 * reward for a fixed time. Both go through GetReward, which scales the current level's item
 * columns by minutes and half hours and then adds a VIP bonus; the result is sent out in an event
 * after the save. m_Record holds the progress and m_CurrentData points at the table row of its
 * level, so the two must change together. Update does nothing until Init has run, and a passed
 * chapter stage can move the level.
 */
#include "game/activities/OffLineRewardManager.h"

#include <cmath>

#include "game/battle/BattleEnergyManager.h"
#include "game/core/GameClock.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/GameEventSubscriptions.h"
#include "game/core/ISDKCalls.h"
#include "game/core/ModuleStart.h"
#include "game/data/DataTableUtility.h"
#include "game/data/meta/DataTableUtilityActivities.h"
#include "game/database/DBKeyOf.h"
#include "game/database/OffLineRewardService.h"
#include "game/database/events/DBChapterStagePassEvent.h"
#include "game/database/events/DBOffLineRewardHangupEvent.h"
#include "game/database/events/DBOffLineRewardReceiveEvent.h"
#include "game/database/events/DBVipUpgradeEvent.h"
#include "game/heroes/ItemManager.h"
#include "game/heroes/RewardUtility.h"
#include "game/shop/VipManager.h"
#include "game/shop/VipPrevilegeEnum.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/QuickBuyOrGetItemManager.h"

namespace game {

namespace {

// What of a module text the load would look up and the tables lack: its hang-up level.
std::string MissingRowsOf(std::string_view text) {
    const std::optional<int> level = DBKeyOf<int>(text, "Level");
    // A level below the first reads as the first.
    if (!level || *level <= 0) return "";
    const DROffLineReward* row = DataTableUtility::FirstRow<DROffLineReward>(
        [&](const DROffLineReward& r) { return r.Offlinelevel() == *level; });
    return row == nullptr ? "键Level所指的等级" : "";
}

} // namespace

void OffLineRewardManager::Init() {
    // Keeps Update idle until the record is in place, also when Init runs a second time.
    m_Init = false;
    ModuleStart::LoadOrCreate<OffLineRewardService>(
        {.load = [this](std::string_view text) { LoadData(text); },
         .create =
             [this] {
                 m_Record = OffLineRewardRecord{.Level = 1};
                 m_CurrentData = &DataTableUtility::GetDrOffLineRewardData(m_Record.Level);
                 m_Record.HangupRefreshTime = GameClock::NextDayRefreshTime();
                 // A new player finds one hour already built up.
                 m_Record.OffLineTime = GameClock::Now().AddHours(-1);
             },
         .save = [this] { return SaveData(); },
         .saveWhen = ModuleStart::SaveWhen::Created,
         .check = MissingRowsOf});
    const fw::EventHandler stagePass = fw::EventHandler::Of(this, &OffLineRewardManager::OnStagePass);
    const fw::EventHandler vip = fw::EventHandler::Of(this, &OffLineRewardManager::OnVipUpgrade);
    // Removing the handlers before adding them keeps one subscription of each after a repeated
    // Init; with two, a stage pass would be handled and saved twice.
    UnsubscribeGameEvent(DBChapterStagePassEvent::EventId(), stagePass);
    UnsubscribeGameEvent(DBVipUpgradeEvent::EventId(), vip);
    SubscribeGameEvent(DBChapterStagePassEvent::EventId(), stagePass);
    SubscribeGameEvent(DBVipUpgradeEvent::EventId(), vip);
    m_Init = true;
}

// The handlers are built anew from the same object and methods as in Init, so both places must
// name the same ones.
void OffLineRewardManager::Clear() {
    UnsubscribeGameEvent(DBChapterStagePassEvent::EventId(),
                         fw::EventHandler::Of(this, &OffLineRewardManager::OnStagePass));
    UnsubscribeGameEvent(DBVipUpgradeEvent::EventId(),
                         fw::EventHandler::Of(this, &OffLineRewardManager::OnVipUpgrade));
}

void OffLineRewardManager::Update() {
    if (!m_Init) return;
    if (!(GameClock::Now() > m_Record.HangupRefreshTime)) return;
    // However many days have passed, the counts are reset once, because the next moment is worked
    // out from now.
    m_Record.ResetFastHangups();
    // Saved with the next change; after a restart the stored past moment resets the counts again.
    m_Record.HangupRefreshTime = GameClock::NextDayRefreshTime();
}

void OffLineRewardManager::LoadData(std::optional<std::string_view> dataSource) {
    OffLineRewardService& service = OffLineRewardService::Instance();
    service.LoadData(dataSource);
    m_Record = service.Record;
    // A stored level below the first one is damaged data: the first level stands in for it.
    if (m_Record.Level <= 0) m_Record.Level = 1;
    m_CurrentData = &DataTableUtility::GetDrOffLineRewardData(m_Record.Level);
}

bool OffLineRewardManager::SaveData() {
    OffLineRewardService& service = OffLineRewardService::Instance();
    service.Record = m_Record;
    return service.SaveData();
}

void OffLineRewardManager::OnStagePass(void*, const fw::GameEventArgs& e) {
    const auto& pass = static_cast<const DBChapterStagePassEvent&>(e);
    if (pass.ResponseResult != DBResponseResultEnum::SUCCESS) return;
    // A stage without a row changes nothing; otherwise the level is copied from the row rather
    // than counted up, and m_CurrentData must follow it.
    const DROffLineReward* row = DataTableUtility::GetDrOffLineRewardDataByChapterId(pass.StageId);
    if (row == nullptr) return;
    m_Record.Level = row->Offlinelevel();
    m_CurrentData = &DataTableUtility::GetDrOffLineRewardData(m_Record.Level);
    SaveData();
}

void OffLineRewardManager::OnVipUpgrade(void*, const fw::GameEventArgs&) {
    // VIP changes take effect at the next reward computation.
}

namespace {

constexpr int DiamondItem = 1002;

int Privilege(VipPrevilegeEnum type) {
    return static_cast<int>(type);
}

// Whole half hours of a number of minutes; the division is done in single precision.
int HalfHours(int minutes) {
    // Floor drops the started half hour: 29 gives 0, 95 gives 3 and 120 gives 4.
    return static_cast<int>(std::floor(static_cast<float>(minutes) / 30.f));
}

} // namespace

std::string OffLineRewardManager::RewardMethod(int type) {
    switch (type) {
    case 1:
        return "快速挂机奖励-免费";
    case 2:
        return "快速挂机奖励-广告";
    case 3:
        return "快速挂机奖励-钻石";
    case 4:
        return "快速挂机奖励-体力";
    default:
        return "挂机奖励";
    }
}

fw::TimeSpan OffLineRewardManager::GetOffLineTime() const {
    const fw::TimeSpan away = GameClock::Now() - m_Record.OffLineTime;
    // Before the level's row is taken there is no cap to apply.
    if (m_CurrentData == nullptr) return away;
    // The cap is in seconds and is raised through VIP on each call, so a VIP upgrade also counts
    // for time already built up.
    const int capSeconds = VipManager::Instance().VipBonus_Time(m_CurrentData->Hanguptime(),
                                                                Privilege(VipPrevilegeEnum::hangupTime));
    const fw::TimeSpan cap = fw::TimeSpan::FromSeconds(capSeconds);
    // With a cap of 8 hours, 3 hours away stay 3 and 10 hours become 8; a negative span passes
    // through unchanged.
    return away < cap ? away : cap;
}

int OffLineRewardManager::OffLineMinutes() const {
    return static_cast<int>(GetOffLineTime().Ticks() / fw::TimeSpan::TicksPerMinute);
}

// Without a row the list is empty, so callers need no check of their own. perHalfHour picks
// Hangupbonus2, otherwise the per-minute Hangupbonus1 is used.
std::vector<VOItemInfo> OffLineRewardManager::Scaled(bool perHalfHour, int units) const {
    if (m_CurrentData == nullptr) return {};
    const DROffLineReward& row = *m_CurrentData;
    std::vector<VOItemInfo> items =
        RewardUtility::ParseRewardItemInfo(perHalfHour ? row.Hangupbonus2() : row.Hangupbonus1());
    for (VOItemInfo& item : items)
        item.Num *= units;
    return items;
}

// For 95 minutes the per-minute items are taken 95 times and the per-half-hour items 3 times, so
// the last 5 minutes earn only the per-minute part. The half-hour items are appended as entries of
// their own, not merged here. The VIP bonus comes after both parts are joined, so it sees the
// whole list.
std::shared_ptr<CommonGetRewardFormData> OffLineRewardManager::GetReward(int time, bool isdouble, int type,
                                                                         int vipType) {
    std::vector<VOItemInfo> items = Scaled(false, time);
    if (const int n = HalfHours(time); n >= 1) {
        std::vector<VOItemInfo> bonus = Scaled(true, n);
        items.insert(items.end(), bonus.begin(), bonus.end());
    }
    if (vipType != 0) VipManager::Instance().VipBonus_Reward(items, vipType);
    std::shared_ptr<CommonGetRewardFormData> reward =
        RewardUtility::RewardConversion(items, RewardMethod(type));
    if (reward != nullptr) {
        // isdouble sets only PanelStatu here; it does not change the item amounts.
        reward->PanelStatu = isdouble ? 1 : 0;
        reward->RewardSource = "挂机奖励双倍";
    }
    return reward;
}

void OffLineRewardManager::Receive(bool isdouble) {
    const int minutes = OffLineMinutes();
    if (minutes < 1) return;
    std::shared_ptr<CommonGetRewardFormData> reward =
        GetReward(minutes, isdouble, 0, Privilege(VipPrevilegeEnum::receiveReward));
    // The part of a minute and the time past the cap are dropped.
    m_Record.OffLineTime = GameClock::Now();
    // The save follows the grant and the reset of the time; when it fails, the event still goes
    // out with the reward and carries the failure.
    const bool saved = SaveData();
    FireGameEvent(this, DBOffLineRewardReceiveEvent::Create(
                            reward, SaveResult(saved), DBResponseEvent::MessageAfterSave(saved, "成功")));
}

int OffLineRewardManager::GetHangupMaxNum() const {
    return VipManager::Instance().VipBonus_Count(m_CurrentData != nullptr ? m_CurrentData->HangupMaxNum() : 0,
                                                 Privilege(VipPrevilegeEnum::hangupCount));
}

int OffLineRewardManager::GetHangupMaxNum_Energy() const {
    return VipManager::Instance().VipBonus_Count(m_CurrentData != nullptr ? m_CurrentData->Spiritfrequency()
                                                                          : 0,
                                                 Privilege(VipPrevilegeEnum::hangupCount));
}

int OffLineRewardManager::GetFastHangupNumAd() const {
    // Unlike the energy count, this is neither raised by VIP nor held at 0, so callers that need a
    // use left test for more than 0.
    return (m_CurrentData != nullptr ? m_CurrentData->Adfrequency() : 0) - m_Record.FastHangupNum_Ad;
}

int OffLineRewardManager::GetFastHangupNumEnergy() const {
    const int left = GetHangupMaxNum_Energy() - m_Record.FastHangupNum_Energy;
    return left > 0 ? left : 0;
}

namespace {

// The price of the paid use at index (0 the first paid use of the day). A VIP count past the end of
// the list pays the last price; a level without prices charges nothing.
int PriceAt(const std::vector<int>& prices, int index) {
    // For prices 50 and 100, index 0 costs 50, index 1 costs 100 and index 4 still costs 100.
    if (prices.empty() || index < 0) return 0;
    return prices[static_cast<size_t>(index) < prices.size() ? static_cast<size_t>(index)
                                                             : prices.size() - 1];
}

} // namespace

void OffLineRewardManager::FastHangup() {
    // The + 1 is the free use: with a maximum of 3, counts 0 to 3 go on and count 4 gets the
    // toast.
    if (m_Record.FastHangupNum >= GetHangupMaxNum() + 1) {
        CommonUtilityUI::FlyUIText(LocalizedText("text_hangup_runout"));
        return;
    }
    if (m_Record.FastHangupNum == 0) {
        FastHangup(false, 1);
        return;
    }
    if (m_CurrentData == nullptr) return;
    // A count of 1 means the first paid use, which reads index 0.
    const int price = PriceAt(m_CurrentData->Bezahlenaufgelegt(), m_Record.FastHangupNum - 1);
    ItemManager& items = ItemManager::Instance();
    if (items.GetItemNum(DiamondItem) < price) {
        const ISDKCalls* sdk = GameEntry::SDKCalls();
        if (sdk != nullptr && sdk->GetInpSwitch()) QuickBuyOrGetItemManager::OpenQuickBuyOrGetForm();
        return;
    }
    // Diamonds leave before the grant, and a failed removal ends the call with nothing counted. A
    // price of 0 skips the removal.
    if (price > 0 && !items.RemoveItem(DiamondItem, price, "快速挂机-钻石")) return;
    FastHangup(false, 3);
}

void OffLineRewardManager::FastHangUpAd() {
    if (GetFastHangupNumAd() <= 0) return;
    // Raised before the shared FastHangup, whose save then stores this count as well; the energy
    // count below relies on the same order.
    ++m_Record.FastHangupNum_Ad;
    FastHangup(false, 2);
}

void OffLineRewardManager::FastHangUpEnergy() {
    if (GetHangupMaxNum_Energy() - m_Record.FastHangupNum_Energy <= 0) return;
    ++m_Record.FastHangupNum_Energy;
    FastHangup(false, 4);
}

void OffLineRewardManager::FastHangup(bool doubleReward, int type) {
    // Counted before the save so that the stored record holds this use. The 120 minutes make 120
    // per-minute units and 4 half-hour units.
    ++m_Record.FastHangupNum;
    std::shared_ptr<CommonGetRewardFormData> reward =
        GetReward(FastHangupMinutes, doubleReward, type, Privilege(VipPrevilegeEnum::hangupReward));
    const bool saved = SaveData();
    FireGameEvent(this, DBOffLineRewardHangupEvent::Create(reward, SaveResult(saved),
                                                           DBResponseEvent::MessageAfterSave(saved, "成功")));
}

// Repeats the steps of GetReward for 120 minutes with the same VIP privilege, but without
// RewardConversion; a change to the amounts there has to be made here too.
std::vector<VOUIItemInfo> OffLineRewardManager::FastHangupPreview() const {
    std::vector<VOItemInfo> items = Scaled(false, FastHangupMinutes);
    std::vector<VOItemInfo> bonus = Scaled(true, HalfHours(FastHangupMinutes));
    items.insert(items.end(), bonus.begin(), bonus.end());
    VipManager::Instance().VipBonus_Reward(items, Privilege(VipPrevilegeEnum::hangupReward));
    return RewardUtility::VOItemInfoToVOUIItemInfo(
        RewardUtility::GetRewardListExceptDuplicate(std::move(items)));
}

VOOffLineRewardInfo OffLineRewardManager::GetViewData() const {
    VOOffLineRewardInfo vo;
    vo.HangupNum = GetHangupMaxNum();
    // -1 means that the free use is still open. With HangupNum 3, values 0 to 2 get a price; -1
    // and 3 leave HangupDiam at its initial value.
    const int paid = m_Record.FastHangupNum - 1;
    if (m_CurrentData != nullptr && paid >= 0 && paid < vo.HangupNum)
        vo.HangupDiam = PriceAt(m_CurrentData->Bezahlenaufgelegt(), paid);
    vo.HangUpNum_Ad = GetFastHangupNumAd();
    vo.HangUpNum_Energy = GetFastHangupNumEnergy();
    vo.TitleReward = Scaled(false, 1);
    std::vector<VOItemInfo> perHalfHour = Scaled(true, 1);
    vo.TitleReward.insert(vo.TitleReward.end(), perHalfHour.begin(), perHalfHour.end());
    const int minutes = OffLineMinutes();
    // Converts the single-unit items first and sets the multiplied number afterwards; index i must
    // mean the same item in both lists, so the conversion has to keep order and length.
    auto cells = [](std::vector<VOItemInfo> items, int units) {
        std::vector<VOUIItemInfo> out = RewardUtility::VOItemInfoToVOUIItemInfo(items);
        for (size_t i = 0; i < out.size(); ++i)
            out[i].SetNumber(items[i].Num * units);
        return out;
    };
    vo.Reward = cells(Scaled(false, 1), minutes);
    if (const int n = HalfHours(minutes); n > 0) {
        std::vector<VOUIItemInfo> bonus = cells(Scaled(true, 1), n);
        vo.Reward.insert(vo.Reward.end(), bonus.begin(), bonus.end());
    }
    // Same privilege as in Receive, so the panel's numbers include the bonus that the collection
    // applies.
    VipManager::Instance().VipBonus_Reward(vo.Reward, Privilege(VipPrevilegeEnum::receiveReward));
    return vo;
}

bool OffLineRewardManager::HasRedTag() const {
    if (GetFastHangupNumAd() > 0) return true;
    return GetHangupMaxNum_Energy() - m_Record.FastHangupNum_Energy >= 1 &&
           BattleEnergyManager::Instance().IsEnoughEnergyHangUp();
}

bool OffLineRewardManager::HasRedTag_1() const {
    // Same one-minute limit as in Receive, so the dot shows when a collection would be accepted.
    return OffLineMinutes() >= 1;
}

} // namespace game
