/*
 * Turns tip keys into text in the current language and sends it out as a battle tip event;
 * KeyOfText goes the other way, from a shown text to its key.
 */
#include "game/ui/TipManger.h"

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

std::string TipManger::KeyOfText(const std::string& text) {
    fw::LocalizationComponent* localization = GameEntry::Localization();
    // Uses the same fallback to the bare key as ShowLocalized, so texts still match when there is
    // no localization component.
    const auto reads = [&](const char* key) {
        return text == (localization != nullptr ? localization->GetString(key) : std::string(key));
    };
// Expands to one test per entry of the tip list, in list order, so the first of two tips with
// equal wording wins. A text that matches none comes back unchanged.
#define GAME_TIPMANGER_KEY_OF(Name, Text, Seconds)                                                           \
    if (reads(Text)) return Text;
    GAME_TIPMANGER_TIPS(GAME_TIPMANGER_KEY_OF)
#undef GAME_TIPMANGER_KEY_OF
    return text;
}

void TipManger::ShowTip(const std::string& text, float seconds, float offsetHeight) {
    FireGameEvent(this, BattleTipEventArgs::Create(text, seconds, offsetHeight));
}

} // namespace game
