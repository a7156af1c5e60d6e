/*
 * Walks a block of length-prefixed rows and adds one key and one text per row to the localization
 * component. ParseData drives the work: it checks the byte range, reads each row length, has
 * ParseDataRow build a temporary row, and passes the text picked by GetWrapperString to the
 * component. Damaged data is raised as an exception inside ParseData and caught there, so callers
 * see only true or false. Rows added before a failure are not taken out again. RegisterHelperTypes
 * must run before the component can create these helpers by name.
 */
#include "game/data/localization/BytesLocalizationHelper.h"

#include <exception>

#include "engine/core/BinaryReader.h"
#include "engine/core/JsonText.h"
#include "framework/LocalizationComponent.h"
#include "framework/Log.h"
#include "game/data/DataRowBase.h"
#include "game/data/localization/XmlLocalizationHelper.h"

namespace game {

bool BytesLocalizationHelper::ParseData(fw::LocalizationComponent& localization,
                                        std::span<const uint8_t> bytes, int start, int length,
                                        const std::any& userData) {
    try {
        // The signs are tested first because a negative int would turn into a huge size_t. The sum
        // is then made in size_t, where two large ints cannot overflow. A range that ends exactly
        // at the end of the asset is accepted.
        if (start < 0 || length < 0 ||
            static_cast<size_t>(start) + static_cast<size_t>(length) > bytes.size())
            throw std::out_of_range("the byte range runs past the end of the asset");
        // From here on all positions, including the byte numbers in the messages, count from the
        // start of this range and not from the start of the asset.
        const std::span<const uint8_t> range =
            bytes.subspan(static_cast<size_t>(start), static_cast<size_t>(length));
        // Read once before the loop, so all rows of one load take their text from the same
        // language.
        const fw::Language language = localization.Language();
        engine::BinaryReader reader(range);
        int rowIndex = 0;
        // An empty range skips the loop and counts as a success with nothing added.
        while (!reader.AtEnd()) {
            // Two positions are kept: rowAt is where the length prefix begins and serves the
            // messages, rowStart is the first byte after the prefix and serves parsing and
            // seeking.
            const size_t rowAt = reader.Position();
            const int rowLength = reader.Read7BitEncodedInt();
            const size_t rowStart = reader.Position();
            // The decoded length can be negative or larger than the data. Checking it here keeps
            // the row parser and the later seek inside the range.
            if (rowLength < 0 || static_cast<size_t>(rowLength) > reader.Remaining())
                throw std::out_of_range("row " + std::to_string(rowIndex) + " (at byte " +
                                        std::to_string(rowAt) + ") has length " + std::to_string(rowLength) +
                                        " but only " + std::to_string(reader.Remaining()) +
                                        " bytes are left");
            // Cleared before each row so that the text quoted on failure belongs to this row and
            // not to an earlier parse.
            DataRowBase::ClearLastParseError();
            std::unique_ptr<DRLocalization> row =
                ParseDataRow(range, static_cast<int>(rowStart), rowLength, userData);
            // A damaged row fails the whole read rather than silently dropping a text.
            if (!row)
                throw std::runtime_error("row " + std::to_string(rowIndex) + " (at byte " +
                                         std::to_string(rowAt) +
                                         ") is damaged: " + DataRowBase::LastParseError());
            // The component refuses a key by returning false. That ends the load at once with an
            // error in the log, and the remaining rows are not read.
            if (!localization.AddRawString(row->Key(), GetWrapperString(*row, language))) {
                fw::Log::Error(
                    "Can not add raw string with dictionary key {0} of row {1} (at byte {2}) which "
                    "may be invalid or duplicate.",
                    engine::JsonText::Quoted(row->Key()), rowIndex, rowAt);
                return false;
            }
            // The row was parsed from the span, not through the reader, which still stands at
            // rowStart. Example: a 300-byte row at byte 41 has a two-byte prefix, so rowStart is
            // 43 and the next row begins at 343.
            reader.Seek(static_cast<int64_t>(rowStart) + rowLength);
            ++rowIndex;
        }
        // Reached only when every row was parsed and accepted.
        return true;
    } catch (const std::exception& e) {
        // Also catches exceptions thrown by the reader or by the component, as long as they derive
        // from std::exception.
        fw::Log::Warning("Can not parse dictionary bytes with exception '{0}'.", std::string(e.what()));
        return false;
    }
}

std::unique_ptr<DRLocalization> BytesLocalizationHelper::ParseDataRow(std::span<const uint8_t> bytes,
                                                                      int start, int rowLength,
                                                                      const std::any& userData) {
    (void)userData;
    // The row is owned by the unique_ptr from the start, so it is freed when parsing fails and
    // null is returned.
    auto row = std::make_unique<DRLocalization>();
    if (!row->ParseDataRow(bytes, start, rowLength, nullptr)) return nullptr;
    return row;
}

// Picks a column without changing its text; the "|" marks are still in it.
const std::string& BytesLocalizationHelper::GetDictionaryValue(const DRLocalization& row,
                                                               fw::Language language) {
    switch (language) {
    case fw::Language::ChineseSimplified:
        return row.ChineseSimplified();
    case fw::Language::ChineseTraditional:
        return row.ChineseTraditional();
    case fw::Language::Korean:
        return row.Korean();
    // English has no case of its own and comes through here together with the languages that have
    // no column.
    default:
        return row.English();
    }
}

std::string BytesLocalizationHelper::GetWrapperString(const DRLocalization& row, fw::Language language) {
    // A copy is made because the replacement writes into the text, while the row is const and
    // keeps its original.
    std::string text = GetDictionaryValue(row, language);
    for (char& c : text)
        if (c == '|') c = '\n';
    return text;
}

void BytesLocalizationHelper::RegisterHelperTypes() {
    // Each registration pairs a type name with a factory that makes a new helper on every call and
    // hands its ownership to the caller.
    fw::LocalizationComponent::RegisterHelperType(TypeName,
                                                  [] { return std::make_unique<BytesLocalizationHelper>(); });
    fw::LocalizationComponent::RegisterHelperType(XmlLocalizationHelper::TypeName,
                                                  [] { return std::make_unique<XmlLocalizationHelper>(); });
}

} // namespace game
