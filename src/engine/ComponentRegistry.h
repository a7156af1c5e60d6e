#pragma once
// Component types by content name: "Camera", "RectBox", "GameMain.X". Scene and prefab files
// name their components this way.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/Component.h"

namespace engine {

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    struct Entry {
        std::string name;
        Factory factory;
        std::type_index type;
        ComponentCloner cloner;
    };

    // A duplicate name throws std::logic_error.
    void Register(std::string name, Factory factory, std::type_index type, ComponentCloner cloner = nullptr);
    template <class T> void Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>);
        ComponentCloner cloner = nullptr;
        if constexpr (std::is_copy_constructible_v<T>) cloner = &CopyClone<T>;
        Register(
            std::move(name),
            [] {
                auto made = std::make_unique<T>();
                NoteMadeAs(*made);
                return std::unique_ptr<Component>(std::move(made));
            },
            typeid(T), cloner);
    }

    // Null on a miss.
    const Entry* Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    // The registered name of a type, or empty.
    std::string_view NameOf(std::type_index type) const;
    // Names in registration order.
    std::vector<std::string_view> Names() const;

    // Creates the component by name (with its cloner and content type set), or null on a miss.
    std::unique_ptr<Component> Create(std::string_view name) const;

private:
    std::vector<Entry> m_Entries;
};

} // namespace engine
