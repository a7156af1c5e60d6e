/*
 * Keeps the player's battle energy, whose amount lives in the item store while the clock and
 * purchase counters live in a saved record. The record's energy count is a cache that
 * GetCurrentEnergyNum refreshes from the item. Changes after the first start go through
 * UpdateEnergy, which alters the item, rereads the count, adjusts the recovery clock and saves, in
 * that order. Update turns elapsed time into energy and refills the daily counters. A zero date in
 * the clock fields means that no recovery interval is running.
 */
#include "game/battle/BattleEnergyManager.h"
#include "game/core/ModuleStart.h"

#include <climits>

#include <fmt/format.h>

#include "framework/SettingComponent.h"
#include "framework/time/TimeSpan.h"
#include "game/core/GameClock.h"
#include "game/core/GameEntry.h"
#include "game/data/DataTableUtilityBattle.h"
#include "game/data/battle/BattleEnergyRule.h"
#include "game/database/BattleEnergyService.h"
#include "game/heroes/ItemIdEnum.h"
#include "game/heroes/ItemManager.h"

namespace game {

namespace {

constexpr int EnergyItemId = static_cast<int>(ItemIdEnum::Battle_Energy);

// The name becomes the prefix of the charge's reason text in ConsumeEnergy, so a change here
// changes those texts.
const char* TypeName(DailyMissionType type) {
    switch (type) {
    case DailyMissionType::NONE:
        return "NONE";
    case DailyMissionType::SPIDER:
        return "SPIDER";
    case DailyMissionType::STORY:
        return "STORY";
    case DailyMissionType::MINIGUN:
        return "MINIGUN";
    case DailyMissionType::RUNAWAy:
        return "RUNAWAy";
    case DailyMissionType::ROADOFTRIAL:
        return "ROADOFTRIAL";
    }
    return "";
}

} // namespace

void BattleEnergyManager::Init() {
    // Read before the module is loaded or created, because InitData takes its starting amounts
    // from this row.
    m_DrEnergy = DataTableUtility::GetDrBattleEnergy();
    ModuleStart::LoadOrCreate<BattleEnergyService>({.load = [this](std::string_view text) { LoadData(text); },
                                                    .create = [this] { InitData(); },
                                                    .save = [this] { return SaveData(); },
                                                    .saveWhen = ModuleStart::SaveWhen::Created});
}

void BattleEnergyManager::LoadData(std::optional<std::string_view> dataSource) {
    BattleEnergyService& service = BattleEnergyService::Instance();
    service.LoadData(dataSource);
    m_Record = service.Record;
    // The item's count replaces the one in the loaded record, so the item decides when the two
    // differ.
    GetCurrentEnergyNum();
}

void BattleEnergyManager::InitData() {
    if (!m_DrEnergy) return;
    ItemManager::Instance().AddItem(EnergyItemId, m_DrEnergy->Staminaupperlimit(), "体力初始化");
    GetCurrentEnergyNum();
    m_Record.DiamondBuyCount = m_DrEnergy->Diamondconsumptiontimes();
    m_Record.AdBuyCount = m_DrEnergy->Advertisingfrequency();
    m_Record.HangUpRefreshTime = GameClock::NextDayRefreshTime();
    // Zero dates: the first start fills the energy to its cap, so nothing has to recover.
    m_Record.RecoveryStartTime = fw::DateTime();
    m_Record.OneRecoveryEndTime = fw::DateTime();
}

bool BattleEnergyManager::SaveData() {
    BattleEnergyService& service = BattleEnergyService::Instance();
    service.Record = m_Record;
    const bool saved = service.SaveData();
    // The setting is a copy of the count; the result reports the service's save alone.
    if (fw::SettingComponent* setting = GameEntry::Setting())
        setting->SetInt("currentEnergy", m_Record.EnergyNum);
    return saved;
}

void BattleEnergyManager::Update() {
    UpdateBattleEnergy();
}

// Besides returning the count, this refreshes the cached value that GetRecoveryTime,
// IsEnoughEnergy and CheckEnergyFull read without asking the item store.
int BattleEnergyManager::GetCurrentEnergyNum() {
    m_Record.EnergyNum = static_cast<int>(ItemManager::Instance().GetItemNum(EnergyItemId));
    return m_Record.EnergyNum;
}

std::string BattleEnergyManager::GetEnergyText() {
    const int cap = m_DrEnergy.has_value() ? m_DrEnergy->Staminaupperlimit() : 0;
    return fmt::format("{0}/{1}", GetCurrentEnergyNum(), cap);
}

int BattleEnergyManager::GetRecoveryTime() const {
    if (!m_DrEnergy || m_Record.EnergyNum >= m_DrEnergy->Staminaupperlimit()) return 0;
    const long long left =
        (m_Record.OneRecoveryEndTime - GameClock::Now()).Ticks() / fw::TimeSpan::TicksPerSecond;
    // A point already due (the tick has not added it yet) or no interval running shows no countdown
    // instead of a negative or wrapped-around number of seconds.
    if (left <= 0) return 0;
    // Clamped before narrowing, so a far-off end time cannot overflow the int.
    return left > INT_MAX ? INT_MAX : static_cast<int>(left);
}

void BattleEnergyManager::RecoveryEnergy(int num, const std::string& reason) {
    if (!m_DrEnergy) return;
    GetCurrentEnergyNum();
    // With a cap of 30 and 28 held, a request for 5 adds 2.
    const int room = m_DrEnergy->Staminaupperlimit() - m_Record.EnergyNum;
    UpdateEnergy(num < room ? num : room, reason);
}

void BattleEnergyManager::UpdateEnergy(int num, const std::string& reason) {
    GetCurrentEnergyNum();
    // A zero change refreshes the cached count but neither touches the clock nor saves.
    if (num == 0) return;
    ItemManager& items = ItemManager::Instance();
    // The amount is widened before it is negated, since negating the smallest int would overflow.
    if (num > 0)
        items.AddItem(EnergyItemId, num, reason);
    else
        items.RemoveItem(EnergyItemId, -static_cast<long long>(num), reason);
    // Read again before CheckEnergyFull, which judges by the cached count.
    GetCurrentEnergyNum();
    CheckEnergyFull();
    SaveData();
}

// Stops the clock at the cap and starts one below it if none is running. A running interval is
// left alone: with 10 minutes per point, a charge at 12:00 sets the end to 12:10, and another at
// 12:04 does not move it.
void BattleEnergyManager::CheckEnergyFull() {
    if (!m_DrEnergy) return;
    if (m_Record.EnergyNum >= m_DrEnergy->Staminaupperlimit()) {
        m_Record.RecoveryStartTime = fw::DateTime();
        m_Record.OneRecoveryEndTime = fw::DateTime();
        return;
    }
    const fw::DateTime now = GameClock::Now();
    if (m_Record.RecoveryStartTime == fw::DateTime()) m_Record.RecoveryStartTime = now;
    if (m_Record.OneRecoveryEndTime == fw::DateTime()) {
        m_Record.OneRecoveryEndTime = now.AddMinutes(m_DrEnergy->Recoverytime());
        m_Record.RecoveryStartTime = now;
    }
}

void BattleEnergyManager::UpdateBattleEnergy() {
    if (!m_DrEnergy) return;
    const fw::DateTime now = GameClock::Now();
    const int cap = m_DrEnergy->Staminaupperlimit();
    GetCurrentEnergyNum();
    if (m_Record.EnergyNum >= cap) {
        if (m_Record.RecoveryStartTime != fw::DateTime() || m_Record.OneRecoveryEndTime != fw::DateTime()) {
            m_Record.RecoveryStartTime = fw::DateTime();
            m_Record.OneRecoveryEndTime = fw::DateTime();
        }
    } else if (m_Record.RecoveryStartTime == fw::DateTime()) {
        // Below the cap with no interval running (energy taken without a charge, or a record saved
        // that way): the interval begins now. Counting from the zero date would fill the cap at once.
        m_Record.RecoveryStartTime = now;
        m_Record.OneRecoveryEndTime = now.AddMinutes(m_DrEnergy->Recoverytime());
        SaveData();
    } else {
        const int interval = m_DrEnergy->Recoverytime();
        const long long minutes = (now - m_Record.RecoveryStartTime).Ticks() / fw::TimeSpan::TicksPerMinute;
        // Whole intervals count: 25 minutes at 10 per point give 2 points. An interval of zero or
        // less gives none and avoids the division.
        long long points = interval > 0 ? minutes / interval : 0;
        if (points > 0) {
            // With a cap of 30, 28 held and 5 points due, 2 are added and the clock stops. This
            // also keeps the value small enough for the cast to int after a long absence.
            if (m_Record.EnergyNum + points > cap) {
                points = cap - m_Record.EnergyNum;
                m_Record.RecoveryStartTime = fw::DateTime();
                m_Record.OneRecoveryEndTime = fw::DateTime();
            } else {
                // Set before RecoveryEnergy is called: if the points land exactly on the cap,
                // CheckEnergyFull inside that call clears both times again. Set afterwards, they
                // would leave a clock running at full energy.
                m_Record.RecoveryStartTime = now;
                m_Record.OneRecoveryEndTime = now.AddMinutes(interval);
            }
            RecoveryEnergy(static_cast<int>(points), "体力恢复");
            SaveData();
        }
    }
    // Runs whatever the energy level is. The counters are set, not added to, so three days away
    // give one day's purchases.
    if (now > m_Record.HangUpRefreshTime) {
        m_Record.HangUpRefreshTime = GameClock::NextDayRefreshTime();
        m_Record.DiamondBuyCount = m_DrEnergy->Diamondconsumptiontimes();
        m_Record.AdBuyCount = m_DrEnergy->Advertisingfrequency();
        SaveData();
    }
}

int BattleEnergyManager::BattleCost(DailyMissionType type) const {
    if (!m_DrEnergy) return 0;
    switch (type) {
    case DailyMissionType::NONE:
        return m_DrEnergy->Levelconsumption();
    case DailyMissionType::SPIDER:
    case DailyMissionType::STORY:
    case DailyMissionType::MINIGUN:
    case DailyMissionType::RUNAWAy:
    case DailyMissionType::ROADOFTRIAL:
        return m_DrEnergy->Dailycostconsumption();
    }
    return 0;
}

bool BattleEnergyManager::IsEnoughEnergy(DailyMissionType type) {
    const int value = static_cast<int>(type);
    // BattleCost gives 0 for a value outside the kinds, which would pass as affordable; this test
    // refuses it. A new kind numbered above 5 would be refused until the bound is raised.
    if (value < 0 || value > 5) return false;
    return m_Record.EnergyNum >= BattleCost(type);
}

bool BattleEnergyManager::Consume(int cost, const std::string& reason) {
    // Judged on the energy held now: a count left over from an earlier read could pass a charge
    // that the item removal then refuses, reporting a paid battle that took nothing.
    if (GetCurrentEnergyNum() - cost < 0) return false;
    // A cost equal to the energy held is accepted and leaves 0. A cost of 0 succeeds without a
    // save.
    UpdateEnergy(-cost, reason);
    return true;
}

bool BattleEnergyManager::ConsumeEnergy(DailyMissionType type) {
    return Consume(BattleCost(type), std::string(TypeName(type)) + "-战斗开始消耗体力");
}

// Judges by the cached count, whereas the charge itself rereads the item in Consume.
bool BattleEnergyManager::IsEnoughEnergyHangUp() {
    return m_DrEnergy.has_value() && m_Record.EnergyNum >= m_DrEnergy->Hangingconsumption();
}

bool BattleEnergyManager::ConsumeEnergyHangUp() {
    if (!m_DrEnergy) return false;
    return Consume(m_DrEnergy->Hangingconsumption(), "快速挂机-消耗体力");
}

bool BattleEnergyManager::ConsumeEnergySweep() {
    if (!m_DrEnergy) return false;
    return Consume(m_DrEnergy->Dailycostconsumption(), "日常本广告扫荡-消耗体力");
}

int BattleEnergyManager::NextDiamondPrice() const {
    // The counter holds the purchases left today and counts down, so the price rule receives the
    // remaining number, not the number already made.
    if (!m_DrEnergy || m_Record.DiamondBuyCount < 1) return -1;
    return BattleEnergyRule::DiamondPurchasePrice(*m_DrEnergy, m_Record.DiamondBuyCount);
}

bool BattleEnergyManager::DiamondBuyEnergy() {
    // Taken before the counter drops, so the price charged is the one shown. A price of 0 or more
    // also proves that the energy row is present, which the later access relies on.
    const int price = NextDiamondPrice();
    if (price < 0) return false;
    // The diamonds go first; if they cannot be taken, neither the counter nor the energy changes.
    if (!ItemManager::Instance().RemoveItem(ItemIdEnum::Diamond, price, "钻石购买体力")) return false;
    // Lowered before UpdateEnergy so that its save holds the new counter along with the energy.
    --m_Record.DiamondBuyCount;
    UpdateEnergy(m_DrEnergy->Diamondacquisition(), "钻石购买体力");
    return true;
}

bool BattleEnergyManager::AdBuyEnergy() {
    if (!m_DrEnergy || m_Record.AdBuyCount < 1) return false;
    --m_Record.AdBuyCount;
    // Like a diamond purchase, this may lift the energy above the cap, which stops the recovery
    // clock.
    UpdateEnergy(m_DrEnergy->Adacquisition(), "广告购买体力");
    return true;
}

} // namespace game
