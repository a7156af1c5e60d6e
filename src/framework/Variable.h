#pragma once
// A named value of a state machine's data or of the data-node tree: a bool, an int, a 64-bit int, a
// float, a text, a vector, or any other value (enums, records) held as std::any.
#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/math/Vector3.h"

namespace fw {

class Variable {
public:
    using Storage =
        std::variant<std::monostate, bool, int, int64_t, float, std::string, engine::Vector3, std::any>;

    Variable() = default;
    Variable(const char* text) : m_Value(std::string(text)) {}
    Variable(std::string text) : m_Value(std::move(text)) {}
    Variable(std::string_view text) : m_Value(std::string(text)) {}
    Variable(std::any value) : m_Value(std::move(value)) {}
    Variable(const engine::Vector3& v) : m_Value(v) {}
    // Numbers keep their kind: bool, ints of up to 32 bits as int, wider ones as 64-bit, floating as float.
    // Every other type (enums, records) is kept as std::any.
    template <class T, class D = std::decay_t<T>,
              class = std::enable_if_t<!std::is_same_v<D, Variable> && !std::is_same_v<D, std::string> &&
                                       !std::is_same_v<D, std::string_view> && !std::is_same_v<D, std::any> &&
                                       !std::is_same_v<D, const char*> && !std::is_same_v<D, char*> &&
                                       !std::is_array_v<std::remove_reference_t<T>> &&
                                       !std::is_same_v<D, engine::Vector3>>>
    Variable(T&& value) : m_Value(Convert(std::forward<T>(value))) {}

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(m_Value); }

    // The value as T, or null when it holds another kind. T may be one of the kinds above or, for a value
    // kept as std::any, its exact type.
    template <class T> const T* TryGet() const {
        if constexpr (IsAlternative<T>()) {
            return std::get_if<T>(&m_Value);
        } else {
            const std::any* any = std::get_if<std::any>(&m_Value);
            return any ? std::any_cast<T>(any) : nullptr;
        }
    }
    template <class T> T* TryGet() { return const_cast<T*>(static_cast<const Variable*>(this)->TryGet<T>()); }
    template <class T> bool Is() const { return TryGet<T>() != nullptr; }

    const Storage& Value() const { return m_Value; }
    // A short name of the kind held ("int", "string", ...), for error messages.
    const char* KindName() const;

private:
    template <class T> static constexpr bool IsAlternative() {
        return std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, int64_t> ||
               std::is_same_v<T, float> || std::is_same_v<T, std::string> || std::is_same_v<T, std::any> ||
               std::is_same_v<T, engine::Vector3> || std::is_same_v<T, std::monostate>;
    }

    template <class T> static Storage Convert(T&& value) {
        using D = std::decay_t<T>;
        if constexpr (std::is_same_v<D, bool>) {
            return Storage(value);
        } else if constexpr (std::is_integral_v<D> && std::is_signed_v<D> && sizeof(D) <= sizeof(int)) {
            return Storage(static_cast<int>(value));
        } else if constexpr (std::is_integral_v<D> && sizeof(D) < sizeof(int)) {
            return Storage(static_cast<int>(value));
        } else if constexpr (std::is_integral_v<D>) {
            return Storage(static_cast<int64_t>(value));
        } else if constexpr (std::is_floating_point_v<D>) {
            return Storage(static_cast<float>(value));
        } else {
            return Storage(std::any(std::forward<T>(value)));
        }
    }

    Storage m_Value;
};

inline const char* Variable::KindName() const {
    struct Namer {
        const char* operator()(std::monostate) const { return "empty"; }
        const char* operator()(bool) const { return "bool"; }
        const char* operator()(int) const { return "int"; }
        const char* operator()(int64_t) const { return "int64"; }
        const char* operator()(float) const { return "float"; }
        const char* operator()(const std::string&) const { return "string"; }
        const char* operator()(const engine::Vector3&) const { return "Vector3"; }
        const char* operator()(const std::any& a) const { return a.has_value() ? a.type().name() : "any"; }
    };
    return std::visit(Namer{}, m_Value);
}

} // namespace fw
