#pragma once
// VIP levels: experience from purchases raises the player's VIP grade through the rows of the VIP table;
// each grade holds a set of privileges that other features ask about. Kept in the "Vip" module.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/SingletonBase.h"
#include "game/data/meta/DRVip.h"
#include "game/database/DBTypes.h"
#include "game/database/DBVipInfo.h"
#include "game/heroes/IVipRewards.h"
#include "game/heroes/VORewardInfo.h"
#include "game/heroes/VOUIItemInfo.h"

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
    // Adds the player's VIP bonus of a privilege type to a reward list. The privileges' bonus rewards
    // are not offered yet: the list stays as it is.
    void VipBonus_Reward(std::vector<VORewardInfo>& rewardList, int vipPrivilegeType) const override {
        (void)rewardList;
        (void)vipPrivilegeType;
    }

    // Adds the player's VIP bonus of a privilege type to a list of reward cells: for every held privilege
    // of the type, a scaled privilege (value per thousand of the count) appends a copy marked IsVip, a
    // flat one adds its value to the count. A one-item privilege (reward type 2) works on the first
    // cell of its item, an ordinary item only; any other works on every cell in order, and the first
    // cell that is not an ordinary item ends that privilege's pass without its copies.
    void VipBonus_Reward(std::vector<VOUIItemInfo>& rewardList, int vipPrivilegeType) const;

    // A VIP level gained since the last call opens the level-up tip (form 285) with the VIP id held
    // before it, and answers true; otherwise, or while the tip form cannot open, false (a level-up that
    // could not be shown stays pending). The reward form asks when it closes, the menu when it checks.
    bool ShowVipLevelUpTips();
    bool HasPendingLevelUp() const { return m_IsCanLevelUp; }

    int GetPlayerCurrentVipId() const;
    int GetPlayerCurrentVipGrade() const;
    int GetCurrentVipExp() const;
    // True when any privilege of the type is in the current grade's privilege list.
    bool VipBonus_HasAds(int type) const;
    // The battle speed-up of a privilege type and its factor. No VIP grade offers a speed-up yet: false,
    // with the factor 1.
    bool VipBonus_SpeedUp(int type, float& factor) const {
        (void)type;
        factor = 1.f;
        return false;
    }
    // The current VIP level's daily pack is due. Answers false until the VIP page's daily pack is built.
    bool IsShowRedtag_Daily() const { return false; }

    const DBRef<DBVipInfo>& GetDBData() const override { return m_DBData; }
    // Every VIP row in table order.
    static std::vector<const DRVip*> GetAllDrData();

private:
    VipManager() = default;

    void CheckLevUp(int exp);
    const DRVip* CurrentRow() const;

    DBRef<DBVipInfo> m_DBData;
    bool m_IsCanLevelUp = false;
    int m_BeforeVipId = 0;
};

} // namespace game
