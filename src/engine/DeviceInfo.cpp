/*
 * Reads a device description from JSON and holds it for the running game to query. Load fetches
 * the text and hands it to Parse, which fills a copy of the caller's environment member by member
 * and assigns it back only when every member was accepted. The reading helpers throw BadMember,
 * which Parse turns into a failed FileResult. DeviceInfo instances are linked through
 * g_CurrentDevice and m_Previous, so the newest one is current and its destructor brings back the
 * one before.
 */
#include "engine/DeviceInfo.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/JsonDocument.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace engine {

using nlohmann::json;

namespace {

// Serves both directions of the name lookup, so a language added to the enum needs a row here.
// Matching is exact and case-sensitive. The text "Unknown" is itself a valid name, whereas a text
// with no row gives nullopt.
constexpr std::pair<SystemLanguage, const char*> kLanguageNames[] = {
    {SystemLanguage::Chinese, "Chinese"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified"},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional"},
    {SystemLanguage::English, "English"},
    {SystemLanguage::Korean, "Korean"},
    {SystemLanguage::Japanese, "Japanese"},
    {SystemLanguage::Unknown, "Unknown"},
};

DeviceInfo* g_CurrentDevice = nullptr;

// Carries a message about one member up to Parse, which adds the source in front. Having its own
// type keeps it apart from errors thrown by the JSON library.
struct BadMember : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The check is a json predicate such as is_string. It runs before get so that the error names the
// member; a failed get would throw a library error without that name.
template <class T>
T Read(const json& value, std::string_view member, bool (json::*check)() const noexcept, const char* kind) {
    if (!(value.*check)()) throw BadMember(fmt::format("member \"{}\" must be {}", member, kind));
    return value.get<T>();
}

int ReadInt(const json& value, std::string_view member) {
    auto v = JsonText::Integer(value, INT32_MIN, INT32_MAX);
    if (!v) throw BadMember(fmt::format("member \"{}\" must be a 32-bit whole number", member));
    return static_cast<int>(*v);
}

std::vector<std::string> ReadStrings(const json& value, std::string_view member) {
    if (!value.is_array()) throw BadMember(fmt::format("member \"{}\" must be an array of texts", member));
    std::vector<std::string> out;
    for (const auto& item : value) {
        if (!item.is_string())
            throw BadMember(fmt::format("member \"{}\" must be an array of texts", member));
        out.push_back(item.get<std::string>());
    }
    return out;
}

// The text "lo" gives an interface with only a description. An object may leave out any of its
// keys, and those fields stay empty. An unknown key is an error here, while at the top level of
// the document it is only a warning.
std::vector<NetworkInterface> ReadInterfaces(const json& value) {
    const char* shape = "member \"networkInterfaces\" must be an array of texts or of objects with "
                        "\"description\", \"mac\" (texts) and \"addresses\" (an array of texts)";
    if (!value.is_array()) throw BadMember(shape);
    std::vector<NetworkInterface> out;
    for (const auto& item : value) {
        NetworkInterface nic;
        if (item.is_string()) {
            nic.description = item.get<std::string>();
        } else if (item.is_object()) {
            for (auto& [key, member] : item.items()) {
                // Key and type are tested together, so a known key with a wrong type, such as a
                // numeric "mac", falls through to the throw below.
                if (key == "description" && member.is_string())
                    nic.description = member.get<std::string>();
                else if (key == "mac" && member.is_string())
                    nic.mac = member.get<std::string>();
                else if (key == "addresses" && member.is_array())
                    nic.addresses = ReadStrings(member, "networkInterfaces.addresses");
                else
                    throw BadMember(fmt::format("{} ({} is not one of them or has the wrong type)", shape,
                                                JsonText::Quoted(key)));
            }
        } else {
            throw BadMember(shape);
        }
        out.push_back(std::move(nic));
    }
    return out;
}

} // namespace

const char* SystemLanguageName(SystemLanguage language) {
    for (const auto& [value, name] : kLanguageNames)
        if (value == language) return name;
    // Reached only for a value cast from outside the enum, since each enumerator has a row.
    return "Unknown";
}

std::optional<SystemLanguage> SystemLanguageFromName(std::string_view name) {
    for (const auto& [value, n] : kLanguageNames)
        if (name == n) return value;
    return std::nullopt;
}

FileResult DeviceEnvironment::Load(const std::filesystem::path& path, DeviceEnvironment& out) {
    std::string text;
    // A read failure is returned as it is, with out untouched.
    if (FileResult read = JsonDocument::ReadText(path, "device environment", text); !read) return read;
    return Parse(text, path.string(), out);
}

FileResult DeviceEnvironment::Parse(std::string_view text, std::string_view source, DeviceEnvironment& out) {
    json doc;
    if (FileResult parsed = JsonDocument::ParseObject(text, source, doc); !parsed) return parsed;

    // Starting from out lets omitted members keep the caller's values. Working on a copy means
    // that a valid "dpi" followed by a bad "screen" changes neither in out.
    DeviceEnvironment env = out;
    try {
        for (auto& [key, value] : doc.items()) {
            if (key == "format") {
                // Checked only when present, so a document without "format" is accepted.
                if (!value.is_string() || value.get<std::string>() != "device/1")
                    throw BadMember("member \"format\" must be \"device/1\"");
            } else if (key == "language") {
                auto name = Read<std::string>(value, key, &json::is_string, "a text");
                auto language = SystemLanguageFromName(name);
                if (!language)
                    throw BadMember(
                        fmt::format("member \"language\": unknown language {}", JsonText::Quoted(name)));
                env.language = *language;
            } else if (key == "memoryMB") {
                env.memoryMB = ReadInt(value, key);
            } else if (key == "graphicsMemoryMB") {
                env.graphicsMemoryMB = ReadInt(value, key);
            } else if (key == "screen") {
                const char* shape = "member \"screen\" must be [width, height] in whole pixels above 0";
                if (!value.is_array() || value.size() != 2) throw BadMember(shape);
                auto width = JsonText::Integer(value[0], 1, INT32_MAX);
                auto height = JsonText::Integer(value[1], 1, INT32_MAX);
                // Both sizes are checked before either is stored; [0, 1920] fails on the lower
                // bound of 1.
                if (!width || !height) throw BadMember(shape);
                env.screenWidth = static_cast<int>(*width);
                env.screenHeight = static_cast<int>(*height);
            } else if (key == "dpi") {
                auto dpi = JsonText::Float(value);
                if (!dpi) throw BadMember("member \"dpi\" must be a number");
                env.dpi = *dpi;
            } else if (key == "network") {
                env.network = Read<bool>(value, key, &json::is_boolean, "true or false");
            } else if (key == "version") {
                env.version = Read<std::string>(value, key, &json::is_string, "a text");
            } else if (key == "platform") {
                env.platform = Read<std::string>(value, key, &json::is_string, "a text");
            } else if (key == "region") {
                env.region = Read<std::string>(value, key, &json::is_string, "a text");
            } else if (key == "deviceId") {
                env.deviceId = Read<std::string>(value, key, &json::is_string, "a text");
            } else if (key == "graphicsApi") {
                env.graphicsApi = Read<std::string>(value, key, &json::is_string, "a text");
            } else if (key == "networkInterfaces") {
                // The list replaces the one in env instead of adding to it, so an empty array
                // removes the default "wlan0" entry.
                env.networkInterfaces = ReadInterfaces(value);
            } else if (key == "unsupportedShaders") {
                env.unsupportedShaders = ReadStrings(value, key);
            } else {
                // Only a warning, so a document with extra members still loads.
                Logger::Write(
                    LogLevel::Warning,
                    fmt::format("{}: unknown member \"{}\" in the device environment", source, key));
            }
        }
    } catch (const BadMember& e) {
        return FileResult::Fail(fmt::format("{}: {}", source, e.what()));
    } catch (const json::exception& e) {
        // Errors raised by the JSON library arrive here; exceptions of other types leave Parse.
        return FileResult::Fail(fmt::format("{}: {}", source, JsonText::Cut(e.what())));
    }
    out = std::move(env);
    return FileResult::Ok();
}

// Keeps its own copy of the environment, and remembers the instance that was current so the
// destructor can restore it.
DeviceInfo::DeviceInfo(const DeviceEnvironment& env) : m_Env(env), m_Previous(g_CurrentDevice) {
    g_CurrentDevice = this;
}

DeviceInfo::~DeviceInfo() {
    // Relies on instances being destroyed newest first: m_Previous is a raw pointer and is not
    // updated when an older instance goes. One that is not current leaves g_CurrentDevice alone.
    if (g_CurrentDevice == this) g_CurrentDevice = m_Previous;
}

DeviceInfo* DeviceInfo::Current() {
    return g_CurrentDevice;
}

bool DeviceInfo::SupportsShader(std::string_view shaderName) const {
    // The list names exceptions: a shader counts as supported unless its exact name is listed, so
    // the default empty list supports every shader.
    return std::find(m_Env.unsupportedShaders.begin(), m_Env.unsupportedShaders.end(), shaderName) ==
           m_Env.unsupportedShaders.end();
}

} // namespace engine
