/*
 * Raises battle tips as BattleTipEventArgs events instead of drawing them: the localized variants
 * resolve their text first and end in ShowTip, which fires the event. Without a localization
 * component the raw key goes out as the text, so a tip is still fired.
 */
#include "game/battle/ui/TipManger.h"

#include "framework/LocalizationComponent.h"
#include "game/core/GameEntry.h"
#include "game/core/GameEventFire.h"
#include "game/ui/BattleTipEventArgs.h"

namespace game {

void TipManger::ShowLocalized(const char* key, float seconds) {
    fw::LocalizationComponent* localization = GameEntry::Localization();
    ShowTip(localization != nullptr ? localization->GetString(key) : std::string(key), seconds);
}

void TipManger::RoadOfTrialShowLayerTip(int layer) {
    fw::LocalizationComponent* localization = GameEntry::Localization();
    ShowTip(localization != nullptr ? localization->GetString(RoadOfTrialLayerKey, layer)
                                    : std::string(RoadOfTrialLayerKey),
            2.5f);
}

void TipManger::ShowTip(const std::string& text, float seconds, float offsetHeight) {
    FireGameEvent(this, BattleTipEventArgs::Create(text, seconds, offsetHeight));
}

} // namespace game
