#pragma once
// Raised by the text helpers for a malformed composite format string or an argument index out of range.
#include <stdexcept>
#include <string>

namespace fw {

class FormatException : public std::runtime_error {
public:
    explicit FormatException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace fw
