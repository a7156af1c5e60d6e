// The summons of 1003 and 1021 at 1/64 s: the shot timer with its random part, the wander rule by
// distance from the squad, the bursts of the third 1003 evolution, the shared shot-sound gate of 1021, the
// strike that needs an enemy, and the halt while cooldowns are paused.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/Transform.h"
#include "framework/SoundComponent.h"
#include "game/core/AssetUtility.h"
#include "game/data/DRGameSound.h"
#include "game/data/DataTableUtility.h"
#include "game/skills/SkillBattleContext.h"
#include "game/skills/bullets/SkillBulletShow.h"
#include "game/skills/bullets/SummonDrones.h"
#include "support/BulletFamilyRig.h"

namespace game {
namespace summondronetest {

using bullettest::BulletFamilyRig;

// The same effect id stands in all three places, so the effect shown does not depend on which
// place a summon reads.
constexpr const char* kThreeEffects = "910101,910101,910101";

// The frames (from 1) in which a shot of the class was shown.
struct ShotFrames {
    explicit ShotFrames(std::string name) : className(std::move(name)) {}
    // The frame number goes up before the step, so a shot shown during the step is recorded under
    // that step's own number. Numbering carries on over several calls. The parameter hides the
    // member of the same name here.
    void Run(BulletFamilyRig& rig, int frames) {
        for (int f = 0; f < frames; ++f) {
            ++frame;
            rig.Step();
        }
    }
    // n shots give n - 1 gaps; with none or one the loop does not run and the result is empty.
    std::vector<int> Gaps() const {
        std::vector<int> gaps;
        for (size_t i = 1; i < frames.size(); ++i)
            gaps.push_back(frames[i] - frames[i - 1]);
        return gaps;
    }
    std::string className;
    int frame = 0;
    std::vector<int> frames;
    // The callback holds this object's address, so the object must stay where it was built. As the
    // last member the probe is made after the fields it writes to and destroyed before them.
    SkillBulletShowProbe probe{[this](std::string_view name, const SkillBulletDataLevel&) {
        if (name == className) frames.push_back(frame);
    }};
};

TEST(SummonDrones, ASummonAtRateOneFiresEveryOneToOnePointOneSecondsPlusAFrame) {
    BulletFamilyRig rig(tabletest::Cells{{"SkillDamageRate", "1"}, {"SkillEffectSourcesID", kThreeEffects}});
    // The seed fixes the random part added to each interval, so the run is the same every time.
    engine::Random::Seed(7);
    auto* summon = rig.Fire<Skill1003_Sum>(&rig.Squad()->CachedTransform());
    ASSERT_NE(summon, nullptr);
    ShotFrames shots("Skill1003_Bullet");
    shots.Run(rig, 64 * 8);
    // 512 frames with gaps of at most 72 leave room for at least seven shots, so asking for six
    // has some slack and still gives five gaps to check.
    ASSERT_GE(shots.frames.size(), 6u);
    EXPECT_GE(shots.frames.front(), 64);
    for (int gap : shots.Gaps()) {
        // The timer has to pass 1 s. After 64 frames it stands at exactly 64/64, which is not
        // enough, so the 65th frame is the earliest.
        EXPECT_GE(gap, 65) << "strictly more than 1 s";
        // 1.1 s are 70.4 frames, passed in the 71st; the bound leaves one frame more.
        EXPECT_LE(gap, 72) << "at most 1.1 s and a frame";
    }
}

TEST(SummonDrones, ASummonFarFromTheSquadJumpsToItsWanderPointAndOneFurtherOutClosesInAtFiveASecond) {
    const struct {
        const char* name;
        engine::Vector3 from;
        engine::Vector3 expected;
    } cases[] = {
        // BulletMaxRange 0: the wander point is 4 above the squad at the origin.
        {"11 away: jumps", {11.f, 0.f, 0.f}, {0.f, 4.f, 0.f}},
        {"8 away: 5 a second", {8.f, 4.f, 0.f}, {8.f - 5.f / 64.f, 4.f, 0.f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rate of 100 is a shot interval in seconds, so no shot falls into the single frame
        // looked at.
        BulletFamilyRig rig(tabletest::Cells{
            {"SkillDamageRate", "100"}, {"BulletMaxRange", "0"}, {"SkillEffectSourcesID", kThreeEffects}});
        auto* summon = rig.Fire<Skill1003_Sum>(&rig.Squad()->CachedTransform());
        ASSERT_NE(summon, nullptr);
        // The position is set by hand after the shot, so the next step starts from a known
        // distance. In the second case the summon is already at the height of its wander point,
        // and the 5/64 of that frame goes wholly into x.
        summon->CachedTransform().SetPosition(c.from);
        rig.Step();
        const engine::Vector3 at = summon->CachedTransform().Position();
        EXPECT_NEAR(at.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(at.y, c.expected.y, 1e-4f);
        EXPECT_NEAR(at.z, c.expected.z, 1e-4f);
        EXPECT_FLOAT_EQ(summon->randPos.y, 4.f) << "a wander point is always 4 above the squad";
    }
}

TEST(SummonDrones, TheThirdEvolutionFiresThreeShotsAFifthApartEveryTwoSeconds) {
    BulletFamilyRig rig(tabletest::Cells{{"SkillEffectSourcesID", kThreeEffects}},
                        {{"BulletCount", "3"}, {"EffectDamageRate", "0.2"}, {"EffectCD", "2"}});
    auto* summon = rig.Fire<Skill1003_Sum_Max03>(&rig.Squad()->CachedTransform(), 0, true);
    ASSERT_NE(summon, nullptr);
    EXPECT_EQ(summon->buttonNum, 3);
    ShotFrames shots("Skill1003_Bullet_Max03");
    // 5 s are 320 frames. Bursts start around 128 and 256, and the next would start at 384, which
    // makes two bursts of three.
    shots.Run(rig, 64 * 5);
    ASSERT_EQ(shots.frames.size(), 6u) << "two bursts in 5 s";
    // 0.2 s is passed in the 13th frame of a burst; a burst starts every 128 frames.
    EXPECT_EQ(shots.Gaps(), (std::vector<int>{13, 13, 128 - 26, 13, 13}));
    // The first burst also waits its full two seconds; a summon does not fire as soon as it is
    // shown.
    EXPECT_GE(shots.frames.front(), 128);
}

TEST(SummonDrones, TheStrikingEvolutionFiresNothingWithoutAnEnemyNearItsPoint) {
    BulletFamilyRig rig(tabletest::Cells{{"SkillEffectSourcesID", kThreeEffects}},
                        {{"EffectDamageRate", "0.1"}, {"BulletSpeed", "3"}});
    // The gate is static, so it outlives this test and is shared by the summons of the class. It
    // is cleared here and again at the end, so no test depends on the one before.
    Skill1021_Sum::isPlaySound = false;
    engine::Transform& point = rig.FirePoint({0.f, 0.f, 0.f});
    auto* summon = rig.Fire<Skill1021_Sum_Max02>(&point, 0, true);
    ASSERT_NE(summon, nullptr);
    ShotFrames shots("Skill1021_Bullet_Max02");
    // For this evolution the bullet speed cell serves as the search distance around its point: 10
    // is outside 3, while the enemy added later at (1, 0, 1) is about 1.41 away.
    rig.AddEnemy({10.f, 0.f, 0.f});
    shots.Run(rig, 64);
    EXPECT_TRUE(shots.frames.empty()) << "the enemy is beyond 3";
    rig.AddEnemy({1.f, 0.f, 1.f});
    shots.Run(rig, 64);
    // An equal run of 64 frames now gives shots. The near enemy is the one thing that was added,
    // so the empty list before was not due to missing targets elsewhere in the setup.
    EXPECT_FALSE(shots.frames.empty());
    Skill1021_Sum::isPlaySound = false;
}

TEST(SummonDrones, SummonsNeitherMoveNorShootWhileCooldownsArePaused) {
    BulletFamilyRig rig(tabletest::Cells{
        {"SkillDamageRate", "0.1"}, {"BulletMaxRange", "3"}, {"SkillEffectSourcesID", kThreeEffects}});
    auto* summon = rig.Fire<Skill1003_Sum>(&rig.Squad()->CachedTransform());
    ASSERT_NE(summon, nullptr);
    // The flag belongs to the shared battle context, not to the summon. It has to be set back
    // below, both for the second half and for whatever uses the context next.
    SkillBattleContext::Current().CDISPause = true;
    const engine::Vector3 at = summon->CachedTransform().Position();
    ShotFrames shots("Skill1003_Bullet");
    shots.Run(rig, 64);
    EXPECT_TRUE(shots.frames.empty());
    // An exact comparison is meant: a paused summon must not drift even by a rounding step.
    EXPECT_TRUE(summon->CachedTransform().Position() == at);
    SkillBattleContext::Current().CDISPause = false;
    shots.Run(rig, 64);
    // At an interval of 0.1 s the 64 frames hold several shots. That they come once the flag is
    // cleared shows that the pause, not the setup, held them back.
    EXPECT_FALSE(shots.frames.empty());
}

// Every start of the 1021 shot sound seen so far, by serial id.
struct ShotSounds {
    // The path is resolved once from the sound table; Look() compares each request against it, so
    // other sounds do not count.
    explicit ShotSounds(fw::SoundComponent& s)
        : sound(s), asset(AssetUtility::GetSoundAsset(DataTableUtility::GetDRGameSound(70211).AssetName())) {}
    // A sound may still be loading or already playing when it is looked for, so both lists are
    // searched. The set keeps each serial id once, however many frames the sound is seen in, and
    // an id that no longer finds a request is skipped.
    void Look() {
        std::vector<int> serials = sound.GetAllLoadingSoundSerialIds();
        for (const fw::SoundRequest* playing : sound.PlayingSounds())
            serials.push_back(playing->serialId);
        for (int serial : serials)
            if (const fw::SoundRequest* request = sound.FindSound(serial))
                if (request->assetPath == asset) seen.insert(serial);
    }
    // It looks after each step, because a short sound could start and end between two looks
    // further apart.
    void Run(BulletFamilyRig& rig, int frames) {
        for (int f = 0; f < frames; ++f) {
            rig.Step();
            Look();
        }
    }
    fw::SoundComponent& sound;
    std::string asset;
    std::set<int> seen;
};

TEST(SummonDrones, ThreeSummonsFiringTogetherStartTheShotSoundOnceAndAHideReleasesTheGate) {
    BulletFamilyRig rig(tabletest::Cells{{"SkillDamageRate", "1"}, {"SkillEffectSourcesID", kThreeEffects}});
    ShotSounds sounds(rig.h.UseShippedSounds());
    Skill1021_Sum::isPlaySound = false;
    // Each is shown in a frame of its own: their timers are lined up afterwards.
    const auto hang = [&rig] {
        std::vector<Skill1021_Sum*> made;
        for (float x : {-2.f, 0.f, 2.f})
            made.push_back(rig.Fire<Skill1021_Sum>(&rig.FirePoint({x, 0.f, 0.f})));
        for (Skill1021_Sum* summon : made)
            if (summon != nullptr) summon->shootIntervel_timer = summon->randTime = 0.f;
        return made;
    };
    std::vector<Skill1021_Sum*> first = hang();
    for (Skill1021_Sum* summon : first)
        ASSERT_NE(summon, nullptr);
    ShotFrames shots("Skill1021_Bullet");
    // With no random part the shots fall in the 65th frame, so 66 frames hold one volley and end
    // long before a second.
    shots.Run(rig, 66);
    ASSERT_EQ(shots.frames.size(), 3u);
    // Frames are recorded in rising order, so if the first and the third are equal the second is
    // too.
    EXPECT_EQ(shots.frames[0], shots.frames[2]) << "all three fire in one frame";
    sounds.Look();
    EXPECT_EQ(sounds.seen.size(), 1u);
    // The gate is still held two frames at most after the volley. That is needed for the next
    // part, which hides the summons while it is up.
    EXPECT_TRUE(Skill1021_Sum::isPlaySound);
    // A level-up hides them while the gate is held: the gate goes with them.
    for (Skill1021_Sum* summon : first)
        summon->HideSelf();
    rig.Step();
    // If the gate stayed up after its summons were gone, the next ones would fire without a sound.
    EXPECT_FALSE(Skill1021_Sum::isPlaySound);
    hang();
    // 80 frames cover the new summons' first volley but not a second one, so exactly one more
    // serial id may appear.
    sounds.Run(rig, 80);
    EXPECT_EQ(sounds.seen.size(), 2u) << "the new summons' first volley is heard";
    Skill1021_Sum::isPlaySound = false;
}

} // namespace summondronetest
} // namespace game
