/*
 * Holds the column code that needs the full JSON library, plus the parsing of date cells. Parse
 * validates the calendar fields, then turns them into ticks through DaysFromCivil. For dumps,
 * PutColumnJson picks the ToJson of the column's type, and lists recurse through their element
 * traits down to single values.
 */
#include "game/data/DataColumnTraits.h"

#include <charconv>
#include <cstdlib>

#include <nlohmann/json.hpp>

namespace game {

namespace {

// Days from 0001-01-01 to the given date of the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Years are counted from March, so January and February belong to the year before and the leap
    // day falls last.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Day within the March-based year: 1 March gives 0, and 1 January gives (153 * 10 + 2) / 5 =
    // 306.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 400 years, or 146097 days. For 0001-01-01 the shifted year is 0 and doe is 306, so
    // the result is 0.
    return era * 146097 + doe - 306; // 0001-01-01 is day 0
}

bool IsLeap(int64_t y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// Indexes the table with m - 1, so the month must already be known to be 1 to 12.
int DaysIn(int64_t y, int64_t m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// Floats appear in dumps in their shortest single-precision text, so 0.1 stays 0.1.
nlohmann::ordered_json FloatJson(float v) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    // Infinity minus itself is NaN, which differs from zero, so the second test catches both
    // infinities.
    if (v != v || v - v != 0.f) return std::string(buf, res.ptr); // NaN or infinity: no JSON number
    // Widening 0.1f directly would dump 0.10000000149011612; rereading its short text as a double
    // gives 0.1.
    return std::strtod(std::string(buf, res.ptr).c_str(), nullptr);
}

} // namespace

DataDateTime ColumnTraits<DataDateTime>::Parse(std::string_view cell) {
    const std::string_view text = datacell::Trim(cell);
    auto fail = [&]() -> DataCellError {
        return DataCellError(engine::JsonText::Quoted(cell) + " is not a date and time");
    };
    const size_t space = text.find(' ');
    const std::string_view date = text.substr(0, space);
    const std::string_view time =
        space == std::string_view::npos ? std::string_view{} : datacell::Trim(text.substr(space));
    // One separator is chosen for the whole date, so "2024-01/02" yields two parts and is refused.
    auto parts = datacell::Split(date, date.find('-') != std::string_view::npos ? "-" : "/");
    if (parts.size() != 3) throw fail();
    int a = 0, b = 0, c = 0;
    if (!fw::Text::TryParseInt(parts[0], a) || !fw::Text::TryParseInt(parts[1], b) ||
        !fw::Text::TryParseInt(parts[2], c)) {
        throw fail();
    }
    // "yyyy-MM-dd" / "yyyy/MM/dd" when the first part has four digits, else "MM/dd/yyyy".
    int year = a, month = b, day = c;
    // "3/5/2024" becomes month 3, day 5, year 2024. The test counts characters, so a year that
    // comes first needs four digits.
    if (parts[0].size() != 4) {
        month = a;
        day = b;
        year = c;
    }
    // The month range is checked before DaysIn runs, which keeps its array index valid.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysIn(year, month))
        throw fail();
    int hour = 0, minute = 0, second = 0;
    if (!time.empty()) {
        auto t = datacell::Split(time, ":");
        // Seconds may be left out: "12:30" leaves second at 0.
        if (t.size() < 2 || t.size() > 3 || !fw::Text::TryParseInt(t[0], hour) ||
            !fw::Text::TryParseInt(t[1], minute) || (t.size() == 3 && !fw::Text::TryParseInt(t[2], second))) {
            throw fail();
        }
        if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) throw fail();
    }
    // The 64-bit day count keeps the sum from overflowing. "0001-01-02 00:01" gives 86400 + 60 =
    // 86460 seconds, or 864,600,000,000 ticks.
    const int64_t seconds = DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
    return {seconds * 10'000'000};
}

// ---- The dump form of each column type ----

nlohmann::ordered_json ColumnTraits<int>::ToJson(int v) {
    return v;
}
nlohmann::ordered_json ColumnTraits<float>::ToJson(float v) {
    return FloatJson(v);
}
nlohmann::ordered_json ColumnTraits<bool>::ToJson(bool v) {
    return v;
}
nlohmann::ordered_json ColumnTraits<std::string>::ToJson(const std::string& v) {
    return v;
}
nlohmann::ordered_json ColumnTraits<DataDateTime>::ToJson(const DataDateTime& v) {
    // Dumped as the raw tick count, not as date text.
    return v.Ticks;
}
nlohmann::ordered_json ColumnTraits<engine::Color32>::ToJson(const engine::Color32& c) {
    return {c.r, c.g, c.b, c.a};
}
nlohmann::ordered_json ColumnTraits<engine::Color>::ToJson(const engine::Color& c) {
    return {FloatJson(c.r), FloatJson(c.g), FloatJson(c.b), FloatJson(c.a)};
}

template <class T, size_t N, const char* WordText>
nlohmann::ordered_json FloatTupleTraits<T, N, WordText>::ToJson(const T& v) {
    auto a = nlohmann::ordered_json::array();
    for (size_t i = 0; i < N; ++i)
        a.push_back(FloatJson(*At(v, i)));
    return a;
}

template <class E> nlohmann::ordered_json ColumnTraits<std::vector<E>>::ToJson(const std::vector<E>& v) {
    auto a = nlohmann::ordered_json::array();
    for (const auto& e : v)
        a.push_back(Element::ToJson(e));
    return a;
}

template <class T> void PutColumnJson(nlohmann::ordered_json& row, const char* name, const T& value) {
    row[name] = ColumnTraits<T>::ToJson(value);
}

// Explicit instantiation emits the code for each listed type here, so callers need only the
// forward declaration of the JSON type.
#define GAME_DATA_COLUMN_JSON_(T)                                                                            \
    template void PutColumnJson<T>(nlohmann::ordered_json&, const char*, const T&);
GAME_DATA_COLUMN_TYPES(GAME_DATA_COLUMN_JSON_)
#undef GAME_DATA_COLUMN_JSON_

} // namespace game
