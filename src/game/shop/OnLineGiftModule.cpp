#include "game/shop/OnLineGiftModule.h"

#include "game/core/GameClock.h"
#include "game/data/meta/DataTableUtilityShop.h"
#include "game/shop/MallManager.h"

namespace game {

void OnLineGiftModule::InitData() {
    DBData() = MakeDB<DBOnLineGiftInfo>();
    DBData()->NextRefreshTime = GameClock::NextDayRefreshTime();
    const std::vector<const DRRechargeLib*> rows =
        DataTableUtility::GetDRRechargeLibByType(MallManager::OnLineRechargeType);
    if (rows.empty()) {
        // No online gift on sale: the chain is finished from the start.
        DBData()->CurrentGiftID = -1;
        DBData()->RemainingTime = fw::TimeSpan::Zero();
        return;
    }
    DBData()->CurrentGiftID = rows.front()->Id();
    DBData()->RemainingTime = fw::TimeSpan::FromSeconds(rows.front()->RefreshTime());
}

void OnLineGiftModule::Update() {
    if (DBData()->RemainingTime > fw::TimeSpan::Zero()) {
        DBData()->RemainingTime -= fw::TimeSpan::FromSeconds(1);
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

} // namespace game
