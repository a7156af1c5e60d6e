#pragma once
// The release channel of this build. Its name is the "channel" value of the analytics reports.
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

namespace game {

enum class ReleasePlatform { OverseasAndroid = 0, OverseasIOS = 1, DomesticAndroid = 2, DomesticIOS = 3 };

// The channel names as they go on the wire, in the enumeration's order.
inline constexpr std::pair<ReleasePlatform, std::string_view> kReleasePlatformNames[] = {
    {ReleasePlatform::OverseasAndroid, "海外_安卓"},
    {ReleasePlatform::OverseasIOS, "海外_IOS"},
    {ReleasePlatform::DomesticAndroid, "国内_安卓"},
    {ReleasePlatform::DomesticIOS, "国内_IOS"},
};
static_assert(std::size(kReleasePlatformNames) == 4, "one name per release channel");

inline std::string_view ReleasePlatformName(ReleasePlatform platform) {
    for (const auto& [value, name] : kReleasePlatformNames)
        if (value == platform) return name;
    return {};
}

inline std::optional<ReleasePlatform> ReleasePlatformFromName(std::string_view name) {
    for (const auto& [value, n] : kReleasePlatformNames)
        if (n == name) return value;
    return std::nullopt;
}

} // namespace game
