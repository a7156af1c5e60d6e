#pragma once
// The advertisement gifts (recharge type 3): a daily allowance per gift and a cool-down after each
// attempt, all reset at the daily refresh. A gift is paid for by a rewarded advertisement or a ticket.
#include <memory>
#include <string>
#include <vector>

#include "framework/time/DateTime.h"
#include "game/shop/MallModuleBase.h"
#include "game/shop/VOVideoGiftInfo.h"

namespace game {

class VideoGiftModule : public MallModuleBase<DBVideoGiftInfo, VOVideoGiftInfo> {
public:
    void InitData() override;
    void Update() override;

    // The end of the gift's cool-down; the zero time when ready or unknown.
    fw::DateTime GetCDTime(int id) const;
    // A view per gift, in table order.
    std::vector<std::shared_ptr<VOVideoGiftInfo>> GetAllVOVideoInfo() const;
    // The gift has uses left today by its row's RechargeTimes and its cool-down has passed.
    bool HasRed(int diamondGiftId) const;
    // One attempt: a rewarded advertisement for pos and adPos, or, with useTicket (and no ad removal),
    // the choice of a ticket. The answer counts and grants on success, and starts the cool-down either
    // way. Nothing when the gift has no use left or is cooling down; an advertisement that could not
    // start (no network, no video) starts nothing either.
    void PlayVideo(std::shared_ptr<VOVideoGiftInfo> item, const std::string& pos, int adPos, bool useTicket);

private:
    void Complete(const std::shared_ptr<VOVideoGiftInfo>& item, bool success, const std::string& message,
                  const std::string& pos);
};

} // namespace game
