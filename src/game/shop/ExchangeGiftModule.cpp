#include "game/shop/ExchangeGiftModule.h"

#include "game/core/GameClock.h"
#include "game/shop/MallManager.h"

namespace game {

void ExchangeGiftModule::InitData() {
    // The offer rolls of the hero and trial-land shop pages come with the exchange shops themselves;
    // until then a fresh record holds empty pages and the next reset moment.
    DBData() = MakeDB<DBExchangeGiftInfo>();
    DBData()->NextRefreshTime = GameClock::NextDayRefreshTime();
}

void ExchangeGiftModule::Update() {
    if (DBData()->NextRefreshTime < GameClock::Now()) {
        InitData();
        FireGiftRefresh(MallManager::ExchangeGiftType);
    }
}

} // namespace game
