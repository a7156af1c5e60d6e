#pragma once
// A scene configuration that cannot be read or found: a broken asset or preset file (the message names
// the file and the member or byte where it went wrong), or a configuration id missing from the cache.
#include <stdexcept>
#include <string>

namespace game {

class SceneConfigError : public std::runtime_error {
public:
    explicit SceneConfigError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace game
