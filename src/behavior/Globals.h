#pragma once
// The global variables of the behaviour trees: values by name that every tree of one engine reads (the
// battle sets the float "DistanceStartMove" when it starts). One set per engine; Current() is the
// current engine's.
//
//     bt::Globals::Current().Set("DistanceStartMove", 3.f);
//     float d = bt::Globals::Current().Get<float>("DistanceStartMove").value_or(0.f);
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/math/Vector3.h"

namespace engine {
class Engine;
}

namespace bt {

using GlobalValue = std::variant<float, int, bool, std::string, engine::Vector3>;

class Globals {
public:
    // The engine's set, made at first use; it lives as long as the engine's frame driver.
    static Globals& Of(engine::Engine& engine);
    // The current engine's set (a spare one when no engine is alive).
    static Globals& Current();

    // Sets (or replaces, whatever its kind was) the value of the name.
    void Set(std::string_view name, GlobalValue value) { m_Values[std::string(name)] = std::move(value); }
    // The value, or null when the name has none.
    const GlobalValue* Get(std::string_view name) const {
        auto it = m_Values.find(name);
        return it == m_Values.end() ? nullptr : &it->second;
    }
    // The value when it is of kind T, else nothing.
    template <class T> std::optional<T> Get(std::string_view name) const {
        const GlobalValue* value = Get(name);
        if (value == nullptr) return std::nullopt;
        if (const T* typed = std::get_if<T>(value)) return *typed;
        return std::nullopt;
    }
    bool Has(std::string_view name) const { return m_Values.find(name) != m_Values.end(); }
    void Clear() { m_Values.clear(); }

private:
    std::map<std::string, GlobalValue, std::less<>> m_Values;
};

} // namespace bt
