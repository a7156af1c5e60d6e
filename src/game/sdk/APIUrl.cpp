/*
 * Joins report addresses and picks the report name back out of them.
 */
#include "game/sdk/APIUrl.h"

namespace game {

std::string APIUrl::Of(std::string_view server, std::string_view path) {
    // The paths begin with a slash, so "host//" and "/api/vandrel/click" give
    // "host/api/vandrel/click".
    while (!server.empty() && server.back() == '/')
        server.remove_suffix(1);
    return std::string(server) + std::string(path);
}

std::string_view APIUrl::NameOf(std::string_view url) {
    static constexpr std::string_view kPrefix = "/api/vandrel/";
    const size_t at = url.rfind(kPrefix);
    if (at == std::string_view::npos) return {};
    const std::string_view name = url.substr(at + kPrefix.size());
    // Anything after the name voids it: "click?x=1" gives "".
    return name.find_first_of("/?#") == std::string_view::npos ? name : std::string_view();
}

} // namespace game
