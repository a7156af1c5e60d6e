// A video's sidecar (video/1): the length the video player plays a file for.
#include "FuzzTarget.h"
#include "engine/VideoPlayer.h"

FUZZ_TARGET(video_sidecar) {
    const std::string_view text = fuzz::Text(data);
    engine::VideoSidecar sidecar;
    if (engine::FileResult result = engine::VideoSidecar::Parse(text, "FirstImpulse.mp4.json", sidecar);
        !result) {
        fuzz::ExpectNamed(result.error, "FirstImpulse.mp4.json");
        return;
    }
    if (!(sidecar.duration >= 0.f)) throw fuzz::Fault("a sidecar read with a negative duration");
}
