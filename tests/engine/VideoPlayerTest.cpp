// Videos as clocks: a file plays for its sidecar's length in unscaled time, or until stopped without
// one; a sidecar that cannot be read names its file and the member or byte at fault.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "EngineTestSupport.h"
#include "engine/FileSystem.h"
#include "engine/Time.h"
#include "engine/VideoPlayer.h"
#include "engine/core/Log.h"

namespace {

using engine::VideoPlayer;

// Gives each test a world with one player and a scratch folder named after the test. The player's
// Url points into that folder, where no video file is ever written: the tests need only the
// sidecar.
struct VideoRig {
    enginetest::EngineHarness h;
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("video-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    VideoPlayer& player = h.world.CreateObject("Video").AddComponent<VideoPlayer>();
    engine::MemorySink log;

    VideoRig() {
        std::filesystem::create_directories(folder);
        engine::Logger::AddSink(&log);
        player.Url = (folder / "intro.mp4").string();
    }
    ~VideoRig() {
        // The logger was handed a pointer to log, so it must let go before the members are
        // destroyed, which happens after this body.
        engine::Logger::RemoveSink(&log);
        // The time scale is static and would otherwise stay at 0 for the tests that run later in
        // the process.
        engine::Time::SetTimeScale(1.f);
        std::filesystem::remove_all(folder);
    }
    // The sidecar's name is the whole Url plus ".json", giving intro.mp4.json. Call this before
    // Play, which has to pick up the duration.
    void Sidecar(const std::string& text) {
        ASSERT_TRUE(engine::FileSystem::WriteAllText(player.Url + ".json", text));
    }
};

TEST(VideoPlayerTest, ASidecarsDurationPlaysThatManyUnscaledSeconds) {
    VideoRig rig;
    rig.Sidecar(R"({"format":"video/1","duration":2.5})");
    engine::Time::SetTimeScale(0.f);
    rig.player.Play();
    ASSERT_TRUE(rig.player.IsPlaying());
    rig.player.Advance(2.4f);
    EXPECT_TRUE(rig.player.IsPlaying());
    rig.player.Advance(0.1f);
    EXPECT_FALSE(rig.player.IsPlaying());
    // In frames too, while the game is paused.
    rig.player.Play();
    // With the time scale at 0 only unscaled time can end this playback; 600 frames cover 2.5
    // seconds if a frame lasts at least about 4.2 ms.
    rig.h.frames.StepFrames(600);
    EXPECT_FALSE(rig.player.IsPlaying());
}

TEST(VideoPlayerTest, WithoutASidecarItPlaysUntilStoppedAndALoopStartsAgain) {
    VideoRig rig;
    rig.player.Play();
    rig.player.Advance(1000.f);
    EXPECT_TRUE(rig.player.IsPlaying());
    rig.player.Stop();
    EXPECT_FALSE(rig.player.IsPlaying());
    // Written after the first playback of the same player, so the next Play must look for the
    // sidecar afresh.
    rig.Sidecar(R"({"format":"video/1","duration":2})");
    rig.player.Loop = true;
    rig.player.Play();
    rig.player.Advance(2.5f);
    EXPECT_TRUE(rig.player.IsPlaying());
    // 2.5 seconds into a 2 second loop leaves 0.5: the overshoot carries into the next round and
    // is not dropped.
    EXPECT_NEAR(rig.player.Time(), 0.5, 1e-6);
}

TEST(VideoPlayerTest, ASidecarThatCannotBeReadNamesItsFileAndFaultAndNothingPlays) {
    struct Case {
        const char* text;
        const char* fault;
    };
    const Case cases[] = {
        {R"({"format":"video/1"})", "\"duration\" is missing"},
        {R"({"format":"video/1","duration":-1})", "\"duration\" must be"},
        {R"({"format":"video/1","dura)", "byte"},
        {R"({"format":"video/2","duration":1})", "video/1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new rig for each case starts with an empty log, so an error found below belongs to
        // this case alone.
        VideoRig rig;
        rig.Sidecar(c.text);
        rig.player.Play();
        EXPECT_FALSE(rig.player.IsPlaying());
        EXPECT_TRUE(rig.log.Contains(engine::LogLevel::Error, "intro.mp4.json"));
        EXPECT_TRUE(rig.log.Contains(engine::LogLevel::Error, c.fault));
    }
}

} // namespace
