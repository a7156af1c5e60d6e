#pragma once
// A video gift's view: counted by the video-gift module, its reward chosen by the player's level, its
// cool-down and its daily allowance.
#include "framework/time/DateTime.h"
#include "game/shop/VOMallBaseInfo.h"

namespace game {

class VOVideoGiftInfo : public VOMallBaseInfo {
public:
    // The free-diamonds gift's store type: its allowance is the passed stages' advertisement count.
    static constexpr int DiamondStoretype = 2;

    // The cool-down's end when the view was built; the zero time when ready.
    fw::DateTime CDTiem;
    // The counts of the rewards added up.
    int RewardNum() const;

    using VOMallBaseInfo::Init;
    void Init(const DRRechargeLib& row) override;
    // The allowance of a gift of store type 2 is the StoreAdsDiamondCount of the highest passed normal
    // stage (the first stage's when none is passed); any other has its RechargeTimes raised by the VIP
    // privilege 12.
    void Init(const DRRechargeLib& row, int Storetype) override;
};

} // namespace game
