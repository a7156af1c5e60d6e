#pragma once
// Permanent advertisement removal: advertisements are off for good once an ad-free pack was bought or
// the VIP level holds a no-advertisement privilege. Counts the rewarded advertisements watched. Kept in
// the "PermanentAdFreeGift" module.
#include <optional>
#include <string_view>
#include <vector>

#include "game/base/SingletonBase.h"
#include "game/database/DBPermanentAdFreeGiftInfo.h"
#include "game/database/DBTypes.h"

namespace fw {
class GameEventArgs;
}

namespace game {

class PermanentManager : public SingletonBase<PermanentManager> {
    friend class SingletonBase<PermanentManager>;

public:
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
    // Opens the ad-removal offer (form 264) for the chapter difficulty when purchase pages may be
    // offered and advertisements are still on; nothing otherwise.
    void OpenUiPermanentAdForm(int perType) const;
    int GetWatchAdCount() const { return m_DBData ? m_DBData->WatchAdCount : 0; }

    const DBRef<DBPermanentAdFreeGiftInfo>& GetDBData() const { return m_DBData; }

private:
    PermanentManager() = default;

    void SubscribeEvents();
    void UnsubscribeEvents();
    void SubscribeVipUpgrade();
    void UnsubscribeVipUpgrade();
    void WatchAdsEvent(void* sender, const fw::GameEventArgs& e);
    void OnVipUpGrade(void* sender, const fw::GameEventArgs& e);

    DBRef<DBPermanentAdFreeGiftInfo> m_DBData;
};

} // namespace game
