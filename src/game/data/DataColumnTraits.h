#pragma once
// The column types of the data tables. Each C++ column type knows its type word ("int", "list<int>",
// ...), how it is read from and written to a table file, how a text cell becomes a value, and how a
// value is shown in a table dump (ToJson, defined with the JSON library in DataColumnTraits.cpp). The
// row classes only name a C++ type per column; everything else about a column follows from these traits.
#include <cctype>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/BinaryReader.h"
#include "engine/core/BinaryWriter.h"
#include "engine/core/FormatError.h"
#include "engine/core/JsonText.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "framework/text/Text.h"

namespace game {

// A date and time column: 100-nanosecond ticks since 0001-01-01 00:00:00, without a time zone.
struct DataDateTime {
    int64_t Ticks = 0;
    bool operator==(const DataDateTime&) const = default;
};

using ListInt = std::vector<int>;
using ListFloat = std::vector<float>;
using ListString = std::vector<std::string>;
using ListListInt = std::vector<ListInt>;
using ListListFloat = std::vector<ListFloat>;
using ListListString = std::vector<ListString>;
using ListListListInt = std::vector<ListListInt>;
using ListListListFloat = std::vector<ListListFloat>;
using ListListListString = std::vector<ListListString>;

// A text cell that does not convert to its column's type.
class DataCellError : public std::runtime_error {
public:
    explicit DataCellError(const std::string& message) : std::runtime_error(message) {}
};

namespace datacell {

inline bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

inline std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Splits at every separator, keeping empty pieces.
inline std::vector<std::string_view> Split(std::string_view s, std::string_view separators) {
    std::vector<std::string_view> pieces;
    size_t begin = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (separators.find(s[i]) != std::string_view::npos) {
            pieces.push_back(s.substr(begin, i - begin));
            begin = i + 1;
        }
    }
    pieces.push_back(s.substr(begin));
    return pieces;
}

inline int ToInt(std::string_view piece) {
    int v = 0;
    if (!fw::Text::TryParseInt(piece, v))
        throw DataCellError(engine::JsonText::Quoted(piece) + " is not an int");
    return v;
}

// A group separator is refused: the invariant reading drops it, so "1,5" (a decimal comma) would read as
// 15 without a word. Int cells refuse it as well.
inline float ToFloat(std::string_view piece) {
    float v = 0.f;
    if (piece.find(',') != std::string_view::npos)
        throw DataCellError(engine::JsonText::Quoted(piece) +
                            " is not a float (',' is not allowed in a number)");
    if (!fw::Text::TryParseFloat(piece, v))
        throw DataCellError(engine::JsonText::Quoted(piece) + " is not a float");
    return v;
}

inline uint8_t ToByte(std::string_view piece) {
    int v = 0;
    if (!fw::Text::TryParseInt(piece, v) || v < 0 || v > 255) {
        throw DataCellError(engine::JsonText::Quoted(piece) + " is not a byte (0 to 255)");
    }
    return static_cast<uint8_t>(v);
}

// `count` floats split from a cell; pieces beyond them are ignored.
inline std::vector<float> Floats(std::string_view cell, size_t count, const char* what) {
    auto pieces = Split(cell, ",");
    if (pieces.size() < count) {
        throw DataCellError(engine::JsonText::Quoted(cell) + " does not hold the " + std::to_string(count) +
                            " numbers of a " + what);
    }
    std::vector<float> out;
    for (size_t i = 0; i < count; ++i)
        out.push_back(ToFloat(pieces[i]));
    return out;
}

} // namespace datacell

template <class T> struct ColumnTraits;

template <> struct ColumnTraits<int> {
    static std::string Word() { return "int"; }
    static constexpr int64_t MinBytes = 1;
    static int Read(engine::BinaryReader& r) { return r.Read7BitEncodedInt(); }
    static void Write(engine::BinaryWriter& w, int v) { w.Write7BitEncodedInt(v); }
    static int Parse(std::string_view cell) { return datacell::ToInt(cell); }
    // An element of a text list.
    static int ParseElement(std::string_view piece) { return datacell::ToInt(piece); }
    static nlohmann::ordered_json ToJson(int v);
};

template <> struct ColumnTraits<float> {
    static std::string Word() { return "float"; }
    static constexpr int64_t MinBytes = 4;
    static float Read(engine::BinaryReader& r) { return r.ReadSingle(); }
    static void Write(engine::BinaryWriter& w, float v) { w.WriteSingle(v); }
    static float Parse(std::string_view cell) { return datacell::ToFloat(cell); }
    static float ParseElement(std::string_view piece) { return datacell::ToFloat(piece); }
    static nlohmann::ordered_json ToJson(float v);
};

template <> struct ColumnTraits<bool> {
    static std::string Word() { return "bool"; }
    static constexpr int64_t MinBytes = 1;
    static bool Read(engine::BinaryReader& r) { return r.ReadBoolean(); }
    static void Write(engine::BinaryWriter& w, bool v) { w.WriteBoolean(v); }
    static bool Parse(std::string_view cell) {
        std::string s(datacell::Trim(cell));
        for (char& c : s)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (s == "true") return true;
        if (s == "false") return false;
        throw DataCellError(engine::JsonText::Quoted(cell) + " is not True or False");
    }
    static nlohmann::ordered_json ToJson(bool v);
};

template <> struct ColumnTraits<std::string> {
    static std::string Word() { return "string"; }
    static constexpr int64_t MinBytes = 1;
    static std::string Read(engine::BinaryReader& r) { return r.ReadString(); }
    static void Write(engine::BinaryWriter& w, const std::string& v) { w.WriteString(v); }
    static std::string Parse(std::string_view cell) { return std::string(cell); }
    // List pieces are kept as they stand, blanks included.
    static std::string ParseElement(std::string_view piece) { return std::string(piece); }
    static nlohmann::ordered_json ToJson(const std::string& v);
};

template <> struct ColumnTraits<DataDateTime> {
    static std::string Word() { return "DateTime"; }
    static constexpr int64_t MinBytes = 8;
    static DataDateTime Read(engine::BinaryReader& r) { return {r.ReadInt64()}; }
    static void Write(engine::BinaryWriter& w, const DataDateTime& v) { w.WriteInt64(v.Ticks); }
    // "yyyy-MM-dd HH:mm:ss", "yyyy/MM/dd HH:mm:ss" or "MM/dd/yyyy HH:mm:ss"; the time may be left out.
    static DataDateTime Parse(std::string_view cell);
    static nlohmann::ordered_json ToJson(const DataDateTime& v);
};

template <> struct ColumnTraits<engine::Color32> {
    static std::string Word() { return "color32"; }
    static constexpr int64_t MinBytes = 4;
    static engine::Color32 Read(engine::BinaryReader& r) {
        engine::Color32 c;
        c.r = r.ReadByte();
        c.g = r.ReadByte();
        c.b = r.ReadByte();
        c.a = r.ReadByte();
        return c;
    }
    static void Write(engine::BinaryWriter& w, const engine::Color32& c) {
        w.WriteByte(c.r);
        w.WriteByte(c.g);
        w.WriteByte(c.b);
        w.WriteByte(c.a);
    }
    static engine::Color32 Parse(std::string_view cell) {
        if (cell.empty()) return {};
        auto p = datacell::Split(cell, ",");
        if (p.size() < 4)
            throw DataCellError(engine::JsonText::Quoted(cell) + " does not hold the r,g,b,a of a colour");
        return {datacell::ToByte(p[0]), datacell::ToByte(p[1]), datacell::ToByte(p[2]),
                datacell::ToByte(p[3])};
    }
    static nlohmann::ordered_json ToJson(const engine::Color32& c);
};

template <> struct ColumnTraits<engine::Color> {
    static std::string Word() { return "color"; }
    static constexpr int64_t MinBytes = 16;
    static engine::Color Read(engine::BinaryReader& r) {
        engine::Color c;
        c.r = r.ReadSingle();
        c.g = r.ReadSingle();
        c.b = r.ReadSingle();
        c.a = r.ReadSingle();
        return c;
    }
    static void Write(engine::BinaryWriter& w, const engine::Color& c) {
        for (float f : {c.r, c.g, c.b, c.a})
            w.WriteSingle(f);
    }
    static engine::Color Parse(std::string_view cell) {
        if (cell.empty()) return {0.f, 0.f, 0.f, 0.f};
        auto f = datacell::Floats(cell, 4, "colour");
        return {f[0], f[1], f[2], f[3]};
    }
    static nlohmann::ordered_json ToJson(const engine::Color& c);
};

// The float-tuple types: quaternion (x,y,z,w), rect (x,y,width,height) and the vectors.
template <class T, size_t N, const char* WordText> struct FloatTupleTraits {
    static std::string Word() { return WordText; }
    static constexpr int64_t MinBytes = 4 * N;
    static float* At(T& v, size_t i) { return &(&v.x)[i]; }
    static const float* At(const T& v, size_t i) { return &(&v.x)[i]; }
    static T Read(engine::BinaryReader& r) {
        T v{};
        for (size_t i = 0; i < N; ++i)
            *At(v, i) = r.ReadSingle();
        return v;
    }
    static void Write(engine::BinaryWriter& w, const T& v) {
        for (size_t i = 0; i < N; ++i)
            w.WriteSingle(*At(v, i));
    }
    static T Parse(std::string_view cell) {
        auto f = datacell::Floats(cell, N, WordText);
        T v{};
        for (size_t i = 0; i < N; ++i)
            *At(v, i) = f[i];
        return v;
    }
    static nlohmann::ordered_json ToJson(const T& v);
};

inline constexpr char kQuaternionWord[] = "quaternion";
inline constexpr char kRectWord[] = "rect";
inline constexpr char kVector2Word[] = "vector2";
inline constexpr char kVector3Word[] = "vector3";
inline constexpr char kVector4Word[] = "vector4";
template <>
struct ColumnTraits<engine::Quaternion> : FloatTupleTraits<engine::Quaternion, 4, kQuaternionWord> {};
template <> struct ColumnTraits<engine::Rect> : FloatTupleTraits<engine::Rect, 4, kRectWord> {};
template <> struct ColumnTraits<engine::Vector2> : FloatTupleTraits<engine::Vector2, 2, kVector2Word> {};
template <> struct ColumnTraits<engine::Vector3> : FloatTupleTraits<engine::Vector3, 3, kVector3Word> {};
template <> struct ColumnTraits<engine::Vector4> : FloatTupleTraits<engine::Vector4, 4, kVector4Word> {};

template <class T> struct ListDepth : std::integral_constant<int, 0> {};
template <class E> struct ListDepth<std::vector<E>> : std::integral_constant<int, ListDepth<E>::value + 1> {};

// Lists of one, two or three levels over int, float and string. Every level has its own count.
template <class E> struct ColumnTraits<std::vector<E>> {
    using Element = ColumnTraits<E>;
    static constexpr int Depth = ListDepth<std::vector<E>>::value;

    static std::string Word() { return "list<" + Element::Word() + ">"; }
    // A count takes at least one byte.
    static constexpr int64_t MinBytes = 1;

    // The count of a list in a table row. A list of a broken or hostile file could claim a negative or
    // huge count; every element takes at least MinBytes, so a count the rest of the row cannot hold is
    // refused before anything is allocated for it.
    static int ReadCount(engine::BinaryReader& r) {
        const size_t at = r.Position();
        const int count = r.Read7BitEncodedInt();
        if (count < 0) throw engine::FormatError("list count " + std::to_string(count) + " is negative", at);
        if (static_cast<int64_t>(count) > static_cast<int64_t>(r.Remaining()) / Element::MinBytes) {
            throw engine::FormatError("list count " + std::to_string(count) + " is more than the " +
                                          std::to_string(r.Remaining()) + " bytes left in the row can hold",
                                      at);
        }
        return count;
    }
    static std::vector<E> Read(engine::BinaryReader& r) {
        const int count = ReadCount(r);
        std::vector<E> out;
        out.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            out.push_back(Element::Read(r));
        return out;
    }
    static void Write(engine::BinaryWriter& w, const std::vector<E>& v) {
        w.Write7BitEncodedInt(static_cast<int>(v.size()));
        for (const auto& e : v)
            Element::Write(w, e);
    }

    // Text cells: "1,2,3"; "[1,2][3,4]"; "[1,2][3]*[4,5]".
    static std::vector<E> Parse(std::string_view cell) {
        std::vector<E> out;
        cell = datacell::Trim(cell);
        if (cell.empty()) return out;
        if constexpr (Depth == 1) {
            for (auto piece : datacell::Split(cell, ","))
                out.push_back(Element::ParseElement(piece));
        } else if constexpr (Depth == 2) {
            for (auto piece : datacell::Split(cell, "[]")) {
                if (piece.empty()) continue;
                E inner;
                for (auto part : datacell::Split(piece, ","))
                    inner.push_back(Element::Element::ParseElement(part));
                out.push_back(std::move(inner));
            }
        } else {
            for (auto piece : datacell::Split(cell, "*")) {
                if (piece.empty()) continue;
                out.push_back(Element::Parse(piece));
            }
        }
        return out;
    }
    static nlohmann::ordered_json ToJson(const std::vector<E>& v);
};

// Every column type a row class may declare. The dump form of each is made in one place
// (DataColumnTraits.cpp, for each type of this list), so a row class that declares a type missing here
// fails to compile, naming this list.
#define GAME_DATA_COLUMN_TYPES(X)                                                                            \
    X(int)                                                                                                   \
    X(float)                                                                                                 \
    X(bool)                                                                                                  \
    X(std::string)                                                                                           \
    X(DataDateTime)                                                                                          \
    X(engine::Color32)                                                                                       \
    X(engine::Color)                                                                                         \
    X(engine::Quaternion)                                                                                    \
    X(engine::Rect)                                                                                          \
    X(engine::Vector2)                                                                                       \
    X(engine::Vector3)                                                                                       \
    X(engine::Vector4)                                                                                       \
    X(ListInt)                                                                                               \
    X(ListFloat)                                                                                             \
    X(ListString)                                                                                            \
    X(ListListInt)                                                                                           \
    X(ListListFloat)                                                                                         \
    X(ListListString)                                                                                        \
    X(ListListListInt)                                                                                       \
    X(ListListListFloat)                                                                                     \
    X(ListListListString)

template <class T> inline constexpr bool IsColumnType = false;
#define GAME_DATA_COLUMN_TYPE_FLAG_(T) template <> inline constexpr bool IsColumnType<T> = true;
GAME_DATA_COLUMN_TYPES(GAME_DATA_COLUMN_TYPE_FLAG_)
#undef GAME_DATA_COLUMN_TYPE_FLAG_

// Sets member `name` of a dumped row to the column value's ToJson.
template <class T> void PutColumnJson(nlohmann::ordered_json& row, const char* name, const T& value);

// How a row class hands out a column: small values by value, the rest by reference.
template <class T> using ColumnRef = std::conditional_t<std::is_arithmetic_v<T>, T, const T&>;

} // namespace game
