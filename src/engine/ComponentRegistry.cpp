/*
 * Keeps a list of named component factories and builds components from it. Register appends an
 * entry after a duplicate check through Find; Create looks a name up, runs its factory, then
 * stamps the cloner and the registered name on the result.
 */
#include "engine/ComponentRegistry.h"

#include <stdexcept>

namespace engine {

void ComponentRegistry::Register(std::string name, Factory factory, std::type_index type,
                                 ComponentCloner cloner) {
    if (Find(name))
        throw std::logic_error("ComponentRegistry: component type '" + name + "' is already registered");
    m_Entries.push_back(Entry{std::move(name), std::move(factory), type, cloner});
}

// The pointer refers into m_Entries, so a later Register may invalidate it by reallocating the
// vector.
const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) const {
    for (auto& e : m_Entries)
        if (e.name == name) return &e;
    return nullptr;
}

// Only names are unique: for a type registered under two names, the first registration wins.
std::string_view ComponentRegistry::NameOf(std::type_index type) const {
    for (auto& e : m_Entries)
        if (e.type == type) return e.name;
    return {};
}

std::vector<std::string_view> ComponentRegistry::Names() const {
    std::vector<std::string_view> names;
    names.reserve(m_Entries.size());
    for (auto& e : m_Entries)
        names.push_back(e.name);
    return names;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
    const Entry* e = Find(name);
    if (!e) return nullptr;
    std::unique_ptr<Component> c = e->factory();
    // To the caller, a factory that yields null looks the same as an unknown name.
    if (!c) return nullptr;
    if (e->cloner) c->SetCloner(e->cloner);
    c->SetContentType(e->name);
    return c;
}

} // namespace engine
