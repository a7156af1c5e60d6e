#pragma once
// Raised by the JSON reader for text that is not JSON, or a member whose value has the wrong type;
// the message names the byte position or the member path. The same facts are also kept apart, so that
// a caller can word its own message (a content file's line and column, say).
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

namespace fw {

class JsonError : public std::runtime_error {
public:
    static constexpr size_t npos = static_cast<size_t>(-1);

    struct Detail {
        // Member path of the value at fault ("Heroes[2].Level"; empty for the document itself).
        std::string path;
        // Text that is not JSON: the parser's count of bytes read when it stopped (the 1-based position
        // of the byte where the fault was found). npos for the other faults.
        size_t byte = npos;
        // A value of the wrong type: what was expected ("an integer") and the JSON type found ("string").
        std::string expected;
        std::string found;
        // A map member name that does not read as the map's key type (badKey set); path is then the
        // map's own path.
        bool badKey = false;
        std::string key;
    };

    explicit JsonError(const std::string& message) : std::runtime_error(message) {}
    JsonError(const std::string& message, Detail detail)
        : std::runtime_error(message), m_Detail(std::move(detail)) {}

    const std::string& Path() const { return m_Detail.path; }
    size_t Byte() const { return m_Detail.byte; }
    const std::string& Expected() const { return m_Detail.expected; }
    const std::string& Found() const { return m_Detail.found; }
    const std::string& Key() const { return m_Detail.key; }
    bool IsSyntaxError() const { return m_Detail.byte != npos; }
    bool IsKeyError() const { return m_Detail.badKey; }

private:
    Detail m_Detail;
};

} // namespace fw
