/*
 * Stores a state machine's named values and turns type names into readable ones. The map is made
 * by the first SetData, so a machine without data carries only a null pointer.
 */
#include "framework/FsmBase.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace fw {

void FsmBase::SetData(std::string key, Variable value) {
    if (!m_Data) m_Data = std::make_unique<std::map<std::string, Variable, std::less<>>>();
    m_Data->insert_or_assign(std::move(key), std::move(value));
}

// The pointer stays good until its key is removed or the map goes; SetData on the same key assigns
// in place.
const Variable* FsmBase::GetData(std::string_view key) const {
    if (!m_Data) return nullptr;
    auto it = m_Data->find(key);
    return it == m_Data->end() ? nullptr : &it->second;
}

bool FsmBase::RemoveData(std::string_view key) {
    if (!m_Data) return false;
    auto it = m_Data->find(key);
    if (it == m_Data->end()) return false;
    m_Data->erase(it);
    return true;
}

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

} // namespace fw
