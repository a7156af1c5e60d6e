// The normal zombie: its condition table per battle mode, its birth, attack timing, steering pace, the
// lock-point choice, damage processing, death presentations and hurt clips.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "engine/InstancedAnimationManager.h"
#include "engine/ObjectTemplate.h"
#include "engine/Random.h"
#include "engine/animation/InstancedAnimation.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/SphereCollider.h"
#include "framework/EventHandler.h"
#include "framework/SettingComponent.h"
#include "game/core/Constant.h"
#include "game/enemy/AIUtility.h"
#include "game/enemy/BattleReportRecordDamageRequestEvent.h"
#include "game/enemy/LockControl.h"
#include "game/enemy/NormalEnemyStates.h"
#include "game/entity/DamageControl.h"
#include "game/entity/EffectEntity.h"
#include "game/entity/ShieldData.h"
#include "support/BattleHarness.h"
#include "support/ZombieClips.h"

namespace game {
namespace {

using battletest::BattleHarness;
using battletest::TestMode;

using enemytest::ZombieClips;

// Builds the data for a zombie with 100 HP and 10 attack unless told otherwise, so one strike
// shows as a loss of 10. The pointer is shared, which lets a test change the data before Add. The
// SPLITOUT birth is the default here; tests of the walkable-area search replace it with another
// birth type.
std::shared_ptr<EnemyData> ChasingZombieData(const engine::Vector3& at, float hp = 100.f,
                                             float attack = 10.f) {
    auto data = combattest::DataWith<EnemyData>(combattest::Stats(hp, attack));
    data->Position = at;
    data->AssetName = "Enemy/Normal_01";
    data->m_BronType = EnemyBronType::SPLITOUT;
    return data;
}

// The hit ignores defences, so its number reaches the HP unchanged: a hit of 10 takes a fresh
// zombie from 100 to 90. Tests that check exact HP rely on this.
std::shared_ptr<DamageInfo> ZombieHit(int damage, DamageType type = DamageType::NORMAL) {
    auto hit = std::make_shared<DamageInfo>();
    hit->Damage = damage;
    hit->DamageType = type;
    hit->IgnoreDefenses = true;
    hit->isPlayeText = false;
    return hit;
}

// A battle of one mode with the squad at the origin and the zombie model's clips.
struct ZombieRig {
    explicit ZombieRig(BattleModeEnum battleMode = BattleModeEnum::CHAPTER) {
        // The clips have to be in the manager before the battle starts and any zombie is created.
        // The manager is a singleton that gets a raw pointer, so the rig must outlive every use of
        // it.
        engine::InstancedAnimationManager::Instance().UseAnimData(&clips);
        mode = &h.StartBattle(std::make_unique<TestMode>(battleMode));
    }
    // The destructor body runs before the members are destroyed, so the singleton lets go of the
    // clips while they still exist. Without this, the next test would start with a dangling
    // pointer.
    ~ZombieRig() { engine::InstancedAnimationManager::Instance().UseAnimData(nullptr); }

    NormalEnemy* Add(std::shared_ptr<EnemyData> data) {
        NormalEnemy* zombie = h.AddEnemy(*mode, std::move(data));
        EXPECT_NE(zombie, nullptr);
        return zombie;
    }
    NormalEnemy* Add(const engine::Vector3& at) { return Add(ChasingZombieData(at)); }
    PlayerSystem* Hero() const { return BattleManager::Instance().GetMainRole(); }
    // The floor of 10 x 10 around the origin.
    void Floor() {
        // The polygon reaches from -5 to 5 on x and z, and with an agent radius of 0 the edge is
        // not drawn in. Call this before adding an enemy whose birth should find the area.
        engine::SceneTemplate scene;
        scene.name = "Floor";
        scene.navigation = nlohmann::json::parse(
            R"({"cellSize":0.5, "agentRadius":0, "areas":[{"area":0, "y":0, "polygon":[[-5,-5],[5,-5],[5,5],[-5,5]]}]})");
        h.engine.GetWorld().LoadScene(scene);
    }

    // Declared before the harness so that it is destroyed after it: members go in reverse order,
    // and the battle's zombies may play these clips until the harness is gone.
    ZombieClips clips;
    BattleHarness h;
    TestMode* mode = nullptr;
};

// Each row also meets the condition of a later one, which proves the order. The dead zombie stands
// at attack distance, the attacking one is charmed, and the charmed one is within sensing. Moving
// a rule in the table breaks the row that depends on it.
TEST(NormalEnemyStateTable, TheOrdinaryRulesPickTheFirstMatchingState) {
    struct Case {
        const char* what;
        float distance;
        bool charm;
        bool dead;
        bool hero;
        EnemyState expected;
    };
    const Case cases[] = {
        {"dead", 2.f, false, true, true, EnemyState::EnemyDead},
        {"exactly at attack distance", 2.f, true, false, true, EnemyState::EnemyAttack},
        {"charmed", 6.f, true, false, true, EnemyState::EnemyCharm},
        {"within sensing", 6.f, false, false, true, EnemyState::EnemySeek},
        {"a hero far away", 20.f, false, false, true, EnemyState::EnemyWanderToTarget},
        {"no hero", 20.f, false, false, false, EnemyState::EnemyIdle},
    };
    for (const Case& c : cases) {
        ZombieRig rig;
        NormalEnemy* zombie = rig.Add({0.f, 0.f, c.distance});
        // Both limits are squares. Distance 2 gives 4, which equals the attack limit and still
        // attacks; 6 gives 36, inside the sensing limit of 100; 20 gives 400, outside it.
        zombie->SqrAttackDis = 4.f;
        zombie->ViewSqrDis = 100.f;
        zombie->IsCharm = c.charm;
        if (c.dead) zombie->GetEnemyData()->EmtyHP();
        // Clearing the main role separates the last two rows, which share the distance 20: with a
        // hero the zombie wanders to the target, without one it idles.
        if (!c.hero) BattleManager::Instance().BattleRoleGroup()->SetMainRole(nullptr);
        EXPECT_EQ(zombie->CheckStateCondition(), static_cast<int>(c.expected)) << c.what;
    }
}

// The zombie is dead and 1 unit from the squad, inside its attack distance, so the ordinary rules
// would answer dead. These modes return 1 before any such rule and leave currentState alone, which
// is why it is set to a different state first.
TEST(NormalEnemyStateTable, SpiderAndStoryModesStayIdleEvenDead) {
    for (BattleModeEnum mode : {BattleModeEnum::SPIDER, BattleModeEnum::STORY}) {
        ZombieRig rig(mode);
        NormalEnemy* zombie = rig.Add({0.f, 0.f, 1.f});
        zombie->SqrAttackDis = 4.f;
        zombie->currentState = EnemyState::EnemySeek;
        zombie->GetEnemyData()->EmtyHP();
        EXPECT_EQ(zombie->CheckStateCondition(), 1);
        EXPECT_EQ(zombie->currentState, EnemyState::EnemySeek) << "not updated in these modes";
    }
}

// The comparison is strict here, unlike the ordinary table: 2 squared is 4, not below the limit of
// 4, and gives state 3, while 1.9 squared is 3.61 and gives state 5. The obstruction becomes the
// lock target in both cases.
TEST(NormalEnemyStateTable, MiniGunIgnoresAnObstructionExactlyAtAttackDistance) {
    for (float distance : {2.f, 1.9f}) {
        ZombieRig rig(BattleModeEnum::MINIGUN);
        engine::GameObject& wall = rig.h.engine.GetWorld().CreateObject("Wall");
        wall.SetTag("Obstructions");
        wall.AddComponent<LockControl>();
        NormalEnemy* zombie = rig.Add({0.f, 0.f, distance + 10.f});
        // Ten units from the squad at the origin the squared distance is 100, far above 4, so a
        // state of 5 can come from the wall alone.
        zombie->CachedTransform().SetPosition({10.f, 0.f, 0.f});
        wall.GetTransform().SetPosition({10.f, 0.f, distance});
        zombie->SqrAttackDis = 4.f;
        const int state = zombie->CheckStateCondition();
        EXPECT_EQ(state, distance == 2.f ? 3 : 5) << distance;
        EXPECT_EQ(zombie->MiniGunLockTarget.Get(), &wall);
    }
}

// In the mini-gun mode a strike lands on the locked obstruction's defence (on it, a parent or a child)
// within the damage distance; an obstruction without one logs and is not hit.
TEST(NormalEnemyAttack, AMiniGunStrikeHurtsTheLockedDefenceWithinTheDamageDistance) {
    // The expected HP follows from the default attack of 10 against a defence that stands at 100.
    // At 1.5 the square is 2.25, below the limit of 4, and the strike lands; at 2 the square
    // equals the limit and it misses.
    struct Case {
        const char* what;
        float distance;
        bool onChild;
        float expectedHp;
    };
    const Case cases[] = {
        {"within reach", 1.5f, false, 90.f},
        {"on a child of the obstruction", 1.5f, true, 90.f},
        {"exactly at the damage distance", 2.f, false, 100.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZombieRig rig(BattleModeEnum::MINIGUN);
        engine::GameObject& wall = rig.h.engine.GetWorld().CreateObject("Wall");
        // The lock target stays the wall in every row, while the defence may sit on a child of it.
        // The middle row therefore fails if the strike looks for the component on the target
        // itself and nowhere below.
        engine::GameObject& holder =
            c.onChild ? rig.h.engine.GetWorld().CreateObject("Shell", &wall.GetTransform()) : wall;
        auto& defence = holder.AddComponent<DamageControl>();
        NormalEnemy* zombie = rig.Add({0.f, 0.f, 0.f});
        wall.GetTransform().SetPosition({0.f, 0.f, c.distance});
        zombie->DamageDqrDis = 4.f;
        // The target is set by hand and Attack is called directly, without a state check, so the
        // result depends on the strike and not on how a target is chosen.
        zombie->MiniGunLockTarget = &wall;
        zombie->Attack();
        EXPECT_FLOAT_EQ(defence.hpNum, c.expectedHp);
    }
    ZombieRig rig(BattleModeEnum::MINIGUN);
    // The sink is attached after the battle has started, so the log holds just what follows. The
    // expected message says that no DamageControl component was found.
    engine::MemorySink log;
    engine::ScopedSink sink(log);
    engine::GameObject& bare = rig.h.engine.GetWorld().CreateObject("Bare");
    NormalEnemy* zombie = rig.Add({0.f, 0.f, 0.f});
    zombie->DamageDqrDis = 4.f;
    zombie->MiniGunLockTarget = &bare;
    zombie->Attack();
    EXPECT_TRUE(log.Contains("没有找到DamageControl组件"));
}

// The sensing limit is set to 100, that is 10 units. An unclustered zombie at 500 still gets state
// 3, so the limit does not bind it. A STAND cluster obeys it: 500 gives state 1, and 5 (25 against
// 100) gives state 3.
TEST(NormalEnemyStateTable, RunawaySeeksAtAnyDistanceUnlessClustered) {
    struct Case {
        ClusterType cluster;
        float distance;
        int expected;
    };
    for (const Case& c : {Case{ClusterType::NONE, 500.f, 3}, Case{ClusterType::STAND, 500.f, 1},
                          Case{ClusterType::STAND, 5.f, 3}}) {
        ZombieRig rig(BattleModeEnum::RUNAWAY);
        auto data = ChasingZombieData({0.f, 0.f, c.distance});
        data->ClusterType = c.cluster;
        NormalEnemy* zombie = rig.Add(data);
        zombie->ViewSqrDis = 100.f;
        EXPECT_EQ(zombie->CheckStateCondition(), c.expected)
            << static_cast<int>(c.cluster) << " " << c.distance;
    }
}

// Show creates the enemy and leaves the birth to the test, so both sides of it can be seen.
// EnemyToBeBorn only requests the birth: until the frame has run, the zombie is inactive and its
// state machine is null, and code called in between must not use the machine.
TEST(NormalEnemyBirth, ComesAtTheEndOfTheActivationFrameInIdle) {
    ZombieRig rig;
    auto data = ChasingZombieData({0.f, 0.f, 20.f});
    NormalEnemy* zombie = rig.h.Show<NormalEnemy>(data);
    ASSERT_NE(zombie, nullptr);
    zombie->EnemyToBeBorn();
    EXPECT_FALSE(zombie->IsActive());
    EXPECT_EQ(zombie->StateMachine(), nullptr);
    rig.h.Step();
    EXPECT_TRUE(zombie->IsActive());
    EXPECT_TRUE(zombie->IsBorn);
    ASSERT_NE(zombie->StateMachine(), nullptr);
    EXPECT_EQ(zombie->StateMachine()->Name(), "State_" + zombie->GetGameObject().Name());
    EXPECT_EQ(zombie->StateMachine()->CurrentState(),
              zombie->StateMachine()->GetState<NormalEnemyStateIdle>());
}

TEST(NormalEnemyBirth, SearchesTheWalkableAreaButASplitMonsterNot) {
    ZombieRig rig;
    rig.Floor();
    // x = 9 lies 4 units outside the floor's edge at 5. The birth has to bring the zombie to the
    // edge or further in; the 0.001 in the check leaves room for rounding.
    auto standing = ChasingZombieData({9.f, 0.f, 0.f});
    standing->m_BronType = EnemyBronType::STANDOUT;
    NormalEnemy* zombie = rig.Add(standing);
    EXPECT_TRUE(zombie->Agent()->Enabled());
    EXPECT_TRUE(zombie->Agent()->IsOnArea());
    EXPECT_LE(zombie->CachedTransform().Position().x, 5.001f) << "born on the area, 4 units in";

    auto split = ChasingZombieData({9.f, 0.f, 0.f});
    split->m_BeCreateType = EnemyBeCreateType::TRIGGER;
    NormalEnemy* child = rig.h.Show<NormalEnemy>(split);
    // Switched off before the birth so that the check means something: a birth that searched the
    // area would turn the agent on and pull the child from 9 towards the floor.
    child->Agent()->SetEnabled(false);
    rig.mode->Enemies().AddEnemy(child);
    rig.h.Step();
    EXPECT_TRUE(child->IsBorn);
    EXPECT_FALSE(child->Agent()->Enabled()) << "a split monster's agent keeps its state";
    EXPECT_FLOAT_EQ(child->CachedTransform().Position().x, 9.f);
}

// x = 55 is 50 units from the floor's edge. The failed search must leave the position alone, keep
// the agent disabled and still finish the birth, since a zombie that could not be killed would
// remain in the battle. The ten attempts add a single error to the log, not one each.
TEST(NormalEnemyBirth, FarFromAnyWalkableAreaIsBornInPlaceAfterTenAttempts) {
    ZombieRig rig;
    rig.Floor();
    // The bare test battle has no born groups, which its start reports; only the birth's error counts.
    const size_t errorsBefore = rig.h.log.Count(engine::LogLevel::Error);
    auto data = ChasingZombieData({55.f, 0.f, 0.f});
    data->m_BronType = EnemyBronType::CLIMBOUT;
    NormalEnemy* zombie = rig.Add(data);
    EXPECT_TRUE(zombie->IsBorn);
    EXPECT_TRUE(zombie->IsActive()) << "it still fights and can be killed";
    EXPECT_FALSE(zombie->Agent()->Enabled());
    EXPECT_FLOAT_EQ(zombie->CachedTransform().Position().x, 55.f);
    EXPECT_EQ(rig.h.log.Count(engine::LogLevel::Error), errorsBefore + 1);
    EXPECT_TRUE(rig.h.log.Contains("found no walkable point after 10 attempts"));
    zombie->ApplyDamage(ZombieHit(1000));
    EXPECT_TRUE(zombie->IsDeaded());
}

// Follows one attack through its timers. The squad's HP is compared after each frame, and a drop
// is recorded as a strike, so the test measures when damage lands and not when a clip starts.
TEST(NormalEnemyAttack, StrikesAtOneAndAHalfCyclesThenEveryCycleWithinItsDamageDistance) {
    ZombieRig rig;
    auto data = ChasingZombieData({0.f, 0.f, 1.9f});
    data->Attributes().BaseAttr().Set(AttributeTypeEnum::ATTACK_SPEED, 1.1111f);
    data->Attributes().CalculateFinalAttrData();
    NormalEnemy* zombie = rig.Add(data);
    // Two separate limits matter here: this one keeps the zombie in the attack state, and the
    // damage distance decides whether a strike hurts. At 1.9 units the square is 3.61, inside both
    // limits of 4.
    zombie->SqrAttackDis = 4.f;
    zombie->DamageDqrDis = 4.f;
    PlayerSystem* hero = rig.Hero();
    const int full = hero->CurHp();
    std::vector<int> strikeFrames;
    int last = full;
    for (int frame = 1; frame <= 240; ++frame) {
        rig.h.Step();
        if (frame == 1) {
            auto* attack = zombie->StateMachine()->GetState<NormalEnemyStateAttack>();
            ASSERT_EQ(zombie->StateMachine()->CurrentState(), attack);
            // An attack speed of 1.1111 gives a clip speed of 0.9 and a full cycle of 1 s, or 60
            // frames. The frame numbers expected below rest on that cycle.
            EXPECT_FLOAT_EQ(zombie->StateValues().attackAniSpeed, 0.9f);
            EXPECT_NEAR(zombie->StateValues().attackAllAnimTime, 1.f, 1e-5f);
        }
        if (hero->CurHp() < last) strikeFrames.push_back(frame);
        last = hero->CurHp();
        // With a limit of 1 the squared distance 3.61 is too far for damage, but the attack limit
        // is still 4. The zombie goes on attacking, and the strike due at frame 211 takes no HP.
        if (frame == 200) zombie->DamageDqrDis = 1.f; // the hero is now out of reach
    }
    // Entered on frame 1; strikes 1.5, 2.5 and 3.5 s later (frames 91, 151, 211), the last out of reach.
    ASSERT_EQ(strikeFrames.size(), 2u);
    EXPECT_NEAR(strikeFrames[0], 91, 3);
    EXPECT_NEAR(strikeFrames[1], 151, 3);

    // A later entry goes on from the timers the last attack left.
    auto* attack = zombie->StateMachine()->GetState<NormalEnemyStateAttack>();
    // At 10 units the squared distance is 100, so the zombie leaves the attack state. The count is
    // read while it is out and again after its return: the later value must be greater, which it
    // would not be if entering the state set the timer back to zero.
    zombie->CachedTransform().SetPosition({0.f, 0.f, 10.f});
    rig.h.Step(2);
    ASSERT_NE(zombie->StateMachine()->CurrentState(), attack);
    const float left = zombie->StateValues().attackTimeCount;
    zombie->CachedTransform().SetPosition({0.f, 0.f, 1.9f});
    rig.h.Step(3);
    EXPECT_EQ(zombie->StateMachine()->CurrentState(), attack);
    EXPECT_GT(zombie->StateValues().attackTimeCount, left);
}

// With 3 and 5 given, a normal enemy steers on frames 3, 6 and 9, so the first interval is the one
// it uses. The elite type steers on all nine frames, whatever the intervals. An interval of 0 must
// be caught before any remainder is taken, as a remainder by zero is undefined.
TEST(NormalEnemySteering, PacesByTheConfiguredIntervalAndZeroSteersEveryFrame) {
    std::vector<int> normal, elitePlus, zero;
    for (int frame = 1; frame <= 9; ++frame) {
        if (AIUtility::IsEnemyCanSeek(frame, EnemyType::NORMAL, 3, 5)) normal.push_back(frame);
        if (AIUtility::IsEnemyCanSeek(frame, EnemyType::ELITE_PLUSE, 3, 5)) elitePlus.push_back(frame);
        if (frame <= 3 && AIUtility::IsEnemyCanSeek(frame, EnemyType::NORMAL, 0, 0)) zero.push_back(frame);
    }
    EXPECT_EQ(normal, (std::vector<int>{3, 6, 9}));
    EXPECT_EQ(elitePlus.size(), 9u);
    EXPECT_EQ(zero, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(AIUtility::IsEnemyCanSeek(7, EnemyType::BOSS, 3, -1));
}

// A strength value of 1 is added to the base of 1 and gives a multiple of 2. The run clip then
// plays at 2 and the walk clip at 1.4, which is 0.7 times the multiple.
TEST(NormalEnemySteering, AWalkClipsSpeedScalesWithTheMoveSpeedMultiple) {
    ZombieRig rig;
    auto data = ChasingZombieData({0.f, 0.f, 20.f});
    data->Attributes().StrengthAttr().Set(AttributeTypeEnum::MOVE_SPEED_MULTIPLE, 1.f); // 1 + 1
    data->Attributes().CalculateFinalAttrData();
    NormalEnemy* zombie = rig.Add(data);
    ASSERT_FLOAT_EQ(data->AnimationSpeedMultiple(), 2.f);
    EXPECT_NEAR(zombie->AnimationSpeed("ZB001_Walk_4"), 1.4f, 1e-5f);
    EXPECT_NEAR(zombie->AnimationSpeed("ZB001_Run_1"), 2.f, 1e-5f);
}

// Pins down a choice that is not simply the nearest free point. The points are taken in list
// order, so the order of a, b and c matters as much as their distances.
TEST(LockPointChoice, AFullPointRestartsTheComparisonAndTheFallbackReachesTheLastPoint) {
    ZombieRig rig;
    auto point = [&](float x, int locks) {
        engine::GameObject& go = rig.h.engine.GetWorld().CreateObject("Point");
        go.GetTransform().SetPosition({x, 0.f, 0.f});
        auto& c = go.AddComponent<LockControl>();
        c.LockCount = locks;
        return &c;
    };
    LockControl* a = point(1.f, 0);
    LockControl* b = point(2.f, 4);
    LockControl* c = point(5.f, 0);
    // Point a is free and nearer, at 1 against 5, yet c wins: b between them is full, and passing
    // it forgets the best point so far. Then c is compared with nothing. An empty list gives null,
    // which callers have to expect.
    EXPECT_EQ(ChooseLockPoint({}, {a, b, c}), c);
    EXPECT_EQ(ChooseLockPoint({}, {}), nullptr);

    for (int i = 0; i < 4; ++i)
        ++a->LockCount;
    EXPECT_TRUE(a->IsMaxLock()) << "full after the fourth choice";
    c->LockCount = 4;
    // Now all three points are full and the choice falls back to a random one. The fixed seed
    // makes the run repeatable, and 300 draws are ample for c to turn up if it is in range; a
    // range that ended one short would leave it out every time.
    engine::Random::Seed(7);
    std::set<LockControl*> drawn;
    for (int i = 0; i < 300; ++i)
        drawn.insert(ChooseLockPoint({}, {a, b, c}));
    EXPECT_TRUE(drawn.count(c)) << "the last point is a possible fallback";
}

// Traces a count of 2. The blast takes HP to 90 and leaves the count at 2. The first plain hit
// lowers it to 1 and still lands, giving 80. The second brings it to 0 and is ignored, and the
// third lands, giving 70. So a count of 2 stops one hit, not two.
TEST(NormalEnemyDamage, FreeHitsAreSkippedExceptByTheBombPickupsBlast) {
    ZombieRig rig;
    auto data = ChasingZombieData({0.f, 0.f, 20.f});
    data->InjuryFreeNum = 2;
    NormalEnemy* zombie = rig.Add(data);
    auto blast = ZombieHit(10);
    blast->SkillId = -999999;
    zombie->ApplyDamage(blast);
    EXPECT_EQ(zombie->CurHp(), 90);
    EXPECT_EQ(data->InjuryFreeNum, 2) << "the blast neither uses nor is stopped by free hits";
    zombie->ApplyDamage(ZombieHit(10));
    EXPECT_EQ(data->InjuryFreeNum, 1);
    EXPECT_EQ(zombie->CurHp(), 80) << "a count still at 1 lets the hit through";
    zombie->ApplyDamage(ZombieHit(10));
    EXPECT_EQ(zombie->CurHp(), 80) << "the hit that ends the count is ignored wholly";
    zombie->ApplyDamage(ZombieHit(10));
    EXPECT_EQ(zombie->CurHp(), 70);
}

// The shield holds 15. A REAL hit of 10 passes it and costs HP, although its IgnoreDefenses is
// off, so the type alone decides. The plain hit has the flag on and is still absorbed, because the
// flag does not reach the shields.
TEST(NormalEnemyDamage, RealSkipsFormulaAndShieldsIgnoreDefensesOnlyTheFormula) {
    ZombieRig rig;
    NormalEnemy* zombie = rig.Add(ChasingZombieData({0.f, 0.f, 20.f}));
    auto shield = std::make_shared<ShieldData>();
    shield->numberMax = shield->number = 15;
    zombie->AddShield(shield);
    auto real = ZombieHit(10, DamageType::REAL);
    real->IgnoreDefenses = false;
    zombie->ApplyDamage(real);
    EXPECT_EQ(zombie->CurHp(), 90);
    zombie->ApplyDamage(ZombieHit(10));
    EXPECT_EQ(zombie->CurHp(), 90) << "the shield took it";
}

// One durability point absorbs the 10 damage, so HP stays at 100, but the hit must not end there:
// the later steps of damage processing still have to run. The changed z position is the evidence.
TEST(NormalEnemyDamage, DurabilityKeepsTheHpButNotTheBuffsOrTheReaction) {
    ZombieRig rig;
    NormalEnemy* zombie = rig.Add(ChasingZombieData({0.f, 0.f, 3.f}));
    zombie->SetDefenseDurability(1);
    auto push = ZombieHit(10, DamageType::击退);
    push->BackDis = 1.f;
    const float before = zombie->CachedTransform().Position().z;
    zombie->ApplyDamage(push);
    EXPECT_EQ(zombie->CurHp(), 100);
    EXPECT_NE(zombie->CachedTransform().Position().z, before) << "the knock-back still acts";
}

// Durability counts hits and not damage. The point is taken off on the 10th hit, and that hit
// itself still costs no HP; the 11th is the first to reach it and leaves 90. Removing the point
// before deciding whether HP is lost would move this by one hit.
TEST(NormalEnemyDamage, EveryTenthHitRemovesADurabilityPointAndTheHitAfterTheLastTakesHp) {
    ZombieRig rig;
    NormalEnemy* zombie = rig.Add(ChasingZombieData({0.f, 0.f, 20.f}));
    zombie->SetDefenseDurability(1);
    for (int i = 1; i <= 9; ++i)
        zombie->ApplyDamage(ZombieHit(10));
    EXPECT_EQ(zombie->DefenseDurability(), 1);
    zombie->ApplyDamage(ZombieHit(10));
    EXPECT_EQ(zombie->DefenseDurability(), 0) << "the 10th hit";
    EXPECT_EQ(zombie->CurHp(), 100) << "every hit while a point was left cost no HP";
    zombie->ApplyDamage(ZombieHit(10));
    EXPECT_EQ(zombie->CurHp(), 90);
}

// At 60 frames a second 0.5 s is 30 frames, so the test looks after 29 and after 31 to allow for
// rounding. A delay of 0 does not land inside ApplyDamage either: HP is still 100 after the call
// and drops on the next frame.
TEST(NormalEnemyDamage, FloatingHitsLandAfterTheirDelay) {
    for (float delay : {0.5f, 0.f}) {
        ZombieRig rig;
        NormalEnemy* zombie = rig.Add(ChasingZombieData({0.f, 0.f, 20.f}));
        auto up = ZombieHit(10, DamageType::FLOATING);
        up->DelayedDamage = delay;
        zombie->ApplyDamage(up);
        EXPECT_EQ(zombie->CurHp(), 100);
        rig.h.Step(delay > 0.f ? 29 : 0);
        if (delay > 0.f) {
            EXPECT_EQ(zombie->CurHp(), 100) << "not before 0.5 s";
        }
        rig.h.Step(delay > 0.f ? 2 : 1);
        EXPECT_EQ(zombie->CurHp(), 90) << delay;
    }
}

// The shield takes 4 of the 10, so the report must say 6, the damage left after it. Reporting
// before the shields would give 10. The frame run after the hit lets the event reach its
// subscriber.
TEST(NormalEnemyDamage, ASkillsHitIsReportedAfterTheShields) {
    ZombieRig rig;
    NormalEnemy* zombie = rig.Add(ChasingZombieData({0.f, 0.f, 20.f}));
    auto shield = std::make_shared<ShieldData>();
    shield->numberMax = shield->number = 4;
    zombie->AddShield(shield);
    std::vector<int> reported;
    rig.h.events->Subscribe(
        BattleReportRecordDamageRequestEvent::EventId(),
        fw::EventHandler::Bind(&reported, "reports", [&](void*, const fw::GameEventArgs& e) {
            reported.push_back(static_cast<const BattleReportRecordDamageRequestEvent&>(e).Damage);
        }));
    auto hit = ZombieHit(10);
    hit->SkillId = 7;
    zombie->ApplyDamage(hit);
    rig.h.Step();
    EXPECT_EQ(reported, (std::vector<int>{6}));
}

// When the zombie is hidden at once, it is already unavailable as ApplyDamage returns, without a
// frame in between. Code that touches the enemy after a lethal hit must allow for that. Being in
// the air has the same effect, even for a NORMAL hit.
TEST(NormalEnemyDeath, ThePresentationFollowsTheLethalHit) {
    struct Case {
        DamageType type;
        bool inAir;
        bool hiddenAtOnce;
    };
    for (const Case& c : {Case{DamageType::MACHINEGUNBIG, false, true}, Case{DamageType::BOOM, false, true},
                          Case{DamageType::PUSH, false, true}, Case{DamageType::NORMAL, true, true},
                          Case{DamageType::NORMAL, false, false}}) {
        ZombieRig rig;
        NormalEnemy* zombie = rig.Add(ChasingZombieData({0.f, 0.f, 20.f}));
        zombie->IsInAir = c.inAir;
        zombie->ApplyDamage(ZombieHit(1000, c.type));
        EXPECT_TRUE(zombie->IsDeaded());
        EXPECT_EQ(!zombie->Available(), c.hiddenAtOnce) << static_cast<int>(c.type);
        if (!c.hiddenAtOnce) {
            // 0.1 s is 6 frames, so the zombie is checked after 5 and again after 8, with room on
            // both sides for rounding.
            rig.h.Step(5);
            EXPECT_TRUE(zombie->Available()) << "shown for 0.1 s";
            rig.h.Step(3);
            EXPECT_FALSE(zombie->Available());
        }
    }
}

TEST(NormalEnemyDeath, APlainDeathShowsTheBloodEffectOnlyAtHighQuality) {
    for (int quality : {0, 1, 2}) {
        ZombieRig rig;
        auto& settings = rig.h.root->AddComponent<fw::SettingComponent>();
        GameEntry::SetSetting(&settings);
        // The settings component belongs to the harness, while GameEntry keeps a plain pointer to
        // it. This guard is declared after the rig and so runs before the rig is torn down,
        // clearing the pointer in time even if the test leaves early.
        struct Unset {
            ~Unset() { GameEntry::SetSetting(nullptr); }
        } unset;
        settings.SetInt("Setting.QualityLevel", quality);
        // The rig's constructor started its battle before the setting existed, so a second start
        // is needed for the quality to count. The mode pointer must follow it, because Add puts
        // enemies into the battle it points to.
        rig.mode = &rig.h.StartBattle(); // the battle reads the quality as it starts
        NormalEnemy* zombie = rig.Add(ChasingZombieData({0.f, 0.f, 20.f}));
        auto lethal = ZombieHit(1000);
        lethal->effectType = EffectType::怪物受击;
        // With the hit's own effect off, an effect of this type can come only from the death, so
        // the count below is 1 or 0 with no overlap.
        lethal->isPlayeHitEff = false; // the hit's own effect has the same id
        zombie->ApplyDamage(lethal);
        rig.h.Step();
        int blood = 0;
        for (fw::Entity* entity : rig.h.entities->GetAllLoadedEntities())
            if (auto* effect = dynamic_cast<EffectEntity*>(entity->Logic());
                effect != nullptr && effect->GetEffectData() &&
                effect->GetEffectData()->TypeId == static_cast<int>(EffectType::怪物受击))
                ++blood;
        EXPECT_EQ(blood, quality > 1 ? 1 : 0) << "quality " << quality;
    }
}

// A draw decides between the two outcomes, so seeds are tried until both have been seen, at most
// 12. The set holds each outcome once, and a size of 2 means that hiding and staying both
// occurred.
TEST(NormalEnemyDeath, AMachineGunDeathEitherHidesOrLeavesTheBodyToSink) {
    std::set<bool> outcomes;
    for (uint64_t seed = 1; seed <= 12 && outcomes.size() < 2; ++seed) {
        ZombieRig rig;
        NormalEnemy* zombie = rig.Add(ChasingZombieData({0.f, 0.f, 20.f}));
        // Seeded after the zombie is added, so random numbers used by the battle start or the
        // birth do not change which outcome a seed gives.
        engine::Random::Seed(seed);
        zombie->ApplyDamage(ZombieHit(1000, DamageType::MACHINEGUN));
        const bool kept = zombie->Available();
        outcomes.insert(kept);
        if (!kept) continue;
        rig.h.Step(2);
        auto* dead = zombie->StateMachine()->GetState<NormalEnemyStateDead>();
        ASSERT_EQ(zombie->StateMachine()->CurrentState(), dead);
        const std::string clip = zombie->AnimInstancing()->CurrentClip()->animName;
        EXPECT_EQ(clip.rfind("ZB001_Die_", 0), 0u) << clip;
        // 210 frames are 3.5 s, by which time the body is more than 0.5 below its parent's level
        // but still shown. Another 100 frames, about 1.7 s, must see it hidden. A change to the
        // death clip's length or to the sinking speed will move these limits.
        rig.h.Step(120 + 90);
        EXPECT_TRUE(zombie->Available()) << "sinking";
        EXPECT_LT(zombie->CachedTransform().LocalPosition().y, -0.5f);
        rig.h.Step(100);
        EXPECT_FALSE(zombie->Available());
    }
    EXPECT_EQ(outcomes.size(), 2u);
}

// The radius of 4 and the ratio of 0.5 put the border between near and far at 2. A blast 1 unit
// behind gives clip 2, and one 3 units behind gives clip 5, so distance is decided before side.
// Near blasts then differ by side: in front 1, at +x 3, at -x 4.
TEST(NormalEnemyHurtClip, AnExplosionPicksByDistanceAndSide) {
    ZombieRig rig;
    NormalEnemy* zombie = rig.Add(ChasingZombieData({0.f, 0.f, 20.f}));
    zombie->CachedTransform().SetRotation(engine::Quaternion::Identity()); // facing +z
    // The position is read back and not taken from the data, since the zombie may have moved while
    // being added. The offsets then hold exactly.
    const engine::Vector3 at = zombie->CachedTransform().Position();
    struct Case {
        engine::Vector3 offset;
        int clip;
    };
    for (const Case& c : {Case{{0.f, 0.f, 1.f}, 1}, Case{{0.f, 0.f, -3.f}, 5}, Case{{1.f, 0.f, 0.f}, 3},
                          Case{{-1.f, 0.f, 0.f}, 4}, Case{{0.f, 0.f, -1.f}, 2}}) {
        auto blast = std::make_shared<DamageInfo>();
        blast->DamageType = DamageType::BOOM;
        blast->BoomRaduis = 4.f;
        blast->BoomNearFarRatio = 0.5f;
        blast->attackObjPos = at + c.offset;
        EXPECT_EQ(zombie->GetHurtAniType(blast), c.clip) << c.offset.x << "," << c.offset.z;
    }
}

// ---- The low-quality shape ----

std::shared_ptr<EnemyData> ShapeData(const std::string& replaced, const engine::Vector3& at) {
    auto data = ChasingZombieData(at);
    data->AssetName = "Enemy/Normal_15";
    // The asset is the shape's own, while Name carries the monster it replaces. The shape takes
    // its look, its death and its crowd behaviour from that name, so a test picks a variant
    // through it.
    data->Name = replaced;
    return data;
}

NormalEnemy_Shape* AddShape(ZombieRig& rig, const std::string& replaced, const engine::Vector3& at) {
    NormalEnemy_Shape* shape = rig.h.AddEnemy<NormalEnemy_Shape>(*rig.mode, ShapeData(replaced, at));
    EXPECT_NE(shape, nullptr);
    return shape;
}

// A collider of the tag for the shape's trigger hooks.
engine::Collider& Toucher(ZombieRig& rig, const char* tag) {
    // The object supplies a collider with the right tag and nothing else. Tests pass it to the
    // trigger hooks themselves, so no physical overlap is needed and the moment of contact is
    // exact.
    engine::GameObject& go = rig.h.engine.GetWorld().CreateObject(tag);
    go.SetTag(tag);
    return go.AddComponent<engine::SphereCollider>();
}

// Contact hits land on the squad once at the start of a contact and then once per AttackSpeed (1 s) of
// contact; time without contact does not fill the interval; outside the mini-gun mode an obstruction
// opens nothing, so a shape 10 units away that brushed one never hurts the squad.
TEST(ShapeEnemyContact, HitsOnContactAtItsIntervalOnly) {
    enum Touch { HeroIn, HeroOut, WallIn, WallOut, Wait };
    struct Case {
        const char* what;
        std::vector<std::pair<Touch, float>> steps; // what happens, then seconds run
        int hits;
    };
    // In 2.5 s of contact the hits fall at about 0, 1 and 2 s, which makes 3. In the second row
    // contact adds up to 0.5 + 0.4 = 0.9 s, short of the interval, so touching again brings no new
    // hit. If the 3 s apart counted, there would be a second one.
    const Case cases[] = {
        {"steady contact", {{HeroIn, 2.5f}}, 3},
        {"no growth apart", {{HeroIn, 0.5f}, {HeroOut, 3.f}, {HeroIn, 0.4f}}, 1},
        {"an obstruction touched and left", {{WallIn, 0.5f}, {WallOut, 3.f}}, 0},
        {"never touched", {{Wait, 3.f}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZombieRig rig;
        rig.Floor();
        NormalEnemy_Shape* shape = AddShape(rig, "Normal_01", {0.f, 0.f, 10.f});
        engine::Collider& hero = Toucher(rig, "Player");
        engine::Collider& wall = Toucher(rig, "Obstructions");
        int hits = 0;
        int hp = rig.Hero()->CurHp();
        for (const auto& [touch, seconds] : c.steps) {
            if (touch == HeroIn) shape->OnTriggerEnter(hero);
            if (touch == HeroOut) shape->OnTriggerExit(hero);
            if (touch == WallIn) shape->OnTriggerEnter(wall);
            if (touch == WallOut) shape->OnTriggerExit(wall);
            for (int f = 0; f < static_cast<int>(seconds * 60.f); ++f) {
                rig.h.Step();
                // The squad stays out of reach: only the gate decides.
                shape->CachedTransform().SetPosition({0.f, 0.f, 10.f});
                // A hit is a frame on which the squad's HP fell, so two hits on the same frame
                // would count as one. The interval of 1 s, 60 frames, keeps them well apart.
                if (rig.Hero()->CurHp() < hp) ++hits;
                hp = rig.Hero()->CurHp();
            }
        }
        EXPECT_EQ(hits, c.hits);
    }
}

TEST(ShapeEnemyContact, InTheMiniGunModeAnObstructionKeepsTheGateOpenAfterItIsLeft) {
    ZombieRig rig(BattleModeEnum::MINIGUN);
    NormalEnemy_Shape* shape = AddShape(rig, "Normal_01", {0.f, 0.f, 10.f});
    engine::Collider& wall = Toucher(rig, "Obstructions");
    engine::Collider& hero = Toucher(rig, "Player");
    shape->OnTriggerEnter(wall);
    shape->OnTriggerExit(wall);
    EXPECT_TRUE(shape->IsCanAttack);
    // The squad's collider never entered, yet its exit closes the gate: the exit hook acts on the
    // tag alone and does not pair exits with entries.
    shape->OnTriggerExit(hero);
    EXPECT_FALSE(shape->IsCanAttack) << "the squad leaving closes it";
}

// Four enemy colliders in the cast ahead slow the shape to a crawl on the frames the crowd is checked;
// the dog's stand-in never checks.
TEST(ShapeEnemyCrowd, FourEnemiesAheadSlowItExceptTheDogsStandIn) {
    struct Case {
        const char* replaced;
        int crowd;
        bool slowed;
    };
    for (const Case& c :
         {Case{"Normal_01", 4, true}, Case{"Normal_01", 3, false}, Case{"Special_Dog_01", 4, false}}) {
        SCOPED_TRACE(std::string(c.replaced) + " " + std::to_string(c.crowd));
        ZombieRig rig;
        rig.Floor();
        NormalEnemy_Shape* shape = AddShape(rig, c.replaced, {0.f, 0.f, -3.f});
        shape->CachedTransform().SetRotation(engine::Quaternion::Identity()); // facing +z, at the squad
        for (int i = 0; i < c.crowd; ++i) {
            engine::GameObject& other = rig.h.engine.GetWorld().CreateObject("Crowd");
            other.SetLayer(Constant::Layer::EnemyLayerId());
            // The colliders stand at z = -2.1, 0.9 ahead of the shape at -3, with x at -0.3, -0.1,
            // 0.1 and 0.3. With a crowd of 3 the last is missing. They carry the enemy layer but
            // no enemy logic, so what counts is colliders on that layer.
            other.GetTransform().SetPosition({-0.3f + 0.2f * static_cast<float>(i), 0.f, -2.1f});
            other.AddComponent<engine::SphereCollider>().SetRadius(0.1f);
        }
        rig.h.Step();
        // The crowd is checked when the seek count is even. An extra frame brings the count to
        // even if needed, and the two frames below keep it so; on an odd count the speed read
        // would not come from a fresh check.
        if (shape->m_SeekCount % 2 != 0) rig.h.Step();
        // Keep the shape still so the crowd stays ahead of it.
        shape->CachedTransform().SetPosition({0.f, 0.f, -3.f});
        rig.h.Step(2);
        ASSERT_EQ(shape->m_SeekCount % 2, 0);
        const float speed = shape->GetNavMeshAgent()->Speed();
        if (c.slowed)
            EXPECT_FLOAT_EQ(speed, NormalEnemy_Shape::CrowdSpeed);
        else
            EXPECT_FLOAT_EQ(speed, shape->GetEnemyData()->RunSpeed());
    }
}

// The sphere stands for the replaced monster: placed, scaled and coloured by its asset, the two big
// zombies 0.6 times their size in the mini-gun mode.
TEST(ShapeEnemyLook, TheSphereFollowsTheReplacedMonster) {
    struct Case {
        const char* replaced;
        BattleModeEnum mode;
        float y;
        float scale;
        engine::Color color;
    };
    const engine::Color white{1.f, 1.f, 1.f, 1.f};
    const engine::Color red{1.f, 0.0588f, 0.f, 1.f};
    // Normal_03 comes out at 2.5 x 1.58 = 3.95 and at 2.37 in the mini-gun mode; Normal_07 at 3
    // and 1.8. The factor of 0.6 leaves the height alone, and Normal_01 and the dog keep 2.5 in
    // that mode.
    const Case cases[] = {
        {"Normal_03", BattleModeEnum::CHAPTER, 1.5f, 2.5f * 1.58f, white},
        {"Normal_03", BattleModeEnum::MINIGUN, 1.5f, 2.5f * 1.58f * 0.6f, white},
        {"Normal_07", BattleModeEnum::CHAPTER, 1.1f, 2.5f * 1.2f, white},
        {"Normal_07", BattleModeEnum::MINIGUN, 1.1f, 2.5f * 1.2f * 0.6f, white},
        {"Normal_01", BattleModeEnum::MINIGUN, 0.81f, 2.5f, red},
        {"Special_Dog_01", BattleModeEnum::MINIGUN, 0.81f, 2.5f, {0.6705f, 0.f, 1.f, 1.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.replaced) + " " + std::to_string(static_cast<int>(c.mode)));
        ZombieRig rig(c.mode);
        NormalEnemy_Shape* shape = AddShape(rig, c.replaced, {0.f, 0.f, 10.f});
        engine::Transform* sphere = shape->Sphere.Get();
        ASSERT_NE(sphere, nullptr);
        EXPECT_FLOAT_EQ(sphere->LocalPosition().y, c.y);
        EXPECT_FLOAT_EQ(sphere->LocalScale().x, c.scale);
        engine::MeshRenderer* renderer = shape->mRender.Get();
        ASSERT_NE(renderer, nullptr);
        EXPECT_TRUE(renderer->Enabled());
        // The colour is read from the renderer's property block, where it is set for this one
        // shape. Setting it on a shared material would colour every shape alike.
        const engine::Color color = renderer->GetPropertyBlock().GetColor(NormalEnemy_Shape::ColorProperty);
        EXPECT_FLOAT_EQ(color.r, c.color.r);
        EXPECT_FLOAT_EQ(color.g, c.color.g);
        EXPECT_FLOAT_EQ(color.b, c.color.b);
        EXPECT_TRUE(shape->GetFootShadow() != nullptr && shape->GetFootShadow()->IsShown())
            << "the shadow shows at every quality";
    }
}

// "Normal_14"'s stand-in melts (its clip value runs up while its size stays), the others shrink; both
// are hidden once done.
TEST(ShapeEnemyDeath, MeltsOrShrinksByTheReplacedMonsterThenHides) {
    for (const char* replaced : {"Normal_14", "Normal_01"}) {
        SCOPED_TRACE(replaced);
        const bool melts = std::string(replaced) == "Normal_14";
        ZombieRig rig;
        NormalEnemy_Shape* shape = AddShape(rig, replaced, {0.f, 0.f, 10.f});
        const float scale = shape->CachedTransform().LocalScale().x;
        shape->ApplyDamage(ZombieHit(1000));
        EXPECT_TRUE(shape->IsDeaded());
        // Looks at the middle of the death, 12 frames in. The melting shape must still have its
        // full size with a clip value below 1, and the shrinking one must already be smaller than
        // the scale noted before the hit. After 36 frames both are gone.
        rig.h.Step(12); // 0.2 s
        ASSERT_TRUE(shape->Available());
        if (melts) {
            EXPECT_FLOAT_EQ(shape->CachedTransform().LocalScale().x, scale);
            EXPECT_LT(shape->mRender.Get()->GetPropertyBlock().GetFloat(NormalEnemy_Shape::ClipProperty),
                      1.f);
        } else {
            EXPECT_LT(shape->CachedTransform().LocalScale().x, scale);
        }
        rig.h.Step(24); // 0.6 s in all
        EXPECT_FALSE(shape->Available());
    }
}

// At low quality a chapter battle shows its normal monsters and the dog as shapes; the elite, the boss
// and the other specials keep their own classes.
TEST(ShapeEnemyQuality, ALowQualityBattleShowsShapesForNormalsAndTheDogOnly) {
    // Uses the harness directly because ZombieRig starts its battle in the constructor, too early
    // for the quality set below to be read.
    battletest::BattleHarness h;
    auto& settings = h.root->AddComponent<fw::SettingComponent>();
    GameEntry::SetSetting(&settings);
    struct Unset {
        ~Unset() { GameEntry::SetSetting(nullptr); }
    } unset;
    settings.SetInt("Setting.QualityLevel", 0);
    TestMode& mode = h.StartBattle(std::make_unique<TestMode>(BattleModeEnum::CHAPTER));
    struct Case {
        int monster;
        bool shape;
    };
    const Case cases[] = {{10010, true},  {10020, true},  {20010, true},
                          {20050, false}, {10030, false}, {10040, false}};
    for (const Case& c : cases) {
        // Here the data is made from a monster id and not by the helper, and the enemy manager
        // creates the enemy, because the choice of class happens on that path. AddEnemy with a
        // named type would go round it.
        auto data = std::make_shared<EnemyData>(c.monster);
        data->Position = {0.f, 0.f, 20.f};
        const int id = data->Id();
        mode.Enemies().CreateSingleEnemy(data);
        h.Step();
        fw::Entity* entity = h.entities->GetEntity(id);
        ASSERT_NE(entity, nullptr) << c.monster;
        EXPECT_EQ(dynamic_cast<NormalEnemy_Shape*>(entity->Logic()) != nullptr, c.shape) << c.monster;
    }
}

// ---- Skeletons ----

TEST(SkeletonEnemy, AnExplosionDeathPlaysClip11AndLeavesTheBodyOtherwiseItsOwnClips) {
    // The clips are given as a range because a NORMAL death of the first class draws between 8 and
    // 10; the second class always gives 8. A BOOM death gives 11 for both.
    struct Case {
        bool second;
        DamageType type;
        int minClip;
        int maxClip;
    };
    for (const Case& c : {Case{false, DamageType::BOOM, 11, 11}, Case{true, DamageType::BOOM, 11, 11},
                          Case{false, DamageType::NORMAL, 8, 10}, Case{true, DamageType::NORMAL, 8, 8}}) {
        SCOPED_TRACE(std::to_string(c.second) + " " + std::to_string(static_cast<int>(c.type)));
        ZombieRig rig;
        auto data = ChasingZombieData({0.f, 0.f, 20.f});
        NormalEnemy_Skeleton* skeleton = c.second ? rig.h.AddEnemy<NormalEnemy_Skeleton_1>(*rig.mode, data)
                                                  : rig.h.AddEnemy<NormalEnemy_Skeleton>(*rig.mode, data);
        ASSERT_NE(skeleton, nullptr);
        EXPECT_FLOAT_EQ(skeleton->CachedTransform().LocalScale().x, NormalEnemy_Skeleton::FixedScale);
        auto hit = ZombieHit(1000, c.type);
        skeleton->ApplyDamage(hit);
        // ApplyDamage writes the skeleton's own effect id into the caller's hit, so a DamageInfo
        // shared between several targets would carry that id on to the next.
        EXPECT_EQ(hit->HitEffectId, NormalEnemy_Skeleton::HitEffect);
        ASSERT_TRUE(skeleton->IsDeaded());
        // This is where skeletons differ from the ordinary zombie, which is hidden at once by a
        // BOOM death. Here the body stays for its death clip.
        EXPECT_TRUE(skeleton->Available()) << "no burst and no early hide";
        // Ten draws make it likely that a clip outside the range would show. They also show that
        // the choice still depends on the lethal hit's type after the death has begun.
        for (int i = 0; i < 10; ++i) {
            const int clip = skeleton->GetDeathAniType();
            EXPECT_GE(clip, c.minClip);
            EXPECT_LE(clip, c.maxClip);
        }
    }
}

} // namespace
} // namespace game
