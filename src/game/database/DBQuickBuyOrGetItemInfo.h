#pragma once
// Quick buy or get of an item by diamonds or by a level-up ("QuickBuyOrGet" module), keyed by the
// name of its QuickType.
#include "engine/core/EnumTraits.h"
#include "framework/time/DateTime.h"
#include "game/database/DBRecordClock.h"

namespace game {

enum class QuickType { None = 0, Diamond = 1, LevelUp = 2 };

} // namespace game

// The quick-buy map is stored with these names as member names.
ENGINE_ENUM_TRAITS(game::QuickType, None, Diamond, LevelUp)

namespace game {

class DBQuickBuyOrGetItemInfo {
public:
    // Advertisement uses left today.
    int Remaining_Ads_Count = 0;
    // When the cooldown ends (the default date when none runs).
    fw::DateTime CdUseTime;
    // The next daily refresh.
    fw::DateTime RefreshTime = DBRecordClock::NextDayRefreshTime();

    template <class V> void Visit(V& v) {
        v("Remaining_Ads_Count", Remaining_Ads_Count);
        v("CdUseTime", CdUseTime);
        v("RefreshTime", RefreshTime);
    }
};

} // namespace game
