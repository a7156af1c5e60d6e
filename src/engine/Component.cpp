/*
 * Supplies the default loading, cloning and naming of components.
 */
#include "engine/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"

namespace engine {

Component::~Component() = default;

// The object and transform pointers are left null, as a clone sits on no object yet. The cloner is
// carried over so that a clone can be cloned too.
Component::Component(const Component& other)
    : Object(other), m_Cloner(other.m_Cloner), m_ContentType(other.m_ContentType) {}

void Component::Load(const nlohmann::json& fields) {
    (void)fields;
}

std::unique_ptr<Component> Component::Clone() const {
    return m_Cloner ? m_Cloner(*this) : nullptr;
}

std::string Component::ClassName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : mangled;
    // __cxa_demangle allocates with malloc, hence free, which also accepts the null of a failure.
    std::free(demangled);
    // Drop namespaces (but not inside template arguments).
    size_t cut = std::string::npos;
    int depth = 0;
    // For "engine::Box<game::Item>" the inner "::" lies at depth 1 and is ignored, leaving
    // "Box<game::Item>".
    for (size_t i = 0; i + 1 < name.size(); ++i) {
        if (name[i] == '<')
            ++depth;
        else if (name[i] == '>')
            --depth;
        else if (depth == 0 && name[i] == ':' && name[i + 1] == ':')
            cut = i + 1;
    }
    return cut == std::string::npos ? name : name.substr(cut + 1);
}

} // namespace engine
