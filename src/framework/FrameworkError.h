#pragma once
// A broken contract of the framework: a duplicate handler, a missing data node, a second table of the
// same kind. The message is the exact text callers and tests see.
#include <stdexcept>
#include <string>

namespace fw {

class FrameworkError : public std::runtime_error {
public:
    explicit FrameworkError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace fw
