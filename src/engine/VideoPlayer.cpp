/*
 * Play resets the clock and picks up an optional length, OnFrameUpdate feeds the clock through
 * Advance, and Advance wraps the time or calls Stop at the end. An empty m_Duration means there is
 * no end to reach. Load only fills in the authored fields; playback needs a call to Play.
 */
#include "engine/VideoPlayer.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/ContentJson.h"
#include "engine/Time.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace engine {

FileResult VideoSidecar::Parse(std::string_view text, std::string_view source, VideoSidecar& out) {
    nlohmann::json doc;
    try {
        doc = JsonText::Parse(text);
    } catch (const JsonTextError& e) {
        return FileResult::Fail(fmt::format("{}: {}", source, e.what()));
    }
    // The order of the tests matters: operator[] on a non-const json throws for most non-objects
    // and inserts a null for a missing key.
    if (!doc.is_object() || !doc.contains("format") || doc["format"] != "video/1")
        return FileResult::Fail(fmt::format("{}: expected an object with \"format\":\"video/1\"", source));
    if (!doc.contains("duration"))
        return FileResult::Fail(fmt::format("{}: member \"duration\" is missing", source));
    const std::optional<float> duration = JsonText::Float(doc["duration"]);
    if (!duration || !std::isfinite(*duration) || *duration < 0.f)
        return FileResult::Fail(
            fmt::format("{}: member \"duration\" must be a length in seconds, 0 or more", source));
    // Written only after every check has passed, so a failed parse leaves out untouched.
    out.duration = *duration;
    return FileResult::Ok();
}

void VideoPlayer::Play() {
    // Cleared before the sidecar is read, so a fault leaves the player stopped at 0 with no length
    // from an earlier file.
    m_Playing = false;
    m_Time = 0.0;
    m_Duration.reset();
    const std::string sidecar = Url + ".json";
    if (FileSystem::Exists(sidecar)) {
        std::string text;
        FileResult result = FileSystem::ReadAllText(sidecar, text);
        VideoSidecar read;
        if (result) result = VideoSidecar::Parse(text, sidecar, read);
        if (!result) {
            Logger::Write(LogLevel::Error, "VideoPlayer: " + result.error);
            return;
        }
        m_Duration = read.duration;
    }
    m_Playing = true;
}

void VideoPlayer::Stop() {
    m_Playing = false;
    m_Time = 0.0;
}

void VideoPlayer::Advance(float unscaledDeltaTime) {
    if (!m_Playing) return;
    m_Time += unscaledDeltaTime;
    if (!m_Duration || m_Time < *m_Duration) return;
    // The remainder carries over so that loops do not drift: at a length of 10, a time of 10.2
    // goes on from 0.2. A length of 0 stops even when looping, because fmod by zero gives NaN.
    if (Loop && *m_Duration > 0.f)
        m_Time = std::fmod(m_Time, static_cast<double>(*m_Duration));
    else
        Stop();
}

void VideoPlayer::OnFrameUpdate() {
    Advance(Time::UnscaledDeltaTime());
}

void VideoPlayer::Load(const nlohmann::json& fields) {
    if (!fields.is_object()) return;
    content::ReadIf(fields, "url", Url, content::ReadString);
    content::ReadIf(fields, "loop", Loop, content::ReadBool);
    content::ReadIf(fields, "target", Target, content::ReadString);
}

} // namespace engine
