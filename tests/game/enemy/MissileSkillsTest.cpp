// The missile salvos at 1/64 s a frame on a fixture model with the launchers "Bone001" and "Bone002":
// when the salvos fire for either style, where each rocket lands and how long its warning lasts, a tick
// without a target, and the play speed however the task ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "game/enemy/skills/MissileSkills.h"
#include "game/enemy/skills/ShowSkillRange.h"
#include "game/enemy/skills/SkillProjectileEntities.h"
#include "game/entity/DamageInfo.h"
#include "support/EnemySkillRig.h"

namespace game {
namespace missileskillstest {

using enemyskillrig::Hero;
using enemyskillrig::Rig;

constexpr int kAlloyMech = 30611; // RandomRound 0, a sector of 1.5
constexpr int kRockets = 30612;   // RandomRound 0

// The fixture model with its two launchers, on an inline controller whose "Skill_4" lasts 2.7 s and
// "Skill_3" 1.4 s.
std::vector<std::pair<std::string, std::string>> LauncherFiles() {
    nlohmann::json model = nlohmann::json::parse(enemyskillrig::FixtureModel());
    auto point = [](const char* name, std::vector<float> pos) {
        return nlohmann::json{{"name", name}, {"layer", "Enemy"}, {"pos", pos}};
    };
    model["root"]["children"].push_back(point("Bone001", {-1.f, 2.f, 0.f}));
    model["root"]["children"].push_back(point("Bone002", {1.f, 2.f, 0.f}));
    const char* controller = R"({"format":"animctl/1","parameters":[],
        "clips":[{"name":"Idle","length":1.0,"loop":true},{"name":"Skill_4","length":2.7,"loop":false},
                 {"name":"Skill_3","length":1.4,"loop":false}],
        "layers":[{"name":"Base","default":"Idle","states":[{"name":"Idle","clip":"Idle"},
                 {"name":"Skill_4","clip":"Skill_4"},{"name":"Skill_3","clip":"Skill_3"}]}]})";
    for (nlohmann::json& component : model["root"]["components"])
        if (component["type"] == "Animator")
            component["fields"]["controller"] = nlohmann::json::parse(controller);
    return {{"Assets/GameMain/Prefabs/Enemy/Fixture_Thrower.prefab", model.dump()}};
}

// A rocket as it was first seen: the frame, where it set out and where it aims.
struct Rocket {
    int frame;
    engine::Vector3 from;
    engine::Vector3 to;
    SkillThrowBallEntity* entity;
};

// Records every rocket the first frame it is seen.
struct RocketLog {
    std::map<int, Rocket> byId;
    void Look(Rig& rig, int frame) {
        for (SkillThrowBallEntity* rocket : rig.Shown<SkillThrowBallEntity>())
            if (!byId.contains(rocket->Id()))
                byId[rocket->Id()] = {frame, rocket->Data()->Position, rocket->Data()->TargetPos, rocket};
    }
    std::vector<Rocket> InOrder() const {
        std::vector<Rocket> out;
        for (const auto& [id, rocket] : byId)
            out.push_back(rocket);
        std::sort(out.begin(), out.end(), [](const Rocket& a, const Rocket& b) { return a.frame < b.frame; });
        return out;
    }
};

template <class SetUp, class Action> struct Cast {
    Rig rig{{kAlloyMech, kRockets}, LauncherFiles()};
    Hero* hero = nullptr;
    SetUp* setUp = nullptr;
    Action* action = nullptr;
    explicit Cast(int skill) {
        if (rig.enemy == nullptr) return;
        hero = &rig.PutHero({0.f, 0.f, 8.f});
        setUp = &rig.SetUp<SetUp>(skill, &hero->GetGameObject());
        setUp->MoveSpeed = 20.f;
        action = &rig.Action<Action>();
        action->skillData = setUp;
    }
};

// "Skill_4" 2.7 s at 0.9: 3 s, the salvos from the first tick at or after 0.69 s, 1.011 s and a tick apart,
// all three in time; "Skill_3" 1.4 s at 0.7: 2 s, from 0.857 s, 0.714 s and a tick apart, so the third
// (about 2.3 s) never fires. The clips play at the style's speed during the cast and at 1 after it.
TEST(MissileSkillsTest, SalvosFireFromTheWindUpAtTheStylesIntervalUntilTheSkillsTime) {
    struct Expected {
        const char* what;
        float skillTime, roll, interval, speed;
        size_t salvos;
    };
    auto check = [](auto& cast, const Expected& e) {
        ASSERT_NE(cast.rig.enemy, nullptr);
        ASSERT_EQ(cast.setUp->Tick(), bt::Status::Success) << e.what;
        EXPECT_NEAR(cast.setUp->SkillTime, e.skillTime, 1e-4f) << e.what;
        EXPECT_NEAR(cast.setUp->RollForwardTime, e.roll, 1e-3f) << e.what;
        RocketLog rockets;
        float speedDuring = 0.f;
        const int ended = cast.rig.RunToEnd(*cast.action, 400, [&](int frame) {
            rockets.Look(cast.rig, frame);
            if (frame == 10) speedDuring = cast.rig.enemy->GetAnimator()->Speed();
        });
        cast.rig.h.Step(20);
        rockets.Look(cast.rig, ended + 20);
        EXPECT_EQ(cast.action->LastStatus(), bt::Status::Success) << e.what;
        EXPECT_NEAR(ended / 64.f, e.skillTime, 1.5f / 64.f) << e.what;
        EXPECT_FLOAT_EQ(speedDuring, e.speed) << e.what;
        EXPECT_FLOAT_EQ(cast.rig.enemy->GetAnimator()->Speed(), 1.f) << e.what;
        const std::vector<Rocket> fired = rockets.InOrder();
        ASSERT_EQ(fired.size(), 2 * e.salvos) << e.what << ": two rockets a salvo";
        const int first = static_cast<int>(std::ceil(e.roll * 64.f));
        // A rocket shows the frame after the tick that fires it.
        EXPECT_EQ(fired[0].frame, first + 1) << e.what << ": the first tick at or after the wind-up";
        // The interval counts from the firing tick on; the next salvo fires on the tick after it is full.
        const int spacing = static_cast<int>(std::ceil(e.interval * 64.f));
        for (size_t salvo = 1; salvo < e.salvos; ++salvo)
            EXPECT_EQ(fired[2 * salvo].frame - fired[2 * (salvo - 1)].frame, spacing)
                << e.what << " #" << salvo;
    };
    {
        Cast<SetSkillAMMissiles, SkillAMMissiles> cast(kAlloyMech);
        check(cast, {"alloy mech", 3.f, 0.69f, 0.91f / 0.9f, 0.9f, 3});
    }
    {
        Cast<SetSkillRocketRMissile, SkilRocketRMissile> cast(kRockets);
        check(cast, {"rockets", 2.f, 1.4f / 0.7f * 0.3f / 0.7f, 0.5f / 0.7f, 0.7f, 2});
    }
}

// RandomRound 0: each rocket aims at where the target stands as it is fired, the second 0.2 s after the
// first from the other launcher, and each has its own sector warning lasting its own flight.
TEST(MissileSkillsTest, EachRocketLandsWhereTheTargetStoodAtItsFiringWithItsOwnWarningForItsFlight) {
    Cast<SetSkillAMMissiles, SkillAMMissiles> cast(kAlloyMech);
    ASSERT_NE(cast.rig.enemy, nullptr);
    cast.setUp->RotaSpeed = 0.f; // the launchers stay where they are
    ASSERT_EQ(cast.setUp->Tick(), bt::Status::Success);
    RocketLog rockets;
    // Each warning as it appears: the frame and its data.
    struct Warning {
        int frame;
        SkillDamageCountType type;
        float range1, time;
    };
    std::vector<Warning> warnings;
    std::vector<ShowSkillRange*> live;
    for (int frame = 1; frame <= 60; ++frame) {
        cast.rig.h.Step();
        cast.action->Tick();
        rockets.Look(cast.rig, frame);
        const std::vector<ShowSkillRange*> now = cast.rig.Warnings();
        for (ShowSkillRange* warning : now)
            if (std::find(live.begin(), live.end(), warning) == live.end())
                warnings.push_back({frame, warning->RangeData()->RangeType,
                                    warning->RangeData()->RangeNumber_1, warning->RangeData()->CompleteTime});
        live = now;
        // The squad walks away between the two rockets of the first salvo.
        if (rockets.byId.size() == 1) cast.hero->CachedTransform().SetPosition({3.f, 0.f, 8.f});
    }
    const std::vector<Rocket> fired = rockets.InOrder();
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_NEAR((fired[1].frame - fired[0].frame) / 64.f, 0.2f, 1.5f / 64.f) << "0.2 s later";
    EXPECT_NEAR(fired[0].from.x, -1.f, 1e-4f) << "from Bone001";
    EXPECT_NEAR(fired[1].from.x, 1.f, 1e-4f) << "from Bone002";
    EXPECT_NEAR(engine::Vector3::Distance(fired[0].to, {0.f, 0.f, 8.f}), 0.f, 1e-4f);
    EXPECT_NEAR(engine::Vector3::Distance(fired[1].to, {3.f, 0.f, 8.f}), 0.f, 1e-4f);
    ASSERT_EQ(warnings.size(), 2u) << "a warning for each rocket";
    for (size_t i = 0; i < warnings.size(); ++i) {
        const Warning& warning = warnings[i];
        const Rocket& rocket = fired[i];
        EXPECT_EQ(warning.frame, rocket.frame) << "shown with its rocket";
        EXPECT_EQ(warning.type, SkillDamageCountType::SECTOR);
        EXPECT_FLOAT_EQ(warning.range1, 1.5f);
        const float flight = 10.f * engine::Vector3::Distance(rocket.from, rocket.to) / 20.f / 64.f;
        EXPECT_NEAR(warning.time, flight, 1e-4f);
        // The arc takes as many frames as the warning lasts, within one.
        const float arcFrames = std::ceil(1.f / rocket.entity->ProgressStep());
        EXPECT_NEAR(warning.time * 64.f, arcFrames, 1.f);
    }
    EXPECT_EQ(cast.setUp->Damage->DamageType, DamageType::BOOM) << "the rockets blast";
}

// A tick without a lock target fails at once; a cast the tree leaves at 1 s, mid-salvo, leaves the clips at
// play speed 1 (not at 0.9).
TEST(MissileSkillsTest, ATickWithoutTargetFailsAndACastLeftMidwayLeavesPlaySpeedOne) {
    {
        Cast<SetSkillAMMissiles, SkillAMMissiles> cast(kAlloyMech);
        ASSERT_NE(cast.rig.enemy, nullptr);
        ASSERT_EQ(cast.setUp->Tick(), bt::Status::Success);
        cast.setUp->LockTarget.SetValue({});
        cast.rig.h.Step();
        EXPECT_EQ(cast.action->Tick(), bt::Status::Failure);
        EXPECT_FLOAT_EQ(cast.rig.enemy->GetAnimator()->Speed(), 1.f);
    }
    {
        Cast<SetSkillAMMissiles, SkillAMMissiles> cast(kAlloyMech);
        ASSERT_NE(cast.rig.enemy, nullptr);
        ASSERT_EQ(cast.setUp->Tick(), bt::Status::Success);
        for (int frame = 0; frame < 64; ++frame) {
            cast.rig.h.Step();
            ASSERT_EQ(cast.action->Tick(), bt::Status::Running);
        }
        EXPECT_FLOAT_EQ(cast.rig.enemy->GetAnimator()->Speed(), 0.9f);
        cast.action->Abort();
        EXPECT_FLOAT_EQ(cast.rig.enemy->GetAnimator()->Speed(), 1.f);
    }
}

// A salvo goes on after its task, but not after its caster: one that dies before the second rocket fires
// only the first.
TEST(MissileSkillsTest, ASalvoWhoseCasterDiesBeforeItsSecondRocketFiresNoMore) {
    Cast<SetSkillAMMissiles, SkillAMMissiles> cast(kAlloyMech);
    ASSERT_NE(cast.rig.enemy, nullptr);
    ASSERT_EQ(cast.setUp->Tick(), bt::Status::Success);
    RocketLog rockets;
    for (int frame = 1; frame <= 80 && rockets.byId.empty(); ++frame) {
        cast.rig.h.Step();
        cast.action->Tick();
        rockets.Look(cast.rig, frame);
    }
    ASSERT_EQ(rockets.byId.size(), 1u);
    cast.action->Abort();
    cast.rig.enemy->EnemyDie();
    for (int frame = 0; frame < 30; ++frame) {
        cast.rig.h.Step();
        rockets.Look(cast.rig, 100 + frame);
    }
    EXPECT_EQ(rockets.byId.size(), 1u) << "no rocket from a dead caster";
}

} // namespace missileskillstest
} // namespace game
