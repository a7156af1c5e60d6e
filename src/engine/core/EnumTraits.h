#pragma once
// Enum names and values declared once, for enums named by text in content, tables and saves.
//
// Declare an enum's names once, at global namespace scope, after its definition:
//
//     namespace game { enum class BattleModeEnum { Chapter = 0, Spider = 1, Story = 2 }; }
//     ENGINE_ENUM_TRAITS(game::BattleModeEnum, Chapter, Spider, Story)
//
// List the enumerators by their plain names; the values come from the enum itself, and the listed
// order is the order EnumValues gives. Works for scoped and unscoped enums.
//
//     engine::ToEnum<game::BattleModeEnum>("Spider")  // the exact name (case-sensitive) ...
//     engine::ToEnum<game::BattleModeEnum>("2")       // ... or a decimal value, as the original parse
//                                                     // does (undeclared values are accepted too);
//                                                     // surrounding white space is ignored; anything
//                                                     // else throws std::invalid_argument
//     engine::TryParseEnum<game::BattleModeEnum>(text) -> std::optional
//     engine::EnumName(game::BattleModeEnum::Story)    // "Story", or the number for an unnamed value
//     engine::EnumValues<game::BattleModeEnum>()        // every declared value, in the listed order
#include <charconv>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// Specialised by ENGINE_ENUM_TRAITS; an enum without a declaration has none.
template <class E> struct EnumTraits;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumTraits<E>::Table();
};

namespace detail {

inline std::string_view TrimBlanks(std::string_view s) {
    auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
    };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

template <class E> class EnumTable {
public:
    using Underlying = std::underlying_type_t<E>;

    // names: the stringified enumerator list, "A, B, C".
    EnumTable(const E* values, size_t count, std::string_view names) {
        m_Entries.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            size_t comma = names.find(',');
            m_Entries.emplace_back(values[i], std::string(TrimBlanks(names.substr(0, comma))));
            names = comma == std::string_view::npos ? std::string_view{} : names.substr(comma + 1);
            m_Values.push_back(values[i]);
        }
    }

    const std::vector<std::pair<E, std::string>>& Entries() const { return m_Entries; }
    const std::vector<E>& Values() const { return m_Values; }

    const std::string* NameOf(E e) const {
        for (const auto& [v, n] : m_Entries)
            if (v == e) return &n;
        return nullptr;
    }

    std::optional<E> Parse(std::string_view text) const {
        text = TrimBlanks(text);
        if (text.empty()) return std::nullopt;
        char first = text.front();
        if ((first >= '0' && first <= '9') || first == '-' || first == '+') return ParseNumber(text);
        for (const auto& [v, n] : m_Entries)
            if (n == text) return v;
        return std::nullopt;
    }

private:
    static std::optional<E> ParseNumber(std::string_view text) {
        if (text.front() == '+') {
            text.remove_prefix(1);
            if (text.empty() || text.front() == '-' || text.front() == '+') return std::nullopt;
        }
        Underlying value{};
        auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc{} || ptr != text.data() + text.size()) return std::nullopt;
        return static_cast<E>(value);
    }

    std::vector<std::pair<E, std::string>> m_Entries;
    std::vector<E> m_Values;
};

} // namespace detail

template <NamedEnum E> std::optional<E> TryParseEnum(std::string_view text) {
    return EnumTraits<E>::Table().Parse(text);
}

template <NamedEnum E> E ToEnum(std::string_view text) {
    if (auto v = TryParseEnum<E>(text)) return *v;
    throw std::invalid_argument("Requested value '" + std::string(text) + "' was not found.");
}

template <NamedEnum E> std::string EnumName(E e) {
    if (const std::string* n = EnumTraits<E>::Table().NameOf(e)) return *n;
    using U = std::underlying_type_t<E>;
    if constexpr (sizeof(U) == 1)
        return std::to_string(static_cast<int>(static_cast<U>(e)));
    else
        return std::to_string(static_cast<U>(e));
}

// True when the value has a declared name.
template <NamedEnum E> bool IsDefinedEnum(E e) {
    return EnumTraits<E>::Table().NameOf(e) != nullptr;
}

template <NamedEnum E> const std::vector<E>& EnumValues() {
    return EnumTraits<E>::Table().Values();
}

// (value, name) pairs in the listed order.
template <NamedEnum E> const std::vector<std::pair<E, std::string>>& EnumEntries() {
    return EnumTraits<E>::Table().Entries();
}

} // namespace engine

#define ENGINE_ENUM_TRAITS(E, ...)                                                                           \
    template <> struct engine::EnumTraits<E> {                                                               \
        static const ::engine::detail::EnumTable<E>& Table() {                                               \
            static const ::engine::detail::EnumTable<E> table = [] {                                         \
                using enum E;                                                                                \
                const E values[] = {__VA_ARGS__};                                                            \
                return ::engine::detail::EnumTable<E>(values, sizeof(values) / sizeof(values[0]),            \
                                                      #__VA_ARGS__);                                         \
            }();                                                                                             \
            return table;                                                                                    \
        }                                                                                                    \
    };
