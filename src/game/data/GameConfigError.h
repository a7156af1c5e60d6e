#pragma once
// The game configuration document cannot be used: it is missing, not valid JSON, or a member has the
// wrong type. The message names the document, and the position or member of the fault.
#include <stdexcept>
#include <string>

namespace game {

class GameConfigError : public std::runtime_error {
public:
    explicit GameConfigError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace game
