#pragma once
// The online gifts (recharge type 7): a chain of gifts, each collectable after its own time of running
// game (menu and battle alike) and as often as its RechargeTimes, restarted at the daily refresh.
#include <memory>

#include "framework/time/TimeSpan.h"
#include "game/shop/MallModuleBase.h"
#include "game/shop/VOOnLineGiftInfo.h"

namespace game {

class OnLineGiftModule : public MallModuleBase<DBOnLineGiftInfo, VOOnLineGiftInfo> {
public:
    // The chain's end.
    static constexpr int Finished = -1;

    void InitData() override;
    void Update() override;

    // Starts the chain again at its first gift and sets the next restart.
    void ResetGift();
    // Running time left until the current gift can be collected.
    fw::TimeSpan GetTimeSpan() const;
    // The current gift can be collected now.
    bool HasReward() const;
    // The current gift's view; once the chain is finished, the last gift's (shown as finished).
    std::shared_ptr<VOOnLineGiftInfo> GetVOOnLineInfo() const;
    // Collects the gift when it is the current one and its time has run out; answers whether it did.
    bool CollectGift(std::shared_ptr<VOOnLineGiftInfo> item);

    void BuySuccess(ViewRef vOCommodityInfo, const std::string& buyPos, const std::string& purType,
                    const std::string& purName) override;
};

} // namespace game
