// Playing the game's sounds by id: each operation's asset path, group and parameters, the current
// music, the combat-sound rate limit, group checks and the timed solo of the environment sounds.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/core/Guard.h"
#include "framework/DataTableComponent.h"
#include "framework/SoundComponent.h"
#include "framework/utility/Rand.h"
#include "game/core/GameEntry.h"
#include "game/core/SoundExtension.h"
#include "game/data/DataTableException.h"
#include "game/data/DataTableExtension.h"
#include "game/data/DataTableUtility.h"
#include "support/EntryHarness.h"

namespace game {
namespace {

using State = fw::SoundComponent::SoundState;

// Cells are separated by tabs. Lines that start with # carry the table name, the column names and
// the column types, and data rows leave that first cell empty. The lower-case word after the id
// stands under an empty heading, so the asset name is the capitalized one. Row 503 has Interval 0,
// while the two others have 0.5.
constexpr const char* GameSoundText =
    "#\tGameSound\n"
    "#\tId\t\tAssetName\tPriority\tLoop\tVolume\tSpatialBlend\tMaxDistance\tInterval\n"
    "#\tint\t\tstring\tint\tbool\tfloat\tfloat\tfloat\tfloat\n"
    "\t501\tswing\tSwing\t12\tTrue\t0.7\t0.4\t35\t0.5\n"
    "\t502\tgrowl\tGrowl\t3\tFalse\t0.9\t1\t20\t0.5\n"
    "\t503\twind\tWind\t7\tTrue\t0.6\t0.2\t55\t0\n";
// Music rows have no Priority or Loop column and UISound rows no Priority column, so the values
// expected for these in the tests below come from the play operation and not from the table.
constexpr const char* MusicText = "#\tMusic\n#\tId\t\tAssetName\tVolume\n#\tint\t\tstring\tfloat\n"
                                  "\t1001\tmenu\tMenu01\t1\n\t1002\tbattle\tBattle01\t0.8\n";
constexpr const char* UISoundText =
    "#\tUISound\n#\tId\t\tAssetName\tLoop\tVolume\n#\tint\t\tstring\tbool\tfloat\n"
    "\t10001\tclick\tClick\tFalse\t0.75\n";

// The groups that a solo of the environment sounds turns down. EnvSound is missing because it is
// the solo group, and Master because a solo must leave it as it is.
const char* const OtherGroups[] = {"Music", "Sound", "ZombieSound", "UISound"};

// Gives each test its own engine with three small tables and a sound component. The remembered
// music id and the play times of the fight sounds are static state of SoundExtension and outlive a
// test, so the fixture resets them itself.
class SoundExtensionTest : public ::testing::Test {
protected:
    // ParseText returns an empty string on success and the error text otherwise. StopMusic and
    // ClearSoundList drop what an earlier test left behind, and they need the new component first.
    // The log is cleared last, so that messages from this setup don't count in tests that count
    // warnings.
    SoundExtensionTest() {
        fw::DataTableComponent& tables =
            h.engine.GetWorld().CreateObject("Tables").AddComponent<fw::DataTableComponent>();
        DataTableUtility::SetComponent(&tables);
        EXPECT_EQ(
            DataTableExtension::ParseText(*tables.CreateTable<DRGameSound>(), "GameSound", GameSoundText),
            "");
        EXPECT_EQ(DataTableExtension::ParseText(*tables.CreateTable<DRMusic>(), "Music", MusicText), "");
        EXPECT_EQ(DataTableExtension::ParseText(*tables.CreateTable<DRUISound>(), "UISound", UISoundText),
                  "");
        sound = MakeSoundComponent();
        SoundExtension::StopMusic(*sound);
        SoundExtension::ClearSoundList();
        h.log.Clear();
    }
    // Some tests set the global time scale to 0, which would stop scaled time in the tests that
    // follow. The table component belongs to the engine in h, which is destroyed after this body,
    // so the global pointer to it is cleared here first.
    ~SoundExtensionTest() override {
        engine::Time::SetTimeScale(1.f);
        DataTableUtility::SetComponent(nullptr);
    }

    // The sound component of the start scene: every group with a few agents, full fades in 3 s.
    fw::SoundComponent* MakeSoundComponent() {
        // The settings go in as JSON fields at Attach, in the way a scene would supply them. With
        // groupFadeSeconds at 3, a change over the full range from 0 to 1 takes 3 s and a smaller
        // change takes its share, so going from 1 to 0.9 takes 0.3 s.
        nlohmann::json groups = nlohmann::json::array();
        for (const char* name : {"Master", "Music", "Sound", "ZombieSound", "EnvSound", "UISound"})
            groups.push_back({{"name", name}, {"agents", 4}});
        const nlohmann::json fields = {{"groups", groups}, {"groupFadeSeconds", 3}};
        engine::GameObject& object = h.engine.GetWorld().CreateObject("Sound");
        return static_cast<fw::SoundComponent*>(
            &object.Attach(std::make_unique<fw::SoundComponent>(), &fields));
    }
    // The default frame of 0.25 s is exact in binary floating point, so summed frame times can be
    // compared with the expected times without a tolerance.
    void Step(int frames = 1, float dt = 0.25f) {
        for (int i = 0; i < frames; ++i)
            h.engine.Frames().Step(dt);
    }
    float Mixer(const char* group) const { return sound->GetMixerVolume(group); }

    test::EntryHarness h;
    // Points into the world of h and does not own the component. It is no longer valid once a test
    // destroys the object that holds it.
    fw::SoundComponent* sound = nullptr;
};

// Each case names the values expected in the request, so a wrong column or a forgotten default
// shows up under the name of its operation. Rows 501 and 502 have MaxDistance 35 and 20, yet the
// default distance is expected for them. Only the placed environment sound takes the distance of
// its row, 55 for row 503.
TEST_F(SoundExtensionTest, EachPlayOperationSendsItsRowsAssetGroupAndParameters) {
    engine::GameObject& hero = h.engine.GetWorld().CreateObject("Hero");
    struct Case {
        const char* name;
        std::function<int()> play;
        std::string asset, group;
        int assetPriority, priority;
        bool loop;
        float volume, spatialBlend, maxDistance;
        bool bound, placed;
    };
    fw::SoundComponent& s = *sound;
    // Read from a fresh parameter object, so the cases follow the framework's default if that
    // value changes.
    const float defaultDistance = fw::PlaySoundParams{}.maxDistance;
    const Case cases[] = {
        {"music", [&] { return SoundExtension::PlayMusic(s, 1002); },
         "Assets/GameMain/Sounds/Music/Battle01.ogg", "Music", 20, 64, true, 0.8f, 0.f, defaultDistance,
         false, false},
        {"game", [&] { return SoundExtension::PlayGameSound(s, 501, &hero); },
         "Assets/GameMain/Sounds/GameSound/Swing.ogg", "Sound", 30, 12, true, 0.7f, 0.4f, defaultDistance,
         true, false},
        {"zombie", [&] { return SoundExtension::PlayZombieSound(s, 502); },
         "Assets/GameMain/Sounds/GameSound/Growl.ogg", "ZombieSound", 30, 3, false, 0.9f, 1.f,
         defaultDistance, false, false},
        {"env placed", [&] { return SoundExtension::PlayEnvSound(s, 503, engine::Vector3(1, 2, 3)); },
         "Assets/GameMain/Sounds/GameSound/Wind.ogg", "EnvSound", 30, 7, true, 0.6f, 1.f, 55.f, false, true},
        {"env 2D", [&] { return SoundExtension::PlayEnvSound(s, 503); },
         "Assets/GameMain/Sounds/GameSound/Wind.ogg", "EnvSound", 30, 7, true, 0.6f, 0.f, defaultDistance,
         false, false},
        {"ui", [&] { return SoundExtension::PlayUISound(s, 10001); },
         "Assets/GameMain/Sounds/UISound/Click.ogg", "UISound", 30, 0, false, 0.75f, 0.f, defaultDistance,
         false, false},
    };
    // The request is looked up right after the play call, before a frame has run. Row 503 is used
    // twice: placed at a position it gets spatial blend 1, and without one it gets 0, so the 0.2
    // of its row is used in neither form.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int serial = c.play();
        const fw::SoundRequest* r = sound->FindSound(serial);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->assetPath, c.asset);
        EXPECT_EQ(r->groupName, c.group);
        EXPECT_EQ(r->assetPriority, c.assetPriority);
        EXPECT_EQ(r->params.priority, c.priority);
        EXPECT_EQ(r->params.loop, c.loop);
        EXPECT_FLOAT_EQ(r->params.volumeInSoundGroup, c.volume);
        EXPECT_FLOAT_EQ(r->params.spatialBlend, c.spatialBlend);
        EXPECT_FLOAT_EQ(r->params.maxDistance, c.maxDistance);
        EXPECT_FLOAT_EQ(r->params.fadeInSeconds, 0.f);
        EXPECT_EQ(r->bindingEntity.Get(), c.bound ? &hero : nullptr);
        EXPECT_EQ(r->worldPosition.has_value(), c.placed);
    }
    Step(1, 0.1f); // shorter than the shortest shipped clip
    // The cases run without stopping one another, so one short frame later all of them must be
    // playing at the same time.
    EXPECT_EQ(sound->PlayingSounds().size(), std::size(cases));

    // A binding entity that is already gone is not passed on.
    engine::Ref<engine::GameObject> gone(&h.engine.GetWorld().CreateObject("Gone"));
    h.engine.GetWorld().DestroyNow(gone.Get());
    const int serial = SoundExtension::PlayGameSound(s, 501, gone);
    // The flag is checked and not the entity, because a reference to a destroyed object also reads
    // as null and would not show whether a binding had been requested.
    EXPECT_FALSE(sound->FindSound(serial)->hasBindingEntity);
}

// The order inside PlayMusic matters: the old track is stopped and its id forgotten before the row
// of the new one is looked up. An unknown id therefore throws with the music already silent and no
// serial id remembered.
TEST_F(SoundExtensionTest, PlayMusicStopsTheOldTrackFirstEvenWhenTheNewIdIsUnknown) {
    const int menu = SoundExtension::PlayMusic(*sound, 1001);
    Step();
    ASSERT_EQ(sound->GetSoundState(menu), State::Playing);
    const int battle = SoundExtension::PlayMusic(*sound, 1002);
    // A stopped sound is no longer known to the component, so its serial id gives Unknown. The new
    // track still gives Loading because no frame has run since the call.
    EXPECT_EQ(sound->GetSoundState(menu), State::Unknown);
    EXPECT_EQ(sound->GetSoundState(battle), State::Loading);
    EXPECT_EQ(SoundExtension::MusicSerialId(), battle);
    Step();

    EXPECT_THROW(SoundExtension::PlayMusic(*sound, 9999), DataTableException);
    EXPECT_EQ(sound->GetSoundState(battle), State::Unknown);
    EXPECT_FALSE(SoundExtension::MusicSerialId().has_value());
    Step();
    EXPECT_TRUE(sound->PlayingSounds("Music").empty());

    // With no music playing, StopMusic leaves every other sound alone.
    const int click = SoundExtension::PlayUISound(*sound, 10001);
    SoundExtension::StopMusic(*sound);
    // The second call shows that stopping is harmless when there is no remembered id. The click is
    // the only other sound, and it has to be still loading afterwards.
    SoundExtension::StopMusic(*sound);
    EXPECT_EQ(sound->GetSoundState(click), State::Loading);
}

// A serial id has a meaning only within the component that gave it out. The click is played before
// the music, so if the numbering starts over, the click holds the number remembered for the old
// track. PlayMusic would then stop the click if it went by the number alone.
TEST_F(SoundExtensionTest, TheMusicKeptOverARestartNeverStopsASoundOfTheNewSoundComponent) {
    SoundExtension::PlayMusic(*sound, 1001);
    Step();
    // A restart brings a new sound component, while the remembered music id lives on.
    h.engine.GetWorld().DestroyNow(&sound->GetGameObject());
    fw::SoundComponent* fresh = MakeSoundComponent();
    const int click = SoundExtension::PlayUISound(*fresh, 10001);
    const int battle = SoundExtension::PlayMusic(*fresh, 1002);
    EXPECT_EQ(fresh->GetSoundState(click), State::Loading);
    EXPECT_EQ(fresh->GetSoundState(battle), State::Loading);
}

// With frames at 0.25 s steps, the play at 0.25 s is followed by refusals at 0.5 s and at 0.75 s,
// where the gap is exactly 0.5 and not more. The play at 1.0 s has a gap of 0.75 and goes through,
// and the next one is at 1.75 s. Refused plays don't move the stored time, or 1.0 s would be
// refused too.
TEST_F(SoundExtensionTest, AFightSoundNeedsStrictlyMoreThanItsIntervalPerIdUntilTheListIsCleared) {
    // Row 501 has Interval 0.5. Frames of 0.25 s: a play at 0.25 s lets the next one through only at 1.0 s.
    engine::Time::SetTimeScale(0.f); // the limit counts unscaled time
    std::vector<float> heard;
    int otherId = 0;
    for (int frame = 0; frame < 7; ++frame) {
        Step();
        // Whether a sound was really started is read from the growth of the loading list. Both
        // sizes are taken within the same frame, so sounds that finish loading in Step don't
        // disturb the comparison.
        const size_t before = sound->GetAllLoadingSoundSerialIds().size();
        SoundExtension::PlayFightSound(*sound, 501, frame % 2 == 0);
        if (sound->GetAllLoadingSoundSerialIds().size() > before)
            heard.push_back(engine::Time::UnscaledTime());
        // At this frame, 0.5 s, id 501 is being held back, which makes it the moment to show that
        // the limit is kept separately for each id.
        if (frame == 1) {
            const size_t mid = sound->GetAllLoadingSoundSerialIds().size();
            SoundExtension::PlayFightSound(*sound, 502, true); // another id is not held back by 501
            otherId = sound->GetAllLoadingSoundSerialIds().size() > mid ? 502 : 0;
        }
    }
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 1.0f, 1.75f}));
    EXPECT_EQ(otherId, 502);
    EXPECT_FLOAT_EQ(SoundExtension::PlayingSoundTimes().at(501), 1.75f);

    // The first play picks its group by side.
    EXPECT_EQ(sound->FindSound(sound->GetAllLoadingSoundSerialIds().back())->groupName, "ZombieSound");

    // No time has passed since the play at 1.75 s, so 501 would be refused here if its entry were
    // still in the list. This play passes false and lands in Sound, while true gave ZombieSound
    // above.
    SoundExtension::ClearSoundList();
    const size_t before = sound->GetAllLoadingSoundSerialIds().size();
    SoundExtension::PlayFightSound(*sound, 501, false);
    ASSERT_EQ(sound->GetAllLoadingSoundSerialIds().size(), before + 1);
    EXPECT_EQ(sound->FindSound(sound->GetAllLoadingSoundSerialIds().back())->groupName, "Sound");
}

// The expected names are drawn first, with the same seed and one Next(3) for each play. The lists
// match only if PlayGameSoundRandom takes exactly one number per call from the shared source and
// uses it as an index into the ids. An extra draw anywhere would shift the rest.
TEST_F(SoundExtensionTest, PlayGameSoundRandomDrawsFromTheFrameworkRandomSource) {
    const std::vector<int> ids = {501, 502, 503};
    fw::Rand::Seed(42);
    std::vector<std::string> expected;
    for (int i = 0; i < 12; ++i)
        expected.push_back(std::vector<std::string>{"Swing", "Growl", "Wind"}[size_t(fw::Rand::Next(3))]);
    fw::Rand::Seed(42);
    std::vector<std::string> drawn;
    for (int i = 0; i < 12; ++i) {
        const fw::SoundRequest* r = sound->FindSound(SoundExtension::PlayGameSoundRandom(*sound, ids));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->groupName, "Sound");
        // Cuts the bare name out of the path. For a path ending in /Swing.ogg, the part from the
        // slash on has 10 characters, and taking off 5 for the slash and the extension leaves the
        // 5 of Swing.
        drawn.push_back(r->assetPath.substr(r->assetPath.rfind('/') + 1,
                                            r->assetPath.size() - r->assetPath.rfind('/') - 5));
    }
    EXPECT_EQ(drawn, expected);
    // Makes sure the seed reaches each of the three ids within 12 draws, so that equal lists are
    // not just one name repeated.
    EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()).size(), 3u);

    // An empty list has nothing to draw from. The result is the serial id 0 and a warning.
    EXPECT_EQ(SoundExtension::PlayGameSoundRandom(*sound, {}), 0);
    EXPECT_TRUE(h.log.Contains(engine::LogLevel::Warning, "empty"));
}

// For a group that can't be found, the getters answer as if it were silent: muted, with volume 0.
// The operations that change something only warn. Each of the six calls logs one warning, hence
// the count of 6, and the log is cleared for each case to keep that count exact.
TEST_F(SoundExtensionTest, AnEmptyOrUnknownGroupIsReportedAndLeftAlone) {
    struct Case {
        std::string group;
        std::string warning;
    };
    for (const Case& c :
         {Case{"", "Sound group is invalid."}, Case{"Radio", "Sound group 'Radio' is invalid."}}) {
        SCOPED_TRACE(c.group);
        h.log.Clear();
        EXPECT_TRUE(SoundExtension::IsMuted(*sound, c.group));
        EXPECT_FLOAT_EQ(SoundExtension::GetVolume(*sound, c.group), 0.f);
        SoundExtension::Mute(*sound, c.group, true);
        SoundExtension::SetVolume(*sound, c.group, 0.2f);
        SoundExtension::StartSolo(*sound, c.group, 0.f);
        SoundExtension::StopSolo(*sound, c.group, 1.f);
        EXPECT_EQ(h.log.Count(engine::LogLevel::Warning), 6u);
        EXPECT_TRUE(h.log.Contains(engine::LogLevel::Warning, c.warning));
        // The real groups must still have their starting values and no fade running, which shows
        // that a bad name did not fall back to some other group.
        for (fw::SoundGroup* g : sound->GetAllSoundGroups()) {
            EXPECT_FALSE(g->Mute());
            EXPECT_FLOAT_EQ(g->Volume(), 1.f);
            EXPECT_FALSE(sound->IsGroupFading(g->Name()));
        }
    }
    // With valid names, a change reaches just the named group: muting Music leaves Sound audible.
    SoundExtension::Mute(*sound, "Music", true);
    SoundExtension::SetVolume(*sound, "Sound", 0.3f);
    EXPECT_TRUE(SoundExtension::IsMuted(*sound, "Music"));
    EXPECT_FALSE(SoundExtension::IsMuted(*sound, "Sound"));
    EXPECT_FLOAT_EQ(SoundExtension::GetVolume(*sound, "Sound"), 0.3f);
}

// The times are in milliseconds, so 2000 is 2 s, or 8 frames. The mixer levels of Master and
// EnvSound are set away from their defaults first. EnvSound must then jump to full level, and
// Master must still be at -6 dB at the end.
TEST_F(SoundExtensionTest, AHalfSoloTurnsTheOthersDownAndBringsThemBackAfterSoloTimeButNeverTouchesMaster) {
    sound->SetMixerVolumeDb("Master", -6.f);
    sound->SetMixerVolumeDb("EnvSound", -12.f);
    engine::Time::SetTimeScale(0.f); // the solo runs on unscaled time
    SoundExtension::PlaySoloEnvSound(*sound, 503, 2000, SoloModeEnum::HALF);

    const std::vector<const fw::SoundRequest*> loading = {
        sound->FindSound(sound->GetAllLoadingSoundSerialIds().back())};
    EXPECT_EQ(loading[0]->groupName, "EnvSound");
    EXPECT_FLOAT_EQ(loading[0]->params.spatialBlend, 0.f);
    EXPECT_FLOAT_EQ(Mixer("EnvSound"), 1.f); // the solo group at full level at once
    Step(4);                                 // 1 s: the 0.1 fade took 0.3 s
    for (const char* g : OtherGroups)
        EXPECT_NEAR(Mixer(g), 0.9f, 1e-4f) << g;
    Step(3); // 1.75 s: still in the solo
    EXPECT_NEAR(Mixer("Music"), 0.9f, 1e-4f);
    // The return starts at 0 and not at the 0.9 held during the solo. One frame of 0.25 s out of a
    // 3 s fade brings about 0.08, which is why the level has to be below 0.2 here. The 12 frames
    // after it are the 3 s of the whole fade.
    Step(1); // 2 s: the others fade from silence back to full
    for (const char* g : OtherGroups) {
        EXPECT_TRUE(sound->IsGroupFading(g)) << g;
        EXPECT_LT(Mixer(g), 0.2f) << g;
    }
    Step(12);
    for (const char* g : OtherGroups)
        EXPECT_FLOAT_EQ(Mixer(g), 1.f) << g;
    EXPECT_FLOAT_EQ(Mixer("EnvSound"), 1.f);
    float master = 0.f;
    ASSERT_TRUE(sound->GetMixer().GetParam("Master", master));
    EXPECT_FLOAT_EQ(master, -6.f);
}

// The same mode gives different levels in the two forms: HALF leaves the others at 0.9 in 2D but
// 0.7 when placed, and ONE_FOURTH leaves 0.5 against 0.4. FULL silences them in both.
TEST_F(SoundExtensionTest, EachSoloModeSetsTheLevelOfTheOtherGroupsForBothForms) {
    struct Case {
        SoloModeEnum mode;
        bool placed;
        float level;
    };
    const Case cases[] = {{SoloModeEnum::FULL, false, 0.f},        {SoloModeEnum::HALF, false, 0.9f},
                          {SoloModeEnum::ONE_FOURTH, false, 0.5f}, {SoloModeEnum::FULL, true, 0.f},
                          {SoloModeEnum::HALF, true, 0.7f},        {SoloModeEnum::ONE_FOURTH, true, 0.4f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.mode)) + (c.placed ? " placed" : " 2D"));
        if (c.placed)
            SoundExtension::PlaySoloEnvSound(*sound, 503, engine::Vector3(4, 0, 4), 4000, c.mode);
        else
            SoundExtension::PlaySoloEnvSound(*sound, 503, 4000, c.mode);
        const fw::SoundRequest* r = sound->FindSound(sound->GetAllLoadingSoundSerialIds().back());
        EXPECT_FLOAT_EQ(r->params.spatialBlend, c.placed ? 1.f : 0.f);
        EXPECT_EQ(r->worldPosition.has_value(), c.placed);
        Step(13); // 3.25 s: any fade from 1 is over
        for (const char* g : OtherGroups)
            EXPECT_NEAR(Mixer(g), c.level, 1e-4f) << g;
        // The 13 and 16 frames add up to 7.25 s, just past the 4 s solo and the 3 s fade back.
        // Each case has to end with the groups at 1, because the next one starts on the same
        // component.
        Step(16); // past the solo and the fade back
        for (const char* g : OtherGroups)
            EXPECT_FLOAT_EQ(Mixer(g), 1.f) << g;
    }
}

// With the Log policy, the exception for the missing row ends as an error in the log and does not
// reach this test. The row is needed before the other groups are touched: a fade towards silence
// would have lowered them visibly within two frames, so a level of exactly 1 means that none
// began.
TEST_F(SoundExtensionTest, ASoloOfAnUnknownSoundEndsWithTheErrorAndTurnsNothingDown) {
    engine::SetExceptionPolicy(engine::ExceptionPolicy::Log);
    SoundExtension::PlaySoloEnvSound(*sound, 777, 500, SoloModeEnum::FULL);
    EXPECT_TRUE(h.log.Contains(engine::LogLevel::Error, "id=777"));
    Step(2);
    for (const char* g : OtherGroups)
        EXPECT_FLOAT_EQ(Mixer(g), 1.f) << g;
}

// Uses the real start scene in place of the fixture's hand-made groups. A group without agents
// could play nothing, and a group without a mixer parameter of its own name could not be faded.
// The order of the names is part of the check, so reordering the groups in the scene fails it.
TEST(SoundStartScene, TheStartSceneConfiguresEveryGroupTheGamePlaysInWithItsMixerLevel) {
    test::EntryHarness h;
    h.LoadStartScene();
    fw::SoundComponent* sound = h.framework->Get<fw::SoundComponent>();
    ASSERT_NE(sound, nullptr);
    std::vector<std::string> names;
    for (fw::SoundGroup* g : sound->GetAllSoundGroups()) {
        names.push_back(g->Name());
        EXPECT_GT(g->AgentCount(), 0) << g->Name();
        EXPECT_TRUE(sound->GetMixer().HasParam(g->Name())) << g->Name();
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"Master", "Music", "Sound", "ZombieSound", "EnvSound", "UISound"}));
    // Clip lengths are looked up by the path below the Sounds folder, not by the full asset path
    // that a play request carries.
    EXPECT_FLOAT_EQ(sound->Clips().Length("Music/Menu01.ogg"), 95.f);
}

} // namespace
} // namespace game
