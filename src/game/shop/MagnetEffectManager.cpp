/*
 * Keeps two moments in m_Record, the end of the bought perk and the time the free gift is next
 * due, and answers each question about the perk by comparing them with the game clock, so the code
 * needs no tick and no separate active flag. A purchase or a taken gift moves one moment, saves,
 * and then notifies, so listeners already see the new state. Moments still held in the settings
 * store are moved into the record after a load.
 */
#include "game/shop/MagnetEffectManager.h"
#include "game/core/ModuleStart.h"

#include <string>

#include "engine/core/Log.h"
#include "framework/SettingComponent.h"
#include "game/core/Constant.h"
#include "game/core/GameClock.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/database/MagnetEffectService.h"
#include "game/heroes/ItemIdEnum.h"
#include "game/heroes/RewardUtility.h"
#include "game/shop/MallPurchaseRoad.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/UINotifyEventArgs.h"

namespace game {

namespace {

// The daily free gift: 1000 coins.
constexpr int FreeGiftMoney = 1000;

void NotifyMagnetEffect(void* sender) {
    FireGameEvent(sender, UINotifyEventArgs::Create(UINotifyType::UpdateMagnetEffect, {}));
}

// Moves one old settings value into a module moment; true when the key was there.
bool MoveOldSetting(fw::SettingComponent& settings, const char* key, fw::DateTime& into) {
    // A missing key leaves the target moment untouched and reports false, so a start with nothing
    // to move causes no save.
    if (!settings.Has(key)) return false;
    const std::string text = settings.GetString(key, GameClock::Now().ToString());
    if (std::optional<fw::DateTime> value = fw::DateTime::ParseInvariant(text)) {
        into = *value;
    } else {
        // The text is kept in the log; the module's own moment stays.
        engine::Logger::Write(engine::LogLevel::Error,
                              std::string("MagnetEffectManager => 设置") + key + "的时间无法读取：" + text);
    }
    // The key goes even when its text could not be read, so the error is logged once and not on
    // every start. The true below then makes the caller save the removal.
    settings.Remove(key);
    return true;
}

} // namespace

void MagnetEffectManager::Init() {
    ModuleStart::LoadOrCreate<MagnetEffectService>({.load = [this](std::string_view text) { LoadData(text); },
                                                    .loaded = [this] { CheckData(); },
                                                    .create = [this] { InitData(); },
                                                    .save = [this] { return SaveData(); }});
}

void MagnetEffectManager::LoadData(std::optional<std::string_view> dataSource) {
    MagnetEffectService& service = MagnetEffectService::Instance();
    service.LoadData(dataSource);
    m_Record = service.Record;
}

void MagnetEffectManager::InitData() {
    // One reading serves both moments. The perk needs an end later than now, so it is off, while
    // the gift accepts a moment equal to now, so it is due at once.
    const fw::DateTime now = GameClock::Now();
    m_Record.FreeGiftReceive = now;
    m_Record.BuyMagnetEffectRefreshTime = now;
}

bool MagnetEffectManager::SaveData() {
    MagnetEffectService& service = MagnetEffectService::Instance();
    // The service writes its own copy, so a change to m_Record reaches the save file only through
    // here.
    service.Record = m_Record;
    return service.SaveData();
}

void MagnetEffectManager::CheckData() {
    fw::SettingComponent* settings = GameEntry::Setting();
    if (settings == nullptr) return;
    bool moved = MoveOldSetting(*settings, Constant::Setting::MagnetEffectFreeGiftRefreshTime,
                                m_Record.FreeGiftReceive);
    // The call stands left of the || on purpose: with moved first, a successful first move would
    // short-circuit and the second key would never be read.
    moved = MoveOldSetting(*settings, Constant::Setting::BuyMagnetEffectRefreshTime,
                           m_Record.BuyMagnetEffectRefreshTime) ||
            moved;
    if (moved) {
        // The moments reach the module first, so a stop in between moves them again next time.
        SaveData();
        settings->Save();
    }
}

bool MagnetEffectManager::IsCanUseMagnetEffect() const {
    // The comparison is strict: at the exact end moment the perk is already over and can be bought
    // again.
    return m_Record.BuyMagnetEffectRefreshTime > GameClock::Now();
}

bool MagnetEffectManager::IsCanBuyMagnetEffect() const {
    return !IsCanUseMagnetEffect();
}

bool MagnetEffectManager::HasFreeGift() const {
    return !IsCanUseMagnetEffect() && m_Record.FreeGiftReceive <= GameClock::Now();
}

void MagnetEffectManager::BuyMagnetEffect() {
    MallPurchaseRoad::Pay(std::to_string(ProductId), [this](bool success, const std::string& message) {
        BuyMagnetEffectResult(success, message);
    });
}

void MagnetEffectManager::BuyMagnetEffectResult(bool success, const std::string& message) {
    (void)message;
    if (!success) return;
    // Counted from now: with two days still left, a purchase gives an end seven days away, not
    // nine.
    m_Record.BuyMagnetEffectRefreshTime = GameClock::Now().AddDays(PerkDays);
    SaveData();
    NotifyMagnetEffect(this);
    CommonUtilityUI::FlyUIText(LocalizedText("text_Warorder_SUCCESSFUL"));
}

bool MagnetEffectManager::RecoveryBuyResult(int rechargeId) {
    (void)rechargeId;
    // The row id is not needed, since the perk has a single product. The true tells
    // MallManager::RecoverBuy that the order is settled and need not be kept.
    BuyMagnetEffectResult(true, "");
    return true;
}

bool MagnetEffectManager::GetFreeGift() {
    // Tested here, not only by the form: a second press, or one while the perk runs, grants nothing.
    if (!HasFreeGift()) return false;
    std::shared_ptr<CommonGetRewardFormData> reward = RewardUtility::ReceiveReward(
        RewardUtility::Entry{RewardUtility::ItemKind, static_cast<int>(ItemIdEnum::Bill), FreeGiftMoney},
        "磁吸效益每日礼包");
    CommonUtilityUI::ShowGetReward(reward);
    // From here until the next refresh HasFreeGift is false, which is what makes a second call
    // return early.
    m_Record.FreeGiftReceive = GameClock::NextDayRefreshTime();
    SaveData();
    NotifyMagnetEffect(this);
    return true;
}

} // namespace game
