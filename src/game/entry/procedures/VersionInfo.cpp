/*
 * Turns the version record's JSON text into a VersionInfo and builds the strings derived from
 * version numbers and address parts. Parse checks the document, then passes every member through
 * one generic reader that tests presence, type and range before assigning. ResourceVersionText and
 * JoinUri are pure text functions that share no state with it.
 */
#include "game/entry/procedures/VersionInfo.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "framework/Log.h"

namespace game {

VersionInfo VersionInfo::Parse(std::string_view text, const std::string& source) {
    nlohmann::json doc;
    try {
        // The parser's own error is turned into std::runtime_error, so callers have one exception
        // type to catch, with source in front of the message.
        doc = engine::JsonText::Parse(text);
    } catch (const engine::JsonTextError& e) {
        throw std::runtime_error(source + ": " + e.what());
    }
    if (!doc.is_object()) throw std::runtime_error(source + ": the version record must be a JSON object");
    VersionInfo info;
    std::string absent;
    // The field's C++ type selects the JSON type that is accepted. For an int field, 5 passes,
    // while 5.0, "5" and true throw. An absent member is only noted, and its field stays
    // untouched.
    auto read = [&](const char* name, auto& field) {
        auto it = doc.find(name);
        if (it == doc.end()) {
            absent += (absent.empty() ? "'" : ", '") + std::string(name) + "'";
            return;
        }
        using T = std::decay_t<decltype(field)>;
        bool ok = false;
        if constexpr (std::is_same_v<T, bool>)
            ok = it->is_boolean();
        else if constexpr (std::is_same_v<T, int>)
            ok = it->is_number_integer();
        else
            ok = it->is_string();
        if (!ok) throw std::runtime_error(source + ": member '" + name + "' has the wrong type");
        if constexpr (std::is_same_v<T, int>) {
            // Checked before narrowing to int: 2147483648 throws here instead of wrapping to a
            // negative number.
            auto v = engine::JsonText::Integer(*it, INT32_MIN, INT32_MAX);
            if (!v) throw std::runtime_error(source + ": member '" + name + "' is out of range");
            field = static_cast<int>(*v);
        } else {
            field = it->template get<T>();
        }
    };
    read("ForceGameUpdate", info.ForceGameUpdate);
    read("LatestGameVersion", info.LatestGameVersion);
    read("InternalResourceVersion", info.InternalResourceVersion);
    read("GameResourceUpdateUrl", info.GameResourceUpdateUrl);
    read("VersionListLength", info.VersionListLength);
    read("VersionListHashCode", info.VersionListHashCode);
    read("VersionListZipLength", info.VersionListZipLength);
    read("VersionListZipHashCode", info.VersionListZipHashCode);
    // A record without some members is read with their defaults, as every JSON record is; the warning
    // tells the server's author which ones were left out.
    if (!absent.empty())
        fw::Log::Warning(source + ": the version record has no member " + absent +
                         "; they keep their defaults.");
    return info;
}

std::string VersionInfo::ResourceVersionText(std::string_view applicationVersion,
                                             int internalResourceVersion) {
    std::string text(applicationVersion);
    for (char& c : text)
        if (c == '.') c = '_';
    return text + "_" + std::to_string(internalResourceVersion);
}

std::string VersionInfo::JoinUri(std::string_view base, std::string_view part) {
    std::string joined(base);
    // An empty base returns part unchanged, leading slashes included. Otherwise "a/b" and "//c"
    // give "a/b/c", and an empty part leaves "a/b/".
    if (joined.empty()) return std::string(part);
    if (joined.back() != '/') joined += '/';
    while (!part.empty() && part.front() == '/')
        part.remove_prefix(1);
    joined += part;
    return joined;
}

} // namespace game
