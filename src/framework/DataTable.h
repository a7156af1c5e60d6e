#pragma once
// The rows of one table in file order, found by Id.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "framework/DataTableBase.h"
#include "framework/IDataRow.h"

namespace fw {

template <class T> class DataTable final : public DataTableBase {
    static_assert(std::is_base_of_v<IDataRow, T>, "row classes derive from fw::IDataRow");

public:
    explicit DataTable(std::string name) : DataTableBase(std::move(name), typeid(T)) {}

    // The row with that Id, or null.
    const T* Row(int id) const {
        auto it = m_ById.find(id);
        return it == m_ById.end() ? nullptr : it->second;
    }
    bool HasRow(int id) const override { return m_ById.count(id) != 0; }
    // The first row (in file order) the predicate accepts, or null.
    const T* FindRow(const std::function<bool(const T&)>& pred) const {
        for (const auto& row : m_Rows) {
            if (pred(*row)) return row.get();
        }
        return nullptr;
    }
    std::vector<const T*> FindRows(const std::function<bool(const T&)>& pred) const {
        std::vector<const T*> found;
        for (const auto& row : m_Rows) {
            if (pred(*row)) found.push_back(row.get());
        }
        return found;
    }
    std::vector<const T*> Rows() const {
        std::vector<const T*> all;
        all.reserve(m_Rows.size());
        for (const auto& row : m_Rows)
            all.push_back(row.get());
        return all;
    }
    int Count() const override { return static_cast<int>(m_Rows.size()); }

    bool AddRow(std::span<const uint8_t> bytes, int start, int length, void* userData) override {
        if (start < 0 || length < 0 ||
            static_cast<size_t>(start) + static_cast<size_t>(length) > bytes.size()) {
            return Fail("row bytes [" + std::to_string(start) + ", +" + std::to_string(length) +
                        ") lie outside the data");
        }
        auto row = std::make_unique<T>();
        if (!row->ParseDataRow(bytes, start, length, userData))
            return Fail("row at byte " + std::to_string(start) + " is malformed");
        return Add(std::move(row));
    }
    bool AddRowText(std::string_view text, void* userData) override {
        auto row = std::make_unique<T>();
        if (!row->ParseDataRow(text, userData)) return Fail("row text is malformed");
        return Add(std::move(row));
    }
    void RemoveAllRows() override {
        m_ById.clear();
        m_Rows.clear();
    }

private:
    // The reader of the file names the table (its row class and instance) and the row; the table only
    // says what is wrong with the row.
    bool Fail(std::string message) {
        m_LastError = message + ".";
        return false;
    }
    bool Add(std::unique_ptr<T> row) {
        const int id = row->Id();
        if (m_ById.count(id) != 0) return Fail("duplicate row id " + std::to_string(id));
        m_ById.emplace(id, row.get());
        m_Rows.push_back(std::move(row));
        m_LastError.clear();
        return true;
    }

    std::vector<std::unique_ptr<T>> m_Rows;
    std::map<int, const T*> m_ById;
};

} // namespace fw
