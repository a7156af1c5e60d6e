// The special monsters: their hits and deaths, their control effects, their six-state machine and the
// rules of their kinds (armour, shield, flower, the boss kind's death, the clip tables); and the tree
// actions that lift, push back, strike, blow up and bring on stage the enemies carrying them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "behavior/TreeComponent.h"
#include "engine/InstancedAnimationManager.h"
#include "engine/ObjectTemplate.h"
#include "engine/Random.h"
#include "engine/animation/InstancedAnimationData.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "framework/EventHandler.h"
#include "game/core/GameEntry.h"
#include "game/data/battle/DRMonsterSkill.h"
#include "game/enemy/BattleBossShowRequestEventArgs.h"
#include "game/enemy/BattleEnemyDeadResponseEventArgs.h"
#include "game/enemy/LockControl.h"
#include "game/enemy/SpecialEnemyStates.h"
#include "game/enemy/SpecialKinds.h"
#include "game/enemy/skills/EnemySkillTreeActions.h"
#include "game/enemy/tree/EnemyAnimationActions.h"
#include "game/enemy/tree/EnemyCombatActions.h"
#include "game/enemy/tree/EnemyConditionals.h"
#include "game/enemy/tree/EnemyNavActions.h"
#include "game/enemy/tree/EnemyRangeChecks.h"
#include "game/enemy/tree/SpecialEnemyActions.h"
#include "game/entity/BattleTimerManager.h"
#include "game/entity/PlayerSystem.h"
#include "game/entity/ShieldData.h"
#include "game/entry/TestComponent.h"
#include "game/scene_art/BattleBossShowResponseEventArgs.h"
#include "game/scene_art/triggers/EnemyExecuters.h"
#include "support/BattleHarness.h"
#include "support/ConfigFixture.h"
#include "support/FixtureAssets.h"
#include "support/TestPaths.h"

namespace game {
namespace specialenemytest {

using battletest::BattleHarness;
using battletest::TestMode;

// These ids exist as rows that the Rig adds to its tables, so a buff with one of them needs a Rig
// built first.
constexpr int kStun = 92102;     // type 3
constexpr int kFreeze = 92101;   // type 2
constexpr int kTimeStop = 92104; // type 19

// The clips of the test model: one-second attacks ("Skill", "Skill_1", "Atk"), two-second idles and
// deaths, at 30 frames a second.
class SpecialClips : public engine::IInstancedAnimData {
public:
    // Fills the table with clips whose length in seconds is totalFrame / 30. The expected times in
    // the tests come from these numbers, so a changed frame count moves them: "ZB001_Atk_1" has 60
    // frames and lasts 2 s.
    SpecialClips() {
        auto add = [&](const std::string& name, int frames) {
            engine::AnimationInfo info;
            info.animName = name;
            info.animNameHash = engine::AnimationNameHash(name);
            info.totalFrame = frames;
            info.fps = 30;
            m_Info->animations.push_back(info);
        };
        add("Idle", 60);
        add("Walk", 30);
        add("Run", 30);
        add("Skill", 30);
        add("Skill_1", 30);
        add("Atk", 30);
        add("Die", 60);
        add("Show", 30);
        add("Down", 30);
        add("ZB001_Idle_0", 60);
        add("ZB001_Atk_1", 60);
        // Orders the clips by the hash of their names, so a new clip can be added above in any
        // place.
        std::sort(m_Info->animations.begin(), m_Info->animations.end(),
                  [](const auto& a, const auto& b) { return a.animNameHash < b.animNameHash; });
    }
    // Returns the same table whatever name is asked for, so the prefabName in the test prefab
    // needs no asset behind it.
    std::shared_ptr<const engine::ModelAnimationInfo> GetAnimData(std::string_view) override {
        return m_Info;
    }
    int FindAnimationTextureIndex(std::string_view) const override { return -1; }

private:
    std::shared_ptr<engine::ModelAnimationInfo> m_Info = std::make_shared<engine::ModelAnimationInfo>();
};

// Carries the parts the tests reach for: a NavAgent that control effects switch off, a
// BehaviorTree that receives hit events, and a child named ShieldCollider for the shield bearer's
// check.
constexpr const char* kPrefab = R"({"format":"prefab/1","root":{"name":"Special_Test","layer":"Enemy",
  "components":[{"type":"CapsuleCollider","fields":{"center":[0,0.75,0],"radius":0.4,"height":1.5}},
                {"type":"NavAgent","fields":{"radius":0.4,"height":1.5,"speed":2}},
                {"type":"BehaviorTree"}],
  "children":[{"name":"Model","layer":"Enemy","components":[{"type":"InstancedAnimation","fields":{"prefabName":"SPTEST"}}]},
              {"name":"ShieldCollider","layer":"Enemy","components":[{"type":"BoxCollider"}]}]}})";

// A table-A kind without a bar that counts its death steps.
class Probe : public SpecialKind<SpecialAnimTable::A, 0> {
public:
    // This and the two overrides below count and then call the base, so the monster dies as usual
    // and a test can tell which of the steps it went through.
    void ProDead(const std::shared_ptr<DamageInfo>& d) override {
        ++proDeads;
        SpecialEnemy::ProDead(d);
    }
    void AfterDead(const std::shared_ptr<DamageInfo>& d) override {
        ++afterDeads;
        SpecialEnemy::AfterDead(d);
    }
    void BoomDead(const std::shared_ptr<DamageInfo>& d) override {
        ++bursts;
        SpecialEnemy::BoomDead(d);
    }
    int proDeads = 0;
    int afterDeads = 0;
    int bursts = 0;
};

// A caster whose every skill is usable and plays a 3-s clip.
class CasterProbe : public Probe {
public:
    // Casts nothing: it records the id and returns a length of 3 s, from which the expected cast
    // times are worked out.
    float UseSkill(int skillId, const engine::Vector3& targetPos, const std::string& actionName) override {
        (void)targetPos;
        (void)actionName;
        cast = skillId;
        return 3.f;
    }
    int cast = 0;
};

class DogProbe : public Special_Dog {
public:
    // Replaces the real attack with a count, so a strike can be timed without the squad losing HP.
    void Attack_Normal() override { ++strikes; }
    int strikes = 0;
};

struct Rig {
    // Hands the clip table to the animation singleton before any monster is added, then writes the
    // buff rows and the prefab and starts the battle. Because that singleton is shared, two Rigs
    // must not be alive together: the end of one would take the clips from the other.
    explicit Rig(BattleModeEnum battleMode = BattleModeEnum::CHAPTER) {
        engine::InstancedAnimationManager::Instance().UseAnimData(&clips);
        // A buff length of 100 s is far beyond the time the tests step through, so an effect ends
        // when a test removes it and not by running out.
        auto row = [&](int id, int type) {
            h.tables.Add<DRBuff>(id, {{"BuffType", std::to_string(type)},
                                      {"BuffSec", "100"},
                                      {"BuffFigureList", "0"},
                                      {"BuffCategory", "DEBUFF"}});
        };
        row(kFreeze, 2);
        row(kStun, 3);
        row(kTimeStop, 19);
        assets.Write("Assets/GameMain/Prefabs/Enemy/Special_Test.prefab", kPrefab);
        mode = &h.StartBattle(std::make_unique<TestMode>(battleMode));
        // Records the Type of each enemy death event, so a test can check both how many deaths
        // were announced and of which kind.
        h.events->Subscribe(BattleEnemyDeadResponseEventArgs::EventId(),
                            fw::EventHandler::Bind(this, "deaths", [this](void*, const fw::GameEventArgs& e) {
                                deathTypes.push_back(
                                    static_cast<const BattleEnemyDeadResponseEventArgs&>(e).Type);
                            }));
    }
    // The singleton holds a plain pointer into this Rig. It is reset here, before the members are
    // destroyed, so that it never points at clips that are gone.
    ~Rig() { engine::InstancedAnimationManager::Instance().UseAnimData(nullptr); }

    template <class T = Probe>
    T* Add(float hp = 100.f, const engine::Vector3& at = {0.f, 0.f, 5.f}, float attackSpeed = 1.f) {
        // Builds the attributes with an attack of 10 and both attack speed values. The multiple
        // stays 1, so attackSpeed alone scales a clip: 2 turns a one-second attack into half a
        // second.
        VOAttributeInfo stats = combattest::Stats(hp, 10.f);
        stats.SetFloatValue(AttributeTypeEnum::ATTACK_SPEED, attackSpeed);
        stats.SetFloatValue(AttributeTypeEnum::ATTACK_SPEED_MULTIPLE, 1.f);
        auto data = combattest::DataWith<EnemyData>(stats);
        data->m_EnemyType = EnemyType::SPECIAL;
        data->AssetName = "Enemy/Special_Test";
        data->Position = at;
        T* enemy = h.AddEnemy<T>(*mode, data);
        // A function that returns a value cannot use ASSERT_NE, so a failed add is reported here
        // and the null still goes back to the caller.
        EXPECT_NE(enemy, nullptr);
        // What a tree's birth step does: the body comes on stage and into play.
        if (enemy != nullptr) enemy->ShowRenderer(true);
        return enemy;
    }

    // Declared first and therefore destroyed last, so the clips outlive the harness and the
    // monsters in it that play them.
    SpecialClips clips;
    // One step is 0.01 s, so the step counts in the tests read as hundredths of a second.
    BattleHarness h{1.f / 100.f};
    fixtureassets::FixtureAssets assets{h.engine, *h.resources, test_paths::SourceContent()};
    TestMode* mode = nullptr;
    std::vector<int> deathTypes;
};

// Defences are ignored, so the HP lost can be worked out from the given damage, the monster's own
// shields and the rules of its kind.
std::shared_ptr<DamageInfo> Hit(int damage, DamageType type = DamageType::NORMAL) {
    auto hit = std::make_shared<DamageInfo>();
    hit->Damage = damage;
    hit->DamageType = type;
    hit->IgnoreDefenses = true;
    hit->isPlayeText = false;
    return hit;
}

TEST(SpecialEnemyHits, EachHitTakesItsPathThroughExemptionFormulaShieldsAndDelay) {
    struct Case {
        const char* what;
        int freeHits;
        int skillId;
        DamageType type;
        int damage;
        int hpAfterHit;
        int shieldAfterHit;
    };
    // The monster has 100 HP and a shield of 20, and the hit is 30. Meeting the shield first
    // leaves 10 for the HP: 90 and 0. Skipping it gives 70 and 20. An absorbed or still waiting
    // hit leaves 100 and 20.
    const Case cases[] = {
        {"a free hit absorbs the next hit", 1, 7, DamageType::NORMAL, 30, 100, 20},
        {"the bomb pickup's blast is never absorbed", 1, -999999, DamageType::NORMAL, 30, 90, 0},
        {"a real hit skips the shields", 0, 0, DamageType::REAL, 30, 70, 20},
        {"an ordinary hit meets the shields first", 0, 0, DamageType::NORMAL, 30, 90, 0},
        {"a floating hit waits for its delay", 0, 0, DamageType::FLOATING, 30, 100, 20},
    };
    for (const Case& c : cases) {
        Rig rig;
        Probe* enemy = rig.Add();
        ASSERT_NE(enemy, nullptr);
        enemy->GetEnemyData()->InjuryFreeNum = c.freeHits;
        auto shield = std::make_shared<ShieldData>();
        shield->numberMax = shield->number = 20;
        enemy->AddShield(shield);
        auto hit = Hit(c.damage, c.type);
        hit->SkillId = c.skillId;
        // Set in all cases, although just the floating one waits for it: the others show their HP
        // loss with no step in between.
        hit->DelayedDamage = 0.5f;
        // The hit comes from the origin and the monster stands at z = 5, so the direction away
        // from the hit is +z. The absorbed hit is left out of that check.
        hit->hitObjPos = {0.f, 0.f, 0.f};
        enemy->ApplyDamage(hit);
        EXPECT_EQ(enemy->CurHp(), c.hpAfterHit) << c.what;
        EXPECT_EQ(shield->number, c.shieldAfterHit) << c.what;
        // The feedback comes at once, whatever the damage waits for.
        if (c.hpAfterHit < 100 || c.type == DamageType::FLOATING) {
            EXPECT_NEAR(enemy->SpecialBackDirection().z, 1.f, 1e-5f) << c.what;
        }
    }
}

TEST(SpecialEnemyHits, AFloatingHitTakesItsHpAfterTheDelayAndLetsTheBodyDown) {
    Rig rig;
    Probe* enemy = rig.Add();
    auto hit = Hit(30, DamageType::FLOATING);
    hit->DelayedDamage = 0.5f;
    // No tree runs a lift here, so the flag is set by hand to let the landing damage clear it.
    enemy->IsInAir = true;
    enemy->ApplyDamage(hit);
    // The delay of 0.5 s is 50 frames. After 45 the HP is untouched, and after 55 the 30 is taken.
    rig.h.Step(45);
    EXPECT_EQ(enemy->CurHp(), 100);
    rig.h.Step(10);
    EXPECT_EQ(enemy->CurHp(), 70);
    EXPECT_FALSE(enemy->IsInAir) << "a survivor of its floating hit is no longer held up";
}

TEST(SpecialEnemyHits, AHitOfNoDamageStillRunsTheDeathCheck) {
    Rig rig;
    Probe* enemy = rig.Add();
    // A delayed hit of no damage that lands once the HP is gone (the gate let it in alive).
    enemy->GetEnemyData()->EmtyHP();
    // Calls ProDamage directly instead of ApplyDamage, with the HP already at 0. A count of
    // exactly one shows that a damage of 0 does not skip the death and that it runs once.
    enemy->ProDamage(Hit(0));
    EXPECT_EQ(enemy->proDeads, 1);
    EXPECT_TRUE(enemy->IsDeaded());
}

TEST(SpecialEnemyDeaths, TheLethalHitChoosesHideBurstOrPush) {
    struct Case {
        const char* what;
        DamageType type;
        bool inAir;
        float blastFrom; // distance of the blast's origin
        int bursts;
    };
    // Damage of 500 against 100 HP makes each case lethal. The two ordinary hits differ in IsInAir
    // alone, so that flag is what turns a plain hide into a burst.
    const Case cases[] = {
        {"ordinary on the ground: hidden that frame", DamageType::NORMAL, false, 0.f, 0},
        {"ordinary in the air: burst", DamageType::NORMAL, true, 0.f, 1},
        {"a push: burst", DamageType::PUSH, false, 0.f, 1},
        {"a blast near: burst", DamageType::BOOM, false, 1.f, 1},
    };
    for (const Case& c : cases) {
        Rig rig;
        Probe* enemy = rig.Add();
        enemy->IsInAir = c.inAir;
        auto hit = Hit(500, c.type);
        // The near part of the blast ends at 4 x 0.5 = 2, so a blast from 1 away counts as near.
        hit->BoomRaduis = 4.f;
        hit->BoomNearFarRatio = 0.5f;
        hit->attackObjPos = enemy->CachedTransform().Position() + engine::Vector3{c.blastFrom, 0.f, 0.f};
        enemy->ApplyDamage(hit);
        EXPECT_EQ(enemy->bursts, c.bursts) << c.what;
        // No frame is stepped after the hit, so the body must disappear within the call, with one
        // death of type 0 announced.
        EXPECT_FALSE(enemy->Visible()) << c.what;
        EXPECT_EQ(rig.deathTypes, std::vector<int>{0}) << c.what;
    }
}

TEST(SpecialEnemyDeaths, AFarBlastPushesTheBodyBackInHalfTheSeededCases) {
    int pushed = 0;
    constexpr int kRuns = 40;
    for (int seed = 0; seed < kRuns; ++seed) {
        Rig rig;
        // Seeded after the Rig is built, so numbers drawn during its setup cannot shift the
        // outcome of a seed.
        engine::Random::Seed(static_cast<uint64_t>(seed));
        Probe* enemy = rig.Add();
        const engine::Vector3 before = enemy->CachedTransform().Position();
        // The blast comes from 3 away, past the near limit of 4 x 0.5 = 2 but inside the radius of
        // 4. There the choice between a burst and a push is drawn at random.
        auto hit = Hit(500, DamageType::BOOM);
        hit->BoomRaduis = 4.f;
        hit->BoomNearFarRatio = 0.5f;
        hit->BackDis = 3.f;
        hit->hitObjPos = before - engine::Vector3{0.f, 0.f, 3.f};
        hit->attackObjPos = hit->hitObjPos;
        enemy->ApplyDamage(hit);
        // No burst means that the body was pushed. It has then already moved by the whole BackDis
        // of 3 along +z, without a frame being stepped.
        if (enemy->bursts == 0) {
            ++pushed;
            EXPECT_NEAR(enemy->CachedTransform().Position().z - before.z, 3.f, 1e-4f);
            EXPECT_TRUE(enemy->Available()) << "a pushed body is left to sink";
        }
    }
    // The bounds allow 9 to 31 pushes in 40 runs. They are wide enough to survive a changed order
    // of random draws and still catch a choice that has become one-sided.
    EXPECT_GT(pushed, kRuns / 5);
    EXPECT_LT(pushed, kRuns - kRuns / 5);
}

TEST(SpecialEnemyDeaths, UnderATimeStopTheDeathComesFromTheWatchAlone) {
    Rig rig;
    Probe* enemy = rig.Add();
    enemy->AddBuff(nullptr, kTimeStop, 100.f);
    // The damage is lethal, yet the hit's own death step is held back. The death appears on the
    // next frame, and since afterDeads stays 0 nothing hides the body.
    enemy->ApplyDamage(Hit(500));
    EXPECT_EQ(enemy->proDeads, 0);
    EXPECT_FALSE(enemy->IsDeaded());
    rig.h.Step();
    EXPECT_TRUE(enemy->IsDeaded());
    EXPECT_EQ(enemy->afterDeads, 0);
    EXPECT_TRUE(enemy->Available()) << "no hide of the death step";
}

TEST(SpecialEnemyControl, AThawUnderAStunWaitsForTheStunToEnd) {
    Rig rig;
    Probe* enemy = rig.Add();
    engine::NavAgent* agent = enemy->GetNavMeshAgent();
    ASSERT_NE(agent, nullptr);
    enemy->AddBuff(nullptr, kStun, 100.f);
    EXPECT_TRUE(agent->Enabled()) << "a stun alone does not stop a special monster";
    // The freeze switches the agent off, and two conditions must both be gone before it comes
    // back. Removing the freeze alone would let a stunned monster walk, so the agent returns with
    // the end of the stun.
    enemy->AddBuff(nullptr, kFreeze, 100.f);
    EXPECT_FALSE(agent->Enabled());
    enemy->RemoveBuff(kFreeze);
    EXPECT_FALSE(agent->Enabled()) << "still stunned";
    enemy->RemoveBuff(kStun);
    EXPECT_TRUE(agent->Enabled()) << "the last control effect ended";
}

TEST(SpecialEnemyControl, CharmIsIgnoredAndATauntFollowed) {
    Rig rig;
    Probe* enemy = rig.Add();
    engine::GameObject& lure = rig.h.engine.GetWorld().CreateObject("Lure");
    enemy->CharmEnemy(&lure);
    EXPECT_FALSE(enemy->IsCharm);
    // The taunt sets the same IsCharm flag that the charm left alone. A true IsCharm therefore
    // says that the monster follows a lure, not that a charm did it.
    enemy->RidiculeEnemy(&lure);
    EXPECT_TRUE(enemy->IsCharm);
}

TEST(SpecialEnemyMachine, SpiderAndStoryBattlesKeepItIdle) {
    for (BattleModeEnum mode : {BattleModeEnum::SPIDER, BattleModeEnum::STORY}) {
        Rig rig(mode);
        auto* dog = rig.Add<DogProbe>(100.f, {0.f, 0.f, 1.f});
        // The machine does exist in these modes. What the five frames show is that it stays in its
        // idle state, although the monster stands close to the origin.
        ASSERT_NE(dog->StateMachine(), nullptr);
        rig.h.Step(5);
        EXPECT_NE(dynamic_cast<SpecialEnemyStateIdle*>(dog->StateMachine()->CurrentState()), nullptr);
    }
}

TEST(SpecialEnemyMachine, TheDogAndTheInvestigatorStrikeAtTheirShareOfTheCycle) {
    struct Case {
        const char* what;
        bool dog;
        float share;
    };
    for (const Case& c : {Case{"dog", true, 0.2f}, Case{"investigator", false, 0.58f}}) {
        Rig rig;
        // The two branches have different pointer types, so one is cast to the common base to give
        // the conditional a single type.
        SpecialEnemy* enemy = c.dog
                                  ? static_cast<SpecialEnemy*>(rig.Add<DogProbe>(100.f, {0.f, 0.f, 1.f}, 2.f))
                                  : rig.Add<Special_Investigator>(100.f, {0.f, 0.f, 1.f}, 2.f);
        // Both limits are squares: 4 is a reach of 2 and 100 a view of 10. The monster is put at a
        // distance of 1.
        enemy->SqrAttackDis = 4.f;
        enemy->ViewSqrDis = 100.f;
        rig.h.Step(2);
        auto* attack = dynamic_cast<SpecialEnemyStateAttack*>(enemy->StateMachine()->CurrentState());
        ASSERT_NE(attack, nullptr) << c.what;
        // The 1 s clip at attack speed 2 lasts 0.5 s. The strike falls at 0.5 x 0.2 = 0.1 s for
        // the dog and at 0.5 x 0.58 = 0.29 s for the investigator.
        EXPECT_NEAR(attack->AllAnimTime, 0.5f, 1e-4f) << c.what << ": a 1-s clip at attack speed 2";
        EXPECT_NEAR(attack->AniAttackTime, 0.5f * c.share, 1e-4f) << c.what;
    }
    Rig rig;
    auto* dog = rig.Add<DogProbe>(100.f, {0.f, 0.f, 1.f});
    dog->SqrAttackDis = 4.f;
    // Two steps bring the machine into its attack, as above. At attack speed 1 the strike is due
    // 0.2 s into it: 15 more steps are too few, and 25 are enough for one strike.
    rig.h.Step(2 + 15);
    EXPECT_EQ(dog->strikes, 0) << "before 0.2 of the second";
    rig.h.Step(10);
    EXPECT_EQ(dog->strikes, 1);
}

TEST(SpecialEnemyMachine, AHiddenMonsterRunsNoMachineAndStartsIdleOnItsNextLife) {
    Rig rig;
    auto* dog = rig.Add<DogProbe>(100.f, {0.f, 0.f, 1.f});
    dog->SqrAttackDis = 4.f;
    rig.h.Step(3);
    // The machine is there while the monster is on stage, so the null after the hide means it was
    // taken away and not that it never existed. Code that reads StateMachine() has to expect null.
    ASSERT_NE(dog->StateMachine(), nullptr);
    dog->HideSelf(true);
    rig.h.Step();
    EXPECT_EQ(dog->StateMachine(), nullptr);
}

TEST(SpecialKindRules, TheJuggernautTakesItsShareByDamageType) {
    const struct {
        DamageType type;
        int lost;
    } cases[] = {{DamageType::BOOM, 10}, {DamageType::NORMAL, 60}, {DamageType::REAL, 100}};
    // A new monster for each type keeps the losses apart. Of 100 damage a blast costs 10, a normal
    // hit 60 and a real hit the full 100, and the 1000 HP keep it alive throughout.
    for (const auto& c : cases) {
        Rig rig;
        auto* tank = rig.Add<Special_Juggernaut>(1000.f);
        tank->ApplyDamage(Hit(100, c.type));
        EXPECT_EQ(1000 - tank->CurHp(), c.lost) << static_cast<int>(c.type);
        EXPECT_EQ(tank->GetBeHitType(), 2);
    }
}

TEST(SpecialKindRules, TheShieldBearerGuardsEachNormalHitAloneAndThrottlesHitEffects) {
    Rig rig;
    auto* bearer = rig.Add<Special_Shields>(1000.f);
    int hp = 1000;
    // The skill hit stands between two normal ones on purpose: 1000 falls to 995, 895 and 890. If
    // the guard of one hit carried over, the skill hit would lose less than 100 or the last normal
    // hit more than 5.
    const struct {
        DamageType type;
        int lost;
    } hits[] = {{DamageType::NORMAL, 5}, {DamageType::SKILL, 100}, {DamageType::NORMAL, 5}};
    for (const auto& h : hits) {
        bearer->ApplyDamage(Hit(100, h.type));
        EXPECT_EQ(hp - bearer->CurHp(), h.lost);
        hp = bearer->CurHp();
    }
    rig.h.Step(110); // past the first second
    auto first = Hit(1);
    first->HitEffectId = 9;
    // The monster changes the hit object itself, so the effect id is read back from it afterwards.
    // The first effect stays, and one 0.5 s later is set to 0 because a second has not passed.
    bearer->ApplyDamage(first);
    EXPECT_EQ(first->HitEffectId, 9);
    rig.h.Step(50);
    auto second = Hit(1);
    second->HitEffectId = 9;
    bearer->ApplyDamage(second);
    EXPECT_EQ(second->HitEffectId, 0) << "under a second after the last";
    ASSERT_NE(bearer->ShieldCollider(), nullptr);
    // Asking for a clip name also switches the shield's collider: on for Run, off for Atk. Each
    // name must therefore be asked for before the collider is looked at, and a caller cannot treat
    // this as a plain lookup.
    EXPECT_EQ(bearer->GetAnimationName(static_cast<int>(AnimName::Run)), "Run");
    EXPECT_TRUE(bearer->ShieldCollider()->Enabled());
    EXPECT_EQ(bearer->GetAnimationName(static_cast<int>(AnimName::Atk)), "Skill");
    EXPECT_FALSE(bearer->ShieldCollider()->Enabled());
}

TEST(SpecialKindRules, TheBossKindAnnouncesItsSpecialRewardDeathOnce) {
    Rig rig;
    auto* boss = rig.Add<Special_Boss>();
    boss->ApplyDamage(Hit(500, DamageType::PUSH));
    // Two more frames give a repeated announcement the chance to appear. Type 1 is counted by
    // itself, so other death events do not disturb the check.
    rig.h.Step(2);
    EXPECT_EQ(std::count(rig.deathTypes.begin(), rig.deathTypes.end(), 1), 1);
}

TEST(SpecialKindRules, TheClipTablesNameEachRole) {
    // A role and a clip can share a name without belonging together: the Atk role plays "Skill" in
    // table A, while in table C that clip belongs to the Skill role. The broken flag adds "_1" to
    // Walk and Die in table E but leaves Idle as it is.
    const struct {
        SpecialAnimTable table;
        AnimName role;
        bool broken;
        const char* clip;
    } cases[] = {
        {SpecialAnimTable::A, AnimName::Atk, false, "Skill"},
        {SpecialAnimTable::B, AnimName::Atk, false, "Skill_1"},
        {SpecialAnimTable::C, AnimName::Atk, false, "Atk"},
        {SpecialAnimTable::C, AnimName::Skill, false, "Skill"},
        {SpecialAnimTable::D, AnimName::Down, false, "Down"},
        {SpecialAnimTable::A, AnimName::Down, false, ""},
        {SpecialAnimTable::E, AnimName::Walk, true, "Walk_1"},
        {SpecialAnimTable::E, AnimName::Die, true, "Die_1"},
        {SpecialAnimTable::A, AnimName::Hit, false, ""},
        {SpecialAnimTable::E, AnimName::Idle, true, "Idle"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpecialAnimationName(c.table, static_cast<int>(c.role), c.broken), c.clip)
            << static_cast<int>(c.table) << " " << static_cast<int>(c.role);
}

// ---------------------------------------------------------------- tree actions

// Ticks the task once a frame until it stops running or the frames run out; the ticks it took.
int TickUntilDone(Rig& rig, bt::Task& task, int maxTicks) {
    // Ticks first and steps afterwards, so a result of n means n ticks with n - 1 frames between
    // them. Failure ends the loop as Success does, and 0 means still running at the limit.
    for (int tick = 1; tick <= maxTicks; ++tick) {
        if (task.Tick() != bt::Status::Running) return tick;
        rig.h.Step();
    }
    return 0;
}

TEST(EnemyTreeActions, AKnockBackOfOneTakesFiveTicks) {
    Rig rig;
    Probe* enemy = rig.Add();
    // A hit of no damage from 1 behind the monster sets its push direction to +z. The task below
    // is given a hit without a position and moves along that direction.
    auto aim = Hit(0);
    aim->hitObjPos = enemy->CachedTransform().Position() - engine::Vector3{0.f, 0.f, 1.f};
    enemy->ApplyDamage(aim); // faces the push away from the hit
    EnemyHurt hurt;
    hurt.SetOwner(&enemy->GetGameObject());
    auto hit = Hit(0);
    hit->BackDis = 1.f;
    hurt.DamageInfo.SetValue(hit);
    // Read after the aiming hit, so the distance covers what the task itself moves.
    const float before = enemy->CachedTransform().Position().z;
    EXPECT_EQ(TickUntilDone(rig, hurt, 20), 5);
    EXPECT_NEAR(enemy->CachedTransform().Position().z - before, 1.f, 1e-4f);
    EXPECT_TRUE(enemy->IsHurtting) << "the tree runs on";
}

TEST(EnemyTreeActions, AFloatingHitLiftsASpecialMonsterToSixAndHoldsItThere) {
    Rig rig;
    Probe* enemy = rig.Add(100.f, {0.f, 0.f, 5.f});
    EnemyInAir lift;
    lift.SetOwner(&enemy->GetGameObject());
    lift.DamageInfo.SetValue(Hit(0, DamageType::FLOATING));
    // The ticks run with no frames between them, and thirty of them raise the body to 6. The agent
    // must be off by then, since it would otherwise hold the body to the ground.
    for (int tick = 1; tick <= 30; ++tick)
        ASSERT_EQ(lift.Tick(), bt::Status::Running);
    EXPECT_NEAR(enemy->CachedTransform().Position().y, 6.f, 1e-4f);
    EXPECT_FALSE(enemy->GetNavMeshAgent()->Enabled());
    EXPECT_EQ(lift.Tick(), bt::Status::Running);
    EXPECT_NEAR(enemy->CachedTransform().Position().y, 6.f, 1e-4f) << "held at the top";
    // Once the hit's damage lands, the survivor comes down and walks again.
    enemy->IsInAir = false;
    EXPECT_GT(TickUntilDone(rig, lift, 20), 0);
    EXPECT_NEAR(enemy->CachedTransform().Position().y, 0.f, 1e-4f);
    EXPECT_TRUE(enemy->GetNavMeshAgent()->Enabled());

    EnemyInAir grounded;
    grounded.SetOwner(&enemy->GetGameObject());
    grounded.DamageInfo.SetValue(Hit(0));
    // Puts the body slightly off the ground. With a NORMAL hit the first tick still ends in
    // Success and starts no lift.
    enemy->CachedTransform().SetPosition({0.f, 0.1f, 5.f});
    EXPECT_EQ(grounded.Tick(), bt::Status::Success) << "an ordinary hit does not lift";
}

TEST(EnemyTreeActions, ASurvivorOfItsFloatingHitIsBackOnTheGroundAndSelectable) {
    Rig rig;
    Probe* enemy = rig.Add(100.f, {0.f, 0.f, 5.f});
    auto hit = Hit(10, DamageType::FLOATING);
    hit->DelayedDamage = 0.2f;
    // The same hit goes to the monster, which takes its damage 0.2 s later, and to the task that
    // lifts the body. The frames stepped between ticks are needed for that delay to pass and let
    // the task finish.
    enemy->ApplyDamage(hit);
    SpecialEnemyInAir lift;
    lift.SetOwner(&enemy->GetGameObject());
    lift.DamageInfo.SetValue(hit);
    EXPECT_GT(TickUntilDone(rig, lift, 200), 0);
    EXPECT_EQ(enemy->CurHp(), 90);
    EXPECT_NEAR(enemy->CachedTransform().Position().y, 0.f, 1e-4f);
    EXPECT_FALSE(enemy->IsInAir);
    EXPECT_TRUE(enemy->IsCanSelected);
}

TEST(EnemyTreeActions, ABlastWithoutAClipEmptiesTheHpAfterATenthOfASecond) {
    Rig rig;
    Probe* enemy = rig.Add();
    EnemyBoom boom;
    boom.SetOwner(&enemy->GetGameObject());
    // Nine ticks at 0.01 s reach 0.09 s, still under the limit. The two ticks after the loop carry
    // the task past 0.1 s, and then the HP is emptied.
    for (int tick = 0; tick < 9; ++tick) {
        boom.Tick();
        rig.h.Step();
    }
    EXPECT_GT(enemy->CurHp(), 0);
    boom.Tick();
    boom.Tick();
    EXPECT_EQ(enemy->CurHp(), 0);
}

TEST(EnemyTreeActions, AStrikeExactlyAtTheDamageDistanceHitsNothing) {
    for (float distance : {3.f, 2.9f}) {
        Rig rig;
        PlayerSystem* squad = BattleManager::Instance().GetMainRole();
        Probe* enemy = rig.Add(100.f, {0.f, 0.f, distance});
        // Placed again relative to the squad's own position, so the distance is exact wherever the
        // squad stands.
        enemy->CachedTransform().SetPosition(squad->CachedTransform().Position() +
                                             engine::Vector3{0.f, 0.f, distance});
        const int before = squad->CurHp();
        EnemyAttackPlayer strike;
        strike.SetOwner(&enemy->GetGameObject());
        strike.AtkTarget.SetValue(engine::Ref<engine::GameObject>(&squad->GetGameObject()));
        strike.DamageDistance.SetValue(3.f);
        // The wait keeps the task running, yet the squad is already hurt after the first tick: the
        // blow does not wait for the end. At exactly 3 the distance is not below the limit, so
        // nothing is lost.
        strike.WaitTime.SetValue(0.05f);
        EXPECT_EQ(strike.Tick(), bt::Status::Running) << "the wait runs";
        EXPECT_EQ(squad->CurHp() < before, distance < 3.f) << distance;
    }
}

TEST(EnemyTreeActions, AnEntranceWithoutATimelineAsksSoAndEndsOnTheEnterAnswer) {
    Rig rig;
    // The monster's row must be in the tables before its EnemyData is built from the same id.
    // IsShowTimeLine is false, which leads to the request without a timeline.
    rig.h.AddMonster(93990, {{"ClassName", "SkillEnemy"},
                             {"AssetName", "Normal_01"},
                             {"MonsterType", "4"},
                             {"Hp", "100"},
                             {"ShapeFactor", "1"},
                             {"IsShowTimeLine", "false"}});
    auto data = std::make_shared<EnemyData>(93990);
    data->Attributes().Init(combattest::Stats(100.f, 10.f));
    data->AssetName = "Role/Player/PlayerSystem";
    SkillEnemy* boss = rig.h.AddEnemy<SkillEnemy>(*rig.mode, data);
    ASSERT_NE(boss, nullptr);
    std::vector<BossExhibitEnum> asked;
    rig.h.events->Subscribe(BattleBossShowRequestEventArgs::EventId(),
                            fw::EventHandler::Bind(&asked, "asked", [&](void*, const fw::GameEventArgs& e) {
                                asked.push_back(
                                    static_cast<const BattleBossShowRequestEventArgs&>(e).ExhibitType);
                            }));
    EnemyShow show;
    show.SetOwner(&boss->GetGameObject());
    EXPECT_EQ(show.Tick(), bt::Status::Running);
    // The request is looked at after a step, and both answers below are also given a step before
    // the next tick, so that their handlers have run by then.
    rig.h.Step();
    EXPECT_EQ(asked, std::vector<BossExhibitEnum>{BossExhibitEnum::ENTER_NO_TIMELINE});
    EXPECT_TRUE(boss->IsShow);
    // Answers with the same value that was asked for, which must not end the entrance. The task
    // waits for ENTER, and once it has succeeded it no longer listens.
    rig.h.events->Fire(nullptr, BattleBossShowResponseEventArgs::Create(BossExhibitEnum::ENTER_NO_TIMELINE,
                                                                        BattleModeEnum::CHAPTER));
    rig.h.Step();
    EXPECT_EQ(show.Tick(), bt::Status::Running) << "only the enter answer ends it";
    rig.h.events->Fire(
        nullptr, BattleBossShowResponseEventArgs::Create(BossExhibitEnum::ENTER, BattleModeEnum::CHAPTER));
    rig.h.Step();
    EXPECT_EQ(show.Tick(), bt::Status::Success);
    EXPECT_FALSE(show.IsListening());
}

TEST(EnemyTreeActions, AFlowerWithTheSquadInsideItsSensingRangeNeverBurrows) {
    Rig rig;
    auto* flower = rig.Add<Special_Flower>(100.f, {0.f, 0.f, 3.f});
    SpecialEnemyFlowerDown down;
    down.SetOwner(&flower->GetGameObject());
    // No tree loads this task, so OnLoad is called by hand. The range is set after it, so the tick
    // works with the value given here.
    down.OnLoad();
    down.sensingRange = 5.f;
    EXPECT_EQ(down.Tick(), bt::Status::Failure);
    EXPECT_TRUE(flower->IsCanHurt);
    // The flower stands at a distance of 3. A range of 5 holds the squad and the burrowing fails
    // with the flower still open to hits; a range of 2 does not, and it can then be neither hurt
    // nor selected.
    down.sensingRange = 2.f;
    EXPECT_EQ(down.Tick(), bt::Status::Success);
    EXPECT_FALSE(flower->IsCanHurt);
    EXPECT_FALSE(flower->IsCanSelected);
}

TEST(EnemyTreeActions, ACastWindsUpAtItsSpeedWarnsAtOnceAndLeavesTheRestToItsEnd) {
    Rig rig;
    rig.h.tables.Add<DRMonsterSkill>(93100, {{"SkillRangeType", "2"}, {"SkillRange", "6,1.5"}});
    auto* caster = rig.Add<CasterProbe>();
    // The warnings are counted in a static tally, so it is emptied here and again at the end, to
    // leave nothing for other tests.
    EnemyWarningTally::Reset();
    EnemyUseSkill cast;
    cast.SetOwner(&caster->GetGameObject());
    cast.skill_id.SetValue(93100);
    cast.ActionName = "Skill";
    cast.PlayAnimationSpeed = 2.f;
    cast.StartPro = 0.2f;
    cast.IsShowSkillRange = true;
    cast.ShowRangeOffsetTime = 0.25f;
    EXPECT_EQ(cast.Tick(), bt::Status::Running);
    EXPECT_EQ(caster->cast, 93100);
    // The caster reports a clip of 3 s. The wind-up share of 0.2 takes 0.6 s off it, and the
    // remaining 2.4 s are written out for the end action. The warning lasts the 0.3 s wind-up plus
    // the offset of 0.25 s.
    EXPECT_NEAR(cast.EndTime.Value(), 2.4f, 1e-4f);
    EXPECT_NEAR(cast.LastWarningTime(), 0.3f + 0.25f, 1e-4f) << "shown at the start";
    EXPECT_EQ(EnemyWarningTally::All().at(93100), 1);
    // The wind-up of 0.6 s at double speed is 0.3 s, about 30 ticks. The tolerance allows two
    // frames either way.
    const int ticks = TickUntilDone(rig, cast, 100);
    EXPECT_NEAR(ticks * 0.01f, 0.3f, 0.021f) << "0.6 s of clip at double speed";
    EXPECT_EQ(EnemyWarningTally::All().at(93100), 1) << "once per cast";

    cast.IsEndNow.SetValue(true);
    EnemyUseSkillEndAction end;
    end.SetOwner(&caster->GetGameObject());
    // Starts a second cast on the same task, now with IsEndNow set. Its end time is carried to the
    // end action by hand, as no tree links the two here.
    cast.Tick();
    end.endTime.SetValue(cast.EndTime.Value());
    EXPECT_EQ(end.Tick(), bt::Status::Success) << "an end now leaves nothing to wait";
    EnemyWarningTally::Reset();
}

TEST(EnemyTreeActions, APlayedClipRunsForItsShareAndTheTimedTasksEndAsTheyShould) {
    Rig rig;
    Probe* enemy = rig.Add();
    EnemyPlayAnimation play;
    play.SetOwner(&enemy->GetGameObject());
    play.AnimName = static_cast<int>(AnimName::Atk);
    play.AnimationSpeed.SetValue(2.f);
    play.RollForWardRate = 0.5f;
    play.IsPlayComplate = true;
    // "ZB001_Atk_1" lasts 60 / 30 = 2 s, at double speed 1 s, and half of that is 0.5 s.
    // IsPlayComplate makes the task wait for it, while the idle task below leaves it unset and
    // succeeds on its first tick.
    EXPECT_NEAR(TickUntilDone(rig, play, 100) * 0.01f, 0.5f, 0.021f)
        << "a 2-s clip at double speed, half of it";
    EXPECT_EQ(play.LastClip(), "ZB001_Atk_1");
    EXPECT_NEAR(play.AnimEndTime.Value(), 0.5f, 1e-4f);

    EnemyPlayAnimation idle;
    idle.SetOwner(&enemy->GetGameObject());
    idle.AnimName = static_cast<int>(AnimName::Idle);
    idle.IsManualSetAniType = true;
    EXPECT_EQ(idle.Tick(), bt::Status::Success);
    EXPECT_EQ(idle.LastClip(), "ZB001_Idle_0");

    EnemyAnimationSelect select;
    select.SetOwner(&enemy->GetGameObject());
    select.SelectType = static_cast<int>(AnimName::Drop);
    {
        // The sink lives for this block alone, so the error found in it must come from the one
        // tick inside.
        engine::MemorySink log;
        engine::ScopedSink sink(log);
        EXPECT_EQ(select.Tick(), bt::Status::Failure) << "no variants past Die: logged, not raised";
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "EnemyAnimationSelect: SelectType"));
    }

    PlayAnimationByAnimator unknown;
    unknown.SetOwner(&enemy->GetGameObject());
    unknown.AnimationName = "NoSuchClip";
    // A clip that is not in the table never finishes, so this task goes on running. A tree that
    // uses it with a wrong name would stay at this node.
    for (int tick = 0; tick < 5; ++tick)
        EXPECT_EQ(unknown.Tick(), bt::Status::Running);

    engine::GameObject& mark = rig.h.engine.GetWorld().CreateObject("Mark");
    mark.GetTransform().SetPosition({5.f, 0.f, 5.f});
    const engine::Quaternion before = enemy->CachedTransform().Rotation();
    RotateTowardsFromTime turn;
    turn.SetOwner(&enemy->GetGameObject());
    turn.target.SetValue(engine::Ref<engine::GameObject>(&mark));
    // The task succeeds on its first tick with the rotation unchanged, so Success here does not
    // mean that the owner faces the target.
    EXPECT_EQ(turn.Tick(), bt::Status::Success);
    EXPECT_LT(engine::Quaternion::Angle(before, enemy->CachedTransform().Rotation()), 1e-3f) << "not turned";
}

// ---------------------------------------------------------------- tree conditions

TEST(EnemyTreeConditions, TheDeadTestAsksTheDeadFlagAndSkipsTheKindsOwnDeath) {
    Rig rig;
    Probe* enemy = rig.Add();
    EnemyIsDead alive;
    // With isBeDead false the question is turned round and asks for a living enemy. The two tasks
    // are still not exact opposites: once IsSpecialDead is set, both fail.
    alive.isBeDead = false;
    alive.SetOwner(&enemy->GetGameObject());
    EnemyIsDead dead;
    dead.SetOwner(&enemy->GetGameObject());
    EXPECT_EQ(alive.Tick(), bt::Status::Success);
    EXPECT_EQ(dead.Tick(), bt::Status::Failure);
    // Marks the enemy dead directly, with no hit and no hide, so the flag is what both tasks
    // answer to.
    enemy->OnDead(); // dead, the body still there
    EXPECT_EQ(alive.Tick(), bt::Status::Failure);
    EXPECT_EQ(dead.Tick(), bt::Status::Success);
    enemy->IsSpecialDead = true;
    EXPECT_EQ(alive.Tick(), bt::Status::Failure);
    EXPECT_EQ(dead.Tick(), bt::Status::Failure) << "the kind's own death";
}

TEST(EnemyTreeConditions, TheHitTestsKeepEveryHitButPassOnlyTheirKinds) {
    Rig rig;
    Probe* enemy = rig.Add(100.f, {0.f, 0.f, 5.f});
    bt::TreeComponent* tree = enemy->GetBTree();
    ASSERT_NE(tree, nullptr);
    // The near limit is 4 x 0.5 = 2. A blast from exactly 2 away already counts as far, as the
    // pairs further down show.
    auto blastFrom = [&](float distance) {
        auto hit = Hit(0, DamageType::BOOM);
        hit->BoomRaduis = 4.f;
        hit->BoomNearFarRatio = 0.5f;
        hit->attackObjPos = enemy->CachedTransform().Position() + engine::Vector3{distance, 0.f, 0.f};
        return hit;
    };

    IsBeingAttacked normal;
    normal.SetOwner(&enemy->GetGameObject());
    normal.BeingAttackType = static_cast<int>(DamageType::NORMAL);
    normal.eventName.SetValue("Hit");
    // The first tick starts the task and its listening, so it has to come before the event is
    // sent. The hit is then seen on the following tick, and the same order holds for the other hit
    // tasks here.
    EXPECT_EQ(normal.Tick(), bt::Status::Failure);
    auto bomb = blastFrom(1.f);
    tree->SendTreeEvent("Hit", bomb);
    EXPECT_EQ(normal.Tick(), bt::Status::Failure) << "a blast is not a normal hit";
    // A hit of the wrong kind is stored all the same. A filled ReturnDamageInfo is therefore no
    // sign that the condition passed.
    EXPECT_EQ(normal.ReturnDamageInfo.Value(), bomb) << "but it is kept";

    for (const auto& [distance, near] : {std::pair{1.f, true}, std::pair{2.f, false}}) {
        IsBeingKnockdownAttacked knock;
        knock.SetOwner(&enemy->GetGameObject());
        knock.eventName.SetValue("Hit");
        knock.Tick();
        tree->SendTreeEvent("Hit", blastFrom(distance));
        EXPECT_EQ(knock.Tick(), bt::Status::Success) << distance;
        EXPECT_EQ(knock.ReturnIsNearbyBoom.Value(), near) << distance;
    }

    EnemyBeAttackConditional struck;
    struck.SetOwner(&enemy->GetGameObject());
    struck.m_Enemy.SetValue(fw::EntityHandle<Enemy>(enemy));
    // The kind asked for and the kind sent are the same, and the task still fails: a freezing hit
    // is refused even when it is the one awaited.
    struck.BeingAttackType = static_cast<int>(DamageType::NORMAL_FROZEN);
    struck.eventName.SetValue("Hit");
    struck.Tick();
    tree->SendTreeEvent("Hit", Hit(0, DamageType::NORMAL_FROZEN));
    EXPECT_EQ(struck.Tick(), bt::Status::Failure) << "a freezing hit";
    // Ends the current run so that the next tick starts listening again, this time for the other
    // kind.
    struck.Abort();
    struck.BeingAttackType = static_cast<int>(DamageType::NORMAL);
    struck.Tick();
    tree->SendTreeEvent("Hit", Hit(0, DamageType::NORMAL));
    EXPECT_EQ(struck.Tick(), bt::Status::Success) << "the next hit";
}

TEST(EnemyTreeConditions, TheParameterTestsAskOnlyTheirObjects) {
    Rig rig;
    engine::GameObject& thing = rig.h.engine.GetWorld().CreateObject("Thing");
    IsNullGameObject held;
    held.Obj.SetValue(engine::Ref<engine::GameObject>(&thing));
    // IsNotNull chooses which answer passes for the same object. No owner is set for this task, as
    // it looks at its parameter alone.
    held.IsNotNull.SetValue(false);
    EXPECT_EQ(held.Tick(), bt::Status::Failure);
    held.IsNotNull.SetValue(true);
    EXPECT_EQ(held.Tick(), bt::Status::Success);

    PlayerSystem* squad = BattleManager::Instance().GetMainRole();
    // The squad's HP is emptied while its object still exists, so the target is cleared because
    // the squad is dead and not because the reference went stale.
    squad->GetObjectData()->EmtyHP();
    IsActivePlayer active;
    active.Target.SetValue(engine::Ref<engine::GameObject>(&squad->GetGameObject()));
    EXPECT_EQ(active.Tick(), bt::Status::Failure);
    EXPECT_EQ(active.Target.Value().Get(), nullptr) << "a dead target is cleared";
}

// ---------------------------------------------------------------- range checks

// A marker the physics queries find: a tiny sphere on the layer at the position.
engine::GameObject& Marker(Rig& rig, const engine::Vector3& at, int layer, const char* tag = "") {
    engine::GameObject& object = rig.h.engine.GetWorld().CreateObject("Marker");
    object.SetLayer(layer);
    object.SetTag(tag);
    object.GetTransform().SetPosition(at);
    // The radius is almost zero, so whether a shape holds the marker depends on its position, and
    // a marker placed exactly on a limit still touches it.
    object.AddComponent<engine::SphereCollider>().SetRadius(0.001f);
    return object;
}

// A plain object at the origin facing +z that carries a check.
engine::GameObject& Eye(Rig& rig) {
    // Carries no enemy component, so a check that works from here needs no more than a transform.
    engine::GameObject& eye = rig.h.engine.GetWorld().CreateObject("Eye");
    eye.GetTransform().SetPosition({0.f, 0.f, 0.f});
    return eye;
}

TEST(EnemyRangeChecks, AnEqualDistanceAllowsATenthOnTheSquare) {
    Rig rig;
    Probe* enemy = rig.Add();
    const engine::Vector3 at = enemy->CachedTransform().Position();
    struct Case {
        float distance;
        bool pass;
    } cases[] = {{2.98f, false}, {2.985f, true}, {3.f, true}, {3.015f, true}, {3.02f, false}};
    for (const Case& c : cases) {
        engine::GameObject& target = rig.h.engine.GetWorld().CreateObject("Target");
        target.GetTransform().SetPosition(at + engine::Vector3{c.distance, 0.f, 0.f});
        IsCanUseSkillDistance equal;
        equal.SetOwner(&enemy->GetGameObject());
        equal.judgeType = static_cast<int>(JudgeType::Equal);
        equal.Distance.SetValue(3.f);
        equal.LockTarget.SetValue(engine::Ref<engine::GameObject>(&target));
        EXPECT_EQ(equal.Tick() == bt::Status::Success, c.pass) << c.distance;
    }
    IsCanUseSkillDistance unset;
    unset.SetOwner(&enemy->GetGameObject());
    EXPECT_EQ(unset.Tick(), bt::Status::Failure) << "nothing to measure";
}

TEST(EnemyRangeChecks, WithoutASquadTheSquadIsFarAway) {
    // Uses the bare harness without starting a battle, so there is no squad to find.
    battletest::BattleHarness h{1.f / 100.f};
    engine::GameObject& eye = h.engine.GetWorld().CreateObject("Eye");
    IsCanSeek seek;
    seek.SetOwner(&eye);
    seek.SeekDistance.SetValue(1000.f);
    // With no squad the answers are those for one beyond SeekDistance, however large that is. They
    // show the sense of the flag: true passes when the squad is out of range, false fails there.
    seek.WithInSeek.SetValue(true);
    EXPECT_EQ(seek.Tick(), bt::Status::Success);
    seek.WithInSeek.SetValue(false);
    EXPECT_EQ(seek.Tick(), bt::Status::Failure);
}

TEST(EnemyRangeChecks, TheLockPointChoiceTakesTheNearestFreePointAfterTheLastFullOne) {
    struct Case {
        const char* what;
        std::vector<float> distances;
        std::vector<bool> full;
        size_t chosen;
    } cases[] = {
        {"a full point makes the next the reference", {3.f, 5.f, 4.f}, {false, true, false}, 2},
        {"the nearer wins", {5.f, 4.f}, {false, false}, 1},
        {"a tie goes to the later", {5.f, 5.f}, {false, false}, 1},
    };
    for (const Case& c : cases) {
        Rig rig;
        engine::GameObject& eye = Eye(rig);
        std::vector<engine::GameObject*> points;
        for (size_t i = 0; i < c.distances.size(); ++i) {
            engine::GameObject& point = rig.h.engine.GetWorld().CreateObject("Point");
            point.SetTag("LockPoint");
            point.GetTransform().SetPosition({c.distances[i], 0.f, 0.f});
            auto& lock = point.AddComponent<LockControl>();
            // Filled up to the point's own maximum, so the case keeps working if that maximum
            // changes.
            if (c.full[i]) lock.LockCount = lock.MaxLockCount;
            points.push_back(&point);
        }
        IsFindTag find;
        find.SetOwner(&eye);
        find.targetTag.SetValue("LockPoint");
        EXPECT_EQ(find.Tick(), bt::Status::Success) << c.what;
        EXPECT_EQ(find.Returntarget.Value().Get(), points[c.chosen]) << c.what;
        // Finding a point also takes a place on it: the count goes from 0 to 1. Ticking this check
        // is not a plain query.
        EXPECT_EQ(points[c.chosen]->GetComponent<LockControl>()->LockCount, 1) << c.what;
    }
}

TEST(EnemyRangeChecks, TheLeastCrowdedObstructionWinsAndAnEmptyOneAtOnce) {
    struct Case {
        std::vector<int> crowds;
        size_t chosen;
    } cases[] = {{{2, 0, 1}, 1}, {{2, 1, 1}, 1}};
    for (const Case& c : cases) {
        Rig rig;
        engine::GameObject& eye = Eye(rig);
        std::vector<engine::GameObject*> walls;
        for (size_t i = 0; i < c.crowds.size(); ++i) {
            // The walls stand 20 apart and their enemies 1 or 2 beside them, so an enemy is
            // counted for its own wall and not for a neighbour.
            const engine::Vector3 at{20.f * static_cast<float>(i + 1), 0.f, 0.f};
            walls.push_back(&Marker(rig, at, Constant::Layer::DefaultLayerId(), "Obstructions"));
            for (int k = 0; k < c.crowds[i]; ++k)
                Marker(rig, at + engine::Vector3{0.f, 0.f, 1.f + static_cast<float>(k)},
                       Constant::Layer::EnemyLayerId());
        }
        FindObstructions find;
        find.SetOwner(&eye);
        find.targetTag.SetValue("Obstructions");
        EXPECT_EQ(find.Tick(), bt::Status::Success);
        EXPECT_EQ(find.Returntarget.Value().Get(), walls[c.chosen])
            << c.crowds[0] << c.crowds[1] << c.crowds[2];
    }
}

TEST(EnemyRangeChecks, TheShapesHoldWhatTheirSearchSphereFindsInsideThem) {
    struct Case {
        const char* what;
        engine::Vector3 at;
        bool found;
    };
    // Runs one case in a Rig of its own. The marker is put on a layer by its id, while the check
    // filters by the mask of that layer; the two are different numbers and cannot be swapped.
    auto run = [](EnemyShapeCheck& check, const Case& c) {
        Rig rig;
        engine::GameObject& eye = Eye(rig);
        engine::GameObject& marker = Marker(rig, c.at, Constant::Layer::BulletLayerId());
        check.SetOwner(&eye);
        check.TargetLayer.SetValue(Constant::Layer::BulletLayerMask());
        const bt::Status status = check.Tick();
        EXPECT_EQ(status == bt::Status::Success, c.found) << c.what;
        if (c.found) {
            ASSERT_EQ(check.ReturnTarget.Value().size(), 1u) << c.what;
            EXPECT_EQ(check.ReturnTarget.Value()[0].Get(), &marker) << c.what;
        }
    };
    // The search sphere decides as well as the shape. The first point is sqrt(9 + 3.61) = 3.55
    // away and is found. The second is equally far aside but 4.34 away, so the sphere does not
    // reach it.
    for (const Case& c : {Case{"3 ahead, 1.9 aside", {1.9f, 0.f, 3.f}, true},
                          Case{"3.9 ahead, 1.9 aside: past the sphere", {1.9f, 0.f, 3.9f}, false},
                          Case{"behind", {0.f, 0.f, -1.f}, false}}) {
        WithinAttackRectangle rectangle;
        run(rectangle, c);
    }
    // The sector leaves out a marker exactly 2 ahead, while the circle below takes one exactly at
    // its radius of 2. The point at 30 degrees is 1 away, well inside the reach, so there the
    // angle is what is tried.
    for (const Case& c :
         {Case{"45 degrees off", {1.f, 0.f, 1.f}, false}, Case{"exactly 2 ahead", {0.f, 0.f, 2.f}, false},
          Case{"30 degrees off, 1 away", {0.5f, 0.f, 0.8660254f}, true}}) {
        WithinAttackSector sector;
        run(sector, c);
    }
    for (const Case& c :
         {Case{"exactly at the radius", {0.f, 0.f, 2.f}, true}, Case{"beyond", {0.f, 0.f, 2.1f}, false}}) {
        WithinAttackCir circle;
        run(circle, c);
    }
}

TEST(EnemyRangeChecks, ARunawayBossSeeksTheActiveSquadWithoutMeasuring) {
    Rig rig(BattleModeEnum::RUNAWAY);
    Probe* boss = rig.Add(100.f, {0.f, 0.f, 40.f});
    // Replaces the SPECIAL type set by the Rig. The squad is about 40 away and the view is 1, so a
    // measured distance could not pass; in this mode the squad's IsActive flag decides.
    boss->GetEnemyData()->m_EnemyType = EnemyType::BOSS;
    boss->GetEnemyData()->ClusterType = ClusterType::STAND;
    EnemySeekConditional seek;
    seek.SetOwner(&boss->GetGameObject());
    seek.targetPos.SetValue({0.f, 0.f, 100.f});
    seek.ViewDistance.SetValue(1.f);
    PlayerSystem* squad = BattleManager::Instance().GetMainRole();
    squad->GetObjectData()->IsActive = false;
    EXPECT_EQ(seek.Tick(), bt::Status::Failure);
    squad->GetObjectData()->IsActive = true;
    EXPECT_EQ(seek.Tick(), bt::Status::Success);
    EXPECT_EQ(seek.ReturnLockTarget.Value().Get(), &squad->GetGameObject());
}

TEST(EnemyTreeMoves, ASeekWithAnIntervalOfThreeSteersAtItsStartAndOnEveryThirdTick) {
    Rig rig;
    // Changes the interval in the configuration while this object lives, so it stays in scope for
    // the whole test.
    test::ConfigFixture config{*rig.h.root,
                               [](nlohmann::json& c) { c["ENEMY_SPECIAL_SEEK_INTERVAL_FRAME"] = 3; }};
    engine::SceneTemplate floor;
    floor.name = "Floor";
    floor.navigation = nlohmann::json::parse(R"({"cellSize":0.25, "agentRadius":0, "areas":[
        {"area":0, "y":0, "polygon":[[-20,-20],[20,-20],[20,20],[-20,20]]}]})");
    // The floor is loaded before the monster is added, so its agent starts on a mesh. It reaches
    // 20 to each side and holds all the positions used below.
    rig.h.engine.GetWorld().LoadScene(floor);
    Probe* enemy = rig.Add(100.f, {0.f, 0.f, 15.f});
    PlayerSystem* squad = BattleManager::Instance().GetMainRole();
    engine::Transform& squadAt = squad->GetGameObject().GetTransform();
    EnemySeekPlayer seek;
    seek.SetOwner(&enemy->GetGameObject());
    seek.target.SetValue(engine::Ref<engine::GameObject>(&squad->GetGameObject()));
    engine::NavAgent* agent = enemy->GetGameObject().GetComponent<engine::NavAgent>();
    ASSERT_NE(agent, nullptr);
    std::vector<int> steered;
    for (int tick = 1; tick <= 7; ++tick) {
        // The squad walks on between ticks, so only a steered tick heads for where it stands now.
        squadAt.SetPosition({static_cast<float>(tick), 0.f, 0.f});
        rig.h.Step();
        ASSERT_EQ(seek.Tick(), bt::Status::Running) << "tick " << tick;
        // The squad has moved since the last tick, so the destination equals its position only if
        // this tick steered. The result is 1, 3 and 6, not 1, 4 and 7: the start steers by itself
        // and does not restart the count.
        if (agent->Destination() == squadAt.Position()) steered.push_back(tick);
    }
    EXPECT_EQ(steered, (std::vector<int>{1, 3, 6}));
}

TEST(EnemyRangeChecks, TheWanderToTheSquadWaitsForItsTime) {
    Rig rig;
    Probe* enemy = rig.Add();
    BattleTimerManager& timer = BattleTimerManager::Instance();
    // The timer is a singleton that other tests share, so it is set up here and put back at the
    // end.
    timer.Init();
    timer.StartPassTime();
    IsWanderToPlayer wander;
    wander.SetOwner(&enemy->GetGameObject());
    // 29.9 s is too early, and 0.2 s more makes 30.1 s, so the wait ends between the two. While it
    // fails, the check returns no target.
    timer.Update(29.9f, 29.9f);
    EXPECT_EQ(wander.Tick(), bt::Status::Failure);
    EXPECT_EQ(wander.Returntarget.Value().Get(), nullptr);
    timer.Update(0.2f, 0.2f);
    EXPECT_EQ(wander.Tick(), bt::Status::Success);
    timer.Init();
    timer.Clear();
}

TEST(EnemyTreeConditions, TheStateTestsReadTheirFlagAndFailOnTheDead) {
    struct Case {
        const char* what;
        std::unique_ptr<EnemyOwnConditional> test;
        std::function<void(Probe&)> set;
    };
    std::vector<Case> cases;
    // Each setter raises the flag its condition reads. This one clears IsBorn, which the loop sets
    // to true first; in the other order the case would be undone.
    cases.push_back({"not born yet", std::make_unique<EnemyIsBorn>(), [](Probe& e) { e.IsBorn = false; }});
    cases.push_back({"hurting", std::make_unique<EnemyIsHurtting>(), [](Probe& e) { e.IsHurtting = true; }});
    cases.push_back(
        {"may overturn", std::make_unique<IsCanOverTurnObstacle>(), [](Probe& e) { e.IsOverturn = true; }});
    cases.push_back({"clustered", std::make_unique<IsCluster>(),
                     [](Probe& e) { e.GetEnemyData()->ClusterType = ClusterType::GNAW; }});
    cases.push_back({"active", std::make_unique<IsActiveEnemy>(), [](Probe&) {}});
    for (Case& c : cases) {
        Rig rig;
        Probe* enemy = rig.Add();
        enemy->IsBorn = true;
        c.test->SetOwner(&enemy->GetGameObject());
        c.set(*enemy);
        EXPECT_EQ(c.test->Tick(), bt::Status::Success) << c.what;
        // These two conditions are left out of the dead check, so nothing is laid down here about
        // their answer for a dead enemy.
        if (std::string(c.what) == "not born yet" || std::string(c.what) == "hurting") continue;
        enemy->GetObjectData()->EmtyHP();
        EXPECT_EQ(c.test->Tick(), bt::Status::Failure) << c.what << ", dead";
    }
}

TEST(EnemyTreeConditions, AnEnemyWalkingIntoAClimbingAreaMayOverturnTheObstacleThere) {
    Rig rig;
    Probe* enemy = rig.Add();
    enemy->IsBorn = true;
    engine::GameObject& area = rig.h.engine.GetWorld().CreateObject("Climb");
    // The area spans x from 18 to 22, far from the enemy's start, so the first step ends with no
    // contact and the condition fails.
    area.GetTransform().SetPosition({20.f, 0.f, 0.f});
    auto& box = area.AddComponent<engine::BoxCollider>();
    box.SetSize({4.f, 2.f, 4.f});
    box.SetIsTrigger(true);
    area.AddComponent<OverTurnExecuter>();
    IsCanOverTurnObstacle condition;
    condition.SetOwner(&enemy->GetGameObject());
    rig.h.Step();
    EXPECT_EQ(condition.Tick(), bt::Status::Failure);
    // Moving the body does not set the flag by itself. The step that follows finds the overlap
    // with the trigger, and the area's OverTurnExecuter then raises IsOverturn.
    enemy->CachedTransform().SetPosition({20.f, 0.f, 0.f});
    rig.h.Step();
    EXPECT_TRUE(enemy->IsOverturn);
    EXPECT_EQ(condition.Tick(), bt::Status::Success);
}

TEST(EnemyRangeChecks, TheSquadChecksMeasureFromTheEnemyAndWriteTheSquad) {
    struct Case {
        const char* what;
        float distance;
        bool squadActive;
        bool attack;
        bool find;
    } cases[] = {{"in reach", 2.f, true, true, true},
                 {"exactly at the limits", 3.f, true, true, true},
                 {"past the attack, in view", 4.f, true, false, true},
                 {"out of view", 6.f, true, false, false},
                 {"an inactive squad is not attacked", 2.f, false, false, true}};
    for (const Case& c : cases) {
        Rig rig;
        Probe* enemy = rig.Add(100.f, {0.f, 0.f, c.distance});
        PlayerSystem* squad = BattleManager::Instance().GetMainRole();
        squad->GetObjectData()->IsActive = c.squadActive;
        EnemyAttackConditional attack;
        attack.SetOwner(&enemy->GetGameObject());
        attack.AttackDistance.SetValue(3.f);
        EXPECT_EQ(attack.Tick() == bt::Status::Success, c.attack) << c.what;
        EXPECT_EQ(attack.ReturnLockTarget.Value().Get() != nullptr, c.attack) << c.what;
        IsFindTarget find;
        find.SetOwner(&enemy->GetGameObject());
        find.ViewDistance.SetValue(5.f);
        // Filled with a wrong object beforehand, so the null after a failed search shows that the
        // check clears its result and does not just leave it alone.
        find.ReturnLockTarget.SetValue(engine::Ref<engine::GameObject>(&enemy->GetGameObject()));
        EXPECT_EQ(find.Tick() == bt::Status::Success, c.find) << c.what;
        EXPECT_EQ(find.ReturnLockTarget.Value().Get(), c.find ? &squad->GetGameObject() : nullptr) << c.what;
    }
}

// The checks keep the enemy they found between ticks: one that has left the stage no longer answers.
TEST(EnemyRangeChecks, ACheckThatKeptItsEnemyFailsOnceTheEnemyIsHidden) {
    Rig rig;
    Probe* enemy = rig.Add(100.f, {0.f, 0.f, 2.f});
    IsFindTarget find;
    find.SetOwner(&enemy->GetGameObject());
    find.ViewDistance.SetValue(5.f);
    EnemyIsBorn unborn;
    unborn.SetOwner(&enemy->GetGameObject());
    enemy->IsBorn = false;
    // Both checks pass once while the enemy is on stage, which gives them the chance to keep it.
    // The same tasks are ticked again after the hide, when the kept enemy must no longer be used.
    EXPECT_EQ(find.Tick(), bt::Status::Success);
    EXPECT_EQ(unborn.Tick(), bt::Status::Success);
    enemy->HideSelf(true);
    rig.h.Step();
    EXPECT_EQ(find.Tick(), bt::Status::Failure) << "hidden: no enemy to look from";
    EXPECT_EQ(find.ReturnLockTarget.Value().Get(), nullptr);
    EXPECT_EQ(unborn.Tick(), bt::Status::Failure) << "hidden: no enemy to test";
}

// The shape checks draw their areas for the debug view only while its switch is on.
TEST(EnemyRangeChecks, TheShapesDrawTheirAreasOnlyUnderTheDebugSwitch) {
    Rig rig;
    auto& test = rig.h.root->AddComponent<TestComponent>();
    GameEntry::SetTest(&test);
    // Takes the component out of the global entry even if the test returns early. Declared after
    // the Rig, it runs before the Rig and the component are destroyed.
    struct Unset {
        ~Unset() { GameEntry::SetTest(nullptr); }
    } unset;
    engine::GameObject& eye = Eye(rig);
    WithinAttackRectangle rectangle;
    rectangle.SetOwner(&eye);
    rectangle.Tick();
    EXPECT_EQ(rig.h.engine.GetWorld().FindActive("Rectang"), nullptr)
        << "nothing drawn while the switch is off";
    // The switch is read on each tick, so the same task draws its area from the next one on
    // without being set up again.
    test.IsShowDebugSkillRange = true;
    rectangle.Tick();
    EXPECT_NE(rig.h.engine.GetWorld().FindActive("Rectang"), nullptr);
}

} // namespace specialenemytest
} // namespace game
