#pragma once
// Reads a localization dictionary in XML form:
//   <Dictionaries><Dictionary Language="English"><String Key="k"
//   Value="v"/>...</Dictionary>...</Dictionaries>
// Only the dictionary of the current language is read; texts are kept as they stand.
#include "framework/localization/LocalizationHelperBase.h"

namespace game {

class XmlLocalizationHelper : public fw::LocalizationHelperBase {
public:
    static constexpr const char* TypeName = "GameMain.XmlLocalizationHelper";

    using fw::LocalizationHelperBase::ParseData;
    bool ParseData(fw::LocalizationComponent& localization, std::string_view text,
                   const std::any& userData) override;
};

} // namespace game
