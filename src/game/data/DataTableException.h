#pragma once
// A data-table failure the caller must see: a row that is missing from its table, a numbered-column
// key or index that does not exist, or a table row that does not parse. The message is the exact text
// of the failure.
#include <stdexcept>
#include <string>

namespace game {

class DataTableException : public std::runtime_error {
public:
    explicit DataTableException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace game
