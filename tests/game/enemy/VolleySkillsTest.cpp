// The fire-ball volleys at 1/64 s a frame: the plain form's cycles (turn, warn, roll a fire ball), the
// stronger form's sector and strike, the recovery, the fire ball's burns and hiding, and the play speed
// after a caster dies mid-cycle.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "game/enemy/skills/VolleySkills.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/EnemySkillEntityTally.h"
#include "support/EnemySkillRig.h"

namespace game {
namespace volleyskillstest {

using enemyskillrig::Hero;
using enemyskillrig::Rig;

constexpr int kPlain = 30501; // 3 cycles, ball speed 7, reach 4, every 0.2 s; a rectangle 2 by 2
constexpr int kPlus = 30502;  // 3 cycles; a 90-degree sector of 3
constexpr const char* kModel = "Assets/GameMain/Prefabs/Enemy/Fixture_Thrower.prefab";

std::string Controller() {
    nlohmann::json clips = nlohmann::json::array({{{"name", "Idle"}, {"length", 1.0}, {"loop", true}}});
    nlohmann::json states = nlohmann::json::array({{{"name", "Idle"}, {"clip", "Idle"}}});
    for (auto [name, length] : std::vector<std::pair<const char*, float>>{
             {"Skill_3_1", 1.f}, {"Skill_3_3", 0.8f}, {"Skill_6", 1.2f}}) {
        clips.push_back({{"name", name}, {"length", length}, {"loop", false}});
        states.push_back({{"name", name}, {"clip", name}});
    }
    return nlohmann::json{
        {"format", "animctl/1"},
        {"parameters", nlohmann::json::array()},
        {"clips", clips},
        {"layers", nlohmann::json::array({{{"name", "Base"}, {"default", "Idle"}, {"states", states}}})}}
        .dump();
}

// The fixture model with its fire point "Bip001 Prop1", and the fire ball's asset.
std::vector<std::pair<std::string, std::string>> Files() {
    nlohmann::json model = nlohmann::json::parse(enemyskillrig::FixtureModel());
    model["root"]["children"].push_back(
        {{"name", "Bip001 Prop1"}, {"layer", "Enemy"}, {"pos", {0.5f, 1.f, 0.f}}});
    const nlohmann::json ball = {
        {"format", "prefab/1"},
        {"root", {{"name", "FireBall"}, {"layer", "Default"}, {"components", nlohmann::json::array()}}}};
    return {{kModel, model.dump()}, {"Assets/GameMain/Prefabs/Skill/FireBall.prefab", ball.dump()}};
}

// The fixture elite on the volley's clips.
struct VolleyRig : Rig {
    explicit VolleyRig(int skill) : Rig({skill}, Files()) {
        if (enemy != nullptr)
            enemy->GetAnimator()->SetController(
                engine::AnimatorController::Parse(Controller(), "Fixture.controller"));
    }
};

struct Cast {
    int ended = 0;
    std::vector<int> shots; // frames the shots went off
    int recovery = 0;       // frame the recovery clip started
};

template <class TAction, class TSetUp> Cast RunVolley(Rig& rig, TSetUp& setUp, TAction& action) {
    Cast cast;
    action.skillData = &setUp;
    int left = setUp.AttackNum;
    cast.ended = rig.RunToEnd(action, 600, [&](int frame) {
        if (action.m_FireNum < left) {
            left = action.m_FireNum;
            cast.shots.push_back(frame);
        }
        if (cast.recovery == 0 && rig.enemy->GetAnimator()->CurrentState() == "Skill_3_3")
            cast.recovery = frame;
    });
    return cast;
}

// "Skill_3_1" 1 s and "Skill_3_3" 0.8 s: cycles of 1 s, shots at 0.66 of each, the recovery on the
// last shot's tick, Success once 3.8 s have run out, each shot a warning and a fire ball.
TEST(VolleySkillsTest, ThePlainVolleyFiresOncePerCycleAndRecoversOnTheLastShotsTick) {
    VolleyRig rig(kPlain);
    ASSERT_NE(rig.enemy, nullptr);
    EnemySkillEntityTally::Reset();
    Hero& hero = rig.PutHero({0.f, 0.f, 4.f});
    auto& setUp = rig.SetUp<SetSkillFireNegotiation>(kPlain, &hero.GetGameObject());
    ASSERT_EQ(setUp.Tick(), bt::Status::Success);
    EXPECT_EQ(setUp.AttackNum, 3);
    EXPECT_FLOAT_EQ(setUp.KeepTime, 1.f);
    EXPECT_FLOAT_EQ(setUp.SkillTime, 3.8f);
    EXPECT_FLOAT_EQ(setUp.FireBallMoveSpeed, 7.f);
    EXPECT_FLOAT_EQ(setUp.FireBallMaxDistance, 4.f);
    EXPECT_FLOAT_EQ(setUp.DamageIntervalTime, 0.2f);
    EXPECT_EQ(setUp.FireBallSkillDamageType, 2);
    ASSERT_NE(setUp.GetFireStartTrans(), nullptr);
    auto& action = rig.Action<SkillFireNegotiation>();
    const Cast cast = RunVolley(rig, setUp, action);
    EXPECT_EQ(action.LastStatus(), bt::Status::Success);
    EXPECT_NEAR(cast.ended / 64.f, 3.8f, 2.f / 64.f);
    ASSERT_EQ(cast.shots.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(cast.shots[i] / 64.f, 0.66f + static_cast<float>(i), 2.f / 64.f) << "shot " << i;
    EXPECT_EQ(cast.recovery, cast.shots.back());
    EXPECT_FLOAT_EQ(rig.enemy->GetAnimator()->Speed(), 1.f);
    rig.h.Step(60);
    EXPECT_FALSE(hero.hits.empty()) << "the balls roll through the hero 4 ahead";
    const auto& balls = EnemySkillEntityTally::All().at("SkillFireBulletEntity");
    EXPECT_EQ(balls.shown, 3);
    EXPECT_EQ(balls.ended, 3);
}

// "Skill_6" 1.2 s at speed 0.8: cycles of 1.5 s; the turning ends at 0.675 s, the sector shows from then
// for 0.45 s, the strike lands at 1.2 s into each cycle, the recovery at 0.95 of the last.
TEST(VolleySkillsTest, TheStrongerVolleyWarnsBySectorAfterTurningAndStrikesAtEightTenthsOfACycle) {
    VolleyRig rig(kPlus);
    ASSERT_NE(rig.enemy, nullptr);
    Hero& hero = rig.PutHero({0.f, 0.f, 4.5f});
    auto& setUp = rig.SetUp<SetSkillFireNegotiationPlus>(kPlus, &hero.GetGameObject());
    ASSERT_EQ(setUp.Tick(), bt::Status::Success);
    EXPECT_FLOAT_EQ(setUp.AnimScale, 0.8f);
    EXPECT_FLOAT_EQ(setUp.KeepTime, 1.5f);
    auto& action = rig.Action<SkillFireNegotiationPlus>();
    action.skillData = &setUp;
    std::vector<int> warned, shots;
    int left = 3, recovery = 0;
    float shownFor = 0.f;
    const int ended = rig.RunToEnd(action, 600, [&](int frame) {
        if (action.m_FireNum < left) {
            left = action.m_FireNum;
            shots.push_back(frame);
        }
        if (frame == 2) {
            EXPECT_FLOAT_EQ(rig.enemy->GetAnimator()->Speed(), 0.8f);
        }
        if (recovery == 0 && rig.enemy->GetAnimator()->CurrentState() == "Skill_3_3") recovery = frame;
        const auto warnings = rig.Warnings();
        if (!warnings.empty() && (warned.empty() || frame - warned.back() > 40)) {
            warned.push_back(frame);
            shownFor = warnings.front()->RangeData()->CompleteTime;
        }
    });
    EXPECT_EQ(action.LastStatus(), bt::Status::Success);
    EXPECT_NEAR(ended / 64.f, 3 * 1.5f + 0.8f, 2.f / 64.f);
    ASSERT_EQ(shots.size(), 3u);
    ASSERT_GE(warned.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(shots[i] / 64.f, 1.2f + 1.5f * static_cast<float>(i), 2.f / 64.f) << "strike " << i;
        EXPECT_NEAR(warned[i] / 64.f, 0.675f + 1.5f * static_cast<float>(i), 3.f / 64.f) << "warning " << i;
    }
    EXPECT_NEAR(shownFor, 0.45f, 1e-4f);
    EXPECT_NEAR(recovery / 64.f, 3.f + 0.95f * 1.5f, 2.f / 64.f);
    EXPECT_EQ(hero.hits.size(), 3u) << "each strike hits the hero 1.5 beyond its start";
}

// A fire ball burns every interval while it rolls and hides when its roll ends after its first burn; one
// whose roll is shorter than an interval burns once where it stops and hides as well.
TEST(VolleySkillsTest, AFireBallBurnsEveryIntervalAndHidesAtItsRollsEndEvenWhenShorterThanAnInterval) {
    struct Case {
        float reach;
        std::vector<float> burns;
        float hidden;
    };
    for (const Case& c : {Case{4.f, {0.2f, 0.4f}, 4.f / 7.f}, Case{1.f, {1.f / 7.f}, 1.f / 7.f + 0.1f}}) {
        VolleyRig rig(kPlain);
        ASSERT_NE(rig.enemy, nullptr);
        Hero& hero = rig.PutHero({0.f, 0.f, 5.f});
        auto damage = std::make_shared<DamageInfo>(rig.enemy);
        damage->Damage = 7;
        auto data = std::make_shared<SkillSingleBaseData>();
        data->AssetName = "Skill/FireBall";
        data->Speed = 7.f;
        data->MaxDistance = c.reach;
        data->DamageIntervalTime = 0.2f;
        data->DamageRange1 = 9.f;
        data->DamageRange2 = 9.f;
        data->SkillDamageType = 2;
        data->TargetLayer = Constant::Layer::PlayerLayerMask();
        data->damageInfo = damage;
        auto* ball = rig.h.Show<SkillFireBulletEntity>(data, EntityShow::ShowSingleSKill);
        ASSERT_NE(ball, nullptr);
        std::vector<int> burns;
        int hidden = 0;
        for (int frame = 1; frame <= 120 && hidden == 0; ++frame) {
            const size_t before = hero.hits.size();
            rig.h.Step();
            if (hero.hits.size() > before) burns.push_back(frame);
            if (!ball->Available()) hidden = frame;
        }
        ASSERT_EQ(burns.size(), c.burns.size()) << "reach " << c.reach;
        for (size_t i = 0; i < burns.size(); ++i)
            EXPECT_NEAR(burns[i] / 64.f, c.burns[i], 2.f / 64.f) << "reach " << c.reach << " burn " << i;
        EXPECT_NEAR(hidden / 64.f, c.hidden, 2.f / 64.f) << "reach " << c.reach;
    }
}

// A caster that dies in the middle of a cycle ends the volley with Failure and its clips at speed 1.
TEST(VolleySkillsTest, ACasterDyingMidCycleEndsTheVolleyAtPlaySpeedOne) {
    VolleyRig rig(kPlus);
    ASSERT_NE(rig.enemy, nullptr);
    auto& setUp = rig.SetUp<SetSkillFireNegotiationPlus>(kPlus, nullptr);
    ASSERT_EQ(setUp.Tick(), bt::Status::Success);
    auto& action = rig.Action<SkillFireNegotiationPlus>();
    action.skillData = &setUp;
    const int ended = rig.RunToEnd(action, 600, [&](int frame) {
        if (frame == 30) {
            EXPECT_FLOAT_EQ(rig.enemy->GetAnimator()->Speed(), 0.8f);
            rig.enemy->EnemyDie();
        }
    });
    EXPECT_EQ(action.LastStatus(), bt::Status::Failure);
    EXPECT_LE(ended, 32);
    EXPECT_FLOAT_EQ(rig.enemy->GetAnimator()->Speed(), 1.f);
}

} // namespace volleyskillstest
} // namespace game
