// The quick offers at work: starting a purchase or a watch, granting it, and restoring a lost order.
#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/Log.h"
#include "framework/SettingComponent.h"
#include "framework/text/Text.h"
#include "game/core/Constant.h"
#include "game/core/GameClock.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/core/ISDKCalls.h"
#include "game/data/DataTableUtility.h"
#include "game/data/meta/DRRechargeLib.h"
#include "game/data/meta/DataTableUtilityShop.h"
#include "game/heroes/IVipRewards.h"
#include "game/heroes/NewRoleManager.h"
#include "game/heroes/RewardUtility.h"
#include "game/ui/CommonUtilityUI.h"
#include "game/ui/IShopServices.h"
#include "game/ui/QuickBuyOrGetItemManager.h"
#include "game/ui/UINotifyEventArgs.h"

namespace game {

namespace {

// The recharge type of the quick products.
constexpr int QuickRechargeType = 13;
// The level-up offer's advertisement placement.
constexpr int LevelUpAdPosition = 1010;

fw::SettingComponent* Settings() {
    return GameEntry::Setting();
}

// Without a setting component the player counts as not having paid.
bool HasPaid() {
    const fw::SettingComponent* settings = Settings();
    return settings != nullptr && settings->GetBool(Constant::Setting::IsPay, false);
}

// The quick product's row, or null (logged) when it has none.
const DRRechargeLib* QuickRow(int rechargeId) {
    const DRRechargeLib* row = DataTableUtility::LenientRow<DRRechargeLib>(rechargeId);
    if (row == nullptr) fw::Log::Error("快速购买的商品{0}在充值表中没有行", rechargeId);
    return row;
}

} // namespace

// The paid flag is read on each call, so the row can change between two calls once the player
// pays.
const DRRechargeLib& QuickBuyOrGetItemManager::GetCurrentQuickInfo() {
    return DataTableUtility::GetDRRechargeLib(HasPaid() ? PaidDiamondRow : FreeDiamondRow);
}

// True when the offer has a watch left and its cooldown is over. A default CdUseTime means that no
// cooldown was set; otherwise the clock must be strictly past it. With no stored record the answer
// is false.
bool QuickBuyOrGetItemManager::CanWatch(QuickType quickType) const {
    const DBRef<DBQuickBuyOrGetItemInfo> info = GetInfo(quickType);
    if (info == nullptr || info->Remaining_Ads_Count <= 0) return false;
    return info->CdUseTime == fw::DateTime() || GameClock::Now() > info->CdUseTime;
}

// A product without a row is logged and gives nothing; without a VIP service the call has no
// effect.
void QuickBuyOrGetItemManager::CollectVipExp(int rechargeId) {
    const DRRechargeLib* row = QuickRow(rechargeId);
    if (IVipRewards* vip = IVipRewards::Current(); vip != nullptr && row != nullptr)
        vip->CollectExp(row->VIPexperience());
}

// Starts a purchase or a watch and returns before either is settled; the outcome arrives in the
// callbacks below. A purchase pays for rechargeId, while a watch ignores that id and takes its
// reward from the offer itself. Quick types other than Diamond and LevelUp are ignored.
void QuickBuyOrGetItemManager::QuickBuyOrGetItem(QuickType quickType, bool isBuy, int rechargeId,
                                                 const std::string& pos,
                                                 std::function<void()> LevelUpCallBack) {
    if (quickType != QuickType::Diamond && quickType != QuickType::LevelUp) return;
    if (isBuy) {
        IShopServices::PayOrFail(rechargeId,
                                 [this, quickType, rechargeId, pos,
                                  callBack = std::move(LevelUpCallBack)](bool success, const std::string&) {
                                     if (!success) return;
                                     // For a bought level step the caller's callback does the
                                     // work, and UpdateQuickInfo is not called because its
                                     // level-up branch grants the advertisement's items. Diamonds
                                     // are granted directly. Both then earn the product's VIP
                                     // experience, and a failed payment earns nothing.
                                     if (quickType == QuickType::LevelUp) {
                                         if (callBack) callBack();
                                     } else {
                                         UpdateQuickInfo(QuickType::Diamond, true, pos);
                                     }
                                     CollectVipExp(rechargeId);
                                 });
        return;
    }
    // A watch is granted only while the offer has one left and is not cooling down: the form's button
    // is not the only way here.
    if (!CanWatch(quickType)) {
        fw::Log::Warning("快速获取{0}：今日次数已用完或冷却中，不能观看广告", static_cast<int>(quickType));
        return;
    }
    // With no ticket held there is nothing to choose, so the advertisement starts at once.
    if (IShopServices::TicketCount() < 1) {
        ShowAdvert(quickType, pos, std::move(LevelUpCallBack));
        return;
    }
    IShopServices* shop = IShopServices::Current();
    // Both lambdas copy the callback, because the shop decides which one runs. The first plays an
    // advertisement, the second grants the reward without one; either way UpdateQuickInfo tests
    // the count and cooldown again.
    shop->OpenTicketFormOrJustUse(
        [this, quickType, pos, LevelUpCallBack] { ShowAdvert(quickType, pos, LevelUpCallBack); },
        [this, quickType, pos, LevelUpCallBack] {
            if (UpdateQuickInfo(quickType, false, pos) && LevelUpCallBack) LevelUpCallBack();
        });
}

// Without an SDK nothing is shown and the callback never runs. The reward is given only in the
// SDK's answer, not when the advertisement starts.
void QuickBuyOrGetItemManager::ShowAdvert(QuickType quickType, const std::string& pos,
                                          std::function<void()> LevelUpCallBack) {
    ISDKCalls* sdk = GameEntry::SDKCalls();
    if (sdk == nullptr) return;
    const bool levelUp = quickType == QuickType::LevelUp;
    sdk->ShowAds(
        [this, quickType, pos, callBack = std::move(LevelUpCallBack)](bool success, const std::string&) {
            // The order of the tests matters: a failed advertisement uses up no watch, and the
            // callback runs only after a reward was really granted.
            if (success && UpdateQuickInfo(quickType, false, pos) && callBack) callBack();
        },
        levelUp ? "道具不足-广告道具" : "钻石不足-广告钻石", levelUp ? LevelUpAdPosition : 0);
}

// Grants the offer's reward and reports whether it did. A purchase skips the count and the
// cooldown altogether; a watch spends one of the day's count first. True means the reward was
// handed out and the refresh event fired, which callers use to decide whether to run their own
// callback.
bool QuickBuyOrGetItemManager::UpdateQuickInfo(QuickType quickType, bool isBuy, const std::string& pos) {
    if (quickType != QuickType::Diamond && quickType != QuickType::LevelUp) return false;
    if (!isBuy) {
        // Tested again here: a watch that started before the count ran out, or a second answer of one
        // advertisement, grants nothing more.
        if (!CanWatch(quickType)) {
            fw::Log::Warning("快速获取{0}：今日次数已用完或冷却中，本次观看不发放奖励",
                             static_cast<int>(quickType));
            return false;
        }
        DBRef<DBQuickBuyOrGetItemInfo> info = GetInfo(quickType);
        // With 3 watches left the count drops to 2 and a cooldown begins. With 1 left it drops to
        // 0 and CdUseTime stays as it was, since a count of 0 already blocks further watches.
        --info->Remaining_Ads_Count;
        if (info->Remaining_Ads_Count > 0) {
            const int cooldown = quickType == QuickType::LevelUp ? LevelUpCooldownSeconds
                                                                 : GetCurrentQuickInfo().RefreshTime();
            info->CdUseTime = GameClock::Now().AddSeconds(cooldown);
        }
        // Saved before the reward is granted, so a count already spent is not available again
        // after a restart.
        SaveData();
    }
    std::vector<std::vector<int>> rewards;
    std::string method;
    if (quickType == QuickType::LevelUp) {
        if (AdsRewards.empty() || AdsRewards.front().empty()) {
            fw::Log::Error("快速获取道具：没有设置奖励，无法发放");
            return false;
        }
        rewards = AdsRewards;
        // The reason is the caller's position followed by the first number of the first reward,
        // which the test above has shown to exist.
        method = fw::Text::Format("道具不足-{0}{1}", pos, AdsRewards.front().front());
    } else {
        rewards = GetCurrentQuickInfo().RechargeItem();
        method = "钻石不足-" + pos;
    }
    CommonUtilityUI::ShowGetReward(RewardUtility::ReceiveReward(rewards, method, false, 0, false));
    // Fired after the reward and the count are updated, so a listener that redraws on it reads the
    // new state.
    FireGameEvent(this, UINotifyEventArgs::Create(UINotifyType::PropRefresh, {}));
    return true;
}

// ---- Lost orders ----

bool QuickBuyOrGetItemManager::RecoveryBuyResult(int rechargeId) {
    // Grants a paid order that was never delivered and returns whether anything was given. Only
    // products of the quick recharge type are accepted; an unknown id is logged by QuickRow and
    // refused.
    const DRRechargeLib* row = QuickRow(rechargeId);
    if (row == nullptr || row->RechargeType() != QuickRechargeType) return false;
    if (rechargeId == PaidDiamondRow || rechargeId == FreeDiamondRow) {
        // The pack paid for, with its VIP experience; the day's watches are not touched.
        CommonUtilityUI::ShowGetReward(RewardUtility::ReceiveReward(row->RechargeItem(), RecoveredReason));
        CollectVipExp(rechargeId);
        return true;
    }
    // A level step: for the hero it was bought for, else for the first unlocked hero whose hero, then
    // weapon, level row sells it.
    std::optional<PendingLevelUp> pending;
    if (fw::SettingComponent* settings = Settings()) pending = ReadPendingLevelUp(*settings);
    bool applied = false;
    // A pending record for this product decides alone: if its step cannot be applied, no other
    // hero is searched. A record for another product, or none, leads to the search.
    if (pending && pending->productId == rechargeId) {
        applied = ApplyLevelStep(pending->levelType, pending->roleId);
    } else {
        NewRoleManager& roles = NewRoleManager::Instance();
        // The type is the outer loop, so every unlocked hero's own level is tried before any
        // weapon. If hero 2's weapon and hero 5's level both sell the product, hero 5 gets the
        // step.
        for (const GrowthLevelType type : {GrowthLevelType::Hero, GrowthLevelType::Weapon}) {
            for (const int roleId : roles.GetAllUnlockRoles().Keys()) {
                int sold = 0;
                // Only the lookup is inside the try, so an exception thrown while the step is
                // applied still reaches the caller.
                try {
                    sold = type == GrowthLevelType::Hero ? roles.GetCurrentRoleRechargeId(roleId)
                                                         : roles.GetCurrentWeaponRechargeId(roleId);
                } catch (const std::exception&) {
                    continue; // a hero past its last level row sells nothing
                }
                if (sold == rechargeId) {
                    applied = ApplyLevelStep(type, roleId);
                    break;
                }
            }
            // The break above leaves only the loop over heroes; this one keeps a successful hero
            // step from being followed by a weapon step for the same order.
            if (applied) break;
        }
    }
    // No VIP experience is given for an order that raised no level.
    if (!applied) {
        fw::Log::Error("QuickBuyOrGetItemManager.RecoveryBuyResult: 订单{0}没有可补发的升级", rechargeId);
        return false;
    }
    CollectVipExp(rechargeId);
    return true;
}

// Raises one level for an unlocked hero or the hero's weapon, then removes the pending record so
// that it cannot be used for a second step. A locked hero or an unknown type returns false and
// leaves the record in place.
bool QuickBuyOrGetItemManager::ApplyLevelStep(GrowthLevelType levelType, int roleId) {
    NewRoleManager& roles = NewRoleManager::Instance();
    if (!roles.IsRoleUnlock(roleId)) return false;
    if (levelType == GrowthLevelType::Hero) {
        roles.RoleLevelUpByMoney(roleId);
    } else if (levelType == GrowthLevelType::Weapon) {
        roles.WeaponLevelUpByMoney(roleId);
    } else {
        return false;
    }
    ClearPendingLevelUp();
    return true;
}

// ---- The pending level step ----

void QuickBuyOrGetItemManager::WritePendingLevelUp(const PendingLevelUp& pending) {
    // The record is one string of three numbers, so product 7, type 2, hero 12 becomes "7,2,12".
    // It is saved at once so that it survives a restart before the order is settled.
    // ReadPendingLevelUp parses the same order of fields, so the two must change together.
    fw::SettingComponent* settings = Settings();
    if (settings == nullptr) return;
    settings->SetString(PendingLevelUpKey,
                        fw::Text::Format("{0},{1},{2}", pending.productId,
                                         static_cast<int>(pending.levelType), pending.roleId));
    settings->Save();
}

void QuickBuyOrGetItemManager::ClearPendingLevelUp() {
    fw::SettingComponent* settings = Settings();
    // The test spares a save when there is nothing to remove.
    if (settings == nullptr || !settings->Has(PendingLevelUpKey)) return;
    settings->Remove(PendingLevelUpKey);
    settings->Save();
}

// Parses the stored record and checks it against the recharge table and the unlocked heroes. The
// first problem found goes into why, and any problem removes the record, so a bad value is
// reported once rather than on each read.
std::optional<QuickBuyOrGetItemManager::PendingLevelUp>
QuickBuyOrGetItemManager::ReadPendingLevelUp(fw::SettingComponent& settings) {
    if (!settings.Has(PendingLevelUpKey)) return std::nullopt;
    const std::string text = settings.GetString(PendingLevelUpKey);
    std::vector<int> values;
    std::string why;
    std::size_t start = 0;
    // The bound includes text.size() so that a trailing comma counts: "7,2," leaves start at 4,
    // equal to the size, and the empty last part is rejected as not a number.
    while (why.empty() && start <= text.size()) {
        // Without a further comma find returns npos, which min cuts to the text's size; start then
        // becomes size + 1 and ends the loop.
        const std::size_t end = std::min(text.find(',', start), text.size());
        const std::string part = text.substr(start, end - start);
        std::size_t used = 0;
        try {
            // Throws both for text without a leading number and for one outside the range of int;
            // the two are treated alike.
            values.push_back(std::stoi(part, &used));
        } catch (const std::exception&) {
            used = 0;
        }
        // std::stoi stops at the first character that is no digit: "12x" yields 12 with used 2 of
        // 3, so comparing the lengths is what rejects it.
        if (used == 0 || used != part.size()) why = "「" + part + "」不是整数";
        start = end + 1;
    }
    PendingLevelUp pending;
    // The count is checked before values[0] to values[2] are read.
    if (why.empty() && values.size() != 3) why = "应为“商品,升级类型,角色id”三个数";
    if (why.empty()) {
        // The cast accepts any integer, so levelType is meaningful only after the test against
        // Hero and Weapon below.
        pending = {values[0], static_cast<GrowthLevelType>(values[1]), values[2]};
        const DRRechargeLib* row = DataTableUtility::LenientRow<DRRechargeLib>(pending.productId);
        // The two diamond packs share the recharge type with the level steps and must be excluded
        // by id.
        if (row == nullptr || row->RechargeType() != QuickRechargeType ||
            pending.productId == PaidDiamondRow || pending.productId == FreeDiamondRow)
            why = fw::Text::Format("商品{0}不是升级商品", pending.productId);
        else if (pending.levelType != GrowthLevelType::Hero && pending.levelType != GrowthLevelType::Weapon)
            why = fw::Text::Format("升级类型{0}不是1或2", values[1]);
        else if (!NewRoleManager::Instance().IsRoleUnlock(pending.roleId))
            why = fw::Text::Format("角色{0}未解锁", pending.roleId);
    }
    if (why.empty()) return pending;
    fw::Log::Warning("设置{0}的值无效（{1}），已清除", PendingLevelUpKey, why);
    settings.Remove(PendingLevelUpKey);
    settings.Save();
    return std::nullopt;
}

} // namespace game
