/*
 * Reads clip lengths from JSON and uses them to drive a silent playback clock, next to a table of
 * named mixer levels. Play, Stop and Pause only change a player's state and position; time passes
 * through Advance. The player asks its manifest for the length on each step rather than storing
 * it, so a reloaded manifest or a swapped clip takes effect at the next Advance.
 */
#include "engine/Audio.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace engine {

using nlohmann::json;

FileResult ClipManifest::Load(const std::filesystem::path& path) {
    std::string text;
    FileResult read = FileSystem::ReadAllText(path, text);
    if (!read) return FileResult::Fail(fmt::format("clip manifest not read: {}", read.error));
    return Parse(text, path.string());
}

FileResult ClipManifest::Parse(std::string_view text, std::string_view source) {
    json doc;
    try {
        doc = JsonText::Parse(text);
    } catch (const JsonTextError& e) {
        return FileResult::Fail(fmt::format("{}: {}", source, e.what()));
    }
    // The order of these tests matters: indexing a mutable json object by a missing key would
    // insert a null, and indexing an array by name would throw.
    if (!doc.is_object() || !doc.contains("format") || doc["format"] != "clips/1")
        return FileResult::Fail(fmt::format("{}: expected an object with \"format\":\"clips/1\"", source));
    float defaultLength = 1.f;
    if (doc.contains("default")) {
        auto length = JsonText::Float(doc["default"]);
        if (!length || *length < 0.f)
            return FileResult::Fail(
                fmt::format("{}: member \"default\" must be a length in seconds", source));
        defaultLength = *length;
    }
    std::map<std::string, float, std::less<>> lengths;
    if (doc.contains("clips")) {
        if (!doc["clips"].is_object())
            return FileResult::Fail(fmt::format("{}: member \"clips\" must be an object", source));
        for (auto& [name, value] : doc["clips"].items()) {
            auto length = JsonText::Float(value);
            if (!length || *length < 0.f)
                return FileResult::Fail(
                    fmt::format("{}: clips.{} must be a length in seconds", source, JsonText::Quoted(name)));
            lengths[name] = *length;
        }
    }
    // Reached only when the whole document has passed, so a bad entry halfway changes nothing.
    // Success replaces the entire table, including lengths set through SetLength, and a document
    // without "default" puts the default back to 1 second.
    m_Default = defaultLength;
    m_Lengths = std::move(lengths);
    return FileResult::Ok();
}

float ClipManifest::Length(std::string_view clip) const {
    auto it = m_Lengths.find(clip);
    return it == m_Lengths.end() ? m_Default : it->second;
}

float AudioPlayer::ClipLength() const {
    return m_Manifest ? m_Manifest->Length(m_Clip) : 1.f;
}

void AudioPlayer::Play() {
    if (m_Clip.empty()) return;
    // Only a paused clip keeps its position. Calling this on a clip that is already playing
    // restarts it at 0 and counts as another play.
    if (m_State != State::Paused) m_Time = 0.f;
    m_State = State::Playing;
    ++m_PlayCount;
}

void AudioPlayer::Stop() {
    m_State = State::Stopped;
    m_Time = 0.f;
}

void AudioPlayer::Pause() {
    if (m_State == State::Playing) m_State = State::Paused;
}

void AudioPlayer::Advance(float unscaledSeconds) {
    if (m_State != State::Playing || unscaledSeconds <= 0.f) return;
    float length = ClipLength();
    // The sign of the pitch is dropped, so a negative pitch still runs forward.
    m_Time += unscaledSeconds * std::fabs(m_Pitch);
    if (m_Time < length) return;
    // Looping keeps the overshoot: a 2 second clip at 1.9 advanced by 0.3 reaches 2.2 and
    // continues from 0.2. The length test keeps fmod from a zero divisor, which would give NaN; a
    // looping clip of length 0 stops instead.
    if (m_Loop && length > 0.f) {
        m_Time = std::fmod(m_Time, length);
    } else {
        m_State = State::Stopped;
        m_Time = 0.f;
    }
}

bool Mixer::SetParam(std::string_view name, float db) {
    auto it = m_Params.find(name);
    if (it == m_Params.end()) {
        Logger::Write(LogLevel::Warning, fmt::format("mixer has no parameter {}", JsonText::Quoted(name)));
        return false;
    }
    it->second = db;
    return true;
}

bool Mixer::GetParam(std::string_view name, float& db) const {
    auto it = m_Params.find(name);
    // An unknown name leaves db as the caller set it.
    if (it == m_Params.end()) return false;
    db = it->second;
    return true;
}

} // namespace engine
