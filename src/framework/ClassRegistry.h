#pragma once
// Classes made by name: the names that content files and tables give (procedures, row classes, forms,
// entity logic, tasks). The game fills each registry explicitly at start-up.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "framework/FrameworkError.h"

namespace fw {

template <class Base> class ClassRegistry {
public:
    using Factory = std::function<std::unique_ptr<Base>()>;
    struct Entry {
        std::string name;
        Factory factory;
        std::type_index type;
        std::unique_ptr<Base> Create() const { return factory(); }
    };

    // A second registration of one name throws fw::FrameworkError.
    void Register(std::string fullName, Factory factory, std::type_index type) {
        if (!factory) throw FrameworkError("Class '" + fullName + "' has no factory.");
        if (m_ByName.count(fullName) != 0)
            throw FrameworkError("Class '" + fullName + "' is already registered.");
        auto entry = std::make_unique<Entry>(Entry{fullName, std::move(factory), type});
        m_Order.push_back(entry.get());
        m_ByName.emplace(std::move(fullName), std::move(entry));
    }
    // Registers T (default-constructed) under a name.
    template <class T> void Register(std::string fullName) {
        Register(
            std::move(fullName),
            [] {
                auto made = std::make_unique<T>();
                // A behaviour (entity logic, a component by name) notes the class it was made as.
                if constexpr (requires { made->template NoteMadeAs<T>(); }) made->template NoteMadeAs<T>();
                return std::unique_ptr<Base>(std::move(made));
            },
            typeid(T));
    }

    // The entry of a name, or null.
    const Entry* Find(std::string_view name) const {
        auto it = m_ByName.find(name);
        return it == m_ByName.end() ? nullptr : it->second.get();
    }
    // The first entry registered for a class, or null.
    const Entry* FindByType(std::type_index type) const {
        for (const Entry* entry : m_Order) {
            if (entry->type == type) return entry;
        }
        return nullptr;
    }
    // A new object of the named class, or null when the name is not registered.
    std::unique_ptr<Base> Create(std::string_view name) const {
        const Entry* entry = Find(name);
        return entry ? entry->Create() : nullptr;
    }
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }

    // The names in registration order.
    std::vector<std::string_view> Names() const {
        std::vector<std::string_view> names;
        names.reserve(m_Order.size());
        for (const Entry* entry : m_Order)
            names.emplace_back(entry->name);
        return names;
    }
    size_t Size() const { return m_Order.size(); }

private:
    std::map<std::string, std::unique_ptr<Entry>, std::less<>> m_ByName;
    std::vector<const Entry*> m_Order;
};

} // namespace fw
