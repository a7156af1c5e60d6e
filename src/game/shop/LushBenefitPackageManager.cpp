/*
 * Runs the daily benefit offer: a bundle earned by watching a number of advertisements, and a free
 * gift of coins. The level kept in Record picks the player-level row, which gives both the bundle
 * and the number of views needed. ViewAds counts a view, starts a pause and lets GetRewards grant
 * the bundle once the count is reached; Update ends pauses and resets the day. Init has to run
 * first, since Update does nothing before it and the pause length is set there.
 */
#include "game/shop/LushBenefitPackageManager.h"
#include "game/core/ModuleStart.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "game/core/GameClock.h"
#include "game/data/DataTableException.h"
#include "game/data/heroes/DataTableUtilityHeroes.h"
#include "game/data/meta/DataTableUtilityShop.h"
#include "game/database/LushBenefitPackageService.h"
#include "game/heroes/ItemIdEnum.h"
#include "game/heroes/PlayerManager.h"
#include "game/heroes/RewardUtility.h"
#include "game/ui/CommonUtilityUI.h"

namespace game {

namespace {

// The daily free gift: 1000 coins.
constexpr int FreeGiftMoney = 1000;

} // namespace

// The flag stays down while the record is loaded or created, so Update does not work on an
// unfilled one. The bundle row is looked up last because it depends on the level in the record.
void LushBenefitPackageManager::Init() {
    m_IsInited = false;
    ModuleStart::LoadOrCreate<LushBenefitPackageService>(
        {.load = [this](std::string_view text) { LoadData(text); },
         .create = [this] { InitData(); },
         .save = [this] { return SaveData(); },
         .saveWhen = ModuleStart::SaveWhen::Created});
    m_IsInited = true;
    // A level whose row names no bundle simply has no offer today: no pause to wait for, and the start-up
    // goes on (a missing bundle must not stop the game from starting).
    const DRRechargeLib* bundle = GetBundleRow();
    CdTime = bundle != nullptr ? bundle->RefreshTime() : 0;
}

void LushBenefitPackageManager::LoadData(std::optional<std::string_view> source) {
    LushBenefitPackageService& service = LushBenefitPackageService::Instance();
    service.LoadData(source);
    Record = service.Record;
}

void LushBenefitPackageManager::InitData() {
    Record.CurrentPlayerLevel = 0;
    // The first row in table order with a bundle wins, whatever the player's own level; that level
    // takes over at the first daily reset.
    for (const DRPlayerLevel* row : DataTableUtility::GetDRPlayerLevelAll()) {
        if (row->LushBenefitPackageId() > 0) {
            Record.CurrentPlayerLevel = row->PlayerGrade();
            break;
        }
    }
    // No level has a bundle: the offer follows the player's own level from the start.
    if (Record.CurrentPlayerLevel == 0)
        Record.CurrentPlayerLevel = PlayerManager::Instance().GetPlayerLevel();
    Record.IsGetIt = false;
    Record.AdViews = 0;
    // The current moment makes the free gift open at once, and the default DateTime two lines down
    // stands for no pause running.
    Record.FreeGiftReceive = GameClock::Now();
    Record.StartRefreshTime = GameClock::NextDayRefreshTime();
    Record.NextAdViewTime = fw::DateTime();
}

// Record is the working state, while the service writes what it holds itself, so it must be given
// Record first.
bool LushBenefitPackageManager::SaveData() {
    LushBenefitPackageService& service = LushBenefitPackageService::Instance();
    service.Record = Record;
    return service.SaveData();
}

void LushBenefitPackageManager::Update() {
    if (!m_IsInited) return;
    const fw::DateTime now = GameClock::Now();
    // The reset moves StartRefreshTime on, so it runs once per refresh moment, and several missed
    // days give a single reset.
    if (now >= Record.StartRefreshTime) {
        // The day's reset reaches the file with the next save; a restart before that repeats it.
        Record.IsGetIt = false;
        Record.AdViews = 0;
        Record.FreeGiftReceive = now;
        Record.NextAdViewTime = fw::DateTime();
        Record.StartRefreshTime = GameClock::NextDayRefreshTime();
        // The level is then fixed until the next reset, so levelling up during the day does not
        // change the offer.
        Record.CurrentPlayerLevel = PlayerManager::Instance().GetPlayerLevel();
    }
    // Without the test against the default value, the second condition would hold whenever no
    // pause is running, and each call would save.
    if (Record.NextAdViewTime != fw::DateTime() && now > Record.NextAdViewTime) {
        Record.NextAdViewTime = fw::DateTime();
        SaveData();
    }
}

const DRPlayerLevel* LushBenefitPackageManager::LevelRow() const {
    for (const DRPlayerLevel* row : DataTableUtility::GetDRPlayerLevelAll())
        if (row->PlayerGrade() == Record.CurrentPlayerLevel) return row;
    return nullptr;
}

// A level without a bundle answers null quietly, while a missing level row or recharge row is
// logged as a warning. Callers take null as no offer today.
const DRRechargeLib* LushBenefitPackageManager::GetBundleRow() const {
    const DRPlayerLevel* level = LevelRow();
    if (level == nullptr) {
        engine::Logger::Write(engine::LogLevel::Warning,
                              "LushBenefitPackageManager => 玩家等级表.xlsx中找不到对应PlayerGrade = " +
                                  std::to_string(Record.CurrentPlayerLevel) + "的数据，今日没有福利礼包");
        return nullptr;
    }
    if (level->LushBenefitPackageId() <= 0) return nullptr;
    try {
        return &DataTableUtility::GetDRRechargeLib(level->LushBenefitPackageId());
    } catch (const DataTableException& e) {
        engine::Logger::Write(engine::LogLevel::Warning,
                              std::string("LushBenefitPackageManager => ") + e.what() + "，今日没有福利礼包");
        return nullptr;
    }
}

int LushBenefitPackageManager::GetViewAdsNum() const {
    const DRPlayerLevel* level = LevelRow();
    return level != nullptr && level->LushBenefitPackageId() > 0 ? level->ViewAdsNum() : 0;
}

bool LushBenefitPackageManager::HasFreeGift() const {
    return Record.FreeGiftReceive <= GameClock::Now();
}

void LushBenefitPackageManager::ViewAds() {
    // Tested here, not only by the form's button: a press during a pause, after the grant or on a day
    // without an offer counts nothing.
    const int needed = GetViewAdsNum();
    if (needed <= 0 || Record.IsGetIt || Record.NextAdViewTime != fw::DateTime() || Record.AdViews >= needed)
        return;
    // With 3 views needed, the first two each start a pause; the third reaches the count, and
    // GetRewards clears the pause just started when it grants.
    ++Record.AdViews;
    Record.NextAdViewTime = GameClock::Now().AddSeconds(CdTime);
    GetRewards();
    SaveData();
}

void LushBenefitPackageManager::GetRewards() {
    const int needed = GetViewAdsNum();
    const DRRechargeLib* bundle = GetBundleRow();
    if (bundle == nullptr || needed <= 0 || Record.IsGetIt || Record.AdViews < needed) return;
    std::shared_ptr<CommonGetRewardFormData> reward;
    try {
        reward = RewardUtility::ReceiveReward(bundle->RechargeItem(), ":福利礼包广告", false, 0, false);
    } catch (const std::exception& e) {
        engine::Logger::Write(engine::LogLevel::Error,
                              std::string("LushBenefitPackageManager => 福利礼包无法发放：") + e.what());
        // IsGetIt stays false and the views stay counted, so a failed grant is not recorded as a
        // received one.
        return;
    }
    Record.NextAdViewTime = fw::DateTime();
    Record.IsGetIt = true;
    CommonUtilityUI::ShowGetReward(reward);
}

std::vector<VOUIItemInfo> LushBenefitPackageManager::GetRewardsInfo() const {
    const DRRechargeLib* bundle = GetBundleRow();
    if (bundle == nullptr) return {};
    std::vector<VORewardInfo> rewards;
    // Entries that the parser returns empty are left out of the list.
    for (const std::optional<VORewardInfo>& reward : RewardUtility::ParseRewardInfo(bundle->RechargeItem()))
        if (reward) rewards.push_back(*reward);
    return RewardUtility::VORewardInfoListToVOUIItemInfoList(rewards);
}

void LushBenefitPackageManager::CollectFreeGift() {
    // The gift is tested here too, so a second call before the next refresh grants nothing.
    if (!HasFreeGift()) return;
    std::shared_ptr<CommonGetRewardFormData> reward = RewardUtility::ReceiveReward(
        RewardUtility::Entry{RewardUtility::ItemKind, static_cast<int>(ItemIdEnum::Bill), FreeGiftMoney},
        "福利礼包每日礼包");
    CommonUtilityUI::ShowGetReward(reward);
    // Moved on only after the grant, so a grant that throws leaves the gift open.
    Record.FreeGiftReceive = GameClock::NextDayRefreshTime();
    SaveData();
}

fw::TimeSpan LushBenefitPackageManager::GetRefreshTime() const {
    return GameClock::NextDayRefreshTime() - GameClock::Now();
}

} // namespace game
