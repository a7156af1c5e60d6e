/*
 * Counts down to the current gift of a chain and moves along the chain as gifts are collected.
 * Update runs the countdown, CollectGift passes a finished one to BuyResult, and BuySuccess picks
 * the next gift before the base class grants and saves. The position and the time left live in the
 * record, so each change of gift has to set both, except at the end of the chain.
 */
#include "game/shop/OnLineGiftModule.h"

#include <algorithm>

#include "game/core/GameClock.h"
#include "game/data/meta/DataTableUtilityShop.h"
#include "game/shop/MallManager.h"

namespace game {

namespace {

std::vector<const DRRechargeLib*> Chain() {
    return DataTableUtility::GetDRRechargeLibByType(MallManager::OnLineRechargeType);
}

constexpr const char* CollectLabel = "商店在线礼包";

} // namespace

void OnLineGiftModule::InitData() {
    DBData() = MakeDB<DBOnLineGiftInfo>();
    ResetGift();
}

void OnLineGiftModule::ResetGift() {
    // Only the restart time, the gift and its countdown are set here; the purchase counts stay,
    // and it is InitData's new record that clears them.
    DBData()->NextRefreshTime = GameClock::NextDayRefreshTime();
    const std::vector<const DRRechargeLib*> rows = Chain();
    if (rows.empty()) {
        // No online gift on sale: the chain is finished from the start.
        DBData()->CurrentGiftID = Finished;
        DBData()->RemainingTime = fw::TimeSpan::Zero();
        return;
    }
    DBData()->CurrentGiftID = rows.front()->Id();
    DBData()->RemainingTime = fw::TimeSpan::FromSeconds(rows.front()->RefreshTime());
}

void OnLineGiftModule::Update() {
    if (DBData()->RemainingTime > fw::TimeSpan::Zero()) {
        // Takes off one second per call whatever time really passed, so the countdown is right
        // only if Update runs once a second.
        DBData()->RemainingTime -= fw::TimeSpan::FromSeconds(1);
        // Tested inside the countdown branch, so reaching zero is saved and announced once and not
        // again on later ticks.
        if (DBData()->RemainingTime <= fw::TimeSpan::Zero()) {
            SaveData();
            FireGiftRefresh(MallManager::OnLineGiftType);
        }
    }
    if (GameClock::Now() > DBData()->NextRefreshTime) {
        InitData();
        SaveData();
        FireGiftRefresh(MallManager::OnLineGiftType);
    }
}

fw::TimeSpan OnLineGiftModule::GetTimeSpan() const {
    return DBData() ? DBData()->RemainingTime : fw::TimeSpan::Zero();
}

bool OnLineGiftModule::HasReward() const {
    return DBData() && DBData()->RemainingTime <= fw::TimeSpan::Zero() && DBData()->CurrentGiftID != Finished;
}

std::shared_ptr<VOOnLineGiftInfo> OnLineGiftModule::GetVOOnLineInfo() const {
    const std::vector<const DRRechargeLib*> rows = Chain();
    if (rows.empty() || !DBData()) return nullptr;
    // The last row is the fallback for an id that matches no row, which covers Finished (-1).
    const DRRechargeLib* shown = rows.back();
    for (const DRRechargeLib* row : rows)
        if (row->Id() == DBData()->CurrentGiftID) shown = row;
    auto view = std::make_shared<VOOnLineGiftInfo>();
    view->Init(*shown);
    return view;
}

bool OnLineGiftModule::CollectGift(std::shared_ptr<VOOnLineGiftInfo> item) {
    const bool ready =
        item && item->Id == DBData()->CurrentGiftID && DBData()->RemainingTime <= fw::TimeSpan::Zero();
    if (!item) return false;
    // A gift that is not ready goes in as a failed purchase: nothing is counted or granted and the
    // answer is false.
    return BuyResult(ready, item, "", CollectLabel, "商店", CollectLabel);
}

void OnLineGiftModule::BuySuccess(ViewRef vOCommodityInfo, const std::string& buyPos,
                                  const std::string& purType, const std::string& purName) {
    const std::vector<const DRRechargeLib*> rows = Chain();
    const auto at =
        std::ranges::find_if(rows, [&](const DRRechargeLib* r) { return r->Id() == vOCommodityInfo->Id; });
    if (at != rows.end()) {
        // BuyResult has already counted this collection. With RechargeTimes 2, the first one gives
        // 1 < 2 and restarts the same gift's time; the second gives 2 < 2, which is false, and the
        // chain moves on.
        if (GetCommodityBuyTimes((*at)->Id()) < (*at)->RechargeTimes()) {
            DBData()->RemainingTime = fw::TimeSpan::FromSeconds((*at)->RefreshTime());
        } else if (at + 1 != rows.end()) {
            DBData()->CurrentGiftID = (*(at + 1))->Id();
            DBData()->RemainingTime = fw::TimeSpan::FromSeconds((*(at + 1))->RefreshTime());
        } else {
            DBData()->CurrentGiftID = Finished;
        }
    }
    // Called last because it saves the mall, and the save must hold the new position and countdown
    // along with the count.
    MallModuleBase::BuySuccess(vOCommodityInfo, buyPos, purType, purName);
}

} // namespace game
