#pragma once
// A content file that cannot be used: the message names the file and the position (a JSON byte
// offset or the object path inside the tree).
#include <stdexcept>
#include <string>

namespace engine {

class ContentError : public std::runtime_error {
public:
    explicit ContentError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace engine
