// The skills of fixed ids at 1/64 s a frame: the strike's and the heal's timeline on their own clips, whom
// the heal reaches, a monster without the record, and the arsonist's self-combustion and self-destruction
// thresholds.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "game/enemy/EliteKinds.h"
#include "game/enemy/NormalEnemy.h"
#include "game/enemy/skills/FixedIdSkills.h"
#include "game/entity/BuffType.h"
#include "game/entity/SkillManager.h"
#include "support/EnemySkillRig.h"

namespace game {
namespace fixedidskillstest {

using enemyskillrig::Hero;
using enemyskillrig::Rig;

constexpr int kArsonist = 97030;
constexpr int kNoHealBuff = 97007;

std::string Controller() {
    nlohmann::json clips = nlohmann::json::array({{{"name", "Idle"}, {"length", 1.0}, {"loop", true}}});
    nlohmann::json states = nlohmann::json::array({{{"name", "Idle"}, {"clip", "Idle"}}});
    for (auto [name, length] :
         std::vector<std::pair<const char*, float>>{{"Skill_1", 1.2f}, {"Skill_2", 2.f}}) {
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

// The fixture elite on the fixed skills' clips.
struct FixedRig : Rig {
    explicit FixedRig(std::vector<int> skills) : Rig(std::move(skills)) {
        if (enemy != nullptr)
            enemy->GetAnimator()->SetController(
                engine::AnimatorController::Parse(Controller(), "Fixture.controller"));
    }
};

// "Skill_1" of 1.2 s: the strike on the first tick at or after 1 % of it (0.012 s), Success on the first
// at or after 0.7 s (half a second before its end).
TEST(FixedIdSkillsTest, TheFixedStrikeLandsOnItsFirstTickAndSucceedsHalfASecondBeforeItsClipEnds) {
    FixedRig rig({30051});
    ASSERT_NE(rig.enemy, nullptr);
    Hero& hero = rig.PutHero({0.f, 0.f, 2.f});
    auto& task = rig.SetUp<Skill_30051>(30051, &hero.GetGameObject());
    int struck = 0;
    const int ended = rig.RunToEnd(task, 200, [&](int frame) {
        if (struck == 0 && !hero.hits.empty()) struck = frame;
    });
    EXPECT_EQ(task.LastStatus(), bt::Status::Success);
    EXPECT_FLOAT_EQ(task.SkillTime, 1.2f);
    EXPECT_NEAR(task.RollForwardTime, 0.012f, 1e-6f);
    EXPECT_EQ(struck, 1);
    EXPECT_EQ(ended, 45) << "0.703 s is the first tick at or after 0.7 s";
    EXPECT_EQ(hero.hits.size(), 1u);
}

TEST(FixedIdSkillsTest, AFixedSkillWithoutItsRecordWarnsAndFailsItsTicks) {
    FixedRig rig({30051});
    ASSERT_NE(rig.enemy, nullptr);
    auto& task = rig.SetUp<Skill_30052>(30051, nullptr);
    EXPECT_EQ(task.Tick(), bt::Status::Failure);
    EXPECT_TRUE(rig.h.log.Contains(engine::LogLevel::Warning, "没有30052的数据"));
}

// Four monsters in range, the nearest (the healer itself) barred from healing, at most 2: the second
// and third nearest healed by 30 % of their 1,001 HP (300), the fourth not.
TEST(FixedIdSkillsTest, TheFixedHealSkipsTheBarredAndHealsTheNextNearestUpToItsCount) {
    FixedRig rig({30052});
    ASSERT_NE(rig.enemy, nullptr);
    rig.h.tables.Add<DRBuff>(kNoHealBuff, {{"BuffType", "7"}, {"BuffSec", "99"}, {"BuffCategory", "DEBUFF"}});
    rig.enemy->ShowRenderer(true);
    rig.enemy->SetActive(true);
    rig.enemy->AddBuff(rig.enemy, kNoHealBuff, 0.f);
    ASSERT_TRUE(rig.enemy->IsHaveBuff(BuffType::禁疗));
    std::vector<NormalEnemy*> others;
    for (float z : {3.f, 1.f, 2.f}) {
        auto data = combattest::DataWith<EnemyData>(combattest::Stats(1001.f));
        data->Position = {0.f, 0.f, z};
        others.push_back(rig.h.AddEnemy(*rig.mode, data));
        ASSERT_NE(others.back(), nullptr);
        others.back()->GetObjectData()->ConsumeHP(501);
    }
    rig.enemy->GetObjectData()->ConsumeHP(100);
    auto& task = rig.SetUp<Skill_30052>(30052, nullptr);
    // The release waits for 1 % of "Skill_2" (2 s): the second tick.
    EXPECT_EQ(task.Tick(), bt::Status::Running);
    EXPECT_EQ(others[1]->CurHp(), 500);
    rig.h.Step();
    EXPECT_EQ(task.Tick(), bt::Status::Running);
    EXPECT_FLOAT_EQ(task.maxCount, 2.f);
    EXPECT_FLOAT_EQ(task.skillRange, 10.f);
    EXPECT_EQ(rig.enemy->CurHp(), 900) << "barred";
    EXPECT_EQ(others[1]->CurHp(), 800) << "500 + 300";
    EXPECT_EQ(others[2]->CurHp(), 800);
    EXPECT_EQ(others[0]->CurHp(), 500) << "the fourth";
}

struct Arsonist {
    explicit Arsonist(Rig& rig) {
        rig.h.AddMonster(kArsonist, {{"ClassName", "Elite_Arsonist"},
                                     {"AssetName", "Fixture_Thrower"},
                                     {"MonsterType", "3"},
                                     {"Hp", "1000"},
                                     {"ShapeFactor", "1"},
                                     {"Skill", "30071,30072,30073"}});
        auto data = std::make_shared<EnemyData>(kArsonist);
        data->Attributes().Init(combattest::Stats(1000.f, 100.f));
        data->Position = {5.f, 0.f, 0.f};
        elite = rig.h.AddEnemy<Elite_Arsonist>(*rig.mode, data);
        rig.h.Step(2);
    }
    template <class T> T& Task(Rig& rig) {
        auto task = std::make_unique<T>();
        task->SetOwner(&elite->GetGameObject());
        T& made = *task;
        rig.tasks.push_back(std::move(task));
        return made;
    }
    Elite_Arsonist* elite = nullptr;
};

TEST(FixedIdSkillsTest, TheArsonistCombustsBelowItsHpShareOnlyAndStopsThrowingFireBalls) {
    struct Case {
        int hp;
        bool combusts;
    };
    for (const Case c : {Case{490, true}, Case{500, false}}) {
        FixedRig rig({30051});
        Arsonist arsonist(rig);
        ASSERT_NE(arsonist.elite, nullptr);
        arsonist.elite->GetObjectData()->ConsumeHP(1000 - c.hp);
        auto& task = arsonist.Task<Skill_30072>(rig);
        EXPECT_EQ(task.Tick(), c.combusts ? bt::Status::Success : bt::Status::Failure) << c.hp;
        EXPECT_FLOAT_EQ(task.triggerHpPrecent, 0.5f);
        EXPECT_EQ(arsonist.elite->isSelfCombustion, c.combusts) << c.hp;
        SkillManager* skills = arsonist.elite->GetSkillManager();
        ASSERT_NE(skills, nullptr);
        EXPECT_EQ(skills->GetSkillDataByID(Skill_30072::FireBallSkill) == nullptr, c.combusts) << c.hp;
        EXPECT_EQ(arsonist.elite->IsHaveBuff(BuffType::通用提升攻速), c.combusts) << c.hp;
        if (c.combusts) {
            EXPECT_EQ(task.Tick(), bt::Status::Success) << "still Success in that run";
        }
    }
}

// The watched object at exactly the row's 3: the arsonist blows itself up, the tick of the blast fails
// and the next succeeds; a little farther, nothing.
TEST(FixedIdSkillsTest, TheArsonistBlowsItselfUpWithItsTargetAtExactlyItsReach) {
    for (const float distance : {3.f, 3.01f}) {
        FixedRig rig({30051});
        Arsonist arsonist(rig);
        ASSERT_NE(arsonist.elite, nullptr);
        Hero& hero = rig.PutHero({5.f, 0.f, distance});
        auto& task = arsonist.Task<Skill_30073>(rig);
        task.target.SetValue(engine::Ref<engine::GameObject>(&hero.GetGameObject()));
        EXPECT_EQ(task.Tick(), bt::Status::Failure) << distance;
        const bool blown = distance <= 3.f;
        EXPECT_EQ(arsonist.elite->CurHp() < 1, blown) << distance;
        // The next tick of the same run.
        EXPECT_EQ(task.OnUpdate(), blown ? bt::Status::Success : bt::Status::Failure) << distance;
    }
}

} // namespace fixedidskillstest
} // namespace game
