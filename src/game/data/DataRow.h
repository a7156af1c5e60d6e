#pragma once
// The one declaration of a table. A row class lists its columns once, as an X-macro of
// (C++ type, column name) pairs in file order, and names its numbered-column groups the same way.
// DRMusic.h is the smallest example: the macro GAME_DRMUSIC_COLUMNS lists X(std::string, AssetName) and
// X(float, Volume); the class sets TableName ("Music": file Music.bytes, class GameMain.DRMusic) and
// CommentCells (the unread cells after Id in the text form) and says GAME_DATA_ROW_COLUMNS(that macro).
//
// That gives the fields m_AssetName and m_Volume, the accessors AssetName() and Volume(), the binary and
// the text ParseDataRow, GeneratePropertyArray, the schema (type words follow from the C++ types, see
// DataColumnTraits.h), WriteRow for the table compiler and ToJson for the dump. A row class whose cells
// must keep bounds the cell types cannot say (a count the game makes that many objects of) declares
// `void CheckValues() const`, which throws DataTableException naming the column (datarow::CheckCount
// words it); a row it refuses fails its table's load, naming the table and the row. A group of numbered
// columns (Safeunlock1..3) adds GAME_DATA_ROW_GROUPS with G(stem, column type) entries, which make
// m_Safeunlock, SafeunlockCount(), GetSafeunlock(id) and GetSafeunlockAt(index) (see DRGameBasic.h).
// A new table is one such header plus one Register line in its area's registration function.
#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/BinaryReader.h"
#include "engine/core/JsonText.h"
#include "framework/text/Text.h"
#include "game/data/DataColumnTraits.h"
#include "game/data/DataRowBase.h"
#include "game/data/DataTableException.h"

namespace game {

namespace datarow {

// A column name's numbered-group stem and key: "Safeunlock3" -> ("Safeunlock", 3). No digits at the
// end: an empty stem.
std::pair<std::string_view, int> SplitNumbered(std::string_view name);
// The cells of a text row: split at tabs (empty cells kept), double quotes trimmed from both ends.
std::vector<std::string_view> SplitTextRow(std::string_view line);

// Throws DataTableException unless `value` lies in least..most: "column 'BulletCount': 2147483647 is
// outside 0 to 100, the bullets of one volley". `what` says what the count is.
void CheckCount(const char* column, long long value, long long least, long long most, std::string_view what);
// The same for each entry of a list column.
void CheckCounts(const char* column, const std::vector<int>& values, long long least, long long most,
                 std::string_view what);

struct BinaryReadVisitor {
    engine::BinaryReader& reader;
    template <class T> void operator()(const char* name, T& field) {
        try {
            field = ColumnTraits<T>::Read(reader);
        } catch (const std::exception& e) {
            throw DataTableException(std::string("column '") + name + "': " + e.what());
        }
    }
};

struct TextReadVisitor {
    const std::vector<std::string_view>& cells;
    size_t next;
    template <class T> void operator()(const char* name, T& field) {
        const size_t at = next++;
        if (at >= cells.size()) {
            throw DataTableException(std::string("column '") + name + "': the row has no cell " +
                                     std::to_string(at));
        }
        try {
            field = ColumnTraits<T>::Parse(cells[at]);
        } catch (const std::exception& e) {
            throw DataTableException(std::string("column '") + name + "' (cell " + std::to_string(at) +
                                     "): " + e.what());
        }
    }
};

struct WriteVisitor {
    engine::BinaryWriter& writer;
    template <class T> void operator()(const char*, const T& field) { ColumnTraits<T>::Write(writer, field); }
};

struct JsonVisitor {
    nlohmann::ordered_json& row;
    template <class T> void operator()(const char* name, const T& field) {
        static_assert(IsColumnType<T>, "a column's C++ type must be one of GAME_DATA_COLUMN_TYPES");
        PutColumnJson(row, name, field);
    }
};

struct SchemaVisitor {
    DataRowSchema& schema;
    template <class T> void operator()(const char* name, const T&) {
        schema.columns.push_back({name, ColumnTraits<T>::Word()});
    }
};

template <class T> struct GroupVisitor {
    std::string_view stem;
    std::vector<std::pair<int, T>>& out;
    template <class C> void operator()(const char* name, const C& field) {
        if constexpr (std::is_same_v<C, T>) {
            auto [s, key] = SplitNumbered(name);
            if (s == stem) out.emplace_back(key, field);
        }
    }
};

} // namespace datarow

template <class Derived> class DataRow : public DataRowBase {
public:
    bool ParseDataRow(std::span<const uint8_t> bytes, int start, int length, void* userData) override {
        (void)userData;
        try {
            // Only the row's own bytes are visible: reading past them fails, and bytes left over
            // after the last column are simply not read.
            engine::BinaryReader reader(
                bytes.subspan(static_cast<size_t>(start), static_cast<size_t>(length)));
            m_Id = reader.Read7BitEncodedInt();
            datarow::BinaryReadVisitor v{reader};
            Derived::VisitColumns(Self(), v);
            Self().GeneratePropertyArray();
            Self().CheckValues();
            return true;
        } catch (const std::exception& e) {
            SetLastParseError(e.what());
            return false;
        }
    }

    bool ParseDataRow(std::string_view text, void* userData) override {
        (void)userData;
        try {
            const auto cells = datarow::SplitTextRow(text);
            // Cell 0 is the authoring sheet's own column; cell 1 is Id; then the comment cells.
            if (cells.size() < 2) throw DataTableException("the row has no Id cell");
            try {
                m_Id = ColumnTraits<int>::Parse(cells[1]);
            } catch (const std::exception& e) {
                throw DataTableException(std::string("column 'Id' (cell 1): ") + e.what());
            }
            datarow::TextReadVisitor v{cells, static_cast<size_t>(2 + Derived::CommentCells)};
            Derived::VisitColumns(Self(), v);
            // A cell past the last column belongs to no column: its value would be lost without a word
            // (a column missing from the row class, or a stray tab).
            if (v.next < cells.size()) {
                throw DataTableException(
                    "cell " + std::to_string(v.next) + " (" + engine::JsonText::Quoted(cells[v.next]) +
                    ") is past the last column; the row has " + std::to_string(cells.size()) + " cells for " +
                    std::to_string(v.next));
            }
            Self().GeneratePropertyArray();
            Self().CheckValues();
            return true;
        } catch (const std::exception& e) {
            SetLastParseError(e.what());
            return false;
        }
    }

    // Rows without numbered columns build nothing; GAME_DATA_ROW_GROUPS replaces this.
    void GeneratePropertyArray() {}
    // Rows without bounds beyond their cell types accept what they read; a row class replaces this.
    void CheckValues() const {}

    void WriteRow(engine::BinaryWriter& writer) const override {
        writer.Write7BitEncodedInt(m_Id);
        datarow::WriteVisitor v{writer};
        Derived::VisitColumns(Self(), v);
    }

    const DataRowSchema& Schema() const override { return StaticSchema(); }

    static const DataRowSchema& StaticSchema() {
        static const DataRowSchema schema = [] {
            DataRowSchema s;
            s.rowName = Derived::TableName;
            s.commentCells = Derived::CommentCells;
            Derived probe;
            datarow::SchemaVisitor v{s};
            Derived::VisitColumns(probe, v);
            s.groups = Derived::GroupStems();
            return s;
        }();
        return schema;
    }

    static std::vector<std::string> GroupStems() { return {}; }

protected:
    void PutJsonColumns(nlohmann::ordered_json& row) const override {
        datarow::JsonVisitor v{row};
        Derived::VisitColumns(Self(), v);
    }

    template <class T> void CollectGroup(std::string_view stem, std::vector<std::pair<int, T>>& out) {
        out.clear();
        datarow::GroupVisitor<T> v{stem, out};
        Derived::VisitColumns(Self(), v);
    }

private:
    Derived& Self() { return static_cast<Derived&>(*this); }
    const Derived& Self() const { return static_cast<const Derived&>(*this); }
};

} // namespace game

#define GAME_DATA_ROW_FIELD_(Type, Name) Type m_##Name{};
#define GAME_DATA_ROW_GETTER_(Type, Name)                                                                    \
    ::game::ColumnRef<Type> Name() const {                                                                   \
        return m_##Name;                                                                                     \
    }
#define GAME_DATA_ROW_VISIT_(Type, Name) v(#Name, self.m_##Name);

// The columns of a row class, in file order.
#define GAME_DATA_ROW_COLUMNS(COLUMNS)                                                                       \
public:                                                                                                      \
    COLUMNS(GAME_DATA_ROW_GETTER_)                                                                           \
    template <class Self, class V> static void VisitColumns(Self& self, V& v) {                              \
        (void)self;                                                                                          \
        (void)v;                                                                                             \
        COLUMNS(GAME_DATA_ROW_VISIT_)                                                                        \
    }                                                                                                        \
                                                                                                             \
private:                                                                                                     \
    COLUMNS(GAME_DATA_ROW_FIELD_)                                                                            \
public:

#define GAME_DATA_ROW_GROUP_MEMBERS_(Stem, Type)                                                             \
public:                                                                                                      \
    int Stem##Count() const {                                                                                \
        return static_cast<int>(m_##Stem.size());                                                            \
    }                                                                                                        \
    const Type& Get##Stem(int id) const {                                                                    \
        for (const auto& pair : m_##Stem) {                                                                  \
            if (pair.first == id) return pair.second;                                                        \
        }                                                                                                    \
        throw ::game::DataTableException(::fw::Text::Format("Get" #Stem " with invalid id '{0}'.", id));     \
    }                                                                                                        \
    const Type& Get##Stem##At(int index) const {                                                             \
        if (index < 0 || index >= Stem##Count()) {                                                           \
            throw ::game::DataTableException(                                                                \
                ::fw::Text::Format("Get" #Stem "At with invalid index '{0}'.", index));                      \
        }                                                                                                    \
        return m_##Stem[static_cast<size_t>(index)].second;                                                  \
    }                                                                                                        \
                                                                                                             \
private:                                                                                                     \
    std::vector<std::pair<int, Type>> m_##Stem;
#define GAME_DATA_ROW_GROUP_COLLECT_(Stem, Type) this->CollectGroup(#Stem, m_##Stem);
#define GAME_DATA_ROW_GROUP_STEM_(Stem, Type) #Stem,

// The numbered-column groups of a row class: G(stem, column type) per group.
#define GAME_DATA_ROW_GROUPS(GROUPS)                                                                         \
    GROUPS(GAME_DATA_ROW_GROUP_MEMBERS_)                                                                     \
public:                                                                                                      \
    void GeneratePropertyArray() {                                                                           \
        GROUPS(GAME_DATA_ROW_GROUP_COLLECT_)                                                                 \
    }                                                                                                        \
    static std::vector<std::string> GroupStems() {                                                           \
        return {GROUPS(GAME_DATA_ROW_GROUP_STEM_)};                                                          \
    }
