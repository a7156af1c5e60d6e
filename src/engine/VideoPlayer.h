#pragma once
// A video as a clock: it plays its file (Url) for the length its sidecar gives, and its frames would go
// to its target texture (Target). Nothing is decoded. The sidecar "{Url}.json" reads
// {"format":"video/1","duration":seconds}; a file without one plays until stopped. Time runs unscaled,
// in the frame update; at the end the player stops, or starts again when it loops.
//
// Authored fields: "url" (""), "loop" (false), "target" ("").
#include <optional>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/FileSystem.h"

namespace engine {

struct VideoSidecar {
    float duration = 0.f;

    // The sidecar's text; a fault names the source and the member, or the byte where the text breaks.
    static FileResult Parse(std::string_view text, std::string_view source, VideoSidecar& out);
};

class VideoPlayer : public Behaviour {
public:
    VideoPlayer() = default;
    VideoPlayer(const VideoPlayer& other) = default;

    std::string Url;
    bool Loop = false;
    // The texture its frames would be drawn into.
    std::string Target;

    // Starts from the beginning, reading the sidecar of Url. A sidecar that cannot be read is logged
    // (file and fault) and the player does not start.
    void Play();
    void Stop();
    bool IsPlaying() const { return m_Playing; }
    // Seconds played; the length, none for a file played until stopped.
    double Time() const { return m_Time; }
    std::optional<float> Duration() const { return m_Duration; }

    // Advances a playing player by unscaled seconds.
    void Advance(float unscaledDeltaTime);

    void Load(const nlohmann::json& fields) override;
    void OnFrameUpdate() override;

private:
    bool m_Playing = false;
    double m_Time = 0.0;
    std::optional<float> m_Duration;
};

} // namespace engine
