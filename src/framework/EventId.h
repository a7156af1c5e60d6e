#pragma once
// Event ids: the FNV-1a 32-bit hash of the event class's registered name. Registering two different
// classes under one id (the same name, or two names that hash alike) throws fw::FrameworkError, so a
// clash shows up the first time the second class is used instead of mixing two kinds of event.
#include <cstdint>
#include <string_view>
#include <typeindex>
#include <typeinfo>

#include "engine/core/Hash.h"

namespace fw {

using engine::Fnv1a32;

// Records name -> id for the class `type` and gives the id. Registering the same class under the same
// name again gives the same id.
int RegisterEventClass(std::string_view name, std::type_index type);

// The registered name of an id, or an empty view when no class has it.
std::string_view EventClassName(int id);

// The id of event class T, registered from T::EventName on first use.
template <class T> int EventIdOf() {
    static const int id = RegisterEventClass(T::EventName, typeid(T));
    return id;
}

} // namespace fw
