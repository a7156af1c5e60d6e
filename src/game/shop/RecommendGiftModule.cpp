#include "game/shop/RecommendGiftModule.h"

#include "game/core/GameClock.h"
#include "game/core/GameEventFire.h"
#include "game/database/events/DBRecommendGiftRefreshEvent.h"

namespace game {

void RecommendGiftModule::Update() {
    const fw::DateTime now = GameClock::Now();
    auto& offers = DBData()->AllOpenGift;
    const size_t before = offers.size();
    std::erase_if(offers, [&](const DBRef<DBRecommendGiftItemInfo>& offer) {
        // A null offer in a damaged save can never be shown; it goes too.
        return !offer || offer->EndTime <= now;
    });
    if (offers.size() != before) {
        const bool saved = SaveData();
        FireGameEvent(nullptr, DBRecommendGiftRefreshEvent::Create(SaveResult(saved),
                                                                   DBResponseEvent::MessageAfterSave(saved)));
    }
}

} // namespace game
