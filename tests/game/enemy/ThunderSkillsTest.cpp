// Thunder rings and the thunder slash, and the ghost sailboat, at 1/64 s a frame: the strikes'
// directions, the rings' timing, the strike entity's hit, the boat's course from behind the caster to the
// mark beyond the squad, its break, blast and sinking, and a caster that dies mid-cast.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "game/enemy/skills/ThunderSkills.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/EnemySkillEntityTally.h"
#include "support/EnemySkillRig.h"

namespace game {
namespace thunderskillstest {

using enemyskillrig::Hero;
using enemyskillrig::Rig;

constexpr int kRings = SetSkillThunderAndLightning::FixedSkill; // a circle of 1.5, 3 s
constexpr int kSlash = SetSkillThunderSlash::FixedSkill;        // a rectangle 1 by 1, 2 s
constexpr int kBoat = 30223;                                    // every 0.5 s, 2 beyond, speed 6

float Yaw(const engine::Vector3& d) {
    const float yaw = std::atan2(d.x, d.z) * 180.f / 3.14159265f;
    return yaw;
}

// The difference of two yaws, brought to (-180, 180].
float YawDiff(float a, float b) {
    float d = std::fmod(a - b, 360.f);
    if (d > 180.f) d -= 360.f;
    if (d <= -180.f) d += 360.f;
    return d;
}

TEST(ThunderSkillsTest, RingsRunEveryCountthOfATurnFromTheForwardTheSecondTurned45AndTheSlashFansOffCentre) {
    const engine::Vector3 forward{0.f, 0.f, 1.f};
    struct Case {
        const char* what;
        std::vector<engine::Vector3> directions;
        float first, step;
    };
    for (const Case& c : {
             Case{"8, first ring", SkillThunderAndLightning::RingDirections(forward, 8, 0.f), 45.f, 45.f},
             Case{"8, second ring", SkillThunderAndLightning::RingDirections(forward, 8, 45.f), 90.f, 45.f},
             Case{"6, first ring", SkillThunderAndLightning::RingDirections(forward, 6, 0.f), 60.f, 60.f},
             Case{"6, second ring", SkillThunderAndLightning::RingDirections(forward, 6, 45.f), 105.f, 60.f},
             Case{"slash", SkillThunderSlash::FanDirections(forward, engine::Vector3::up, 90.f, 3), -45.f,
                  30.f},
         }) {
        ASSERT_FALSE(c.directions.empty()) << c.what;
        for (size_t i = 0; i < c.directions.size(); ++i)
            EXPECT_NEAR(YawDiff(Yaw(c.directions[i]), c.first + c.step * static_cast<float>(i)), 0.f, 0.05f)
                << c.what << " #" << i;
    }
    EXPECT_EQ(SkillThunderSlash::FanDirections(forward, engine::Vector3::up, 90.f, 3).size(), 3u);
}

// The rings' cast: row 1004 whatever the tree chose, one ring at once and one EffectInterval later, each
// strike hitting where it stands a tenth after each interval; the task ends after the row's 3 s with
// "Skill_5_2", and every strike hides once its run is over.
TEST(ThunderSkillsTest, ThunderAndLightningCastsTwoRingsOfStrikesThatHitAlongTheirWay) {
    Rig rig({kRings, kSlash}, enemyskillrig::kSawManController);
    ASSERT_NE(rig.enemy, nullptr);
    EnemySkillEntityTally::Reset();
    Hero& hero = rig.PutHero({0.f, 0.f, 3.f});
    auto& setUp = rig.SetUp<SetSkillThunderAndLightning>(kSlash, &hero.GetGameObject());
    setUp.EffectInterval = 1.f;
    setUp.EffectDirCount = 8;
    setUp.Speed = 4.f;
    setUp.MaxDistance = 4.f;
    setUp.DamageIntervalTime = 0.5f;
    ASSERT_EQ(setUp.Tick(), bt::Status::Success);
    EXPECT_EQ(setUp.SkillId.Value(), kRings);
    EXPECT_EQ(setUp.SkillDamageType, 1);
    EXPECT_FLOAT_EQ(setUp.DamageRange1, 1.5f);
    EXPECT_FLOAT_EQ(setUp.DamageRange2, 360.f);
    auto& action = rig.Action<SkillThunderAndLightning>();
    action.skillData = &setUp;
    size_t atStart = 0, most = 0;
    const int ended = rig.RunToEnd(action, 400, [&](int frame) {
        const size_t live = rig.Shown<SkillThunderEntity>().size();
        if (frame == 2) atStart = live;
        most = std::max(most, live);
    });
    EXPECT_EQ(action.LastStatus(), bt::Status::Success);
    EXPECT_NEAR(ended / 64.f, 3.f, 2.f / 64.f);
    EXPECT_EQ(rig.enemy->GetAnimator()->CurrentState(), "Skill_5_2");
    EXPECT_EQ(atStart, 8u);
    EXPECT_EQ(most, 8u) << "the first ring has hidden after its 1 s run when the second comes";
    EXPECT_FALSE(hero.hits.empty());
    rig.h.Step(60);
    EXPECT_TRUE(rig.Shown<SkillThunderEntity>().empty());
    const auto& counts = EnemySkillEntityTally::All().at("SkillThunderEntity");
    EXPECT_EQ(counts.shown, 16);
    EXPECT_EQ(counts.ended, 16);
}

// A strike whose interval is not below its run strikes once where its run ends and hides (rather than
// never striking and staying for good).
TEST(ThunderSkillsTest, AStrikeWhoseRunIsShorterThanItsIntervalStrikesOnceAtTheEndAndHides) {
    Rig rig({kRings});
    ASSERT_NE(rig.enemy, nullptr);
    Hero& hero = rig.PutHero({0.f, 0.f, 5.f});
    auto damage = std::make_shared<DamageInfo>(rig.enemy);
    damage->Damage = 9;
    auto data = std::make_shared<SkillSingleBaseData>();
    data->AssetName = "Skill/boss1_thunder";
    data->Speed = 10.f;
    data->MaxDistance = 5.f;
    data->DamageIntervalTime = 1.f;
    data->DamageRange1 = 1.f;
    data->DamageRange2 = 360.f;
    data->SkillDamageType = 1;
    data->TargetLayer = Constant::Layer::PlayerLayerMask();
    data->damageInfo = damage;
    auto* strike = rig.h.Show<SkillThunderEntity>(data, EntityShow::ShowSingleSKill);
    ASSERT_NE(strike, nullptr);
    int flashed = 0, hidden = 0;
    for (int frame = 2; frame <= 80 && hidden == 0; ++frame) {
        rig.h.Step();
        if (flashed == 0 && !rig.h.EffectsOf(30001).empty()) flashed = frame;
        if (!strike->Available()) hidden = frame;
    }
    EXPECT_NEAR(flashed / 64.f, 0.5f, 2.f / 64.f) << "at the end of its 0.5 s run";
    EXPECT_EQ(hero.hits, std::vector<int>{9}) << "once, where it ended";
    EXPECT_NEAR(hidden / 64.f, 0.6f, 2.f / 64.f) << "hidden once its hit is done";
}

// A target 6 ahead with TargetBornRadius 2: the mark at 41 % of "Skill_5" (3 s) 8 ahead, the boat at 51 %
// from 10 behind the caster, sailing 18 to the mark, where it breaks, blasts once and sinks; the task ends
// at 3 s with the boat still sailing.
TEST(ThunderSkillsTest, TheGhostBoatSailsFromBehindTheCasterToTheMarkBeyondTheSquadBreaksAndSinks) {
    Rig rig({kBoat}, enemyskillrig::kSawManController);
    ASSERT_NE(rig.enemy, nullptr);
    EnemySkillEntityTally::Reset();
    Hero& hero = rig.PutHero({0.f, 0.f, 6.f});
    auto& setUp = rig.SetUp<SetGhostSailboat>(kBoat, &hero.GetGameObject());
    ASSERT_EQ(setUp.Tick(), bt::Status::Success);
    EXPECT_FLOAT_EQ(setUp.SkillTime, 3.f) << "the length of Skill_5";
    EXPECT_FLOAT_EQ(setUp.TargetBornRadius, 2.f);
    EXPECT_FLOAT_EQ(setUp.ShipMoveSpeed, 6.f);
    auto& action = rig.Action<SkillGhostSailboat>();
    action.skillData = &setUp;
    int marked = 0, sailed = 0;
    SkillGhostSailBoatEntity* boat = nullptr;
    const int ended = rig.RunToEnd(action, 400, [&](int frame) {
        if (marked == 0 && !rig.h.EffectsOf(SkillGhostSailboat::MarkEffect).empty()) marked = frame;
        if (boat == nullptr)
            if (auto boats = rig.Shown<SkillGhostSailBoatEntity>(); !boats.empty()) {
                boat = boats.front();
                sailed = frame;
            }
    });
    EXPECT_EQ(action.LastStatus(), bt::Status::Success);
    EXPECT_NEAR(ended / 64.f, 3.f, 2.f / 64.f);
    EXPECT_NEAR(marked / 64.f, 1.23f, 2.f / 64.f);
    EXPECT_NEAR(sailed / 64.f, 1.53f, 2.f / 64.f);
    EXPECT_NEAR(action.m_StartPos.z, -10.f, 1e-4f);
    EXPECT_NEAR(action.m_EndPos.z, 8.f, 1e-4f);
    ASSERT_NE(boat, nullptr);
    EXPECT_FLOAT_EQ(boat->Data()->MaxDistance, 18.f);
    EXPECT_EQ(boat->MaskEffectId, action.EffectId);
    ASSERT_TRUE(boat->Available()) << "still sailing when the task ends";
    // 18 at 6 a second: it arrives 3 s after it set out.
    int arrived = 0;
    for (int frame = 0; frame < 200 && arrived == 0; ++frame) {
        rig.h.Step();
        if (boat->IsEndMove()) arrived = ended + frame + 1;
    }
    EXPECT_NEAR((arrived - sailed) / 64.f, 3.f, 3.f / 64.f);
    EXPECT_NEAR(boat->CachedTransform().Position().z, 8.f, 0.2f);
    rig.h.Step(); // the blast's effect shows a frame later
    EXPECT_EQ(rig.h.EffectsOf(SkillGhostSailBoatEntity::ArrivalEffect).size(), 1u) << "one blast";
    EXPECT_TRUE(rig.h.EffectsOf(SkillGhostSailboat::MarkEffect).empty()) << "the mark is taken down";
    engine::Animator* animator = boat->GetGameObject().FindAllInChildren<engine::Animator>(true).front();
    EXPECT_EQ(animator->CurrentState(), "Broken");
    EXPECT_FALSE(hero.hits.empty());
    rig.h.Step(64 + 64 * 4 - 5);
    ASSERT_TRUE(boat->Available()) << "sinking";
    EXPECT_LT(boat->CachedTransform().Position().y, -5.f);
    rig.h.Step(8);
    EXPECT_FALSE(boat->Available()) << "hidden 1 + 4 s after it arrived";
    const auto& counts = EnemySkillEntityTally::All().at("SkillGhostSailBoatEntity");
    EXPECT_EQ(counts.shown, 1);
    EXPECT_EQ(counts.ended, 1);
}

TEST(ThunderSkillsTest, ABoatRowWithOneSkillRangeNumberFailsTheSetUpNamingTheRow) {
    Rig rig({30224});
    ASSERT_NE(rig.enemy, nullptr);
    auto& setUp = rig.SetUp<SetGhostSailboat>(30224, nullptr);
    EXPECT_EQ(setUp.Tick(), bt::Status::Failure);
    EXPECT_TRUE(rig.h.log.Contains(engine::LogLevel::Error,
                                   "MonsterSkill row 30224, column SkillRange: the skill reads 2 numbers"));
}

TEST(ThunderSkillsTest, ABoatCasterDyingMidCastFailsTheTaskWhileTheBoatSailsOn) {
    Rig rig({kBoat}, enemyskillrig::kSawManController);
    ASSERT_NE(rig.enemy, nullptr);
    Hero& hero = rig.PutHero({0.f, 0.f, 6.f});
    auto& setUp = rig.SetUp<SetGhostSailboat>(kBoat, &hero.GetGameObject());
    ASSERT_EQ(setUp.Tick(), bt::Status::Success);
    auto& action = rig.Action<SkillGhostSailboat>();
    action.skillData = &setUp;
    for (int frame = 0; frame < 110; ++frame) {
        rig.h.Step();
        ASSERT_EQ(action.Tick(), bt::Status::Running);
    }
    auto boats = rig.Shown<SkillGhostSailBoatEntity>();
    ASSERT_EQ(boats.size(), 1u) << "set out at 1.53 s";
    rig.enemy->EnemyDie();
    rig.h.Step(3);
    ASSERT_TRUE(rig.enemy->IsDeaded());
    EXPECT_EQ(action.Tick(), bt::Status::Failure);
    EXPECT_FLOAT_EQ(rig.enemy->GetAnimator()->Speed(), 1.f);
    rig.h.Step(64 * 3);
    EXPECT_TRUE(boats.front()->IsEndMove()) << "it reached the mark";
}

} // namespace thunderskillstest
} // namespace game
