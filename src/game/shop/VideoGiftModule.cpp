#include "game/shop/VideoGiftModule.h"

#include "game/core/GameClock.h"
#include "game/data/meta/DataTableUtilityShop.h"
#include "game/shop/MallManager.h"

namespace game {

void VideoGiftModule::InitData() {
    DBData() = MakeDB<DBVideoGiftInfo>();
    DBData()->NextRefreshTime = GameClock::NextDayRefreshTime();
    const fw::DateTime now = GameClock::Now();
    for (const DRRechargeLib* row : DataTableUtility::GetDRRechargeLibByType(MallManager::VideoRechargeType))
        DBData()->CDTime[row->Id()] = now;
}

void VideoGiftModule::Update() {
    const fw::DateTime now = GameClock::Now();
    bool cooled = false;
    for (auto& [id, time] : DBData()->CDTime) {
        if (time != fw::DateTime() && time < now) {
            time = fw::DateTime();
            cooled = true;
        }
    }
    if (cooled) {
        SaveData();
        FireGiftRefresh(MallManager::VideoGiftType);
    }
    if (now > DBData()->NextRefreshTime) {
        InitData();
        SaveData();
        FireGiftRefresh(MallManager::VideoGiftType);
    }
}

} // namespace game
