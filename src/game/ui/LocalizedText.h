#pragma once
// The localized text of a key for the forms, formatted with the arguments when there are any; the key
// itself while there is no localization component (headless tools and tests without the table).
#include <string>
#include <string_view>

#include "framework/LocalizationComponent.h"
#include "game/core/GameEntry.h"

namespace game {

template <class... A> std::string LocalizedText(std::string_view key, const A&... args) {
    fw::LocalizationComponent* localization = GameEntry::Localization();
    return localization != nullptr ? localization->GetString(key, args...) : std::string(key);
}

} // namespace game
