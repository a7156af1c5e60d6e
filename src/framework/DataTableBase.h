#pragma once
// What every data table has, whatever its row class.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>

namespace fw {

class DataTableBase {
public:
    DataTableBase(std::string name, std::type_index rowType) : m_Name(std::move(name)), m_RowType(rowType) {}
    virtual ~DataTableBase() = default;
    DataTableBase(const DataTableBase&) = delete;
    DataTableBase& operator=(const DataTableBase&) = delete;

    const std::string& Name() const { return m_Name; }
    std::type_index RowType() const { return m_RowType; }
    virtual int Count() const = 0;
    virtual bool HasRow(int id) const = 0;
    // Parses and adds one row. False (with LastError() saying why) when the row is malformed or its Id is
    // already in the table; the table is left as it was.
    virtual bool AddRow(std::span<const uint8_t> bytes, int start, int length, void* userData) = 0;
    virtual bool AddRowText(std::string_view text, void* userData) = 0;
    virtual void RemoveAllRows() = 0;
    const std::string& LastError() const { return m_LastError; }

protected:
    std::string m_Name;
    std::type_index m_RowType;
    std::string m_LastError;
};

} // namespace fw
