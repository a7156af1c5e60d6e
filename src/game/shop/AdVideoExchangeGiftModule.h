#pragma once
// The gifts earned by watched advertisements (recharge type 8; the Daric gift 100001). Once the Daric
// gift is unlocked, every rewarded advertisement that plays to the end counts towards every such gift;
// the counts are never reset.
#include <memory>

#include "framework/GameEventArgs.h"
#include "game/shop/MallModuleBase.h"
#include "game/shop/VOAdVideoGiftData.h"

namespace game {

class AdVideoExchangeGiftModule : public MallModuleBase<DBAdVideoExchangeGiftInfo, VOAdVideoGiftData> {
public:
    static constexpr int DaricGiftId = 100001;
    static constexpr const char* GrantLabel = "达理克礼包礼包";

    void InitData() override;
    // Listens to the finished advertisements (dropping an earlier subscription first); Unsubscribe ends
    // it.
    void Subscribe();
    void Unsubscribe();

    // The gift has been granted fewer times than its row's RechargeTimes.
    bool HasGift(int id) const;
    // The gift form has shown itself once for this gift.
    bool IsPopup(int id) const;
    void SetPopupData(int id);
    // The advertisements counted for the gift (0 when unknown).
    int GetCurrentPlayNum(int id) const;
    std::shared_ptr<VOAdVideoGiftData> GetVOData(int id) const;
    // One advertisement for the gift; the one that completes its count grants it.
    void PlayVideo(std::shared_ptr<VOAdVideoGiftData> item);
    // Enough advertisements were counted for the Daric gift.
    bool IsCanGetDaricGift() const;
    // Below the count: opens the Daric gift form (263) with the gift's view. At the count, with autoBuy:
    // grants the gift and shows its rewards without the form; without autoBuy nothing.
    void OpenDaricGift(bool autoBuy);

private:
    void RefreshGift(void* sender, const fw::GameEventArgs& e);
};

} // namespace game
