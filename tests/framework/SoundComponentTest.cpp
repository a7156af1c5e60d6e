// The sound component: requests load a frame later and then play on an agent of their group for the
// clip's length in unscaled time; groups share their agents by priority; mute, volume, fades and the
// mixer's per-group level.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/core/Log.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/SoundComponent.h"
#include "framework/events/SoundPlayFailedEvent.h"
#include "framework/events/SoundPlayedEvent.h"
#include "support/ContentServices.h"

namespace {

// Makes a fresh content folder per call, kept apart by process id and counter. It holds no audio
// files, only the clip list, so the lengths the tests rely on come from that list.
std::filesystem::path MakeContent() {
    static int counter = 0;
    auto dir = std::filesystem::temp_directory_path() /
               ("fw-sound-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(dir / "Assets/GameMain/Sounds");
    std::ofstream(dir / "Assets/GameMain/Sounds/clips.json")
        << R"({"format":"clips/1", "default":1.0, "clips":{"Music/Long.ogg":10.0, "GameSound/Short.ogg":0.5}})";
    return dir;
}

// Requests use the full asset path, while the clip list and the player use the part after
// "Assets/GameMain/Sounds/".
constexpr const char* Long = "Assets/GameMain/Sounds/Music/Long.ogg";
constexpr const char* Short = "Assets/GameMain/Sounds/GameSound/Short.ogg";
// Seconds per frame. The frame counts in the tests are worked out from it: five frames are the
// whole of Short, a hundred the whole of Long.
constexpr float Step = 0.1f;

class SoundComponentTest : public ::testing::Test {
protected:
    SoundComponentTest() {
        engine::GameObject& root = engine.GetWorld().CreateObject("GameFramework");
        events = &root.AddComponent<fw::EventComponent>();
        engine::GameObject& soundObject = engine.GetWorld().CreateObject("Sound");
        auto owned = std::make_unique<fw::SoundComponent>();
        // The three groups cover different cases: one agent, two agents, and one agent that does
        // not give way to a sound of equal priority. A full group fade takes 2 s, so a level moves
        // by 0.05 per frame.
        const nlohmann::json fields = {{"groups",
                                        {{{"name", "Music"}, {"agents", 1}},
                                         {{"name", "Sound"}, {"agents", 2}},
                                         {{"name", "Kept"}, {"agents", 1}, {"keepSamePriority", true}}}},
                                       {"groupFadeSeconds", 2}};
        // Attach takes over the component, so `sound` is a plain pointer into the world and is
        // valid only while the engine lives.
        sound = static_cast<fw::SoundComponent*>(&soundObject.Attach(std::move(owned), &fields));
        events->Subscribe(fw::SoundPlayedEvent::EventId(),
                          fw::EventHandler::Bind(this, "played", [this](void*, const fw::GameEventArgs& e) {
                              auto& p = static_cast<const fw::SoundPlayedEvent&>(e);
                              // Cutting the number to four characters leaves two decimals: 0.5 is
                              // printed as "0.500000" and recorded as "0.50".
                              trace.push_back("played " + std::to_string(p.SerialId) + " " +
                                              p.SoundGroupName + " " +
                                              std::to_string(p.Duration).substr(0, 4));
                          }));
        events->Subscribe(fw::SoundPlayFailedEvent::EventId(),
                          fw::EventHandler::Bind(this, "failed", [this](void*, const fw::GameEventArgs& e) {
                              auto& f = static_cast<const fw::SoundPlayFailedEvent&>(e);
                              trace.push_back("failed " + std::to_string(f.SerialId) + " " + f.ErrorMessage);
                          }));
    }
    ~SoundComponentTest() override { std::filesystem::remove_all(content); }

    void Frames(int n) { engine.Frames().StepFrames(n); }
    fw::PlaySoundParams Priority(int p) {
        fw::PlaySoundParams params;
        params.priority = p;
        return params;
    }

    // The order of these members matters. The sink is in place before the engine starts and is
    // removed after it is gone, and the content folder must exist before the engine is given its
    // path.
    engine::MemorySink log;
    engine::ScopedSink sink{log};
    std::filesystem::path content = MakeContent();
    engine::Engine engine{[] {
                              engine::FrameConfig c;
                              c.step = Step;
                              return c;
                          }(),
                          test_support::At(content)};
    std::shared_ptr<fw::FrameworkEntry> framework = fw::FrameworkEntry::ForEngine(engine);
    fw::EventComponent* events = nullptr;
    fw::SoundComponent* sound = nullptr;
    std::vector<std::string> trace;
};

TEST_F(SoundComponentTest, ASoundLoadsAFrameLaterAndPlaysForItsClipLengthInUnscaledTime) {
    ASSERT_EQ(sound->SoundGroupCount(), 3);
    // Two separate priorities: 30 belongs to loading the asset, 3 to the contest for an agent
    // within the group.
    const int serial = sound->PlaySound(Short, "Sound", 30, Priority(3));
    EXPECT_GT(serial, 0);
    EXPECT_EQ(sound->GetSoundState(serial), fw::SoundComponent::SoundState::Loading);
    ASSERT_NE(sound->FindSound(serial), nullptr);
    EXPECT_EQ(sound->FindSound(serial)->assetPriority, 30);

    // The scale is static and not part of this engine, so it is set back to 1 further down.
    engine::Time::SetTimeScale(0.f); // a paused game still hears its sounds run out
    Frames(1);
    EXPECT_EQ(sound->GetSoundState(serial), fw::SoundComponent::SoundState::Playing);
    ASSERT_EQ(sound->PlayingSounds("Sound").size(), 1u);
    EXPECT_EQ(sound->FindAgent(serial)->Player().Clip(), "GameSound/Short.ogg");
    Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"played " + std::to_string(serial) + " Sound 0.50"}));
    Frames(2); // 0.4 s of the 0.5 s clip
    EXPECT_EQ(sound->GetSoundState(serial), fw::SoundComponent::SoundState::Playing);
    // That makes six frames since the request, five of them after the frame that loaded the sound,
    // which reaches the 0.5 s end.
    Frames(2);
    EXPECT_EQ(sound->GetSoundState(serial), fw::SoundComponent::SoundState::Unknown);
    EXPECT_TRUE(sound->PlayingSounds().empty());
    engine::Time::SetTimeScale(1.f);

    fw::PlaySoundParams loop = Priority(0);
    loop.loop = true;
    const int looped = sound->PlaySound(Short, "Sound", 30, loop);
    // 3 s is six times the clip's length, so only looping can keep it playing.
    Frames(30);
    EXPECT_EQ(sound->GetSoundState(looped), fw::SoundComponent::SoundState::Playing);
    EXPECT_TRUE(sound->StopSound(looped));
    // The first call already ended the sound, so there is nothing left to stop and the answer is
    // false.
    EXPECT_FALSE(sound->StopSound(looped));
}

TEST_F(SoundComponentTest, AnUnknownGroupFailsTheRequestAndNamesTheGroup) {
    // A serial is handed out even for a request that cannot succeed, so the failure event can be
    // matched to it. The state is Unknown at once, but the event is looked for only after a frame.
    const int serial = sound->PlaySound(Short, "Nowhere");
    EXPECT_EQ(sound->GetSoundState(serial), fw::SoundComponent::SoundState::Unknown);
    Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"failed " + std::to_string(serial) +
                                               " Sound group 'Nowhere' is not exist."}));
    EXPECT_TRUE(log.Contains("Nowhere"));
}

TEST_F(SoundComponentTest, AFullGroupGivesTheLeastImportantAgentToAMoreImportantSound) {
    struct Case {
        const char* group;
        int playing;
        int next;
        bool replaces;
    };
    // In an ordinary group an equal priority takes the agent, so 5 replaces 5 and only 3 is
    // refused. With keepSamePriority the newcomer must be strictly higher: 5 is refused and 6 gets
    // in.
    const Case cases[] = {
        {"Music", 5, 3, false}, {"Music", 5, 5, true}, {"Music", 5, 7, true},
        {"Kept", 5, 5, false},  {"Kept", 5, 6, true},
    };
    for (const Case& c : cases) {
        // Frees the group's single agent, so the first sound of each case starts without a
        // contest.
        sound->StopAllLoadedSounds();
        const int first = sound->PlaySound(Long, c.group, 0, Priority(c.playing));
        // The first sound has to be playing before the second is requested; otherwise both would
        // still be loading and no busy agent would be contested.
        Frames(1);
        const int second = sound->PlaySound(Long, c.group, 0, Priority(c.next));
        Frames(1);
        SCOPED_TRACE(std::string(c.group) + " " + std::to_string(c.playing) + " -> " +
                     std::to_string(c.next));
        // The two checks together require exactly one survivor: the old sound when it is not
        // replaced, the new one when it is.
        EXPECT_EQ(sound->GetSoundState(first) == fw::SoundComponent::SoundState::Playing, !c.replaces);
        EXPECT_EQ(sound->GetSoundState(second) == fw::SoundComponent::SoundState::Playing, c.replaces);
    }
    // Of two busy agents the one with the least important sound is taken.
    const int low = sound->PlaySound(Long, "Sound", 0, Priority(1));
    const int high = sound->PlaySound(Long, "Sound", 0, Priority(9));
    Frames(1);
    // Both agents of the group are busy with priorities 1 and 9. The newcomer's 5 beats only the
    // 1, so that sound ends and the 9 plays on.
    const int next = sound->PlaySound(Long, "Sound", 0, Priority(5));
    Frames(1);
    EXPECT_EQ(sound->GetSoundState(low), fw::SoundComponent::SoundState::Unknown);
    EXPECT_EQ(sound->GetSoundState(high), fw::SoundComponent::SoundState::Playing);
    EXPECT_EQ(sound->GetSoundState(next), fw::SoundComponent::SoundState::Playing);
}

TEST_F(SoundComponentTest, StoppingALoadingSoundKeepsItFromPlayingAndAFadeOutStopsItLater) {
    const int loading = sound->PlaySound(Long, "Music");
    // A sound that is still loading can be stopped too. The empty trace below shows that it then
    // ends silently, with neither a played nor a failed event.
    EXPECT_TRUE(sound->StopSound(loading));
    Frames(2);
    EXPECT_EQ(sound->GetSoundState(loading), fw::SoundComponent::SoundState::Unknown);
    EXPECT_TRUE(trace.empty());

    const int playing = sound->PlaySound(Long, "Music");
    Frames(1);
    // With a fade the sound stays on its agent for now. After three frames 0.3 of the 0.5 s are
    // gone and the volume is 1 - 0.6 = 0.4; three more frames pass the end and free the agent.
    EXPECT_TRUE(sound->StopSound(playing, 0.5f));
    Frames(3);
    ASSERT_NE(sound->FindAgent(playing), nullptr);
    EXPECT_TRUE(sound->FindAgent(playing)->IsFadingOut());
    EXPECT_NEAR(sound->FindAgent(playing)->Player().Volume(), 0.4f, 1e-4f);
    Frames(3);
    EXPECT_EQ(sound->GetSoundState(playing), fw::SoundComponent::SoundState::Unknown);
}

TEST_F(SoundComponentTest, GroupMuteAndVolumeReachThePlayingAgents) {
    fw::PlaySoundParams params;
    params.volumeInSoundGroup = 0.5f;
    const int serial = sound->PlaySound(Long, "Sound", 0, params);
    Frames(1);
    fw::SoundGroup* group = sound->GetSoundGroup("Sound");
    // The agent's volume is the product of the group's and the sound's own: 0.6 * 0.5 = 0.3. It is
    // checked without stepping a frame, so the change must reach playing agents immediately.
    group->SetVolume(0.6f);
    EXPECT_NEAR(sound->FindAgent(serial)->Player().Volume(), 0.3f, 1e-5f);
    group->SetMute(true);
    EXPECT_TRUE(sound->FindAgent(serial)->Player().Mute());
    // Values above 1 are clamped, so 7 is stored as 1.
    group->SetVolume(7.f);
    EXPECT_FLOAT_EQ(group->Volume(), 1.f);
}

TEST_F(SoundComponentTest, AGroupFadeStepsItsMixerLevelAtTheComponentsPace) {
    EXPECT_TRUE(sound->FadeGroupVolume("Sound", 1.f, 0.f));
    EXPECT_FLOAT_EQ(sound->GetMixerVolume("Sound"), 1.f);
    Frames(10); // 1 s of a 2 s full fade
    EXPECT_NEAR(sound->GetMixerVolume("Sound"), 0.5f, 1e-3f);
    Frames(10);
    // Halfway a small tolerance is allowed, but the end must be exactly the target, so the fade
    // has to settle on it instead of stopping one rounding error short.
    EXPECT_FLOAT_EQ(sound->GetMixerVolume("Sound"), 0.f);
    float db = 0.f;
    ASSERT_TRUE(sound->GetMixer().GetParam("Sound", db));
    // Zero volume has no finite decibel value, so the mixer is given a fixed floor for it.
    EXPECT_FLOAT_EQ(db, fw::SoundComponent::SilentDb);
    EXPECT_FALSE(sound->IsGroupFading("Sound"));

    // Setting the level by hand ends a running fade.
    sound->FadeGroupVolume("Music", 0.f, 1.f);
    // Two frames bring the rising fade to about 0.1, so it is still running when the level is set.
    Frames(2);
    EXPECT_TRUE(sound->SetMixerVolumeDb("Music", 0.f));
    // 0 dB is level 1. A fade that was still running would have gone on from about 0.1 to 0.35 in
    // these five frames, so finding 1 shows that it was ended.
    Frames(5);
    EXPECT_FLOAT_EQ(sound->GetMixerVolume("Music"), 1.f);
    EXPECT_FALSE(sound->FadeGroupVolume("Nowhere", 1.f, 0.f));
}

TEST_F(SoundComponentTest, ASoundFollowingAnObjectStopsWhenTheObjectGoesAway) {
    engine::GameObject& hero = engine.GetWorld().CreateObject("Hero");
    const int serial = sound->PlaySound(Long, "Sound", 0, {}, &hero);
    Frames(1);
    EXPECT_EQ(sound->GetSoundState(serial), fw::SoundComponent::SoundState::Playing);
    engine.GetWorld().Destroy(&hero);
    // Long lasts 10 s and only about 0.3 s have passed, so the sound can have ended only because
    // its object is gone.
    Frames(2);
    EXPECT_EQ(sound->GetSoundState(serial), fw::SoundComponent::SoundState::Unknown);
}

TEST(SoundComponentFields, ABadGroupEntryNamesItsPlace) {
    fw::SoundComponent sound;
    // This entry has agents but no name, which the load must refuse.
    EXPECT_THROW(sound.Load(nlohmann::json{{"groups", {{{"agents", 2}}}}}), std::runtime_error);
    try {
        sound.Load(nlohmann::json{{"groups", {{{"name", "Music"}, {"agents", -1}}}}});
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("SoundComponent.groups[0].agents"), std::string::npos)
            << e.what();
    }
}

// Every agent of a group is made with it: a count beyond what a game plays at once fails the load
// naming the member, before anything is made.
TEST(SoundComponentFields, AgentAndGroupCountsAreHeldToTheGamesNeeds) {
    struct Case {
        nlohmann::json fields;
        const char* named; // the member the error names, or null when the load is accepted
    };
    // The loop runs up to and including MaxGroups, which gives one entry too many: the 33 groups
    // in the expected message mean a bound of 32.
    nlohmann::json many = nlohmann::json::array();
    for (int i = 0; i <= fw::SoundComponent::MaxGroups; ++i)
        many.push_back({{"name", "g" + std::to_string(i)}, {"agents", 1}});
    // The agent counts are tried at the bound, one past it, and at the largest 32-bit int, which
    // still fits the type and so has to be caught by the bound itself.
    const Case cases[] = {
        {nlohmann::json{{"groups", {{{"name", "Sound"}, {"agents", fw::SoundComponent::MaxAgentsPerGroup}}}}},
         nullptr},
        {nlohmann::json{
             {"groups", {{{"name", "Sound"}, {"agents", fw::SoundComponent::MaxAgentsPerGroup + 1}}}}},
         "SoundComponent.groups[0].agents"},
        {nlohmann::json{{"groups", {{{"name", "Sound"}, {"agents", 2147483647}}}}},
         "SoundComponent.groups[0].agents"},
        {nlohmann::json{{"groups", many}}, "SoundComponent.groups holds 33 groups"},
    };
    for (const Case& c : cases) {
        // A new component for each case, so groups from an accepted load cannot affect the next
        // one.
        fw::SoundComponent sound;
        if (c.named == nullptr) {
            EXPECT_NO_THROW(sound.Load(c.fields));
            continue;
        }
        try {
            sound.Load(c.fields);
            ADD_FAILURE() << "accepted " << c.named;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
}

} // namespace
