#pragma once
// Reads the game's binary localization table: rows framed as the data tables are (a 7-bit row length,
// then the row), each a key and its text in four languages. Only the current language's text is kept,
// with every "|" turned into a line break.
#include <memory>

#include "framework/localization/Language.h"
#include "framework/localization/LocalizationHelperBase.h"
#include "game/data/localization/DRLocalization.h"

namespace game {

class BytesLocalizationHelper : public fw::LocalizationHelperBase {
public:
    static constexpr const char* TypeName = "GameMain.BytesLocalizationHelper";

    using fw::LocalizationHelperBase::ParseData;
    bool ParseData(fw::LocalizationComponent& localization, std::span<const uint8_t> bytes, int start,
                   int length, const std::any& userData) override;

    // A row parsed from bytes[start, start + rowLength); null when the row does not parse.
    static std::unique_ptr<DRLocalization> ParseDataRow(std::span<const uint8_t> bytes, int start,
                                                        int rowLength, const std::any& userData);
    // The row's text of the language: its own column for the four languages, English for any other.
    static const std::string& GetDictionaryValue(const DRLocalization& row, fw::Language language);
    // GetDictionaryValue with every "|" replaced by "\n".
    static std::string GetWrapperString(const DRLocalization& row, fw::Language language);

    // Makes the localization component able to pick this helper (and the XML one) by name.
    static void RegisterHelperTypes();
};

} // namespace game
