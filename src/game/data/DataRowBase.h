#pragma once
// The base of every table row class. A row class declares its columns once (see DataRow.h); from that
// one declaration come its fields and accessors, its binary and text parse, its numbered-column
// arrays, its schema, and the table compiler's and dump's views of it, all through this interface.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/BinaryWriter.h"
#include "framework/IDataRow.h"

namespace game {

// One column of a table as the table files see it.
struct DataColumnInfo {
    std::string name;
    std::string typeWord;
};

// What a table's files hold: the columns after Id in file order, the comment cells of the text form
// that sit between Id and the first column, and the stems of the numbered-column groups.
struct DataRowSchema {
    std::string rowName; // "Buff" for DRBuff
    int commentCells = 1;
    std::vector<DataColumnInfo> columns;
    std::vector<std::string> groups;
};

class DataRowBase : public fw::IDataRow {
public:
    int Id() const override { return m_Id; }

    // Id, then every column in file order, in the binary encodings of the table files.
    virtual void WriteRow(engine::BinaryWriter& writer) const = 0;
    // {"Id": ..., then every column under its schema name}.
    nlohmann::ordered_json ToJson() const;
    virtual const DataRowSchema& Schema() const = 0;

    // Why the most recent parse of any row failed ("column 'BuffType': 'x' is not an int"). Tables are
    // loaded on the main thread only, so the loader reads this right after a row refused its data.
    static const std::string& LastParseError();
    static void ClearLastParseError() { SetLastParseError({}); }

protected:
    static void SetLastParseError(std::string message);
    // Puts every column after Id into the row object of ToJson.
    virtual void PutJsonColumns(nlohmann::ordered_json& row) const = 0;

    int m_Id = 0;
};

} // namespace game
