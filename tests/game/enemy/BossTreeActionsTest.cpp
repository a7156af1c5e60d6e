// The boss trees' actions at 1/64 s a frame: the common attack's timing, dash and reach, and the clip
// action's early finish.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "game/core/Constant.h"
#include "game/data/battle/DRMonsterBase.h"
#include "game/enemy/SkillEnemy.h"
#include "game/enemy/skills/BossTreeActions.h"
#include "game/enemy/skills/SkillProjectileEntities.h"
#include "game/entity/DamageControl.h"
#include "game/entity/DamageInfo.h"
#include "game/entity/GameEffect.h"
#include "game/entity/GameEffectData.h"
#include "game/entity/PlayerSystem.h"
#include "game/skills/bullets/FlyingAxe.h"
#include "support/BattleHarness.h"
#include "support/FixtureAssets.h"
#include "support/TestPaths.h"

namespace game {
namespace bosstreeactionstest {

using battletest::BattleHarness;
using battletest::TestMode;

// Runs the boss trees' tasks by hand on a boss, with no tree around them. A test binds the task to
// the boss, sets its fields, calls OnStart and then alternates one battle frame with one update,
// usually until the task stops running. The rig's attack time of 2 s and attack value of 40 are
// behind the frame counts and damage numbers expected below. Results are read from hit points, the
// animator, the boss's position and the entities shown.
constexpr int kMonster = 94020;

// The boss, the role and the mode are borrowed from the harness. The attack is declared last, so
// it is destroyed before the harness that holds the boss it points to.
struct Rig {
    // The squad stands at squadAt, the boss at the origin looking along +z; its attack takes 2 s and its
    // attack attribute is 40.
    explicit Rig(engine::Vector3 squadAt = {0.f, 0.f, 3.f}, BattleModeEnum battle = BattleModeEnum::CHAPTER,
                 int behaviour = 0) {
        h.AddMonster(kMonster, {{"ClassName", "BossEnemy"},
                                {"AssetName", "Boss_EleSawMan"},
                                {"BehaviorType", std::to_string(behaviour)},
                                {"MonsterType", "4"},
                                {"IsShowTimeLine", "True"},
                                {"Hp", "1000"},
                                {"ShapeFactor", "1"},
                                {"Skill", "0"}});
        mode = &h.StartBattle(std::make_unique<TestMode>(battle), squadAt);
        auto data = std::make_shared<EnemyData>(kMonster);
        VOAttributeInfo stats = combattest::Stats(1000.f, 40.f);
        // The attack speed is a length in seconds and not a rate: 2 makes each attack last 2 s, so
        // a larger value means a slower boss.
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
        // The frame comes first, so the update works with the time of the frame just run.
        h.Step();
        return task.OnUpdate();
    }
    // Hands out the rig's single attack, bound to the boss. The owner is set before OnLoad, and
    // the fields are set after this call and before OnStart. Settings stay on the task, which is
    // why table cases build a new rig each.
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
    // A 1 s clip stretched over a 2 s attack plays at 1 / 2 = 0.5.
    EXPECT_FLOAT_EQ(rig.boss->GetAnimator()->Speed(), 0.5f);
    int hp = rig.role->CurHp();
    int frame = 0;
    int hitFrame = 0;
    int hits = 0;
    bt::Status status = bt::Status::Running;
    // The frame limit turns an attack that never ends into a failed check instead of a hang.
    while (status == bt::Status::Running && frame < 1000) {
        status = rig.Tick(attack);
        ++frame;
        // The HP is compared with the last value seen and not with the first, so a second hit
        // later in the attack would be counted as well.
        if (rig.role->CurHp() < hp) {
            ++hits;
            if (hitFrame == 0) hitFrame = frame;
            hp = rig.role->CurHp();
        }
    }
    // 0.4 s is passed in frame 26 (25/64 is short of it); 1.6 s more are 103 frames, then success.
    EXPECT_EQ(hitFrame, 26);
    EXPECT_EQ(status, bt::Status::Success);
    // The wait after the hit is 1.6 x 64 = 102.4 frames, rounded up to 103. Rounding both parts up
    // and the closing tick make 130 frames, where 2 s alone would be 128.
    EXPECT_EQ(frame, 26 + 103 + 1);
    EXPECT_EQ(hits, 1);
    // The speed is back at 1 on success alone, since OnEnd has not been called here.
    EXPECT_FLOAT_EQ(rig.boss->GetAnimator()->Speed(), 1.f);
}

TEST(BossTreeActionsTest,
     ASecondDashStartsAtTheSpeedTheFirstReachedAndNoneGoesBeyondItsRangeFromTheTreesOrigin) {
    // The squad stands off to the side of the boss's line of sight, and the attack gets no target.
    Rig rig({5.f, 0.f, 0.f});
    BossCommonAttack& attack = rig.Attack();
    attack.MoveType = static_cast<int>(MoveAttackType::MOVE1);
    attack.MoveSpeed = 1.f;
    attack.Acceleration = 1.f;
    // Far more than one run can cover, so the range does not cut the first dash short.
    attack.MoveDistance = 100.f;
    attack.ActionName.SetValue("Atk_1");
    attack.OnStart();
    // Starts at 1 because the tick that ends the loop is not counted inside it.
    int ticks = 1;
    while (rig.Tick(attack) == bt::Status::Running)
        ++ticks;
    // OnEnd is called as at the end of a run, to show that it leaves the speed reached alone.
    attack.OnEnd();
    // The dash gains speed while it runs, at most 1/64 a tick.
    const float reached = attack.CurrentMoveSpeed();
    EXPECT_GT(reached, 1.5f);
    // One unit per second squared adds 1/64 a tick, so a run of 130 ticks could reach 1 + 130 /
    // 64, about 3.03. The small margin allows for float rounding.
    EXPECT_LE(reached, 1.f + static_cast<float>(ticks) / 64.f + 1e-3f);
    const engine::Vector3 after = rig.boss->CachedTransform().Position();
    const float moved = engine::Vector3::Distance(after, attack.StartPos());
    EXPECT_GT(moved, 1.f);
    // MoveSpeed is still 1 here; a start that went back to it would fail the next check.
    attack.OnStart();
    EXPECT_FLOAT_EQ(attack.CurrentMoveSpeed(), reached) << "the dash keeps its speed between runs";
    // The range counts from where the boss stood when its tree was built, which it has left behind.
    attack.MoveDistance = moved * 0.5f;
    // The boss already stands twice the new range from its origin: had it moved 3, the range would
    // be 1.5. It therefore may not take a single step, and the speed stays as it was too.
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
    // The reach of 10 lies between the first two distances. The third squad stands well within it
    // but is not set as the target, so it must not be hit.
    for (const Case c : {Case{9.5f, true, true}, Case{10.5f, true, false}, Case{3.f, false, false}}) {
        Rig rig({0.f, 0.f, c.squadAt});
        BossCommonAttack& attack = rig.Attack();
        EXPECT_FLOAT_EQ(attack.AttackRange2, 10.f);
        attack.EffectID = 200103;
        if (c.target) attack.TargetObj.SetValue(engine::Ref<engine::GameObject>(&rig.role->GetGameObject()));
        attack.ActionName.SetValue("Atk_1");
        const int hp = rig.role->CurHp();
        attack.OnStart();
        // The hit falls in tick 26, so 40 ticks are past it, while the effect with its 6 s of life
        // is still up.
        for (int i = 0; i < 40; ++i)
            rig.Tick(attack);
        EXPECT_EQ(rig.role->CurHp() < hp, c.hit) << "squad at " << c.squadAt;
        const std::vector<GameEffect*> impact = rig.h.EffectsOf(200103);
        // The effect shows once in all three cases, even when the hit reaches nobody.
        ASSERT_EQ(impact.size(), 1u) << "squad at " << c.squadAt;
        EXPECT_FLOAT_EQ(impact[0]->EffectData()->LifeTime, 6.f);
        EXPECT_FLOAT_EQ(engine::Vector3::Distance(impact[0]->EffectData()->Position, {}), 0.f)
            << "at the boss";
    }
}

// A guard post of the story battles: it keeps the hits it takes.
class GuardPost : public TargetableObject {
public:
    void ApplyDamage(const std::shared_ptr<DamageInfo>& damageInfo) override {
        // A copy is kept before the base class handles the hit, so later changes to the shared
        // damage do not alter the record.
        hits.push_back(*damageInfo);
        TargetableObject::ApplyDamage(damageInfo);
    }
    std::vector<DamageInfo> hits;
};

// Runs the attack to its end (at most 10 s).
bt::Status RunOut(Rig& rig, BossCommonAttack& attack) {
    // Still returns Running when the time is up, so a caller expecting Success fails instead of
    // waiting on. OnEnd is not called.
    bt::Status status = bt::Status::Running;
    for (int i = 0; i < 640 && status == bt::Status::Running; ++i)
        status = rig.Tick(attack);
    return status;
}

TEST(BossTreeActionsTest, TheAttackFactorScalesTheClipsSpeedAndAMissingClipPlaysAtNoSpeedOnTheSameTime) {
    struct Case {
        const char* clip;
        float fix;
        float speed;
    };
    // The speed is clip length / attack time x factor: 1 / 2 x 2 = 1 and 1 / 2 x 0.5 = 0.25. The
    // missing clip gives 0.
    for (const Case c : {Case{"Atk_1", 2.f, 1.f}, Case{"Atk_1", 0.5f, 0.25f}, Case{"NoSuchClip", 1.f, 0.f}}) {
        Rig rig;
        BossCommonAttack& attack = rig.Attack();
        attack.ActionName.SetValue(c.clip);
        attack.attackFixSpeed.SetValue(c.fix);
        attack.OnStart();
        EXPECT_FLOAT_EQ(rig.boss->GetAnimator()->Speed(), c.speed) << c.clip << " x " << c.fix;
        int frames = 1;
        while (rig.Tick(attack) == bt::Status::Running && frames < 1000)
            ++frames;
        // The factor changes only how fast the clip plays; the hit and the end stay on the 2 s
        // clock, so all three cases take 130 frames.
        EXPECT_EQ(frames, 26 + 103 + 1) << "the attack's time is the attack speed's, whatever the clip";
        EXPECT_FLOAT_EQ(rig.boss->GetAnimator()->Speed(), 1.f);
    }
}

TEST(BossTreeActionsTest, AnAttackInterruptedBeforeItsHitHitsNothingAndPlaysAtFullSpeedAgain) {
    Rig rig;
    BossCommonAttack& attack = rig.Attack();
    attack.TargetObj.SetValue(engine::Ref<engine::GameObject>(&rig.role->GetGameObject()));
    attack.ActionName.SetValue("Atk_1");
    const int hp = rig.role->CurHp();
    attack.OnStart();
    // Twenty ticks are 0.3125 s, short of the hit at 0.4 s.
    for (int i = 0; i < 20; ++i)
        rig.Tick(attack);
    attack.OnEnd();
    EXPECT_FLOAT_EQ(rig.boss->GetAnimator()->Speed(), 1.f);
    // Only the battle runs on, without the task being updated, to frame 60 in all. A hit left
    // pending outside the task would land in this time.
    rig.h.Step(40);
    EXPECT_EQ(rig.role->CurHp(), hp);
}

TEST(BossTreeActionsTest, ASectorOrRectangleHitTakesTheSquadInsideItsShapeLaidOutAheadOfTheBoss) {
    struct Case {
        AttackType shape;
        engine::Vector3 squadAt;
        bool hit;
    };
    // The sector: radius 5, 60 degrees; the rectangle: 5 long, AttackRange2 to each side.
    const Case cases[] = {
        {AttackType::UMBRELLAR, {0.f, 0.f, 3.f}, true},   {AttackType::UMBRELLAR, {1.f, 0.f, 4.f}, true},
        {AttackType::UMBRELLAR, {3.f, 0.f, 1.f}, false},  {AttackType::UMBRELLAR, {0.f, 0.f, -3.f}, false},
        {AttackType::UMBRELLAR, {0.f, 0.f, 6.f}, false},  {AttackType::RECTANGLE, {0.f, 0.f, 3.f}, true},
        {AttackType::RECTANGLE, {1.5f, 0.f, 4.5f}, true}, {AttackType::RECTANGLE, {2.5f, 0.f, 3.f}, false},
        {AttackType::RECTANGLE, {0.f, 0.f, -2.f}, false}, {AttackType::RECTANGLE, {0.f, 0.f, 6.f}, false},
    };
    // For the sector, (1, 4) is about 14 degrees off ahead and 4.1 away, so inside; (3, 1) is near
    // enough but about 72 degrees off. For the rectangle, (1.5, 4.5) fits within 2 to the side and
    // 5 ahead, while 2.5 to the side or 6 ahead does not.
    for (const Case& c : cases) {
        Rig rig(c.squadAt);
        BossCommonAttack& attack = rig.Attack();
        attack.AtkType = static_cast<int>(c.shape);
        attack.AttackRange1 = 5.f;
        // The same field means two things: the sector's angle in degrees, or the rectangle's reach
        // to each side.
        attack.AttackRange2 = c.shape == AttackType::UMBRELLAR ? 60.f : 2.f;
        attack.ActionName.SetValue("Atk_1"); // no target: the shapes find theirs
        const int hp = rig.role->CurHp();
        attack.OnStart();
        EXPECT_EQ(RunOut(rig, attack), bt::Status::Success);
        EXPECT_EQ(rig.role->CurHp() < hp, c.hit)
            << "shape " << static_cast<int>(c.shape) << ", squad at " << c.squadAt.x << ", " << c.squadAt.z;
    }
}

TEST(BossTreeActionsTest, AGuardBossOfTheStoryHitsTheGuardPostBehindItsTargetAndShowsNothing) {
    struct Case {
        BattleModeEnum battle;
        int behaviour;
        const char* tag;
        bool post;       // the tagged target sits on a guard post
        int postHits;    // hits the post takes
        DamageType type; // of the first
        int effects;     // impact effects shown
    };
    const Case cases[] = {
        {BattleModeEnum::STORY, 1, "GuardAttackTarget", true, 1, DamageType::NONE, 0},
        {BattleModeEnum::STORY, 1, "GuardAttackTarget", false, 0, DamageType::NONE, 0},
        // Another behaviour, another tag or another battle: the plain point hit, and its effect.
        {BattleModeEnum::STORY, 0, "GuardAttackTarget", true, 1, DamageType::NORMAL, 1},
        {BattleModeEnum::STORY, 1, "Untagged", true, 1, DamageType::NORMAL, 1},
        {BattleModeEnum::CHAPTER, 1, "GuardAttackTarget", true, 1, DamageType::NORMAL, 1},
    };
    for (const Case& c : cases) {
        // The squad stands 20 behind the boss, out of a point hit's reach of 10, so its HP must
        // stay untouched in each case.
        Rig rig({0.f, 0.f, -20.f}, c.battle, c.behaviour);
        engine::GameObject& target = rig.h.engine.GetWorld().CreateObject("GuardPoint");
        GuardPost* post = nullptr;
        if (c.post) {
            post = rig.h.Spawn<GuardPost>(combattest::Stats(1000.f), {0.f, 0.f, 3.f});
            ASSERT_NE(post, nullptr);
            // The target takes the post's own place at (0, 0, 3). The target is a plain object, so
            // the hit has to find the post through its parent.
            target.GetTransform().SetParent(&post->CachedTransform(), false);
        } else {
            // The same place without a post: the guard attack then hits nothing, and still shows
            // no effect.
            target.GetTransform().SetPosition({0.f, 0.f, 3.f});
        }
        target.SetTag(c.tag);
        BossCommonAttack& attack = rig.Attack();
        attack.TargetObj.SetValue(engine::Ref<engine::GameObject>(&target));
        attack.EffectID = 200103;
        attack.ActionName.SetValue("Atk_1");
        const int squadHp = rig.role->CurHp();
        attack.OnStart();
        EXPECT_EQ(RunOut(rig, attack), bt::Status::Success);
        rig.h.Step(2);
        const std::string what = std::string("behaviour ") + std::to_string(c.behaviour) + ", " + c.tag +
                                 (c.post ? ", on a post" : ", alone") + ", mode " +
                                 std::to_string(static_cast<int>(c.battle));
        if (post != nullptr) {
            // Asserted, because the lines below read the first hit and need it to exist.
            ASSERT_EQ(static_cast<int>(post->hits.size()), c.postHits) << what;
            // The damage type tells the two ways apart: the guard attack deals NONE and the plain
            // point hit NORMAL, both with the boss's attack value of 40.
            EXPECT_EQ(post->hits[0].DamageType, c.type) << what;
            EXPECT_EQ(post->hits[0].Damage, 40) << what;
        }
        EXPECT_EQ(static_cast<int>(rig.h.EffectsOf(200103).size()), c.effects) << what;
        EXPECT_EQ(rig.role->CurHp(), squadHp) << what;
    }
}

TEST(BossTreeActionsTest, AMiniGunBossInjuresTheObstructionItAttacksAndShowsNothing) {
    // Where the damage control sits relative to the tagged target. The attack has to find it on
    // the object itself, above it or below it.
    enum class Where { Own, Parent, Child, None };
    struct Case {
        BattleModeEnum battle;
        const char* tag;
        Where defence;
        // An obstruction starts at 100 and loses the boss's attack value once: 100 - 40 = 60. The
        // row without a damage control has nothing to compare.
        float hpAfter;
        int effects;
    };
    const Case cases[] = {
        {BattleModeEnum::MINIGUN, "Obstructions", Where::Own, 60.f, 0},
        {BattleModeEnum::MINIGUN, "Obstructions", Where::Parent, 60.f, 0},
        {BattleModeEnum::MINIGUN, "Obstructions", Where::Child, 60.f, 0},
        {BattleModeEnum::MINIGUN, "Obstructions", Where::None, 100.f, 0},
        // Elsewhere, or untagged, the point hit finds no targetable object; the effect shows.
        {BattleModeEnum::CHAPTER, "Obstructions", Where::Own, 100.f, 1},
        {BattleModeEnum::MINIGUN, "Untagged", Where::Own, 100.f, 1},
    };
    for (const Case& c : cases) {
        Rig rig({0.f, 0.f, -20.f}, c.battle);
        engine::World& world = rig.h.engine.GetWorld();
        engine::GameObject& target = world.CreateObject("Barricade");
        target.GetTransform().SetPosition({0.f, 0.f, 3.f});
        target.SetTag(c.tag);
        DamageControl* defence = nullptr;
        if (c.defence == Where::Own) defence = &target.AddComponent<DamageControl>();
        if (c.defence == Where::Parent) {
            engine::GameObject& parent = world.CreateObject("Wall");
            // The target keeps its world position, so it stays 3 ahead of the boss although the
            // new parent is at the origin.
            target.GetTransform().SetParent(&parent.GetTransform(), true);
            defence = &parent.AddComponent<DamageControl>();
        }
        if (c.defence == Where::Child) {
            engine::GameObject& child = world.CreateObject("Plank");
            child.GetTransform().SetParent(&target.GetTransform(), false);
            defence = &child.AddComponent<DamageControl>();
        }
        BossCommonAttack& attack = rig.Attack();
        attack.TargetObj.SetValue(engine::Ref<engine::GameObject>(&target));
        attack.EffectID = 200103;
        attack.ActionName.SetValue("Atk_1");
        attack.OnStart();
        EXPECT_EQ(RunOut(rig, attack), bt::Status::Success);
        rig.h.Step(2);
        const std::string what = std::string(c.tag) + ", defence " +
                                 std::to_string(static_cast<int>(c.defence)) + ", mode " +
                                 std::to_string(static_cast<int>(c.battle));
        // With no damage control anywhere, the case only checks that the attack still succeeds and
        // shows no effect.
        if (defence != nullptr) {
            EXPECT_FLOAT_EQ(defence->hpNum, c.hpAfter) << what;
        }
        EXPECT_EQ(static_cast<int>(rig.h.EffectsOf(200103).size()), c.effects) << what;
    }
}

TEST(BossTreeActionsTest, TheVenomTheAcidMucusAndTheAxeAreThrownAtTheTarget) {
    struct Case {
        AttackType throwType;
        bool target;
        const char* shown; // the skill entity's class, none when nothing is thrown
    };
    const Case cases[] = {
        {AttackType::THTOWVENOM, true, "SkillGreenVenomEntity"},
        {AttackType::THTOWVENOM, false, nullptr},
        {AttackType::THTOWACIDMUCUS, true, "SkillAcidMucusEntity"},
        {AttackType::THTOWACIDMUCUS, false, nullptr},
        {AttackType::THTOWAXE, true, "FlyingAxe"},
    };
    for (const Case& c : cases) {
        Rig rig({0.f, 0.f, 6.f});
        fixtureassets::FixtureAssets assets{rig.h.engine, *rig.h.resources, test_paths::SourceContent()};
        // The thrown skill loads this prefab, so it has to be written before the attack reaches
        // its throw.
        assets.Write("Assets/GameMain/Prefabs/Skill/Venom.prefab",
                     R"({"format":"prefab/1","root":{"name":"Venom","layer":"Default"}})");
        BossCommonAttack& attack = rig.Attack();
        if (c.target) attack.TargetObj.SetValue(engine::Ref<engine::GameObject>(&rig.role->GetGameObject()));
        attack.AtkType = static_cast<int>(c.throwType);
        attack.AttackRange1 = 2.f;
        attack.AttackRange2 = 90.f;
        attack.MoveSpeed = 4.f;
        attack.EffectID = 200103;
        attack.ActionName.SetValue("Atk_1");
        const int hp = rig.role->CurHp();
        attack.OnStart();
        // The throw falls in tick 26, so 27 ticks are just past it. The two frames that follow
        // give the thrown entity time to be shown.
        for (int i = 0; i < 27; ++i)
            rig.Tick(attack);
        rig.h.Step(2);
        const std::string what = "throw " + std::to_string(static_cast<int>(c.throwType)) +
                                 (c.target ? " at the squad" : " without a target");
        std::vector<SkillSingleBaseEntity*> thrown;
        for (fw::Entity* entity : rig.h.entities->GetAllLoadedEntities())
            if (auto* skill = dynamic_cast<SkillSingleBaseEntity*>(entity->Logic())) thrown.push_back(skill);
        EXPECT_EQ(static_cast<int>(rig.h.EffectsOf(200103).size()), 1) << what << ": the impact shows anyway";
        EXPECT_EQ(rig.role->CurHp(), hp) << what << ": a throw hits where it lands, not at once";
        if (c.throwType == AttackType::THTOWAXE) {
            // The axe is shown by its class's name, from 1 ahead and 2 up at 1 above the target.
            std::vector<FlyingAxe*> axes;
            for (fw::Entity* entity : rig.h.entities->GetAllLoadedEntities())
                if (auto* axe = dynamic_cast<FlyingAxe*>(entity->Logic()); axe != nullptr && axe->Available())
                    axes.push_back(axe);
            ASSERT_EQ(axes.size(), 1u) << what;
            const FlyingAxeData& data = *axes[0]->Data();
            EXPECT_EQ(data.TypeId(), 400102);
            EXPECT_NEAR(engine::Vector3::Distance(data.Position, {0.f, 2.f, 1.f}), 0.f, 1e-4f);
            EXPECT_NEAR(engine::Vector3::Distance(data.EndPos, {0.f, 1.f, 6.f}), 0.f, 1e-4f);
            EXPECT_FLOAT_EQ(data.LifeTime, 5.f);
            // The axe flies at 5 although the attack's MoveSpeed is 4, so it does not take that
            // field. The venom and the mucus below do.
            EXPECT_FLOAT_EQ(data.Speed, 5.f);
            EXPECT_EQ(data.TargetMask, Constant::Layer::PlayerLayerMask());
            ASSERT_TRUE(data.Damage);
            EXPECT_EQ(data.Damage->Damage, 40);
            EXPECT_EQ(data.Damage->HitEffectId, 20010);
            continue;
        }
        // Without a target nothing is thrown, while the impact effect checked above has still been
        // shown.
        if (c.shown == nullptr) {
            EXPECT_TRUE(thrown.empty()) << what;
            continue;
        }
        ASSERT_EQ(thrown.size(), 1u) << what;
        const bool acid = c.throwType == AttackType::THTOWACIDMUCUS;
        EXPECT_EQ(acid, dynamic_cast<SkillAcidMucusEntity*>(thrown[0]) != nullptr) << what;
        EXPECT_EQ(!acid, dynamic_cast<SkillGreenVenomEntity*>(thrown[0]) != nullptr) << what;
        const SkillSingleBaseData& data = *thrown[0]->Data();
        EXPECT_EQ(data.Name, "Venom");
        EXPECT_EQ(data.AssetName, "Skill/Venom");
        // The mucus leaves from 1 ahead and 1.2 up, the venom from half a unit above the boss's
        // own position.
        const engine::Vector3 from = acid ? engine::Vector3{0.f, 1.2f, 1.f} : engine::Vector3{0.f, 0.5f, 0.f};
        EXPECT_NEAR(engine::Vector3::Distance(data.Position, from), 0.f, 1e-4f) << what;
        // Measured from the boss to the squad and not from where the throw starts: the mucus
        // starts 1 ahead, yet its distance is the full 6 as well.
        EXPECT_NEAR(data.MaxDistance, 6.f, 1e-3f) << what;
        EXPECT_FLOAT_EQ(data.DamageRange1, 2.f);
        EXPECT_FLOAT_EQ(data.DamageRange2, 90.f);
        EXPECT_EQ(data.SkillDamageType, 1);
        EXPECT_FLOAT_EQ(data.Speed, 4.f);
        EXPECT_EQ(data.TargetLayer, Constant::Layer::PlayerLayerMask());
        EXPECT_EQ(data.AttackObject.Get(), rig.boss);
        ASSERT_TRUE(data.damageInfo);
        EXPECT_EQ(data.damageInfo->Damage, 40);
        EXPECT_EQ(data.damageInfo->DamageType, DamageType::NORMAL);
        // The venom carries the target's transform along, while the mucus is given none.
        EXPECT_EQ(data.TargetTrans.Get(), acid ? nullptr : &rig.role->CachedTransform()) << what;
    }
}

TEST(BossTreeActionsTest, AClipActionThatEndsNowPublishesNoTimeLeftAndSucceedsAtOnce) {
    for (bool endNow : {true, false}) {
        Rig rig;
        BossPlayAnimation play;
        play.SetOwner(&rig.boss->GetGameObject());
        play.AnimationName.SetValue("Skill_2"); // 2.4 s
        play.IsEndNow.SetValue(endNow);
        // Starting halfway through the 2.4 s clip leaves 2.4 x 0.5 = 1.2 s, the time published
        // below.
        play.StartPro = 0.5f;
        play.OnStart();
        if (endNow) {
            // Ending at once overrides the 1.2 s left, so the first tick already succeeds.
            EXPECT_FLOAT_EQ(play.EndTime.Value(), 0.f);
            EXPECT_EQ(rig.Tick(play), bt::Status::Success);
        } else {
            EXPECT_FLOAT_EQ(play.EndTime.Value(), 1.2f);
            // Starts at 1 to count the succeeding tick, which ends the loop without being counted
            // in it.
            int frames = 1;
            while (rig.Tick(play) == bt::Status::Running)
                ++frames;
            EXPECT_EQ(frames, 78) << "1.2 s is 76.8 frames: 77 to count it down, the next succeeds";
        }
    }
}

} // namespace bosstreeactionstest
} // namespace game
