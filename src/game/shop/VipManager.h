#pragma once
// VIP levels: experience from purchases raises the player's VIP grade through the rows of the VIP table;
// each grade holds a set of privileges that other features ask about. Kept in the "Vip" module.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/SingletonBase.h"
#include "game/campaign/DailyMissionType.h"
#include "game/data/meta/DRVip.h"
#include "game/data/meta/DRVipPrivilegeLib.h"
#include "game/database/DBRewardInfo.h"
#include "game/database/DBTypes.h"
#include "game/database/DBVipInfo.h"
#include "game/heroes/IVipRewards.h"
#include "game/heroes/VOItemInfo.h"
#include "game/heroes/VORewardInfo.h"
#include "game/heroes/VOUIItemInfo.h"
#include "game/shop/VOVipInfo.h"
#include "game/shop/VipPrevilegeEnum.h"

namespace game {

class VipManager : public SingletonBase<VipManager>, public IVipRewards {
    friend class SingletonBase<VipManager>;

public:
    // Takes every VIP row, then loads the VIP module, or builds the default record and saves it.
    void Init();
    // Lets the service load (from the given text on a cloud restore, else from the save file) and takes
    // its record.
    void LoadData(std::optional<std::string_view> sourceData = std::nullopt);
    // The default record: the first VIP row's id and grade, no experience, the daily pack due at once.
    void InitData();
    bool SaveData();
    // The VIP feature subscribes to nothing.
    void Clear() {}

    // Adds VIP experience, crossing as many levels as it pays for; a level-up fires DBVipUpgradeEvent
    // with the new row id. Saves.
    void CollectExp(int exp) override;

    // A VIP level gained since the last call opens the level-up tip (form 285) with the VIP id held
    // before it, and answers true; otherwise, or while the tip form cannot open, false (a level-up that
    // could not be shown stays pending). The reward form asks when it closes, the menu when it checks.
    bool ShowVipLevelUpTips();
    bool HasPendingLevelUp() const { return m_IsCanLevelUp; }
    // The VIP id held before the last experience gain.
    int GetBeforeVipId() const { return m_BeforeVipId; }

    // ---- The player's level ----
    int GetPlayerCurrentVipId() const;
    int GetPlayerCurrentVipGrade() const;
    int GetCurrentVipExp() const;
    // The id of the first VIP row of the grade, 0 for none.
    int GetPlayerVIpIdByGrade(int grade) const;
    bool IsVipLevelGreaterThan(int level) const;
    // How often the privilege gift was bought.
    int GetCommodityBuyTime(int id) const;
    // The daily package may be claimed now.
    bool HasFreeGift() const;
    // The current level has a daily package and it is due.
    bool IsShowRedtag_Daily() const;
    // The current level has a privilege gift not bought yet.
    bool IsShowRedtag_PrevilegeGift() const;
    // The view record of the VIP row with the id, kept as the shown record that the next claim or
    // purchase acts on (whichever form built it last); null, and the shown record kept, when no row
    // has the id.
    std::shared_ptr<VOVipInfo> GetVOVipInfo(int id);
    const std::shared_ptr<VOVipInfo>& GetCurrentShowVOInfo() const { return m_CurrentShowVOInfo; }

    // ---- Gifts of the shown level ----
    // Claims the shown level's daily package when it is the player's level and the package is due:
    // grants it ("vip每日礼包"), opens the reward form (111), fires DBVipReceiveEvent (0), saves; due
    // again at the next daily refresh.
    void CollectDaliyGift();
    // Buys the shown level's privilege gift for num diamonds (0: free). The form checks the limit and
    // the level. Too few diamonds change nothing and offer the quick buy when purchases may be offered.
    void BuyCommodity(int num);
    void BuySuccess();
    void BuyFailure();
    // The daily package is due from now.
    void UpdateTimeWhenUpgrade();

    // ---- Privilege effects (the held privileges of a type, read afresh each call) ----
    // Each held privilege of the type adds its bonus to the list (see AddRewardBonus).
    void VipBonus_Reward(std::vector<VOItemInfo>& reward, int type) const;
    void VipBonus_Reward(std::vector<VORewardInfo>& rewardList, int vipPrivilegeType) const override;
    void VipBonus_Reward(std::vector<VOUIItemInfo>& rewardList, int vipPrivilegeType) const;
    // A daily dungeon's rewards: spider, mini-gun, runaway and road of trial take their battle
    // privileges; the story dungeon and anything else none.
    void VipBonus_Reward(std::vector<VORewardInfo>& rewardList, DailyMissionType dailyMissionType) const;
    // The reward and after it the bonus of the first held privilege of the type (none for a hero).
    std::vector<DBRewardInfo> VipBonus_RewardNew(const DBRewardInfo& rewardInfo, int type) const;
    // count plus the first held privilege's value (truncated) of the type, or count.
    int VipBonus_Count(int count, int type) const;
    // A daily dungeon's challenge count: spider, mini-gun, runaway and road of trial take their count
    // privileges; the story dungeon and anything else none.
    int VipBonus_Count(int count, DailyMissionType dailyMissionType) const;
    // The privilege a daily dungeon of the type takes: its count privilege (count) or its reward
    // privilege; none for the story dungeon and any other type.
    static std::optional<VipPrevilegeEnum> DailyDungeonPrivilege(DailyMissionType type, bool count);
    // hanguptime (seconds) plus the first held privilege's hours of the type, or hanguptime.
    int VipBonus_Time(int hanguptime, int type) const;
    // True when any privilege of the type is in the current grade's privilege list.
    bool VipBonus_HasAds(int type) const;
    // The first held privilege's factor of the type and true; else 1 and false.
    bool VipBonus_SpeedUp(int type, float& speed) const;

    // One privilege's bonus on a list. A scaled privilege (Numerictype 1, a value in thousandths of the
    // count) adds a copy marked VIP of the truncated share, appended after the pass; a flat one adds its
    // truncated value to the count in place. RewardType [2, item] works on the first entry of the item;
    // any other on every entry. Heroes take no bonus; in a list of reward cells the first cell that is
    // not an ordinary item ends the pass without its copies.
    static void AddRewardBonus(std::vector<VOItemInfo>& reward, const DRVipPrivilegeLib& privilege);
    static void AddRewardBonus(std::vector<VORewardInfo>& rewardList, const DRVipPrivilegeLib& privilege);
    static void AddRewardBonus(std::vector<VOUIItemInfo>& rewardList, const DRVipPrivilegeLib& privilege);
    // A copy of the reward marked VIP carrying the bonus (RewardType 1: the scaled share or the flat
    // value; otherwise the reward's count), or nothing for a hero.
    static std::optional<DBRewardInfo> AddRewardBonus(const DBRewardInfo& reward,
                                                      const DRVipPrivilegeLib& privilege);

    const DBRef<DBVipInfo>& GetDBData() const override { return m_DBData; }
    // Every VIP row in table order.
    static std::vector<const DRVip*> GetAllDrData();

private:
    VipManager() = default;

    void CheckLevUp(int exp);
    const DRVip* CurrentRow() const;
    // The held privilege rows of a type, in table order.
    std::vector<const DRVipPrivilegeLib*> HeldPrivileges(int type) const;
    // A loaded record naming no VIP row takes the row of its grade, else the first.
    void MoveToExistingRow();

    DBRef<DBVipInfo> m_DBData;
    std::shared_ptr<VOVipInfo> m_CurrentShowVOInfo;
    bool m_IsCanLevelUp = false;
    int m_BeforeVipId = 0;
};

} // namespace game
