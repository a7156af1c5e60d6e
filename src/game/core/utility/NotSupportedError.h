#pragma once
// Raised by an operation that a class declares but does not support.
#include <stdexcept>
#include <string>

namespace game {

class NotSupportedError : public std::logic_error {
public:
    explicit NotSupportedError(const std::string& message) : std::logic_error(message) {}
};

} // namespace game
