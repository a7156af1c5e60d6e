#pragma once
// The network check and the escaping of form values for the analytics reports.
#include <string>
#include <string_view>

namespace game {

class WebUtility {
public:
    // True when the device reports the internet reachable over any network.
    static bool HasNetwork();
    // Percent-encodes every byte except the unreserved A-Z a-z 0-9 - . _ ~ as %XX (upper-case hex).
    static std::string EscapeString(std::string_view text);
    // Decodes %XX sequences; a '%' not followed by two hex digits is kept as it stands.
    static std::string UnescapeString(std::string_view text);
};

} // namespace game
