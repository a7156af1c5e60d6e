#pragma once
// A failure of the player database that the caller must see: a missing module file, a checking
// service without its file, or a save-file key that cannot be used. The message is the exact text
// that is logged and shown.
#include <stdexcept>
#include <string>

namespace game {

class DBException : public std::runtime_error {
public:
    explicit DBException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace game
