/*
 * Keeps named values in one ordered JSON object that getters read and setters change in memory;
 * only Save turns it into a file. OnCreate picks the path under the engine's data root and loads
 * from it. Two flags steer later writes: m_Dirty marks a change since the last load or write, and
 * m_SaveAsked remembers a Save made during a hold. Shutdown, destruction and pausing end a hold
 * through ReleaseSaves, which consults both.
 */
#include "framework/SettingComponent.h"

#include <cmath>
#include <limits>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/FileSystem.h"
#include "engine/core/JsonText.h"
#include "framework/Log.h"

namespace fw {

// The store has to be an object from the start: Remove's erase throws on a JSON null, which is
// what a default-constructed value would be.
SettingComponent::SettingComponent() : m_Values(nlohmann::ordered_json::object()) {}

int SettingComponent::Count() const {
    return static_cast<int>(m_Values->size());
}

void SettingComponent::OnCreate() {
    FrameworkComponent::OnCreate();
    if (engine::Engine* engine = engine::Engine::Current()) {
        const auto& dataRoot = engine->GetServices().dataRoot;
        if (!dataRoot.empty()) {
            m_Path = dataRoot / "settings.json";
            Load();
        }
    }
}

bool SettingComponent::Load() {
    *m_Values = nlohmann::ordered_json::object();
    // Changes not yet saved are discarded along with the old values, so nothing is left to write.
    m_Dirty = false;
    if (m_Path.empty() || !engine::FileSystem::Exists(m_Path)) return true;
    std::string text;
    if (engine::FileResult read = engine::FileSystem::ReadAllText(m_Path, text); !read) {
        Log::Error("Settings file '{0}' could not be read: {1}", m_Path.string(), read.error);
        return false;
    }
    std::string problem;
    try {
        nlohmann::ordered_json parsed = engine::JsonText::ParseOrdered(text);
        if (parsed.is_object()) {
            *m_Values = std::move(parsed);
            return true;
        }
        problem = "the top level is not an object";
    } catch (const engine::JsonTextError& e) {
        problem = e.what();
    }
    // Keep the broken file for inspection instead of overwriting it with the next save.
    std::filesystem::path aside = m_Path;
    aside += ".bad";
    std::error_code ec;
    std::filesystem::rename(m_Path, aside, ec);
    Log::Error("Settings file '{0}' is broken ({1}); kept as '{2}', starting with empty settings.",
               m_Path.string(), problem, aside.string());
    return false;
}

bool SettingComponent::Save() {
    if (m_Path.empty()) {
        Log::Error("Settings: no file path is set; nothing saved.");
        return false;
    }
    if (m_Holding) {
        m_SaveAsked = true;
        return true;
    }
    // Compact output on one line. The replace handler swaps bytes that are not valid UTF-8 for
    // U+FFFD; the default handler would throw out of Save on such a string.
    engine::FileResult written = engine::FileSystem::WriteAllText(
        m_Path, m_Values->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    if (!written) {
        // A folder that keeps refusing the file is said once, not at every save; the values stay in
        // memory and every later save tries again.
        if (!m_SaveFailing)
            Log::Error("Settings file '{0}' could not be saved: {1}", m_Path.string(), written.error);
        m_SaveFailing = true;
        return false;
    }
    if (m_SaveFailing) Log::Info("Settings file '{0}' is saved again.", m_Path.string());
    m_SaveFailing = false;
    m_Dirty = false;
    return true;
}

bool SettingComponent::ReleaseSaves() {
    // The hold must end before Save is called, or Save would only note the request again. Example:
    // three setters, each followed by Save during a hold, lead to one write here that stores all
    // three values.
    m_Holding = false;
    const bool asked = m_SaveAsked;
    m_SaveAsked = false;
    return asked || m_Dirty ? Save() : true;
}

void SettingComponent::FrameworkShutdown() {
    ReleaseSaves();
    // Still dirty only when the write inside ReleaseSaves failed, so this is a second try.
    if (m_Dirty) Save();
}

void SettingComponent::OnDestroy() {
    FrameworkComponent::OnDestroy();
    if (m_Holding) ReleaseSaves();
}

void SettingComponent::OnAppPause(bool paused) {
    if (paused && m_Holding) ReleaseSaves();
}

// The pointer leads into the store itself. Adding or removing a key, or loading, can leave it
// dangling, so callers read the value at once.
const nlohmann::ordered_json* SettingComponent::Find(std::string_view key) const {
    auto it = m_Values->find(key);
    return it == m_Values->end() ? nullptr : &*it;
}

void SettingComponent::Put(std::string_view key, nlohmann::ordered_json value) {
    (*m_Values)[std::string(key)] = std::move(value);
    // Set even when the new value equals the old one.
    m_Dirty = true;
}

bool SettingComponent::Has(std::string_view key) const {
    return Find(key) != nullptr;
}

void SettingComponent::Remove(std::string_view key) {
    if (m_Values->erase(std::string(key)) > 0) m_Dirty = true;
}

void SettingComponent::RemoveAll() {
    if (!m_Values->empty()) m_Dirty = true;
    *m_Values = nlohmann::ordered_json::object();
}

std::vector<std::string> SettingComponent::AllKeys() const {
    std::vector<std::string> keys;
    for (auto it = m_Values->begin(); it != m_Values->end(); ++it)
        keys.push_back(it.key());
    return keys;
}

bool SettingComponent::GetBool(std::string_view key, bool defaultValue) const {
    const auto* v = Find(key);
    return v && v->is_boolean() ? v->get<bool>() : defaultValue;
}

void SettingComponent::SetBool(std::string_view key, bool value) {
    Put(key, value);
}

int SettingComponent::GetInt(std::string_view key, int defaultValue) const {
    const auto* v = Find(key);
    if (!v || !v->is_number_integer()) return defaultValue;
    const int64_t n = v->get<int64_t>();
    // A file may hold more than an int can: 3000000000 is above 2147483647 and gives the default
    // instead of a wrapped value.
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return defaultValue;
    return static_cast<int>(n);
}

void SettingComponent::SetInt(std::string_view key, int value) {
    Put(key, value);
}

float SettingComponent::GetFloat(std::string_view key, float defaultValue) const {
    const auto* v = Find(key);
    // Integers are accepted too, so a stored 2 reads as 2.0. The reverse does not hold: GetInt
    // gives its default for 2.0.
    return v && v->is_number() ? v->get<float>() : defaultValue;
}

void SettingComponent::SetFloat(std::string_view key, float value) {
    // JSON has no NaN or infinity: such a value would make the whole file unreadable.
    if (!std::isfinite(value)) {
        Log::Warning("Settings: '{0}' is not a finite number; not stored.", std::string(key));
        return;
    }
    Put(key, value);
}

std::string SettingComponent::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto* v = Find(key);
    return v && v->is_string() ? v->get<std::string>() : std::string(defaultValue);
}

void SettingComponent::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

} // namespace fw
