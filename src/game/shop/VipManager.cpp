/*
 * Keeps the player's VIP level and experience, hands out the two gifts of a level, and applies the
 * privileges of the current level to rewards, counts, times and speed. Experience enters through
 * CollectExp, which raises the level in CheckLevUp, saves, and then announces the rise. The gift
 * methods act on the record last built by GetVOVipInfo, so that call has to come first. The bonus
 * methods go through HeldPrivileges, which reads the current row anew, so a new level takes effect
 * on the next call.
 */
#include "game/shop/VipManager.h"
#include "game/core/ModuleStart.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "framework/Log.h"
#include "game/core/ISDKCalls.h"
#include "game/database/events/DBVipReceiveEvent.h"
#include "game/heroes/ItemIdEnum.h"
#include "game/heroes/ItemManager.h"
#include "game/heroes/RewardUtility.h"
#include "game/shop/VipPrevilegeEnum.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/QuickBuyOrGetItemManager.h"

#include "game/core/GameClock.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/data/meta/DataTableUtilityShop.h"
#include "game/database/VipService.h"
#include "game/database/events/DBVipUpgradeEvent.h"
#include "game/ui/UIExtension.h"
#include "game/ui/UIFormId.h"

namespace game {

// The rows are read from the table each time rather than kept: a table loaded again (a restart) is then
// never read through rows that are gone.
std::vector<const DRVip*> VipManager::GetAllDrData() {
    return DataTableUtility::GetAllVip();
}

// The source of the first row is registered before the module is loaded or created, because both
// paths can make a new DBVipInfo. With an empty table it answers a default FirstVipRow.
void VipManager::Init() {
    // Every new VIP record, also one made for a key missing from a loaded file, starts at the first row.
    DBVipInfo::SetFirstVipRowSource([] {
        const std::vector<const DRVip*> rows = GetAllDrData();
        DBVipInfo::FirstVipRow first;
        if (!rows.empty()) {
            first.Id = rows.front()->Id();
            first.VIPgrade = rows.front()->VIPgrade();
        }
        return first;
    });
    // Init can follow an earlier session, so a level-up notice still waiting from it is dropped.
    m_IsCanLevelUp = false;
    m_BeforeVipId = 0;
    ModuleStart::LoadOrCreate<VipService>({.load = [this](std::string_view text) { LoadData(text); },
                                           .create = [this] { InitData(); },
                                           .save = [this] { return SaveData(); },
                                           .saveWhen = ModuleStart::SaveWhen::Created});
}

void VipManager::LoadData(std::optional<std::string_view> sourceData) {
    VipService& service = VipService::Instance();
    service.LoadData(sourceData);
    m_DBData = service.DBVipInfo;
    // A stored null is a damaged record: start again from the default rather than crash later.
    if (!m_DBData) m_DBData = MakeDB<DBVipInfo>();
    // Runs after the null check because it reads m_DBData without testing it.
    MoveToExistingRow();
}

// Leaves the record alone when its id has a row or when the table is empty. Otherwise a record
// with an unknown id and grade 3 moves to the row of grade 3, and with no such grade to the first
// row. The experience is kept, and the result is saved at once so the next load finds a valid id.
void VipManager::MoveToExistingRow() {
    const std::vector<const DRVip*> rows = GetAllDrData();
    if (rows.empty() || DataTableUtility::GetDrVipById(m_DBData->CurrentVipId) != nullptr) return;
    // Saves of older VIP tables name rows by other ids; the grade says which level the player holds.
    auto byGrade = std::find_if(rows.begin(), rows.end(), [&](const DRVip* row) {
        return row->VIPgrade() == m_DBData->CurrentVipGrade;
    });
    const DRVip& row = byGrade != rows.end() ? **byGrade : *rows.front();
    fw::Log::Warning("VipManager: 存档的VIP编号{0}（等级{1}）没有对应的VIP行，改用编号{2}",
                     m_DBData->CurrentVipId, m_DBData->CurrentVipGrade, row.Id());
    m_DBData->CurrentVipId = row.Id();
    m_DBData->CurrentVipGrade = row.VIPgrade();
    SaveData();
}

void VipManager::InitData() {
    m_DBData = MakeDB<DBVipInfo>();
}

bool VipManager::SaveData() {
    VipService& service = VipService::Instance();
    service.DBVipInfo = m_DBData;
    return service.SaveData();
}

void VipManager::CollectExp(int exp) {
    if (!m_DBData) return;
    m_IsCanLevelUp = false;
    // Taken before the level can change, since the level-up form is opened with the level the
    // player came from.
    m_BeforeVipId = m_DBData->CurrentVipId;
    // CheckLevUp expects the total towards the next level, not the gain alone.
    CheckLevUp(m_DBData->CurrentVipExp + exp);
    // The new level is written before it is announced.
    const bool saved = SaveData();
    // One event is fired however many levels were crossed, and it carries the final id.
    if (m_IsCanLevelUp)
        FireGameEvent(this, DBVipUpgradeEvent::Create(SaveResult(saved), m_DBData->CurrentVipId,
                                                      DBResponseEvent::MessageAfterSave(saved)));
}

// Each step pays the cost held by the next row and keeps the rest. With 250 experience and next
// costs of 100, 120 and 200, two levels are gained: 250 becomes 150, then 30, which is too little
// for the third.
void VipManager::CheckLevUp(int exp) {
    // A loop in place of the recursion: one gain may cross several levels.
    m_DBData->CurrentVipExp = exp;
    const std::vector<const DRVip*> rows = GetAllDrData();
    bool rose = false;
    for (;;) {
        // The next level is found by id, so the ids of successive levels must follow one another
        // without gaps; a gap ends the climb.
        const int nextId = m_DBData->CurrentVipId + 1;
        auto next =
            std::find_if(rows.begin(), rows.end(), [&](const DRVip* row) { return row->Id() == nextId; });
        if (next == rows.end()) break;
        if ((*next)->Levelupexperience() > m_DBData->CurrentVipExp) break;
        // Grades are counted from 0 here, so with 11 rows the highest grade is 10.
        if (m_DBData->CurrentVipGrade == static_cast<int>(rows.size()) - 1) break;
        m_DBData->CurrentVipExp -= (*next)->Levelupexperience();
        ++m_DBData->CurrentVipGrade;
        ++m_DBData->CurrentVipId;
        m_IsCanLevelUp = true;
        rose = true;
    }
    // Every level-up makes the new level's daily package claimable at once.
    if (rose) m_DBData->FreeGiftReceive = GameClock::Now();
}

// The flag is cleared only after the form has opened, so a failed opening leaves the notice
// waiting for the next call.
bool VipManager::ShowVipLevelUpTips() {
    if (!m_IsCanLevelUp) return false;
    if (!UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::VipLevelTipsForm, std::any(m_BeforeVipId)))
        return false;
    m_IsCanLevelUp = false;
    return true;
}

int VipManager::GetPlayerCurrentVipId() const {
    return m_DBData ? m_DBData->CurrentVipId : 0;
}

int VipManager::GetPlayerCurrentVipGrade() const {
    return m_DBData ? m_DBData->CurrentVipGrade : 0;
}

int VipManager::GetCurrentVipExp() const {
    return m_DBData ? m_DBData->CurrentVipExp : 0;
}

const DRVip* VipManager::CurrentRow() const {
    return m_DBData ? DataTableUtility::GetDrVipById(m_DBData->CurrentVipId) : nullptr;
}

// Answers 0 when no row has the grade.
int VipManager::GetPlayerVIpIdByGrade(int grade) const {
    for (const DRVip* row : GetAllDrData())
        if (row->VIPgrade() == grade) return row->Id();
    return 0;
}

// The comparison is strict: a player of grade 3 is greater than 2 but not greater than 3.
bool VipManager::IsVipLevelGreaterThan(int level) const {
    return GetPlayerCurrentVipGrade() > level;
}

int VipManager::GetCommodityBuyTime(int id) const {
    if (!m_DBData) return 0;
    const int* bought = m_DBData->PurchasedDic.Find(id);
    return bought != nullptr ? *bought : 0;
}

bool VipManager::HasFreeGift() const {
    return m_DBData && m_DBData->FreeGiftReceive <= GameClock::Now();
}

// The daily mark needs three things: a row for the current level, an existing daily package for
// it, and a due time that has come.
bool VipManager::IsShowRedtag_Daily() const {
    const DRVip* row = CurrentRow();
    const DRVipDaliy* daily = nullptr;
    return row != nullptr && DataTableUtility::TryGetVipDaliyById(row->Dailypack(), daily) &&
           daily != nullptr && HasFreeGift();
}

bool VipManager::IsShowRedtag_PrevilegeGift() const {
    const DRVip* row = CurrentRow();
    // Any entry for the gift hides the mark, whatever its count. m_DBData needs no test of its
    // own, since CurrentRow answers null without it.
    return row != nullptr && row->VIPgiftbag() != 0 &&
           m_DBData->PurchasedDic.Find(row->VIPgiftbag()) == nullptr;
}

// Besides answering the record, this makes it the one CollectDaliyGift and BuyCommodity work on. A
// failed lookup answers null and leaves the previous record in place.
std::shared_ptr<VOVipInfo> VipManager::GetVOVipInfo(int id) {
    const DRVip* row = DataTableUtility::GetDrVipById(id);
    if (row == nullptr || !m_DBData) return nullptr;
    m_CurrentShowVOInfo = std::make_shared<VOVipInfo>(id, *row, *m_DBData);
    return m_CurrentShowVOInfo;
}

// ---- Gifts ----

void VipManager::CollectDaliyGift() {
    // The local reference keeps this record alive even if a form or listener below asks for
    // another level and replaces the member.
    const std::shared_ptr<VOVipInfo> shown = m_CurrentShowVOInfo;
    // The daily package can be taken only while the player's own level is shown; looking at a
    // higher or lower one gives nothing.
    if (!shown || !m_DBData || shown->Grade != m_DBData->CurrentVipGrade || !HasFreeGift()) return;
    std::shared_ptr<CommonGetRewardFormData> reward;
    try {
        reward = RewardUtility::RewardConversion(shown->DaliyReward, "vip每日礼包");
    } catch (const std::exception& e) {
        // Nothing was granted: the package stays due.
        fw::Log::Error("VipManager: VIP{0}的每日礼包无法发放：{1}", shown->Grade, e.what());
        return;
    }
    // The due time moves only after the conversion has succeeded, and it is saved before the form
    // and the event, so listeners see the package as taken.
    m_DBData->FreeGiftReceive = GameClock::NextDayRefreshTime();
    const bool saved = SaveData();
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::CommonGetRewardForm, std::any(reward));
    FireGameEvent(this, DBVipReceiveEvent::Create(reward, SaveResult(saved), 0));
    if (ISDKCalls* sdk = GameEntry::SDKCalls()) sdk->ClickBtn(0, "每日礼图标", 1);
}

void VipManager::BuyCommodity(int num) {
    const std::shared_ptr<VOVipInfo> shown = m_CurrentShowVOInfo;
    if (!shown || !m_DBData) return;
    // The gift is read whole before any diamond is taken: a broken gift costs nothing.
    try {
        RewardUtility::CheckRecords(shown->PrivilegeReward);
    } catch (const std::exception& e) {
        fw::Log::Error("VipManager: VIP{0}的特权礼包{1}无法发放：{2}", shown->Grade, shown->PrevilegeGiftId,
                       e.what());
        return;
    }
    // A price of 0 skips the removal of diamonds and goes straight to the grant. Otherwise the
    // gift is granted only if RemoveItem reports success.
    if (num == 0 || ItemManager::Instance().RemoveItem(ItemIdEnum::Diamond, num, "购买特权礼包", true))
        BuySuccess();
    else
        BuyFailure();
}

void VipManager::BuySuccess() {
    const std::shared_ptr<VOVipInfo> shown = m_CurrentShowVOInfo;
    if (!shown || !m_DBData) return;
    // The count goes up by one, from 0 when the gift has no entry yet. The new entry is also what
    // turns off IsShowRedtag_PrevilegeGift.
    m_DBData->PurchasedDic.InsertOrAssign(shown->PrevilegeGiftId,
                                          GetCommodityBuyTime(shown->PrevilegeGiftId) + 1);
    std::shared_ptr<CommonGetRewardFormData> reward =
        RewardUtility::RewardConversion(shown->PrivilegeReward, "VIP特权礼包");
    const bool saved = SaveData();
    CommonUtilityUI::ShowGetReward(reward);
    FireGameEvent(this, DBVipReceiveEvent::Create(reward, SaveResult(saved), 1));
}

// The quick-buy form is offered only when the SDK exists and its switch is on; otherwise a failed
// purchase ends silently.
void VipManager::BuyFailure() {
    ISDKCalls* sdk = GameEntry::SDKCalls();
    if (sdk != nullptr && sdk->GetInpSwitch()) QuickBuyOrGetItemManager::OpenQuickBuyOrGetForm();
}

void VipManager::UpdateTimeWhenUpgrade() {
    if (!m_DBData) return;
    m_DBData->FreeGiftReceive = GameClock::Now();
    SaveData();
}

// ---- Privileges ----

std::vector<const DRVipPrivilegeLib*> VipManager::HeldPrivileges(int type) const {
    std::vector<const DRVipPrivilegeLib*> held;
    const DRVip* row = CurrentRow();
    if (row == nullptr) return held;
    const std::vector<int>& ids = row->VIPprivilege();
    for (int id : DataTableUtility::GetVipPrevilegeByType(type)) {
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) continue;
        const DRVipPrivilegeLib* privilege = nullptr;
        if (DataTableUtility::TryGetVipPrevilegeById(id, privilege) && privilege != nullptr)
            held.push_back(privilege);
    }
    return held;
}

// Compares ids only, so unlike HeldPrivileges it doesn't need the privilege's own row to exist.
bool VipManager::VipBonus_HasAds(int type) const {
    const DRVip* row = CurrentRow();
    if (row == nullptr) return false;
    const std::vector<int>& held = row->VIPprivilege();
    for (int id : DataTableUtility::GetVipPrevilegeByType(type))
        if (std::find(held.begin(), held.end(), id) != held.end()) return true;
    return false;
}

namespace {

// Numerictype 1: the value is in thousandths of the count.
constexpr int ScaledType = 1;
// RewardType [2, item]: the bonus applies to the first entry of that item only.
constexpr int OneItemTarget = 2;

bool IsScaled(const DRVipPrivilegeLib& privilege) {
    return privilege.Numerictype() == ScaledType;
}

// The share is cut towards zero, not rounded: a value of 250 on a count of 10 gives 2.5 and so 2,
// and on a count of 3 it gives 0.
int ScaledShare(const DRVipPrivilegeLib& privilege, int count) {
    return static_cast<int>(privilege.Numericalvalue() / 1000.f * static_cast<float>(count));
}

// The item a one-item privilege names, or nothing for a privilege on every entry.
std::optional<int> TargetItem(const DRVipPrivilegeLib& privilege) {
    const std::vector<int>& target = privilege.RewardType();
    if (target.empty() || target[0] != OneItemTarget) return std::nullopt;
    // A one-item target without an item answers 0 rather than nothing, so it is still searched for
    // as a single item and isn't spread over the whole list.
    return target.size() >= 2 ? target[1] : 0;
}

} // namespace

// The flag chooses between the privilege that adds attempts (true) and the one that raises the
// reward (false). A mission type outside these four has no privilege, and the callers then leave
// their value unchanged.
std::optional<VipPrevilegeEnum> VipManager::DailyDungeonPrivilege(DailyMissionType type, bool count) {
    switch (type) {
    case DailyMissionType::SPIDER:
        return count ? VipPrevilegeEnum::breakthroughMissionCount : VipPrevilegeEnum::breakThroughReward;
    case DailyMissionType::MINIGUN:
        return count ? VipPrevilegeEnum::expMissionCount : VipPrevilegeEnum::expMissionReward;
    case DailyMissionType::RUNAWAy:
        return count ? VipPrevilegeEnum::moneyMissionCount : VipPrevilegeEnum::monenyMissionReward;
    case DailyMissionType::ROADOFTRIAL:
        return count ? VipPrevilegeEnum::TrialLandCount : VipPrevilegeEnum::TrialRoadReward;
    default:
        return std::nullopt;
    }
}

// A flat privilege raises the entry itself, while a scaled one adds a separate entry marked IsVip.
// With a value of 200, an entry of 50 stays at 50 and a marked entry of 10 follows at the end of
// the list.
void VipManager::AddRewardBonus(std::vector<VOItemInfo>& reward, const DRVipPrivilegeLib& privilege) {
    // The extra entries are gathered apart and appended at the end, because growing the list
    // during the loop could invalidate the references to its entries and would give bonuses on
    // bonuses.
    std::vector<VOItemInfo> copies;
    auto bonus = [&](VOItemInfo& entry) {
        if (!IsScaled(privilege)) {
            entry.Num += static_cast<int>(privilege.Numericalvalue());
            return;
        }
        const int extra = ScaledShare(privilege, entry.Num);
        if (extra == 0) return;
        // The copy is taken from the entry, so the extra keeps its other values and differs in
        // number and mark.
        VOItemInfo copy = *entry.CopySelf();
        copy.Num = extra;
        copy.IsVip = true;
        copies.push_back(std::move(copy));
    };
    if (const std::optional<int> item = TargetItem(privilege)) {
        auto entry =
            std::find_if(reward.begin(), reward.end(), [&](const VOItemInfo& e) { return e.Id == *item; });
        if (entry != reward.end()) bonus(*entry);
    } else {
        for (VOItemInfo& entry : reward)
            bonus(entry);
        // Only positive shares are added for a privilege on every entry.
        std::erase_if(copies, [](const VOItemInfo& copy) { return copy.Num <= 0; });
    }
    reward.insert(reward.end(), copies.begin(), copies.end());
}

// The same scheme for rewards that hold their item through ItemInfo; here a share of zero or less
// is dropped for a one-item privilege too.
void VipManager::AddRewardBonus(std::vector<VORewardInfo>& rewardList, const DRVipPrivilegeLib& privilege) {
    std::vector<VORewardInfo> copies;
    auto bonus = [&](VORewardInfo& entry) {
        VOItemInfo& item = *entry.ItemInfo;
        if (!IsScaled(privilege)) {
            item.Num += static_cast<int>(privilege.Numericalvalue());
            return;
        }
        const int extra = ScaledShare(privilege, item.Num);
        if (extra <= 0) return;
        // The next lines write through the copy's ItemInfo, so this relies on CopySelf giving the
        // copy an item of its own; a shared one would change the original's number.
        VORewardInfo copy = *entry.CopySelf();
        copy.ItemInfo->Num = extra;
        copy.ItemInfo->IsVip = true;
        copies.push_back(std::move(copy));
    };
    // A hero reward carries no item and takes no bonus.
    auto hasItem = [](const VORewardInfo& e) { return e.ItemInfo != nullptr; };
    if (const std::optional<int> item = TargetItem(privilege)) {
        auto entry = std::find_if(rewardList.begin(), rewardList.end(), [&](const VORewardInfo& e) {
            return hasItem(e) && e.ItemInfo->Id == *item;
        });
        if (entry != rewardList.end()) bonus(*entry);
    } else {
        for (VORewardInfo& entry : rewardList)
            if (hasItem(entry)) bonus(entry);
    }
    rewardList.insert(rewardList.end(), copies.begin(), copies.end());
}

// The same scheme for display cells, limited to cells of type OtherItem. The early returns also
// skip the insertion at the end, so shares gathered up to that point are not added.
void VipManager::AddRewardBonus(std::vector<VOUIItemInfo>& rewardList, const DRVipPrivilegeLib& privilege) {
    std::vector<VOUIItemInfo> copies;
    auto bonus = [&](VOUIItemInfo& cell) {
        if (!IsScaled(privilege)) {
            cell.SetNumber(cell.Number() + static_cast<int>(privilege.Numericalvalue()));
            return;
        }
        const int extra = ScaledShare(privilege, cell.Number());
        if (extra < 1) return;
        VOUIItemInfo copy = VOUIItemInfo::CopyOf(cell);
        copy.SetNumber(extra);
        copy.IsVip = true;
        copies.push_back(std::move(copy));
    };
    if (const std::optional<int> item = TargetItem(privilege)) {
        auto cell = std::find_if(rewardList.begin(), rewardList.end(),
                                 [&](const VOUIItemInfo& c) { return c.ID == *item; });
        // Ids are searched without regard to the type, so the first match may be something other
        // than an item; in that case nothing is added.
        if (cell == rewardList.end() || cell->Type != UIItemTypeEnum::OtherItem) return;
        bonus(*cell);
    } else {
        for (VOUIItemInfo& cell : rewardList) {
            // A hero or box in the list ends the pass; flat additions already made stay.
            if (cell.Type != UIItemTypeEnum::OtherItem) return;
            bonus(cell);
        }
    }
    rewardList.insert(rewardList.end(), copies.begin(), copies.end());
}

// Leaves the given reward untouched and answers the bonus as a second reward, or nothing for a
// hero.
std::optional<DBRewardInfo> VipManager::AddRewardBonus(const DBRewardInfo& reward,
                                                       const DRVipPrivilegeLib& privilege) {
    if (reward.rewardType == RewardUtility::RoleKind) return std::nullopt;
    DBRewardInfo copy = *reward.CopySelf();
    copy.isVip = true;
    const std::vector<int>& target = privilege.RewardType();
    // The copy stands beside the original, so its number is the bonus alone: with a value of 200
    // on 50 it is 10, and with a flat value of 5 it is 5.
    if (!target.empty() && target[0] == 1)
        copy.num = IsScaled(privilege) ? ScaledShare(privilege, reward.num)
                                       : static_cast<int>(privilege.Numericalvalue());
    return copy;
}

// The privileges are applied one after another to the same list, so a later one on every entry
// also counts what an earlier one appended. Two of value 100 on an entry of 100 add 10 first, then
// 10 and 1.
void VipManager::VipBonus_Reward(std::vector<VOItemInfo>& reward, int type) const {
    for (const DRVipPrivilegeLib* privilege : HeldPrivileges(type))
        AddRewardBonus(reward, *privilege);
}

void VipManager::VipBonus_Reward(std::vector<VORewardInfo>& rewardList, int vipPrivilegeType) const {
    for (const DRVipPrivilegeLib* privilege : HeldPrivileges(vipPrivilegeType))
        AddRewardBonus(rewardList, *privilege);
}

void VipManager::VipBonus_Reward(std::vector<VOUIItemInfo>& rewardList, int vipPrivilegeType) const {
    for (const DRVipPrivilegeLib* privilege : HeldPrivileges(vipPrivilegeType))
        AddRewardBonus(rewardList, *privilege);
}

void VipManager::VipBonus_Reward(std::vector<VORewardInfo>& rewardList,
                                 DailyMissionType dailyMissionType) const {
    if (const std::optional<VipPrevilegeEnum> type = DailyDungeonPrivilege(dailyMissionType, false))
        VipBonus_Reward(rewardList, static_cast<int>(*type));
}

// The original is always the first element. At most one bonus follows, from the first held
// privilege, so the list has one or two entries.
std::vector<DBRewardInfo> VipManager::VipBonus_RewardNew(const DBRewardInfo& rewardInfo, int type) const {
    std::vector<DBRewardInfo> list{rewardInfo};
    const std::vector<const DRVipPrivilegeLib*> held = HeldPrivileges(type);
    if (!held.empty())
        if (std::optional<DBRewardInfo> bonus = AddRewardBonus(rewardInfo, *held.front()))
            list.push_back(std::move(*bonus));
    return list;
}

// The value is added as a plain number and Numerictype isn't looked at: 3 attempts with a value of
// 2 become 5.
int VipManager::VipBonus_Count(int count, int type) const {
    const std::vector<const DRVipPrivilegeLib*> held = HeldPrivileges(type);
    return held.empty() ? count : count + static_cast<int>(held.front()->Numericalvalue());
}

int VipManager::VipBonus_Count(int count, DailyMissionType dailyMissionType) const {
    const std::optional<VipPrevilegeEnum> type = DailyDungeonPrivilege(dailyMissionType, true);
    return type ? VipBonus_Count(count, static_cast<int>(*type)) : count;
}

int VipManager::VipBonus_Time(int hanguptime, int type) const {
    const std::vector<const DRVipPrivilegeLib*> held = HeldPrivileges(type);
    // The privilege's value is in hours and hanguptime in seconds, so a value of 2 adds 7200. The
    // fraction is cut before the multiplication, so 1.5 adds one hour.
    return held.empty() ? hanguptime : hanguptime + static_cast<int>(held.front()->Numericalvalue()) * 3600;
}

// The speed is written on both paths, as 1 without a privilege, so the caller can use it as a
// factor without looking at the answer.
bool VipManager::VipBonus_SpeedUp(int type, float& speed) const {
    const std::vector<const DRVipPrivilegeLib*> held = HeldPrivileges(type);
    if (held.empty()) {
        speed = 1.f;
        return false;
    }
    speed = held.front()->Numericalvalue();
    return true;
}

} // namespace game
