/*
 * Owns a heap-allocated JSON value behind a plain pointer, where a null pointer stands for JSON
 * null. The members are defined here, where the JSON type is complete, and instantiated at the end
 * for the two supported types.
 */
#include "engine/core/JsonBox.h"

#include <utility>

#include <nlohmann/json.hpp>

namespace engine {

template <class J> JsonBox<J>::JsonBox(J value) : m_Value(new J(std::move(value))) {}

template <class J>
JsonBox<J>::JsonBox(const JsonBox& other) : m_Value(other.m_Value ? new J(*other.m_Value) : nullptr) {}

template <class J>
JsonBox<J>::JsonBox(JsonBox&& other) noexcept : m_Value(std::exchange(other.m_Value, nullptr)) {}

template <class J> JsonBox<J>& JsonBox<J>::operator=(const JsonBox& other) {
    if (this != &other) {
        // Copied before the old value is deleted, so a copy that throws leaves this box as it was.
        J* copy = other.m_Value ? new J(*other.m_Value) : nullptr;
        delete m_Value;
        m_Value = copy;
    }
    return *this;
}

template <class J> JsonBox<J>& JsonBox<J>::operator=(JsonBox&& other) noexcept {
    if (this != &other) {
        delete m_Value;
        m_Value = std::exchange(other.m_Value, nullptr);
    }
    return *this;
}

template <class J> JsonBox<J>::~JsonBox() {
    delete m_Value;
}

template <class J> const J& JsonBox<J>::operator*() const {
    // One shared null per J, so reading an empty box allocates nothing.
    static const J null;
    return m_Value ? *m_Value : null;
}

template <class J> J& JsonBox<J>::operator*() {
    // Mutable access needs a value of its own to change, so an empty box gets one here.
    if (!m_Value) m_Value = new J();
    return *m_Value;
}

template class JsonBox<nlohmann::json>;
template class JsonBox<nlohmann::ordered_json>;

} // namespace engine
