#pragma once
// The addresses of the analytics reports: the analytics server's base address followed by a report's
// path. An empty base address means the reports are off.
#include <string>
#include <string_view>

namespace game {

class APIUrl {
public:
    static constexpr const char* Register = "/api/vandrel/register";
    static constexpr const char* Userstatus = "/api/vandrel/userstatus";
    static constexpr const char* Purchase = "/api/vandrel/purchase";
    // Nothing posts to it.
    static constexpr const char* Coins = "/api/vandrel/coins";
    static constexpr const char* Items = "/api/vandrel/items";
    static constexpr const char* Upgrade = "/api/vandrel/upgrade";
    static constexpr const char* Startplay = "/api/vandrel/startplay";
    static constexpr const char* Endplay = "/api/vandrel/endplay";
    static constexpr const char* Click = "/api/vandrel/click";
    static constexpr const char* Guide = "/api/vandrel/guide";
    static constexpr const char* Adshow = "/api/vandrel/adshow";

    // The base address without a trailing "/" followed by the path.
    static std::string Of(std::string_view server, std::string_view path);
    // The report's name ("register", "userstatus", ...) of an address made by Of; "" for another.
    static std::string_view NameOf(std::string_view url);
};

} // namespace game
