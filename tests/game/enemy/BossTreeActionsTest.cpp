// The boss trees' actions at 1/64 s a frame: the common attack's timing, dash and reach, and the clip
// action's early finish.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "game/data/battle/DRMonsterBase.h"
#include "game/enemy/SkillEnemy.h"
#include "game/enemy/skills/BossTreeActions.h"
#include "game/entity/PlayerSystem.h"
#include "support/BattleHarness.h"

namespace game {
namespace bosstreeactionstest {

using battletest::BattleHarness;
using battletest::TestMode;

constexpr int kMonster = 94020;

struct Rig {
    // The squad stands at squadAt, the boss at the origin looking along +z; its attack takes 2 s.
    explicit Rig(engine::Vector3 squadAt = {0.f, 0.f, 3.f}) {
        h.tables.Add<DRMonsterBase>(kMonster, {{"ClassName", "BossEnemy"},
                                               {"AssetName", "Boss_EleSawMan"},
                                               {"MonsterType", "4"},
                                               {"IsShowTimeLine", "True"},
                                               {"Hp", "1000"},
                                               {"ShapeFactor", "1"},
                                               {"Skill", "0"}});
        mode = &h.StartBattle(std::make_unique<TestMode>(), squadAt);
        auto data = std::make_shared<EnemyData>(kMonster);
        VOAttributeInfo stats = combattest::Stats(1000.f, 40.f);
        stats.SetFloatValue(AttributeTypeEnum::ATTACK_SPEED, 2.f);
        data->Attributes().Init(stats);
        boss = h.AddEnemy<BossEnemy>(*mode, data);
        h.Step(2);
        boss->ShowRenderer(true);
        boss->EnemyToBeBorn();
        h.Step();
        role = mode->BattleRoleGroup()->GetMainRole();
    }
    // One tick of the task after one frame.
    bt::Status Tick(bt::Task& task) {
        h.Step();
        return task.OnUpdate();
    }
    BossCommonAttack& Attack() {
        attack.SetOwner(&boss->GetGameObject());
        attack.OnLoad();
        return attack;
    }

    BattleHarness h{1.f / 64.f};
    TestMode* mode = nullptr;
    BossEnemy* boss = nullptr;
    PlayerSystem* role = nullptr;
    BossCommonAttack attack;
};

TEST(BossTreeActionsTest, TheCommonAttackHitsOnceAtItsShareOfTheAttackTimeAndFitsTheClipToThatTime) {
    Rig rig;
    ASSERT_NE(rig.role, nullptr);
    BossCommonAttack& attack = rig.Attack();
    attack.TargetObj.SetValue(engine::Ref<engine::GameObject>(&rig.role->GetGameObject()));
    attack.ActionName.SetValue("Atk_1"); // a 1-s clip
    attack.OnStart();
    EXPECT_FLOAT_EQ(rig.boss->GetAnimator()->Speed(), 0.5f);
    int hp = rig.role->CurHp();
    int frame = 0;
    int hitFrame = 0;
    int hits = 0;
    bt::Status status = bt::Status::Running;
    while (status == bt::Status::Running && frame < 1000) {
        status = rig.Tick(attack);
        ++frame;
        if (rig.role->CurHp() < hp) {
            ++hits;
            if (hitFrame == 0) hitFrame = frame;
            hp = rig.role->CurHp();
        }
    }
    // 0.4 s is passed in frame 26 (25/64 is short of it); 1.6 s more are 103 frames, then success.
    EXPECT_EQ(hitFrame, 26);
    EXPECT_EQ(status, bt::Status::Success);
    EXPECT_EQ(frame, 26 + 103 + 1);
    EXPECT_EQ(hits, 1);
    EXPECT_FLOAT_EQ(rig.boss->GetAnimator()->Speed(), 1.f);
}

TEST(BossTreeActionsTest,
     ASecondDashStartsAtTheSpeedTheFirstReachedAndNoneGoesBeyondItsRangeFromTheTreesOrigin) {
    Rig rig({5.f, 0.f, 0.f});
    BossCommonAttack& attack = rig.Attack();
    attack.MoveType = static_cast<int>(MoveAttackType::MOVE1);
    attack.MoveSpeed = 1.f;
    attack.Acceleration = 1.f;
    attack.MoveDistance = 100.f;
    attack.ActionName.SetValue("Atk_1");
    attack.OnStart();
    int ticks = 1;
    while (rig.Tick(attack) == bt::Status::Running)
        ++ticks;
    attack.OnEnd();
    // The dash gains speed while it runs, at most 1/64 a tick.
    const float reached = attack.CurrentMoveSpeed();
    EXPECT_GT(reached, 1.5f);
    EXPECT_LE(reached, 1.f + static_cast<float>(ticks) / 64.f + 1e-3f);
    const engine::Vector3 after = rig.boss->CachedTransform().Position();
    const float moved = engine::Vector3::Distance(after, attack.StartPos());
    EXPECT_GT(moved, 1.f);
    attack.OnStart();
    EXPECT_FLOAT_EQ(attack.CurrentMoveSpeed(), reached) << "the dash keeps its speed between runs";
    // The range counts from where the boss stood when its tree was built, which it has left behind.
    attack.MoveDistance = moved * 0.5f;
    while (rig.Tick(attack) == bt::Status::Running) {
    }
    EXPECT_FLOAT_EQ(engine::Vector3::Distance(rig.boss->CachedTransform().Position(), after), 0.f);
    EXPECT_FLOAT_EQ(attack.CurrentMoveSpeed(), reached);
}

TEST(BossTreeActionsTest, APointHitReachesTenUnitsByDefaultAndWithoutATargetOnlyShowsItsEffect) {
    struct Case {
        float squadAt;
        bool target;
        bool hit;
    };
    for (const Case c : {Case{9.5f, true, true}, Case{10.5f, true, false}, Case{3.f, false, false}}) {
        Rig rig({0.f, 0.f, c.squadAt});
        BossCommonAttack& attack = rig.Attack();
        EXPECT_FLOAT_EQ(attack.AttackRange2, 10.f);
        attack.EffectID = 200103;
        if (c.target) attack.TargetObj.SetValue(engine::Ref<engine::GameObject>(&rig.role->GetGameObject()));
        attack.ActionName.SetValue("Atk_1");
        const int hp = rig.role->CurHp();
        attack.OnStart();
        for (int i = 0; i < 40; ++i)
            rig.Tick(attack);
        EXPECT_EQ(rig.role->CurHp() < hp, c.hit) << "squad at " << c.squadAt;
        EXPECT_EQ(rig.h.EffectsOf(200103).size(), 1u) << "squad at " << c.squadAt;
    }
}

TEST(BossTreeActionsTest, AClipActionThatEndsNowPublishesNoTimeLeftAndSucceedsAtOnce) {
    for (bool endNow : {true, false}) {
        Rig rig;
        BossPlayAnimation play;
        play.SetOwner(&rig.boss->GetGameObject());
        play.AnimationName.SetValue("Skill_2"); // 2.4 s
        play.IsEndNow.SetValue(endNow);
        play.StartPro = 0.5f;
        play.OnStart();
        if (endNow) {
            EXPECT_FLOAT_EQ(play.EndTime.Value(), 0.f);
            EXPECT_EQ(rig.Tick(play), bt::Status::Success);
        } else {
            EXPECT_FLOAT_EQ(play.EndTime.Value(), 1.2f);
            int frames = 1;
            while (rig.Tick(play) == bt::Status::Running)
                ++frames;
            EXPECT_EQ(frames, 78) << "1.2 s is 76.8 frames: 77 to count it down, the next succeeds";
        }
    }
}

} // namespace bosstreeactionstest
} // namespace game
