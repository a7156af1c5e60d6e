#pragma once
// Permanent advertisement removal: advertisements are off for good once an ad-free pack was bought or
// the VIP level holds a no-advertisement privilege. Counts the rewarded advertisements watched. Kept in
// the "PermanentAdFreeGift" module.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/SingletonBase.h"
#include "game/database/DBPermanentAdFreeGiftInfo.h"
#include "game/database/DBTypes.h"
#include "game/shop/VOPermanentAdFreeGiftInfo.h"

namespace fw {
class GameEventArgs;
class DateTime;
} // namespace fw

namespace game {

class DRRechargeLib;

class PermanentManager : public SingletonBase<PermanentManager> {
    friend class SingletonBase<PermanentManager>;

public:
    // Applies a paid order of an ad-free pack (recharge type 10) that was never granted, as a purchase
    // is applied; answers whether it was.
    bool RecoveryBuyResult(int rechargeId);
    // VIP privilege types that switch advertisements off in normal and in difficult chapters.
    static constexpr int NormalNoAdsPrivilege = 22;
    static constexpr int DifficultNoAdsPrivilege = 23;
    // Advertisement positions that never offer the ad-free packs.
    static const std::vector<int>& IgnorIds();

    // Listens to watched advertisements; loads the module, or builds and saves it; listens to VIP
    // level-ups. Running it again listens only once.
    void Init();
    // Lets the service load (from the given text on a cloud restore, else from the save file), takes its
    // record and checks it.
    void LoadData(std::optional<std::string_view> sourceData = std::nullopt);
    void InitData();
    bool SaveData();
    // A removal reached through a purchase or a VIP level becomes permanent.
    void CheckData();
    // Drops the record and stops listening.
    void Clear();

    // Advertisements are off.
    bool HasBuy() const;
    bool GetIsBuyGift() const { return m_DBData && m_DBData->IsBuyGift; }
    bool GetIsBuyPermanent() const { return m_DBData && m_DBData->IsBuyPermanent; }
    bool GetIsVipNoAdsDifficult() const { return m_DBData && m_DBData->IsVipNoAdsDifficult; }
    bool GetIsVIpNoAdsNomal() const { return m_DBData && m_DBData->IsVipNoAdsNomal; }
    // Refreshes the offered packs and opens the ad-removal offer (form 264) when purchase pages may be
    // offered and advertisements are still on; nothing otherwise. perType is not used.
    void OpenUiPermanentAdForm(int perType);
    int GetWatchAdCount() const { return m_DBData ? m_DBData->WatchAdCount : 0; }

    // ---- The offered packs ----
    // The packs in tab order: empty until the first refresh.
    static const std::vector<int>& PermanentIds() { return s_PermanentIds; }
    // Pack -> the VIP row whose privileges the offer shows beside it.
    static const std::map<int, int>& AdToVipDics();
    // The offered packs and their views, built again (with the store's prices of now). perType is not
    // used.
    void UpdatePermanentInfo(int perType);
    // The view of an offered pack, or null.
    std::shared_ptr<VOPermanentAdFreeGiftInfo> GetInfo(int permanentId) const;
    // Buys a pack through the store, with the purchase reports; refused once a pack was bought.
    void BuyPermanentAdFreeGift(int permanentId);
    // A purchase's answer: on success grants the pack's rewards ("免广告礼包:{id}", neither doubled nor
    // with VIP bonus), switches advertisements off, shows the rewards, fires DBPermanentAdFreeGiftEvent
    // and saves; answers whether it was applied.
    bool BuyResult(bool success, int permanentId, const std::vector<std::vector<int>>& info,
                   const std::string& msg);
    // The report position of a pack.
    static std::string BuyPosition(int permanentId);

    // ---- The two daily free gifts (no button offers them) ----
    bool HasFreeGift() const;
    // Gift 0 or 1 is due; false for any other index.
    bool HasFreeGift(int selectIndex) const;
    // Takes a due gift: 1000 money ("免广告-每日礼"), due again at the next daily refresh.
    void CollectFreeGift(int selectIndex);

    const DBRef<DBPermanentAdFreeGiftInfo>& GetDBData() const { return m_DBData; }

private:
    PermanentManager() = default;

    void SubscribeEvents();
    void UnsubscribeEvents();
    void SubscribeVipUpgrade();
    void UnsubscribeVipUpgrade();
    void WatchAdsEvent(void* sender, const fw::GameEventArgs& e);
    void OnVipUpGrade(void* sender, const fw::GameEventArgs& e);

    // The date of a free gift, or null for another index.
    fw::DateTime* FreeGiftDate(int selectIndex) const;

    DBRef<DBPermanentAdFreeGiftInfo> m_DBData;
    std::vector<const DRRechargeLib*> rechargeInfos;
    std::vector<std::shared_ptr<VOPermanentAdFreeGiftInfo>> permanentInfos;
    static std::vector<int> s_PermanentIds;
};

} // namespace game
