#pragma once
// Loading data tables into the data-table component, and the text-cell parsers of the composite column
// types.
//
// A table name is "<Row>" or "<Row>_<Instance>": the row class is "GameMain.DR<Row>", the instance name
// (when there is one) tells the table apart from the row class's plain table, which is the one every
// lookup reads. A table file ending in ".bytes" is the binary form (row records of a 7-bit length and
// that many bytes), any other the text form (tab-separated rows, '#' comment lines).
#include <any>
#include <span>
#include <string>
#include <string_view>

#include "framework/DataTableComponent.h"
#include "framework/EventComponent.h"
#include "game/data/DataColumnTraits.h"

namespace game {

class DataTableExtension {
public:
    static constexpr std::string_view DataRowClassPrefixName = "GameMain.DR";
    static constexpr std::string_view DataSplitSeparators = "\t";
    static constexpr std::string_view DataTrimSeparators = "\"";
    // The load priority of table assets.
    static constexpr int DataTableAssetPriority = 100;

    // Creates the table of the named row class and reads its asset. A bad name or an unknown row class
    // logs a warning and creates nothing. The outcome is announced on the given event pool (the game's,
    // handed over by its caller; null announces nothing) as TableLoadedEvent or TableLoadFailedEvent
    // with the user data.
    static void LoadDataTable(fw::DataTableComponent& dataTableComponent, std::string_view dataTableName,
                              std::string_view dataTableAssetName, const std::any& userData,
                              fw::EventComponent* events);

    // Fills a table from a file's bytes, in the form the asset name selects. Empty on success, else why
    // the load failed (naming the table and the row); rows read before the fault stay in the table.
    static std::string ReadTable(fw::DataTableBase& table, std::string_view tableName,
                                 std::string_view dataTableAssetName, std::span<const uint8_t> bytes);
    static std::string ParseBinary(fw::DataTableBase& table, std::string_view tableName,
                                   std::span<const uint8_t> bytes);
    static std::string ParseText(fw::DataTableBase& table, std::string_view tableName, std::string_view text);
    // The text without the UTF-8 byte-order mark that some editors write at its start.
    static std::string_view SkipByteOrderMark(std::string_view text);
    // The line of a text table that starts at pos, without its end; pos moves past the end (CR, LF and
    // CR LF each end a line).
    static std::string_view NextTextLine(std::string_view text, size_t& pos);

    static ListInt ParseListInt(std::string_view cell) { return ColumnTraits<ListInt>::Parse(cell); }
    static ListFloat ParseListFloat(std::string_view cell) { return ColumnTraits<ListFloat>::Parse(cell); }
    static ListString ParseListString(std::string_view cell) { return ColumnTraits<ListString>::Parse(cell); }
    static ListListInt ParseListListInt(std::string_view cell) {
        return ColumnTraits<ListListInt>::Parse(cell);
    }
    static ListListFloat ParseListListFloat(std::string_view cell) {
        return ColumnTraits<ListListFloat>::Parse(cell);
    }
    static ListListString ParseListListString(std::string_view cell) {
        return ColumnTraits<ListListString>::Parse(cell);
    }
    static ListListListInt ParseListListListInt(std::string_view cell) {
        return ColumnTraits<ListListListInt>::Parse(cell);
    }
    static ListListListFloat ParseListListListFloat(std::string_view cell) {
        return ColumnTraits<ListListListFloat>::Parse(cell);
    }
    static ListListListString ParseListListListString(std::string_view cell) {
        return ColumnTraits<ListListListString>::Parse(cell);
    }
    static engine::Color32 ParseColor32(std::string_view cell) {
        return ColumnTraits<engine::Color32>::Parse(cell);
    }
    static engine::Color ParseColor(std::string_view cell) {
        return ColumnTraits<engine::Color>::Parse(cell);
    }
    static engine::Quaternion ParseQuaternion(std::string_view cell) {
        return ColumnTraits<engine::Quaternion>::Parse(cell);
    }
    static engine::Rect ParseRect(std::string_view cell) { return ColumnTraits<engine::Rect>::Parse(cell); }
    static engine::Vector2 ParseVector2(std::string_view cell) {
        return ColumnTraits<engine::Vector2>::Parse(cell);
    }
    static engine::Vector3 ParseVector3(std::string_view cell) {
        return ColumnTraits<engine::Vector3>::Parse(cell);
    }
    static engine::Vector4 ParseVector4(std::string_view cell) {
        return ColumnTraits<engine::Vector4>::Parse(cell);
    }
};

} // namespace game
