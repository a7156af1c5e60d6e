/*
 * Holds the one error slot that a refused row writes and the table loader reads, builds a row's
 * JSON form, and supplies the helpers behind the DataRow templates: splitting text rows, splitting
 * numbered column names and rejecting counts out of bounds. All row classes share the slot, so a
 * later failure replaces an earlier message.
 */
#include "game/data/DataRowBase.h"

#include <nlohmann/json.hpp>

#include "game/data/DataRow.h"

namespace game {

namespace {
std::string& LastError() {
    static std::string error;
    return error;
}
} // namespace

const std::string& DataRowBase::LastParseError() {
    return LastError();
}

void DataRowBase::SetLastParseError(std::string message) {
    LastError() = std::move(message);
}

nlohmann::ordered_json DataRowBase::ToJson() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["Id"] = m_Id;
    PutJsonColumns(out);
    return out;
}

namespace datarow {

// Scans back over the trailing digits, so "Slot12" gives "Slot" and 12, and "Slot01" gives key 1.
// A name made only of digits gets an empty stem too.
std::pair<std::string_view, int> SplitNumbered(std::string_view name) {
    size_t digits = name.size();
    while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9')
        --digits;
    if (digits == name.size() || digits == 0) return {std::string_view{}, 0};
    int key = 0;
    for (size_t i = digits; i < name.size(); ++i)
        key = key * 10 + (name[i] - '0');
    return {name.substr(0, digits), key};
}

// The cells are views into the line, so the line must outlive them. A cell of nothing but quotes
// ends up empty.
std::vector<std::string_view> SplitTextRow(std::string_view line) {
    auto cells = datacell::Split(line, "\t");
    for (auto& cell : cells) {
        while (!cell.empty() && cell.front() == '"')
            cell.remove_prefix(1);
        while (!cell.empty() && cell.back() == '"')
            cell.remove_suffix(1);
    }
    return cells;
}

void CheckCount(const char* column, long long value, long long least, long long most, std::string_view what) {
    // Both bounds are allowed: with 0 to 100, 100 passes and 101 throws.
    if (value >= least && value <= most) return;
    throw DataTableException(std::string("column '") + column + "': " + std::to_string(value) +
                             " is outside " + std::to_string(least) + " to " + std::to_string(most) + ", " +
                             std::string(what));
}

void CheckCounts(const char* column, const std::vector<int>& values, long long least, long long most,
                 std::string_view what) {
    for (const int value : values)
        CheckCount(column, value, least, most, what);
}

} // namespace datarow

} // namespace game
