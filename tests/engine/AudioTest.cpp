/*
 * Checks clip lengths read from a manifest, a player that measures its playback by them, and a
 * mixer that accepts only parameters added to it. The player is given a pointer to the manifest
 * and finds a length by clip name, so the manifest is declared first and outlives it. Time passes
 * only through Advance, in seconds.
 */
#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "engine/core/Log.h"

using namespace engine;

TEST(ClipManifest, GivesListedLengthOrDefault) {
    ClipManifest manifest;
    ASSERT_TRUE(manifest.Parse(R"({"format":"clips/1","default":2.5,"clips":{"Music/Menu01.ogg":95.0}})",
                               "clips.json"));
    EXPECT_EQ(manifest.Length("Music/Menu01.ogg"), 95.f);
    EXPECT_EQ(manifest.Length("Sound/Hit.ogg"), 2.5f);
}

TEST(ClipManifest, BrokenManifestFailsWithPathAndKeepsOldContent) {
    ClipManifest manifest;
    manifest.SetLength("a.ogg", 3.f);
    // The texts fail in three ways: a length that is a string, JSON cut short, and an object with
    // no format. The old length of 3 must survive each one, so a failed Parse may not leave half
    // of its changes behind.
    for (const char* text : {R"({"format":"clips/1","clips":{"a.ogg":"long"}})", "{\"format\":", "{}"}) {
        SCOPED_TRACE(text);
        FileResult r = manifest.Parse(text, "Sounds/clips.json");
        EXPECT_FALSE(r);
        EXPECT_NE(r.error.find("Sounds/clips.json"), std::string::npos) << r.error;
        EXPECT_EQ(manifest.Length("a.ogg"), 3.f);
    }
}

TEST(AudioPlayer, ClipPlaysForItsLengthThenStopsOrLoops) {
    ClipManifest manifest;
    manifest.SetLength("jingle.ogg", 1.f);
    AudioPlayer player(&manifest);
    player.Play();
    EXPECT_FALSE(player.IsPlaying()) << "no clip, nothing plays";

    player.SetClip("jingle.ogg");
    player.Play();
    player.Advance(0.6f);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_FLOAT_EQ(player.Time(), 0.6f);
    player.Pause();
    player.Advance(5.f);
    EXPECT_FLOAT_EQ(player.Time(), 0.6f);
    player.Play(); // resumes
    // Together with the 0.6 from before the pause this reaches the clip's length of 1, which ends
    // a clip that does not loop.
    player.Advance(0.4f);
    EXPECT_FALSE(player.IsPlaying());

    player.SetLoop(true);
    player.Play();
    // Playing after the end starts from 0 again, and 2.25 seconds over a length of 1 wrap twice
    // and leave 0.25.
    player.Advance(2.25f);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_NEAR(player.Time(), 0.25f, 1e-5f);
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.Time(), 0.f);
}

TEST(Mixer, OnlyExposedParametersCanBeSet) {
    Mixer mixer;
    mixer.AddParam("Music");
    MemorySink sink;
    ScopedSink scope(sink);
    EXPECT_TRUE(mixer.SetParam("Music", -80.f));
    float db = 0.f;
    ASSERT_TRUE(mixer.GetParam("Music", db));
    EXPECT_EQ(db, -80.f);
    EXPECT_FALSE(mixer.SetParam("Voice", -10.f));
    EXPECT_FALSE(mixer.GetParam("Voice", db));
    EXPECT_TRUE(sink.Contains(LogLevel::Warning, "Voice"));
}
