#pragma once
// Raised by the JSON reader for text that is not JSON, or a member whose value has the wrong type;
// the message names the byte position or the member path.
#include <stdexcept>
#include <string>

namespace fw {

class JsonError : public std::runtime_error {
public:
    explicit JsonError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace fw
