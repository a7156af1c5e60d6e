#pragma once
// Raised when bytes do not have the expected form: an early end, a negative count, a bad 7-bit integer.
#include <cstddef>
#include <stdexcept>
#include <string>

namespace engine {

class FormatError : public std::runtime_error {
public:
    // The message gets " (at byte N)" appended; Position() keeps N.
    FormatError(const std::string& what, size_t position)
        : std::runtime_error(what + " (at byte " + std::to_string(position) + ")"), m_Position(position) {}

    // The byte offset where the read that failed began.
    size_t Position() const { return m_Position; }

private:
    size_t m_Position;
};

} // namespace engine
