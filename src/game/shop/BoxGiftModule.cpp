#include "game/shop/BoxGiftModule.h"

#include "engine/core/Log.h"
#include "game/core/GameClock.h"
#include "game/data/meta/DataTableUtilityShop.h"
#include "game/shop/MallManager.h"

namespace game {

std::vector<const DRRechargeLib*> BoxGiftModule::ChestRows() {
    return DataTableUtility::GetDRRechargeLibByType(MallManager::BoxRechargeType);
}

void BoxGiftModule::InitData() {
    DBData() = MakeDB<DBBoxGiftInfo>();
    DBData()->Box0RefreshTimeDay = GameClock::NextDayRefreshTime();
    DBData()->Box0RefreshTime = fw::DateTime();
    const std::vector<const DRRechargeLib*> rows = ChestRows();
    // The first free supreme opening comes one period after the first start.
    if (rows.size() > 2)
        DBData()->Box2RefreshTime = GameClock::Now().AddSeconds(rows[2]->RefreshTime());
    else
        engine::Logger::Write(engine::LogLevel::Warning,
                              "MallManager => 充值表中没有至尊宝箱（类型12的第三行）");
    for (const DRRechargeLib* row : rows)
        DBData()->BoxExtraNum[row->Id()] = MallManager::BoxExtraDrawsPerDay;
}

void BoxGiftModule::DealData() {
    for (const DRRechargeLib* row : ChestRows())
        if (!DBData()->BoxExtraNum.Contains(row->Id()))
            DBData()->BoxExtraNum[row->Id()] = MallManager::BoxExtraDrawsPerDay;
}

void BoxGiftModule::Update() {
    const fw::DateTime now = GameClock::Now();
    if (DBData()->Box0RefreshTimeDay < now) {
        DBData()->Box0RefreshTimeDay = GameClock::NextDayRefreshTime();
        DBData()->Box0RefreshTime = fw::DateTime();
        const std::vector<const DRRechargeLib*> rows = ChestRows();
        if (!rows.empty()) DBData()->PurchasedDic[rows.front()->Id()] = 0;
        DBData()->BoxExtraNum.Clear();
        for (const DRRechargeLib* row : rows)
            DBData()->BoxExtraNum[row->Id()] = MallManager::BoxExtraDrawsPerDay;
        SaveData();
        FireGiftRefresh(MallManager::BoxGiftType);
    }
    if (DBData()->Box0RefreshTime != fw::DateTime() && DBData()->Box0RefreshTime < now) {
        DBData()->Box0RefreshTime = fw::DateTime();
        SaveData();
        FireGiftRefresh(MallManager::BoxGiftType);
    }
    if (DBData()->Box2RefreshTime != fw::DateTime() && DBData()->Box2RefreshTime < now) {
        DBData()->Box2RefreshTime = fw::DateTime();
        SaveData();
        FireGiftRefresh(MallManager::BoxGiftType);
    }
}

} // namespace game
