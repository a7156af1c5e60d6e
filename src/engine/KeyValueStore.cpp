/*
 * Keeps int, float and string values in an ordered map and mirrors that map to one JSON file. The
 * constructor reads the file once through Load. After that the getters and setters work on the map
 * alone, so a change reaches the disk only when Save writes the whole map out. Load and Save must
 * agree on the kind names and on the spelling of the non-finite floats, or a saved store would not
 * load again.
 */
#include "engine/KeyValueStore.h"

#include <cmath>
#include <limits>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace engine {

using nlohmann::json;

namespace {

// JSON has no NaN or infinity; those floats are written by name so they survive a save.
std::optional<float> NonFinite(const std::string& name) {
    // These spellings must match NonFiniteName. Any other text gives nullopt, which makes Load
    // refuse the whole file.
    if (name == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (name == "Infinity") return std::numeric_limits<float>::infinity();
    if (name == "-Infinity") return -std::numeric_limits<float>::infinity();
    return std::nullopt;
}

// Meant for non-finite values only: 5.0 would come out as "Infinity", so Save tests isfinite
// first. NaN is checked before the sign because NaN > 0 is false and would otherwise give
// "-Infinity".
const char* NonFiniteName(float f) {
    return std::isnan(f) ? "NaN" : (f > 0 ? "Infinity" : "-Infinity");
}

} // namespace

// File layout: {"format":"store/1","values":{"key":{"int":1}|{"float":0.5}|{"string":"x"}}}.
// The kind is kept explicitly so a float that happens to be whole stays a float.

KeyValueStore::KeyValueStore(std::filesystem::path dataRoot) : m_Path(std::move(dataRoot) / FileName) {
    Load();
}

void KeyValueStore::Load() {
    // A missing file is the normal first start, so nothing is logged.
    if (!FileSystem::Exists(m_Path)) return;
    std::string text;
    FileResult read = FileSystem::ReadAllText(m_Path, text);
    // An unreadable file stays where it is; only one whose content was read and refused is renamed
    // below.
    if (!read) {
        Logger::Write(LogLevel::Error, fmt::format("key-value store not loaded: {}", read.error));
        return;
    }
    std::string problem;
    // Filled aside and moved into m_Values only once every entry has passed, so a bad last entry
    // cannot leave half a store.
    std::map<std::string, Value, std::less<>> values;
    try {
        json doc = JsonText::Parse(text);
        if (!doc.is_object() || !doc.contains("values") || !doc["values"].is_object())
            throw std::runtime_error("the root must be an object with a \"values\" object");
        for (auto& [key, entry] : doc["values"].items()) {
            // Exactly one member makes begin() below valid and unambiguous: {"int":1,"float":2} is
            // refused rather than one of the two being picked.
            if (!entry.is_object() || entry.size() != 1)
                throw std::runtime_error(fmt::format("entry \"{}\" must hold one typed value", key));
            auto it = entry.begin();
            // The bounds are checked before the narrowing cast. An "int" that fails them, such as
            // 2147483648, matches no later branch and ends in the throw.
            if (it.key() == "int" && JsonText::Integer(*it, INT32_MIN, INT32_MAX))
                values[key] = static_cast<int>(it->get<int64_t>());
            else if (it.key() == "float" && it->is_number())
                values[key] = it->get<float>();
            else if (it.key() == "float" && it->is_string() && NonFinite(it->get<std::string>()))
                values[key] = *NonFinite(it->get<std::string>());
            else if (it.key() == "string" && it->is_string())
                values[key] = it->get<std::string>();
            else
                throw std::runtime_error(
                    fmt::format("entry \"{}\" has an unknown kind \"{}\"", key, it.key()));
        }
    } catch (const std::exception& e) {
        problem = e.what();
    }
    if (problem.empty()) {
        m_Values = std::move(values);
        return;
    }
    std::filesystem::path bad = m_Path;
    // Appends to the file name as it stands, giving engine_store.json.bad; replace_extension would
    // drop the ".json".
    bad += ".bad";
    // With an error_code the rename reports failure instead of throwing, so it ends up in the log
    // line and not as an exception out of the constructor.
    std::error_code ec;
    std::filesystem::rename(m_Path, bad, ec);
    Logger::Write(LogLevel::Error,
                  fmt::format("key-value store {} is corrupt ({}); kept aside as {}{}, starting empty",
                              m_Path.string(), problem, bad.string(),
                              ec ? fmt::format(" failed: {}", ec.message()) : ""));
}

bool KeyValueStore::HasKey(std::string_view key) const {
    return m_Values.find(key) != m_Values.end();
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = m_Values.find(key);
    if (it == m_Values.end()) return defaultValue;
    const int* v = std::get_if<int>(&it->second);
    // get_if is null for another kind and nothing is converted: a key set with SetFloat("x", 2.f)
    // reads through GetInt("x", 7) as 7.
    return v ? *v : defaultValue;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = m_Values.find(key);
    if (it == m_Values.end()) return defaultValue;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = m_Values.find(key);
    if (it == m_Values.end()) return std::string(defaultValue);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(defaultValue);
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    // Replaces the kind along with the value, so a key that held a string holds only an int
    // afterwards.
    m_Values.insert_or_assign(std::string(key), value);
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    m_Values.insert_or_assign(std::string(key), value);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    m_Values.insert_or_assign(std::string(key), std::string(value));
}

void KeyValueStore::DeleteKey(std::string_view key) {
    auto it = m_Values.find(key);
    if (it != m_Values.end()) m_Values.erase(it);
}

void KeyValueStore::DeleteAll() {
    m_Values.clear();
}

FileResult KeyValueStore::Save() {
    // Starts as an object so that an empty store writes "values":{}; a default json would be null,
    // which Load refuses.
    json values = json::object();
    for (const auto& [key, value] : m_Values) {
        // The last branch takes whatever is neither int nor float as a string. A new kind in Value
        // needs its own branch here and in Load, or std::get throws. Non-finite floats go out by
        // name because the JSON library would dump them as null.
        if (const int* i = std::get_if<int>(&value))
            values[key] = {{"int", *i}};
        else if (const float* f = std::get_if<float>(&value))
            values[key] = std::isfinite(*f) ? json{{"float", *f}} : json{{"float", NonFiniteName(*f)}};
        else
            values[key] = {{"string", std::get<std::string>(value)}};
    }
    json doc = {{"format", "store/1"}, {"values", std::move(values)}};
    FileResult r = FileSystem::WriteAllText(m_Path, doc.dump(1, '\t'));
    if (!r) Logger::Write(LogLevel::Error, fmt::format("key-value store not saved: {}", r.error));
    return r;
}

} // namespace engine
