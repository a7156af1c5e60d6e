#pragma once
// One row of a data table, keyed by its integer Id. The row classes are the game's; they parse either
// the binary row format or a text line.
#include <cstdint>
#include <span>
#include <string_view>

namespace fw {

class IDataRow {
public:
    virtual ~IDataRow() = default;
    virtual int Id() const = 0;
    // The row's bytes are bytes[start, start + length). False when the row is malformed.
    virtual bool ParseDataRow(std::span<const uint8_t> bytes, int start, int length, void* userData) = 0;
    virtual bool ParseDataRow(std::string_view text, void* userData) = 0;
};

} // namespace fw
